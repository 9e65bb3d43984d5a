/*
 * Runs once per video frame on the rendering thread and passes the frame through, saving it only
 * if a capture request was pending. Frames in memory are copied, while textures are read back
 * through a temporary framebuffer and flipped upright.
 */
#include "camera/ImageCapturedRunnable.h"

#include "camera/ImageCapture.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

ImageCapturedRunnable::ImageCapturedRunnable(ImageCapture* filter)
    : filter_(filter)
{
}

QVideoFrame ImageCapturedRunnable::run(QVideoFrame* input, const QVideoSurfaceFormat& surfaceFormat, RunFlags flags)
{
    Q_UNUSED(surfaceFormat)
    Q_UNUSED(flags)
    // A request is consumed by this frame whether or not it can be saved: no retry on the next.
    const std::optional<QString> path = filter_->takePendingCapture();
    if (!path)
        return *input;
    const QImage image = frameToImage(*input);
    qDebug() << "ImageCapture frame" << image << "to" << *path;
    // captured is emitted only after a successful save; an unsupported frame or a failed write
    // leaves just the log line above.
    if (!image.isNull() && image.save(*path))
        emit filter_->captured(QVariant(*path));
    return *input;
}

// The rows must be tightly packed at width * 4 bytes. The first image only borrows them, but the
// converted result owns its pixels, so the caller may free the buffer afterwards.
QImage ImageCapturedRunnable::imageFromGlRows(const uchar* rgbaRows, int width, int height)
{
    // RGBA bytes are the byte order of QImage's RGBA8888; the read returns the bottom row first.
    const QImage rows(rgbaRows, width, height, width * 4, QImage::Format_RGBA8888);
    return rows.mirrored(false, true).convertToFormat(QImage::Format_ARGB32);
}

QImage ImageCapturedRunnable::frameToImage(const QVideoFrame& frame)
{
    switch (frame.handleType()) {
    case QAbstractVideoBuffer::NoHandle: {
        const QImage image = frame.image();
        // The copy has its own pixels and doesn't depend on the frame's memory.
        return image.isNull() ? QImage() : image.copy();
    }
    case QAbstractVideoBuffer::GLTextureHandle: {
        QOpenGLContext* context = QOpenGLContext::currentContext();
        const int width = frame.width();
        const int height = frame.height();
        if (!context || width <= 0 || height <= 0)
            return {};
        const GLuint texture = frame.handle().toUInt();
        QOpenGLFunctions* gl = context->functions();
        QByteArray pixels(width * height * 4, Qt::Uninitialized);
        GLuint framebuffer = 0;
        GLint previous = 0;
        gl->glGenFramebuffers(1, &framebuffer);
        // The framebuffer bound by the renderer is remembered and bound again after the read;
        // otherwise later drawing would go to the temporary one.
        gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        gl->glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        gl->glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        gl->glDeleteFramebuffers(1, &framebuffer);
        return imageFromGlRows(reinterpret_cast<const uchar*>(pixels.constData()), width, height);
    }
    default:
        return {};
    }
}
