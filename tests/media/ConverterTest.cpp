/*
 * Checks the sound resampler and the picture converter, which share one pattern: convert() fails
 * until open() has fixed both formats, and afterwards frame() gives the latest result. Turning a
 * frame into a QImage is a static call and needs no open(). The test pictures are a flat grey, so
 * a single pixel is enough to tell two of them apart.
 */
#include "FFmpegPointers.h"

#include "vg_av/mxav/AudioResampler.h"
#include "vg_av/mxav/ImageConverterFF.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

extern "C" {
#include <libavutil/common.h>
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

namespace {

// Works for planar YUV formats with three planes of 8 bits. Chroma 128 is neutral, so only the
// luma differs between pictures.
mediatest::FramePtr picture(int width, int height, AVPixelFormat format, uint8_t luma)
{
    mediatest::FramePtr frame(av_frame_alloc());
    frame->width = width;
    frame->height = height;
    frame->format = format;
    av_frame_get_buffer(frame.get(), 0);
    // Rows are filled one at a time because linesize may be larger than the width.
    for (int y = 0; y < height; ++y)
        std::memset(frame->data[0] + y * frame->linesize[0], luma, size_t(width));
    // Subsampled chroma rounds up, so an odd last row is covered too: with 4:2:0 a height of 5 has
    // 3 chroma rows, while 4:4:4 keeps all 5.
    const int chromaHeight = AV_CEIL_RSHIFT(height, av_pix_fmt_desc_get(format)->log2_chroma_h);
    for (int plane = 1; plane < 3; ++plane)
        std::memset(frame->data[plane], 128, size_t(frame->linesize[plane]) * size_t(chromaHeight));
    return frame;
}

} // namespace

TEST(AudioResampler, floatStereoAt48kBecomesInterleaved16BitAt44k)
{
    mxav::AudioResampler resampler;
    const mediatest::FramePtr input = mediatest::audioFrame(4800, AV_SAMPLE_FMT_FLTP, 48000, 2);
    // Planar float keeps each channel in a plane of its own, here 4800 floats long.
    for (int c = 0; c < 2; ++c)
        std::memset(input->data[c], 0, sizeof(float) * 4800);
    input->pts = 123456;
    EXPECT_FALSE(resampler.convert(input.get())) << "not open yet";

    AVChannelLayout stereo{};
    av_channel_layout_default(&stereo, 2);
    ASSERT_TRUE(resampler.open(stereo, AV_SAMPLE_FMT_FLTP, 48000, stereo, AV_SAMPLE_FMT_S16, 44100));
    ASSERT_TRUE(resampler.convert(input.get()));
    const AVFrame* output = resampler.frame();
    EXPECT_EQ(output->format, AV_SAMPLE_FMT_S16);
    EXPECT_EQ(output->sample_rate, 44100);
    EXPECT_EQ(output->ch_layout.nb_channels, 2);
    // 4800 samples at 48000 Hz last 0.1 s, which is 4410 samples at 44100 Hz.
    EXPECT_NEAR(output->nb_samples, 4410, 64); // less the filter's delay
    // The line size carries no padding, so it can serve as the byte count of the sound.
    EXPECT_EQ(output->linesize[0], output->nb_samples * 4);
    EXPECT_EQ(output->data[1], nullptr) << "one interleaved plane";
    EXPECT_EQ(output->pts, 123456);
}

TEST(ImageConverterFF, everyConversionDeliversFreshBuffers)
{
    mxav::ImageConverterFF converter;
    mediatest::FramePtr first = picture(64, 48, AV_PIX_FMT_YUV444P, 40);
    EXPECT_FALSE(converter.convert(first.get()));
    EXPECT_EQ(converter.frame(), nullptr);

    ASSERT_TRUE(converter.open(64, 48, AV_PIX_FMT_YUV444P, 64, 48, AV_PIX_FMT_YUV420P, 0));
    ASSERT_TRUE(converter.convert(first.get()));
    // The clone refers to the same buffers and copies no pixels. Were the next conversion to write
    // into them, the kept picture would change.
    mediatest::FramePtr kept(av_frame_clone(converter.frame()));
    EXPECT_EQ(kept->format, AV_PIX_FMT_YUV420P);
    const uint8_t keptLuma = kept->data[0][0];

    mediatest::FramePtr second = picture(64, 48, AV_PIX_FMT_YUV444P, 200);
    ASSERT_TRUE(converter.convert(second.get()));
    EXPECT_NE(converter.frame()->data[0], kept->data[0]);
    EXPECT_EQ(kept->data[0][0], keptLuma) << "a picture still referred to keeps its pixels";
    EXPECT_GT(converter.frame()->data[0][0], keptLuma);
}

TEST(ImageConverterFF, toImageOfAWholeFrameOrAScaledRectangle)
{
    mediatest::FramePtr frame = picture(1280, 720, AV_PIX_FMT_YUV420P, 235);
    const QImage whole = mxav::ImageConverterFF::toImage(frame.get(), QImage::Format_RGB888, QSize(), QRect());
    ASSERT_FALSE(whole.isNull());
    EXPECT_EQ(whole.size(), QSize(1280, 720));
    // Here a row takes 1280 * 3 = 3840 bytes, which is 40 times 96.
    EXPECT_EQ(whole.bytesPerLine() % 96, 0);

    // The rectangle is the lower right quarter of the picture, then halved in both directions. The
    // empty size and rectangle above stand for the whole frame at its own size.
    const QImage part =
        mxav::ImageConverterFF::toImage(frame.get(), QImage::Format_RGB888, QSize(320, 180), QRect(640, 360, 640, 360));
    ASSERT_FALSE(part.isNull());
    EXPECT_EQ(part.size(), QSize(320, 180));
    EXPECT_TRUE(mxav::ImageConverterFF::toImage(nullptr, QImage::Format_RGB888, QSize(), QRect()).isNull());
}
