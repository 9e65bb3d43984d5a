/*
 * Generates a media file by encoding synthetic pictures and a sine tone and muxing the packets.
 * Each requested track gets an opened encoder, an output stream and one reusable frame before the
 * header is written. The main loop then advances whichever track is behind in time, one frame per
 * step, until both are drained, and the trailer closes the file. A failure at any step ends the
 * work, and the output is still released.
 */
#include "MediaGenerator.h"

#include "vg_av/mxav/AVEncoderFF.h"

#include <cmath>
#include <cstdio>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

namespace mediatest {
namespace {

struct Track
{
    mxav::AVEncoderFF encoder;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    qint64 next = 0;  // frame index (video) or sample index (audio)
    qint64 total = 0; // frames or samples to write
    int rate = 1;     // frames or samples a second
    bool video = false;
    bool done = false;

    ~Track() { av_frame_free(&frame); }
    // Puts frame counts and sample counts on one scale, so that the main loop can compare the
    // tracks.
    double nextSeconds() const { return double(next) / rate; }
};

bool fail(const char* what)
{
    std::fprintf(stderr, "media generator: %s failed\n", what);
    return false;
}

// Takes over the context and frees it once the encoder has been given its settings, so the caller
// must not use it afterwards.
bool openTrack(Track& track, AVFormatContext* output, AVCodecContext* context, const char* preset)
{
    // Such containers keep the codec setup in the file header instead of the packets. The encoder
    // has to know this before it is opened.
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    if (preset)
        av_dict_set(&options, "preset", preset, 0);
    track.encoder.setCodecContext(context);
    track.encoder.setOptions(options);
    av_dict_free(&options);
    avcodec_free_context(&context);
    if (!track.encoder.open())
        return fail("encoder open");
    track.stream = avformat_new_stream(output, nullptr);
    if (!track.stream)
        return fail("new stream");
    // This is only a request: the muxer may choose another time base when the header is written.
    track.stream->time_base = track.encoder.codecContext()->time_base;
    return avcodec_parameters_from_context(track.stream->codecpar, track.encoder.codecContext()) >= 0;
}

bool writePackets(Track& track, AVFormatContext* output)
{
    while (track.encoder.receivePacket()) {
        AVPacket* packet = track.encoder.packet();
        if (packet->duration == 0 && track.video)
            packet->duration = 1; // one frame: the muxer counts the last one into the duration
        // Encoder ticks become stream ticks. With a stream time base of 1/12800, for example,
        // picture 3 at 1/25 gets the timestamp 1536.
        av_packet_rescale_ts(packet, track.encoder.codecContext()->time_base, track.stream->time_base);
        packet->stream_index = track.stream->index;
        if (av_interleaved_write_frame(output, packet) < 0)
            return fail("write frame");
    }
    // Both are normal ends of the loop: the encoder wants another frame, or it is fully drained.
    // Any other error fails the track.
    return track.encoder.lastError() == AVERROR(EAGAIN) || track.encoder.lastError() == AVERROR_EOF;
}

// Draws a diagonal brightness ramp that moves by 4 levels per picture and wraps at 256: x 10, y 20
// in picture 60 gives 270, stored as 14. The two chroma planes stay flat at 96 and 160.
void paintPicture(AVFrame* frame, qint64 index)
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
    for (int y = 0; y < frame->height; ++y) {
        uint8_t* row = frame->data[0] + qint64(y) * frame->linesize[0];
        for (int x = 0; x < frame->width; ++x)
            row[x] = uint8_t((x + y + 4 * index) & 0xff);
    }
    // Rounds up, so that an odd height keeps its last chroma row: 241 lines halved give 121.
    const int chromaHeight = AV_CEIL_RSHIFT(frame->height, descriptor->log2_chroma_h);
    for (int plane = 1; plane < 3 && frame->data[plane]; ++plane) {
        for (int y = 0; y < chromaHeight; ++y)
            std::fill_n(frame->data[plane] + qint64(y) * frame->linesize[plane], frame->linesize[plane],
                        uint8_t(96 + 64 * (plane - 1)));
    }
}

// The phase comes from the sample's position in the whole track, so the tone runs on without a
// jump between frames. Half amplitude gives 16-bit peaks of 16383.
void fillTone(AVFrame* frame, qint64 firstSample, const AudioTrack& audio)
{
    const int channels = frame->ch_layout.nb_channels;
    for (int i = 0; i < frame->nb_samples; ++i) {
        const double value = 0.5 * std::sin(2.0 * M_PI * audio.toneHz * double(firstSample + i) / audio.sampleRate);
        for (int c = 0; c < channels; ++c) {
            // Planar formats have one buffer per channel. Interleaved ones share the first buffer,
            // where sample 3 of the second stereo channel lands at index 7. Formats not named here
            // are written as interleaved 16-bit.
            switch (frame->format) {
            case AV_SAMPLE_FMT_FLTP: reinterpret_cast<float*>(frame->data[c])[i] = float(value); break;
            case AV_SAMPLE_FMT_FLT: reinterpret_cast<float*>(frame->data[0])[i * channels + c] = float(value); break;
            case AV_SAMPLE_FMT_S16P: reinterpret_cast<int16_t*>(frame->data[c])[i] = int16_t(value * 32767); break;
            default: reinterpret_cast<int16_t*>(frame->data[0])[i * channels + c] = int16_t(value * 32767); break;
            }
        }
    }
}

// Encodes the track's next frame, or drains it after the last one.
bool encodeNext(Track& track, AVFormatContext* output, const AudioTrack& audio)
{
    // The null frame tells the encoder that no more input follows, and writePackets then collects
    // what it held back, such as reordered B-frames.
    if (track.next >= track.total) {
        track.done = true;
        return track.encoder.sendFrame(nullptr) && writePackets(track, output);
    }
    AVFrame* frame = track.frame;
    // The encoder may still refer to the previous picture's buffer. This call gives the frame a
    // fresh buffer in that case, so painting can't alter data that is waiting to be encoded.
    if (av_frame_make_writable(frame) < 0)
        return fail("frame buffer");
    if (track.video) {
        paintPicture(frame, track.next);
        frame->pts = track.next++;
    } else {
        // A frame size of 0 means that the encoder takes any length, and 1024 is used. The last
        // frame holds only the remainder: 441000 samples make 430 full frames of 1024 and one of
        // 680.
        frame->nb_samples = int(std::min<qint64>(track.encoder.codecContext()->frame_size > 0
                                                     ? track.encoder.codecContext()->frame_size
                                                     : 1024,
                                                 track.total - track.next));
        fillTone(frame, track.next, audio);
        frame->pts = track.next;
        track.next += frame->nb_samples;
    }
    return track.encoder.sendFrame(frame) && writePackets(track, output);
}

// Returns null when FFmpeg has no encoder of that name; otherwise the caller owns the context.
AVCodecContext* videoContext(const VideoTrack& spec)
{
    const AVCodec* codec = avcodec_find_encoder_by_name(spec.encoder);
    AVCodecContext* context = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!context)
        return nullptr;
    context->width = spec.width;
    context->height = spec.height;
    context->pix_fmt = spec.pixelFormat;
    context->time_base = AVRational{1, spec.fps};
    context->framerate = AVRational{spec.fps, 1};
    context->gop_size = spec.gopSize;
    context->max_b_frames = spec.maxBFrames;
    // Four bits per pixel and second: 320 x 240 gives 307200 bit/s.
    context->bit_rate = qint64(spec.width) * spec.height * 4;
    if (spec.pixelFormat == AV_PIX_FMT_YUVJ420P)
        context->strict_std_compliance = FF_COMPLIANCE_UNOFFICIAL;
    return context;
}

AVCodecContext* audioContext(const AudioTrack& spec)
{
    const AVCodec* codec = avcodec_find_encoder_by_name(spec.encoder);
    AVCodecContext* context = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!context)
        return nullptr;
    // Takes the first format the encoder lists, and fillTone has to be able to write it.
    context->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    context->sample_rate = spec.sampleRate;
    av_channel_layout_default(&context->ch_layout, spec.channels);
    // One tick per sample, which lets encodeNext use the sample index as the timestamp.
    context->time_base = AVRational{1, spec.sampleRate};
    context->bit_rate = 128000;
    return context;
}

// Must follow openTrack, because an audio encoder's frame size is known only once it is open.
bool allocateFrame(Track& track)
{
    const AVCodecContext* context = track.encoder.codecContext();
    track.frame = av_frame_alloc();
    if (track.video) {
        track.frame->width = context->width;
        track.frame->height = context->height;
        track.frame->format = context->pix_fmt;
    } else {
        track.frame->nb_samples = context->frame_size > 0 ? context->frame_size : 1024;
        track.frame->format = context->sample_fmt;
        track.frame->sample_rate = context->sample_rate;
        av_channel_layout_copy(&track.frame->ch_layout, &context->ch_layout);
    }
    return av_frame_get_buffer(track.frame, 0) >= 0;
}

} // namespace

bool generateMedia(const MediaSpec& spec, const QString& path)
{
    const QByteArray file = path.toUtf8();
    AVFormatContext* output = nullptr;
    if (avformat_alloc_output_context2(&output, nullptr, spec.container, file.constData()) < 0)
        return fail("output context");
    // The offset is in microseconds: 1.5 s becomes 1500000. The muxer adds it, so the tracks
    // themselves count from 0.
    output->output_ts_offset = std::llround(spec.startSeconds * AV_TIME_BASE);
    Track video;
    video.video = true;
    Track audio;
    bool ok = true;
    if (spec.withVideo) {
        AVCodecContext* context = videoContext(spec.video);
        ok = context && openTrack(video, output, context, spec.video.preset) && allocateFrame(video);
        video.rate = spec.video.fps;
        video.total = std::llround(spec.seconds * spec.video.fps);
    }
    if (ok && spec.withAudio) {
        AVCodecContext* context = audioContext(spec.audio);
        ok = context && openTrack(audio, output, context, nullptr) && allocateFrame(audio);
        audio.rate = spec.audio.sampleRate;
        audio.total = std::llround((spec.audioSeconds >= 0 ? spec.audioSeconds : spec.seconds) * spec.audio.sampleRate);
    }
    // A track that wasn't asked for counts as finished, or the loop would wait for it forever.
    video.done = !spec.withVideo;
    audio.done = !spec.withAudio;
    ok = ok && avio_open(&output->pb, file.constData(), AVIO_FLAG_WRITE) >= 0 &&
         avformat_write_header(output, nullptr) >= 0;
    while (ok && !(video.done && audio.done)) {
        // The track with the earlier next frame goes first, and video wins a tie. At 25 fps and
        // 44100 Hz with 1024-sample frames, video starts at 0, sound follows at 0 and 0.023 s,
        // then video at 0.040 s, before sound at 0.046 s.
        const bool videoFirst = !video.done && (audio.done || video.nextSeconds() <= audio.nextSeconds());
        ok = encodeNext(videoFirst ? video : audio, output, spec.audio);
    }
    if (ok && av_write_trailer(output) < 0)
        ok = fail("trailer");
    avio_closep(&output->pb);
    avformat_free_context(output);
    return ok;
}

} // namespace mediatest
