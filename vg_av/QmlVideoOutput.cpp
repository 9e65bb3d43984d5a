/*
 * Takes decoded pictures on the sending side and shows them on a Qt video surface on the GUI
 * thread. sendFrameV turns a picture into a QVideoFrame, stores it as lastFrame under the lock and
 * posts a RefreshEvent; event then calls present, which starts the surface when needed and hands
 * it the stored frame. Only the newest picture is kept, so a slow GUI thread skips pictures
 * instead of queueing them. The surface and its format stay outside the lock and must be touched
 * on the GUI thread alone.
 */
#include "vg_av/QmlVideoOutput.h"

#include "vg_av/VideoBufferFF.h"
#include "vg_av/VideoPixelFormats.h"
#include "vg_av/mxav/AVDecoderFFHW.h"
#include "vg_av/mxav/ImageConverterFF.h"
#include "vg_av/mxav/MXAV_Global.h"

#include <QAbstractVideoSurface>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>

#include <mutex>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/hwcontext.h>
}

class QmlVideoOutputPrivate
{
public:
    QPointer<QAbstractVideoSurface> surface; // GUI thread only; the VideoOutput item owns it
    // The format last tried on the surface, stored even when the start is refused; it is compared
    // with a frame only while the surface is active.
    QVideoSurfaceFormat surfaceFormat;        // GUI thread only
    const AVPixelFormat conversionFormat = AV_PIX_FMT_YUV420P;
    std::mutex lock; // guards the four fields below
    QVideoFrame lastFrame;
    bool refreshPending = false;
    AVFrame* stagingFrame = nullptr;
    std::shared_ptr<mxav::ImageConverterFF> converter;
    // These three are set before the converter is opened, so after a failed open they still tell
    // which kind of picture was tried.
    int converterWidth = 0; // what the converter was opened for
    int converterHeight = 0;
    int converterFormat = AV_PIX_FMT_NONE;
};

namespace {

QVideoFrame wrapFrame(const AVFrame* frame, QVideoFrame::PixelFormat format)
{
    // The QVideoFrame owns the buffer and calls its release() once the last copy of the frame is
    // gone, so nothing here deletes it.
    return QVideoFrame(new VideoBufferFF(frame), QSize(frame->width, frame->height), format);
}

} // namespace

QmlVideoOutput::QmlVideoOutput(QObject* parent) : QmlAVSink(parent), d(std::make_shared<QmlVideoOutputPrivate>()) {}

QmlVideoOutput::~QmlVideoOutput()
{
    // sendFrameV uses the staging frame and the converter, so no call of it may be running or
    // follow once they are freed below.
    detach();
    av_frame_free(&d->stagingFrame);
    d->converter.reset();
    qDebug("[%s]", MXAV_FUNC);
}

QObject* QmlVideoOutput::videoSurface() const
{
    return d->surface;
}

void QmlVideoOutput::setVideoSurface(QObject* surface)
{
    if (surface == static_cast<QObject*>(d->surface))
        return;
    // The old surface is stopped while the pointer to it is still held. The new one gets its first
    // picture with the next RefreshEvent; nothing here posts one.
    if (d->surface)
        d->surface->stop();
    d->surface = qobject_cast<QAbstractVideoSurface*>(surface);
    emit videoSurfaceChanged();
}

bool QmlVideoOutput::sendFrameV(int, const AVFrame* frame)
{
    std::lock_guard<std::mutex> lock(d->lock);
    if (!frame) {
        // An empty frame makes present stop the surface.
        d->lastFrame = QVideoFrame();
    } else {
        const AVFrame* picture = frame;
        // A hardware decoder's picture is downloaded first; when that fails it goes on as it is.
        if (mxav::isHardwarePixelFormat(frame->format)) {
            if (!d->stagingFrame)
                d->stagingFrame = av_frame_alloc();
            // Dropping the old buffers makes the transfer allocate new ones. Without this the
            // download would write into memory that lastFrame may still share with the picture on
            // screen.
            av_frame_unref(d->stagingFrame);
            if (av_hwframe_transfer_data(d->stagingFrame, frame, 0) == 0)
                picture = d->stagingFrame;
        }
        // The table has no hardware formats, so a picture whose download failed gets
        // Format_Invalid and takes the converter path.
        const QVideoFrame::PixelFormat format = qtPixelFormat(AVPixelFormat(picture->format));
        if (format != QVideoFrame::Format_Invalid) {
            d->lastFrame = wrapFrame(picture, format);
        } else {
            // The converter is kept while size and format stay the same. A change from 1920x1080
            // to 1280x720 replaces it; the output always has the picture's own size, only the
            // pixel format differs.
            if (!d->converter || d->converterWidth != picture->width || d->converterHeight != picture->height ||
                d->converterFormat != picture->format) {
                d->converter = std::make_shared<mxav::ImageConverterFF>();
                d->converterWidth = picture->width;
                d->converterHeight = picture->height;
                d->converterFormat = picture->format;
                // A converter that fails to open stays, so that the same pictures are not tried again.
                if (!d->converter->open(picture->width, picture->height, AVPixelFormat(picture->format), picture->width,
                                        picture->height, d->conversionFormat, 0)) {
                    qCritical("[%s] - ImageConverter::open failed: %s -> %s", MXAV_FUNC,
                              mxav::pixelFormatName(picture->format), mxav::pixelFormatName(d->conversionFormat));
                    // The early return leaves lastFrame as it was and posts no refresh.
                    return false;
                }
            }
            if (d->converter->isOpen() && d->converter->convert(picture))
                d->lastFrame = wrapFrame(d->converter->frame(), QVideoFrame::Format_YUV420P);
        }
    }
    d->refreshPending = true;
    // postEvent may be called from any thread and takes ownership of the event; Qt delivers it in
    // the thread this object lives in.
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(RefreshEvent)));
    return true;
}

void QmlVideoOutput::refreshLastFrame()
{
    {
        std::lock_guard<std::mutex> lock(d->lock);
        // present keeps lastFrame after showing it, so setting the flag again is enough to have
        // the same picture shown once more.
        d->refreshPending = true;
    }
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(RefreshEvent)));
}

bool QmlVideoOutput::event(QEvent* event)
{
    // Without a surface the event passes with refreshPending still set, and a later RefreshEvent
    // can present the picture.
    if (event->type() == RefreshEvent && d->surface)
        present();
    return QmlAVSink::event(event);
}

// Must run on the GUI thread with a surface set, which event checks before the call.
void QmlVideoOutput::present()
{
    QAbstractVideoSurface* surface = d->surface;
    std::lock_guard<std::mutex> lock(d->lock);
    // Several events can be queued before the GUI thread gets to them. After three quick pictures
    // the first event shows the third picture and clears the flag, and the other two events return
    // here.
    if (!d->refreshPending)
        return;
    d->refreshPending = false;
    const QVideoFrame& frame = d->lastFrame;
    if (!frame.isValid()) {
        surface->stop();
        return;
    }
    // A new picture size stops the surface so that the block below starts it again with a matching
    // format.
    if (surface->isActive() && frame.size() != d->surfaceFormat.frameSize())
        surface->stop();
    if (!surface->isActive()) {
        d->surfaceFormat = QVideoSurfaceFormat(frame.size(), frame.pixelFormat(), QAbstractVideoBuffer::NoHandle);
        if (!surface->isFormatSupported(d->surfaceFormat)) {
            // The nearest format is only logged, not used. The surface stays inactive, so the next
            // refresh tries to start it again.
            const QVideoSurfaceFormat nearest = surface->nearestFormat(d->surfaceFormat);
            qWarning("[%s] - format not support: %dx%d,%d -> %dx%d,%d", MXAV_FUNC, frame.width(), frame.height(),
                     int(frame.pixelFormat()), nearest.frameWidth(), nearest.frameHeight(), int(nearest.pixelFormat()));
        } else if (surface->start(d->surfaceFormat)) {
            qInfo("[%s] - start: %dx%d,%d", MXAV_FUNC, frame.width(), frame.height(), int(frame.pixelFormat()));
        } else {
            qWarning("[%s] - start failed: %dx%d,%d", MXAV_FUNC, frame.width(), frame.height(),
                     int(frame.pixelFormat()));
        }
    }
    if (surface->isActive())
        surface->present(frame);
}
