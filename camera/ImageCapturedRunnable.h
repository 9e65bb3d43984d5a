#pragma once
// The rendering-thread side of ImageCapture: converts the frame of a pending capture to an image
// and saves it; every frame passes on unchanged.
#include <QImage>
#include <QVideoFilterRunnable>
#include <QVideoFrame>

class ImageCapture;

class ImageCapturedRunnable : public QVideoFilterRunnable
{
public:
    explicit ImageCapturedRunnable(ImageCapture* filter);

    QVideoFrame run(QVideoFrame* input, const QVideoSurfaceFormat& surfaceFormat, RunFlags flags) override;

    // The frame as an upright image: in-memory frames and OpenGL textures (read with the current
    // context); a null image for any other kind of frame.
    static QImage frameToImage(const QVideoFrame& frame);
    // Pixels read back from OpenGL (RGBA bytes, the bottom row first) as an upright image.
    static QImage imageFromGlRows(const uchar* rgbaRows, int width, int height);

private:
    ImageCapture* filter_;
};
