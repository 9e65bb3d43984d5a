/*
 * Keeps one capture request, a path and a pending flag, that the GUI side sets and the runnable
 * takes once. Signals are emitted after the lock is released, since a directly connected slot may
 * read the path and the mutex is not recursive.
 */
#include "camera/ImageCapture.h"

#include "camera/ImageCapturedRunnable.h"

#include <QMutexLocker>

ImageCapture::ImageCapture(QObject* parent)
    : QAbstractVideoFilter(parent)
{
    // Without this, a request left from before activation would be served by the first new frame.
    connect(this, &QAbstractVideoFilter::activeChanged, this, [this] {
        if (isActive())
            cancelPending();
    });
}

QVideoFilterRunnable* ImageCapture::createFilterRunnable()
{
    return new ImageCapturedRunnable(this);
}

QString ImageCapture::capturePath() const
{
    QMutexLocker locker(&lock_);
    return capturePath_;
}

void ImageCapture::setCapturePath(const QString& path)
{
    {
        QMutexLocker locker(&lock_);
        if (capturePath_ == path)
            return;
        capturePath_ = path;
    }
    emit capturePathChanged();
}

void ImageCapture::capture(const QString& path)
{
    bool changed = false;
    {
        QMutexLocker locker(&lock_);
        changed = capturePath_ != path;
        capturePath_ = path;
        capturePending_ = true;
    }
    if (changed)
        emit capturePathChanged();
}

bool ImageCapture::capturePending() const
{
    QMutexLocker locker(&lock_);
    return capturePending_;
}

// Flag and path are read under one lock, so the path belongs to the request consumed.
std::optional<QString> ImageCapture::takePendingCapture()
{
    QMutexLocker locker(&lock_);
    if (!capturePending_)
        return std::nullopt;
    capturePending_ = false;
    return capturePath_;
}

void ImageCapture::cancelPending()
{
    {
        QMutexLocker locker(&lock_);
        capturePending_ = false;
    }
    setCapturePath(QString());
}
