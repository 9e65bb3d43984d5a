/*
 * Shows that QmlVideoOutput hands pictures to its surface without copying when the surface can
 * take their layout, and converts them otherwise. Pictures go in through sendFrameV and come out
 * on RecordingSurface, which notes what it was asked to do; the event loop is turned before the
 * result is checked. The last test maps a VideoBufferFF directly, without an output or a surface.
 */
#include "FFmpegPointers.h"

#include "vg_av/QmlVideoOutput.h"
#include "vg_av/VideoBufferFF.h"

#include <QAbstractVideoSurface>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QVideoSurfaceFormat>
#include <gtest/gtest.h>

#include <cstring>

extern "C" {
#include <libavutil/common.h>
#include <libavutil/pixdesc.h>
}

namespace {

// A surface that takes the planar formats and keeps what it is asked to do.
class RecordingSurface : public QAbstractVideoSurface
{
public:
    // This short list forces the conversion: YUV444P is not on it and has to arrive as YUV420P.
    QList<QVideoFrame::PixelFormat> supportedPixelFormats(QAbstractVideoBuffer::HandleType) const override
    {
        return {QVideoFrame::Format_YUV420P, QVideoFrame::Format_YUV422P};
    }
    bool start(const QVideoSurfaceFormat& format) override
    {
        starts.append(format.frameSize());
        return QAbstractVideoSurface::start(format);
    }
    void stop() override
    {
        ++stops;
        QAbstractVideoSurface::stop();
    }
    bool present(const QVideoFrame& frame) override
    {
        // map() is not const, so it needs a copy of the frame. The copy shares the buffer, which
        // is why bits(0) can be the address of the sender's own plane. The address is kept for
        // comparison and must not be read through after unmap().
        QVideoFrame copy(frame);
        copy.map(QAbstractVideoBuffer::ReadOnly);
        formats.append(copy.pixelFormat());
        firstPlanes.append(copy.bits(0));
        copy.unmap();
        return true;
    }

    QList<QSize> starts;
    int stops = 0;
    QList<QVideoFrame::PixelFormat> formats;
    QList<const uchar*> firstPlanes;
};

mediatest::FramePtr picture(int width, int height, AVPixelFormat format)
{
    mediatest::FramePtr frame(av_frame_alloc());
    frame->width = width;
    frame->height = height;
    frame->format = format;
    // Width, height and format must be set first, as the buffer size follows from them.
    av_frame_get_buffer(frame.get(), 0);
    // Chroma rows round up: 48 lines give 24 for YUV420P and 48 for YUV444P. The loop below
    // expects a format with three planes.
    const int chromaHeight = AV_CEIL_RSHIFT(height, av_pix_fmt_desc_get(format)->log2_chroma_h);
    std::memset(frame->data[0], 100, size_t(frame->linesize[0]) * size_t(height));
    for (int plane = 1; plane < 3; ++plane)
        std::memset(frame->data[plane], 128, size_t(frame->linesize[plane]) * size_t(chromaHeight));
    return frame;
}

} // namespace

TEST(QmlVideoOutput, knownFormatsAreShownUncopiedOthersConverted)
{
    RecordingSurface surface;
    QmlVideoOutput output;
    output.setVideoSurface(&surface);

    // YUVJ420P has the plane layout of YUV420P and differs in its value range, so the same planes
    // can be shown.
    const mediatest::FramePtr fullRange = picture(64, 48, AV_PIX_FMT_YUVJ420P);
    ASSERT_TRUE(output.sendFrameV(0, fullRange.get()));
    QCoreApplication::processEvents();
    ASSERT_EQ(surface.formats.size(), 1);
    EXPECT_EQ(surface.formats[0], QVideoFrame::Format_YUV420P);
    EXPECT_EQ(surface.firstPlanes[0], fullRange->data[0]) << "the picture's own plane, not a copy";
    EXPECT_EQ(surface.starts, QList<QSize>{QSize(64, 48)});

    const mediatest::FramePtr fullChroma = picture(64, 48, AV_PIX_FMT_YUV444P);
    ASSERT_TRUE(output.sendFrameV(0, fullChroma.get()));
    QCoreApplication::processEvents();
    ASSERT_EQ(surface.formats.size(), 2);
    EXPECT_EQ(surface.formats[1], QVideoFrame::Format_YUV420P);
    EXPECT_NE(surface.firstPlanes[1], fullChroma->data[0]) << "converted";

    // A new picture size restarts the surface.
    const mediatest::FramePtr smaller = picture(32, 24, AV_PIX_FMT_YUV444P);
    ASSERT_TRUE(output.sendFrameV(0, smaller.get()));
    QCoreApplication::processEvents();
    // Two starts for three pictures: the second one had the size of the first and did not restart
    // the surface.
    EXPECT_EQ(surface.starts, (QList<QSize>{QSize(64, 48), QSize(32, 24)}));
    EXPECT_GE(surface.stops, 1);

    output.refreshLastFrame();
    QCoreApplication::processEvents();
    EXPECT_EQ(surface.formats.size(), 4) << "the last picture again";

    // A null picture ends the showing and leaves the surface stopped.
    ASSERT_TRUE(output.sendFrameV(0, nullptr));
    QCoreApplication::processEvents();
    EXPECT_FALSE(surface.isActive());
}

TEST(QmlVideoOutput, surfacePropertyTakesOnlySurfaces)
{
    QmlVideoOutput output;
    RecordingSurface surface;
    QSignalSpy changed(&output, &QmlVideoOutput::videoSurfaceChanged);
    output.setVideoSurface(&surface);
    output.setVideoSurface(&surface);
    EXPECT_EQ(changed.count(), 1);
    // An object that is no surface clears the property instead of leaving the old surface in
    // place, and that counts as a change.
    QObject other;
    output.setVideoSurface(&other);
    EXPECT_EQ(output.videoSurface(), nullptr);
    EXPECT_EQ(changed.count(), 2);
}

TEST(VideoBufferFF, mapsThePlanesReadOnly)
{
    const mediatest::FramePtr frame = picture(64, 48, AV_PIX_FMT_YUV420P);
    // On the heap because release() ends its life, so it must not be deleted as well.
    auto* buffer = new VideoBufferFF(frame.get());
    int bytes = 0;
    int lines[4] = {};
    uchar* planes[4] = {};
    // 0 planes means the mapping was refused: either mode would allow writing into the picture.
    EXPECT_EQ(buffer->map(QAbstractVideoBuffer::WriteOnly, &bytes, lines, planes), 0);
    EXPECT_EQ(buffer->map(QAbstractVideoBuffer::ReadWrite, &bytes, lines, planes), 0);
    ASSERT_EQ(buffer->map(QAbstractVideoBuffer::ReadOnly, &bytes, lines, planes), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(planes[i], frame->data[i]);
        EXPECT_EQ(lines[i], frame->linesize[i]);
    }
    // One luma plane of 48 lines and two chroma planes of 24: with line sizes of 64 and 32 that is
    // 3072 + 1536 = 4608 bytes.
    EXPECT_EQ(bytes, frame->linesize[0] * 48 + frame->linesize[1] * 24 * 2);
    buffer->release();
}
