/*
 * Runs the SoundTouch wrapper on 16-bit stereo sound and checks length and pitch separately, by
 * counting samples and by measuring the tone of the left channel. After open(), process() takes a
 * frame with a tempo and frame() holds what came out of it, while samples not yet worked through
 * wait inside. Lengths are therefore compared with a tolerance.
 */
#include "FFmpegPointers.h"
#include "MediaDecoding.h"
#include "MediaFiles.h"
#include "PlayerTestSupport.h"

#include "vg_av/AudioTempoSoundTouch.h"
#include "vg_av/PcmAudioFormat.h"
#include "vg_av/mxav/AVDecoderFF.h"
#include "vg_av/mxav/AVDemuxer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// The samples are interleaved, left before right, so the left ones sit at even indexes. The frame
// must be packed 16-bit stereo; an empty one adds nothing.
void appendLeft(std::vector<qint16>& left, const AVFrame* frame)
{
    const auto* samples = reinterpret_cast<const qint16*>(frame->data[0]);
    for (int i = 0; i < frame->nb_samples; ++i)
        left.push_back(samples[2 * i]);
}

} // namespace

TEST(AudioTempoSoundTouch, doubleTempoHalvesTheToneAndKeepsItsPitch)
{
    mxav::AVDemuxer demuxer;
    demuxer.setUrl(mediatest::toneWav());
    ASSERT_TRUE(demuxer.load());
    mxav::AVDecoderFF decoder;
    ASSERT_TRUE(mxav::openForStream(decoder, demuxer.audioStream()));

    AudioTempoSoundTouch tempo;
    ASSERT_TRUE(tempo.open(pcmAudioFormat(44100, 2)));
    EXPECT_FALSE(tempo.open(pcmAudioFormat(44100, 2)));
    std::vector<qint16> input;
    std::vector<qint16> output;
    mediatest::decodeStream(demuxer, decoder, demuxer.audioStream(), [&](const AVFrame* frame) {
        appendLeft(input, frame);
        tempo.process(frame, 2.0);
        appendLeft(output, tempo.frame());
    });
    ASSERT_EQ(input.size(), 441000u);
    // Ten seconds at 44100 Hz shrink to five. The 5 % allow for 11025 samples, as nothing flushes
    // what is still inside at the end.
    EXPECT_NEAR(double(output.size()), 220500.0, 220500.0 * 0.05);
    // Merely skipping every other sample would also halve the length, but would raise the tone to
    // 2000 Hz.
    EXPECT_NEAR(mediatest::toneFrequency(output, 44100), 1000.0, 20.0);
}

TEST(AudioTempoSoundTouch, frameIsEmptyAfterOpenAndAfterClear)
{
    AudioTempoSoundTouch tempo;
    ASSERT_TRUE(tempo.open(pcmAudioFormat(44100, 2)));
    EXPECT_EQ(tempo.frame()->nb_samples, 0);

    const mediatest::FramePtr frame = mediatest::audioFrame(44100, AV_SAMPLE_FMT_S16, 44100, 2);
    av_samples_set_silence(frame->data, 0, frame->nb_samples, 2, AV_SAMPLE_FMT_S16);
    tempo.process(frame.get(), 1.5);
    EXPECT_GT(tempo.numUnprocessedSamples() + tempo.frame()->nb_samples, 0);
    // Sound goes in right before clear(), so the zeros below are the work of clear() and not of an
    // idle object.
    tempo.process(frame.get(), 1.5);
    tempo.clear();
    EXPECT_EQ(tempo.numUnprocessedSamples(), 0);
    EXPECT_EQ(tempo.frame()->nb_samples, 0);
}

TEST(AudioTempoSoundTouch, frameLargerThanTheStagingBufferGoesInPieces)
{
    AudioTempoSoundTouch tempo;
    tempo.setStagingBufferSize(65536); // the 4 MiB of a real one, scaled down to keep the test short
    ASSERT_TRUE(tempo.open(pcmAudioFormat(44100, 2)));
    // At 400000 bytes against 65536 the frame needs at least seven pieces.
    constexpr int count = 100000; // 400 kB of stereo 16-bit samples: more than the buffer holds
    const mediatest::FramePtr frame = mediatest::audioFrame(count, AV_SAMPLE_FMT_S16, 44100, 2);
    auto* samples = reinterpret_cast<qint16*>(frame->data[0]);
    for (int i = 0; i < count; ++i)
        samples[2 * i] = samples[2 * i + 1] = qint16(16000 * std::sin(2.0 * M_PI * 1000.0 * i / 44100.0));
    ASSERT_TRUE(tempo.process(frame.get(), 1.0));
    const AVFrame* out = tempo.frame();
    // Finished and waiting samples together must account for the input. A full piece is 16384
    // samples, so losing one would exceed the tolerance of 10000.
    EXPECT_NEAR(double(out->nb_samples + tempo.numUnprocessedSamples()), double(count), 10000.0);
    std::vector<qint16> left;
    appendLeft(left, out);
    EXPECT_NEAR(mediatest::toneFrequency(left, 44100), 1000.0, 20.0);
}
