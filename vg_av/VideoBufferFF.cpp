/*
 * Wraps a cloned AVFrame as a Qt video buffer: the clone shares the pixel data and keeps it alive
 * until Qt calls release. If cloning fails, map reports no planes.
 */
#include "vg_av/VideoBufferFF.h"

#include <limits>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
}

VideoBufferFF::VideoBufferFF(const AVFrame* frame) : QAbstractPlanarVideoBuffer(NoHandle), m_frame(av_frame_clone(frame))
{
    for (int i = 0; m_frame && i < 4; ++i)
        m_planeCount += m_frame->data[i] != nullptr;
}

VideoBufferFF::~VideoBufferFF()
{
    av_frame_free(&m_frame);
}

// The buffer deletes itself, so it must be created with new.
void VideoBufferFF::release()
{
    delete this;
}

int VideoBufferFF::map(MapMode mode, int* numBytes, int bytesPerLine[4], uchar* data[4])
{
    if (mode != ReadOnly || !m_frame)
        return 0;
    for (int i = 0; i < 4; ++i) {
        data[i] = m_frame->data[i];
        bytesPerLine[i] = m_frame->data[i] ? m_frame->linesize[i] : 0;
    }
    size_t sizes[4] = {};
    ptrdiff_t lineSizes[4] = {};
    for (int i = 0; i < 4; ++i)
        lineSizes[i] = m_frame->linesize[i];
    constexpr qint64 limit = std::numeric_limits<int>::max();
    qint64 total = 0;
    if (av_image_fill_plane_sizes(sizes, AVPixelFormat(m_frame->format), m_frame->height, lineSizes) >= 0) {
        for (int i = 0; i < 4; ++i) {
            // A plane that would push the sum past the int range is left out. A 1920x1080 YUV420P
            // picture with line sizes 1920, 960 and 960 gives 2073600 + 518400 + 518400 = 3110400.
            if (total + qint64(sizes[i]) <= limit)
                total += qint64(sizes[i]);
        }
    }
    if (numBytes)
        *numBytes = int(total);
    return m_planeCount;
}
