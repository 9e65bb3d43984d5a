#pragma once
// Gives Qt read access to the planes of one FFmpeg picture without copying pixels; the buffer
// holds its own reference to the picture's data.
#include <QAbstractPlanarVideoBuffer>

struct AVFrame;

class VideoBufferFF : public QAbstractPlanarVideoBuffer
{
public:
    explicit VideoBufferFF(const AVFrame* frame);
    ~VideoBufferFF() override;

    void release() override;
    MapMode mapMode() const override { return ReadOnly; }
    void unmap() override {}
    // Read-only mapping of up to four planes; 0 planes in any other mode.
    int map(MapMode mode, int* numBytes, int bytesPerLine[4], uchar* data[4]) override;

private:
    AVFrame* m_frame;
    int m_planeCount = 0;
};
