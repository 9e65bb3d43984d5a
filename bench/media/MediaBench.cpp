// The media layer's hot paths: decoding a 1080p H.264 clip (alone, and with every picture
// converted to 32-bit RGB) and changing the tempo of a stereo tone to 1.5.
#include "MediaDecoding.h"
#include "MediaGenerator.h"
#include "MediaBenchClip.h"

#include "vg_av/AudioTempoSoundTouch.h"
#include "vg_av/PcmAudioFormat.h"
#include "vg_av/mxav/AVDecoderFF.h"
#include "vg_av/mxav/AVDemuxer.h"
#include "vg_av/mxav/ImageConverterFF.h"
#include "vg_av/mxav/MXAV_Global.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// Only warnings and worse reach the console: the layer's debug lines would drown the figures.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}
// Installing it in the initialiser of a namespace-scope constant puts the handler in place during
// static initialisation, without a call from any benchmark. It then applies to the whole process.
const QtMessageHandler previousHandler = qInstallMessageHandler(quietHandler);

} // namespace

const QString& clip1080p()
{
    // Declared before the path because the path's initialiser uses it. Its destructor removes the
    // clip at exit.
    static QTemporaryDir folder;
    // The lambda runs on the first call only. An empty path from a failed generation is kept too,
    // so later callers see the same failure without another attempt.
    static const QString path = [] {
        mediatest::MediaSpec spec;
        spec.seconds = clipSeconds;
        spec.withVideo = true;
        spec.video.encoder = "libx264";
        spec.video.preset = "veryfast";
        spec.video.width = 1920;
        spec.video.height = 1080;
        spec.video.fps = clipFps;
        spec.withAudio = true;
        const QString file = folder.filePath(QStringLiteral("clip1080p.mp4"));
        return mediatest::generateMedia(spec, file) ? file : QString();
    }();
    return path;
}

namespace {

// Decodes the whole clip; with convert set, each picture is also converted to BGRA.
int decodeClip(bool convert)
{
    // Demuxer, decoder and converter are created anew in each pass, so opening them is part of the
    // measured time. A pass that cannot open the clip returns 0 pictures instead of raising an
    // error.
    mxav::AVDemuxer demuxer;
    demuxer.setUrl(clip1080p());
    if (!demuxer.load())
        return 0;
    const AVStream* stream = demuxer.videoStream();
    mxav::AVDecoderFF decoder;
    if (!mxav::openForStream(decoder, stream))
        return 0;
    mxav::ImageConverterFF converter;
    int frames = 0;
    mediatest::decodeStream(demuxer, decoder, stream, [&](const AVFrame* frame) {
        if (convert) {
            // Opened on the first picture, since size and pixel format are taken from the decoded
            // frame. Source and target size are equal, so only the format changes.
            if (!converter.isOpen())
                converter.open(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                               frame->height, AV_PIX_FMT_BGRA, 0);
            converter.convert(frame);
        }
        ++frames;
    });
    return frames;
}

void decode1080p(benchmark::State& state, bool convert)
{
    mxav::setFFmpegLogLevel(AV_LOG_FATAL);
    // This call also generates the clip when no one has asked for it yet, which keeps the encoding
    // out of the timed loop below.
    if (clip1080p().isEmpty()) {
        state.SkipWithError("clip not generated");
        return;
    }
    qint64 frames = 0;
    for (auto _ : state)
        frames += decodeClip(convert);
    // kIsRate divides by the elapsed time, which UseRealTime makes wall time. One pass yields 6 s
    // x 25 = 150 pictures; in half a second that is 300 frames per second and a realtime factor of
    // 300 / 25 = 12.
    state.counters["frames_per_s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["realtime_factor"] =
        benchmark::Counter(double(frames) / clipFps, benchmark::Counter::kIsRate);
}

void BM_Decode1080p(benchmark::State& state)
{
    decode1080p(state, false);
}
BENCHMARK(BM_Decode1080p)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodeAndConvert1080p(benchmark::State& state)
{
    decode1080p(state, true);
}
BENCHMARK(BM_DecodeAndConvert1080p)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Tempo1_5(benchmark::State& state)
{
    AVFrame* frame = av_frame_alloc();
    // Sample count, format and channel layout must be set before av_frame_get_buffer, which sizes
    // the buffer from them.
    frame->nb_samples = 1024;
    frame->format = AV_SAMPLE_FMT_S16;
    frame->sample_rate = 44100;
    av_channel_layout_default(&frame->ch_layout, 2);
    av_frame_get_buffer(frame, 1);
    auto* samples = reinterpret_cast<qint16*>(frame->data[0]);
    // S16 is interleaved, so sample i of the left channel sits at 2 * i and that of the right at 2
    // * i + 1. Both get the same 1 kHz sine.
    for (int i = 0; i < 1024; ++i)
        samples[2 * i] = samples[2 * i + 1] = qint16(12000 * std::sin(2.0 * M_PI * 1000.0 * i / 44100.0));
    // 431 frames x 1024 samples / 44100 Hz = 10.008 s.
    constexpr int framesPerRun = 431; // ten seconds of sound
    qint64 seconds = 0;
    for (auto _ : state) {
        // A new instance per iteration, so no sound buffered in one run carries over into the
        // next.
        AudioTempoSoundTouch tempo;
        tempo.open(pcmAudioFormat(44100, 2));
        for (int i = 0; i < framesPerRun; ++i) {
            tempo.process(frame, 1.5);
            benchmark::DoNotOptimize(tempo.frame());
        }
        // Counts the sound fed in, not the shorter sound that comes out at tempo 1.5.
        seconds += 10;
    }
    av_frame_free(&frame);
    state.counters["audio_s_per_s"] = benchmark::Counter(double(seconds), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Tempo1_5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
