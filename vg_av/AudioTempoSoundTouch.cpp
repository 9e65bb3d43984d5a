/*
 * Changes the tempo of interleaved 16-bit audio by running it through SoundTouch as floats. After
 * open has succeeded, process queues a frame's samples and frame collects whatever output is
 * ready, so a call to process need not yield audio at once. Both directions share one staging
 * buffer, whose size is fixed at open and limits how much moves per step.
 */
#include "vg_av/AudioTempoSoundTouch.h"

#include "vg_av/mxav/MXAV_Global.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QDebug>

#include <SoundTouch.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

class AudioTempoSoundTouchPrivate
{
public:
    // Samples per channel that fit the staging buffer as floats.
    int chunkSamples() const { return stagingBytes / int(sizeof(float)) / std::max(1, format.channelCount()); }

    // With this default and two channels, 4194304 / 4 / 2 gives chunks of 524288 samples per
    // channel.
    int stagingBytes = 4194304;
    std::unique_ptr<soundtouch::SoundTouch> soundTouch;
    // SoundTouch here works on float samples: 16-bit samples are converted on the way in and out.
    std::vector<float> buffer;
    QAudioFormat format;
    AVFrame* outputFrame = nullptr;
    double tempo = 1.0;
};

AudioTempoSoundTouch::AudioTempoSoundTouch(QObject* parent)
    : QObject(parent), d(std::make_shared<AudioTempoSoundTouchPrivate>())
{
    d->outputFrame = av_frame_alloc();
}

AudioTempoSoundTouch::~AudioTempoSoundTouch()
{
    if (d->soundTouch) {
        d->buffer.clear();
        d->soundTouch.reset();
    }
    av_frame_free(&d->outputFrame);
    qDebug("[%s]", MXAV_FUNC);
}

void AudioTempoSoundTouch::setStagingBufferSize(int bytes)
{
    // Ignored once open: the buffer is already allocated, and a larger value would let
    // chunkSamples run past its end. The smallest size taken is 32 bytes.
    if (!d->soundTouch && bytes >= int(sizeof(float)) * 8)
        d->stagingBytes = bytes;
}

bool AudioTempoSoundTouch::open(const QAudioFormat& format)
{
    if (d->soundTouch)
        return false;
    d->soundTouch = std::make_unique<soundtouch::SoundTouch>();
    // The rate goes first: setting the channels recomputes the processing with it.
    d->soundTouch->setSampleRate(uint(format.sampleRate()));
    d->soundTouch->setChannels(uint(format.channelCount()));
    d->buffer.assign(size_t(d->stagingBytes) / sizeof(float), 0.0f);
    d->format = format;
    return true;
}

bool AudioTempoSoundTouch::process(const AVFrame* frame, double tempo)
{
    const int channels = d->format.channelCount();
    const auto* samples = reinterpret_cast<const qint16*>(frame->data[0]);
    d->soundTouch->setTempo(tempo);
    // A frame larger than the staging buffer goes in pieces.
    const int chunk = d->chunkSamples();
    for (int done = 0; done < frame->nb_samples; done += chunk) {
        const int count = std::min(chunk, frame->nb_samples - done);
        const qint16* source = samples + qint64(done) * channels;
        for (qint64 i = 0; i < qint64(count) * channels; ++i)
            d->buffer[size_t(i)] = float(source[i]) / 32768.0f;
        d->soundTouch->putSamples(d->buffer.data(), uint(count));
    }
    d->tempo = tempo;
    return true;
}

// Drains SoundTouch until it returns nothing, then puts the result in the object's single output
// frame. That frame stays owned by this object and the next call overwrites it; without output it
// comes back with nb_samples 0.
AVFrame* AudioTempoSoundTouch::frame()
{
    const int channels = d->format.channelCount();
    const int chunk = d->chunkSamples();
    QByteArray bytes;
    for (;;) {
        const uint received = d->soundTouch->receiveSamples(d->buffer.data(), uint(chunk));
        if (received == 0)
            break;
        const qint64 values = qint64(received) * channels;
        const int offset = bytes.size();
        bytes.resize(offset + int(values * qint64(sizeof(qint16))));
        auto* target = reinterpret_cast<qint16*>(bytes.data() + offset);
        // A float of 1.0 scales to 32768, one more than qint16 holds, and is clamped to 32767
        // instead of wrapping to a negative value.
        for (qint64 i = 0; i < values; ++i)
            target[i] = qint16(std::clamp(std::lrint(d->buffer[size_t(i)] * 32768.0f), -32768L, 32767L));
    }
    av_frame_unref(d->outputFrame);
    if (!bytes.isEmpty()) {
        AVFrame* out = d->outputFrame;
        // For 16-bit stereo, 4096 bytes / (2 * 16 / 8) gives 1024 samples per channel.
        out->nb_samples = bytes.size() / (channels * d->format.sampleSize() / 8);
        out->format = AV_SAMPLE_FMT_S16;
        out->sample_rate = d->format.sampleRate();
        av_channel_layout_default(&out->ch_layout, channels);
        // Alignment 1 adds no padding, so linesize[0] matches the collected byte count and the
        // copy stays within bytes.
        if (av_frame_get_buffer(out, 1) >= 0)
            std::memcpy(out->data[0], bytes.constData(), size_t(out->linesize[0]));
        else
            av_frame_unref(out);
    }
    return d->outputFrame;
}

void AudioTempoSoundTouch::clear()
{
    if (d->soundTouch)
        d->soundTouch->clear();
}

int AudioTempoSoundTouch::numUnprocessedSamples() const
{
    return d->soundTouch ? int(d->soundTouch->numUnprocessedSamples()) : 0;
}
