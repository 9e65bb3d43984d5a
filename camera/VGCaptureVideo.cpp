/*
 * Shows a live view made of still pictures requested on a timer. startCapture() arms a short
 * delay, which starts the frame timer, and each tick requests one picture through the
 * VgCameraPosition. The picture comes back in memory by the controller's signal, is scaled into
 * frame_ and triggers a repaint. A position has to be set first: without it startCapture() only
 * stops the timers and no picture is requested.
 */
#include "camera/VGCaptureVideo.h"

#include "app/shell/ItemAnnouncer.h"
#include "camera/VGCaptureController.h"
#include "camera/VgCameraPosition.h"

#include <QPainter>

namespace captureVideoRules {
constexpr int kStartDelayMs = 100;
constexpr int kFrameFiles = 3;
} // namespace captureVideoRules

VGCaptureVideo::VGCaptureVideo(QQuickItem* parent)
    : VGCaptureVideo(nullptr, parent)
{
    // Announced last, when the item is fully set up, since it starts without a position and needs
    // setCameraPosition() called on it.
    ItemAnnouncer::instance().announce(this);
}

VGCaptureVideo::VGCaptureVideo(VgCameraPosition* position, QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setCameraPosition(position);
    frameTimer_.setInterval(interval_);
    connect(&frameTimer_, &QTimer::timeout, this, &VGCaptureVideo::requestFrame);
    startDelay_.setSingleShot(true);
    startDelay_.setInterval(captureVideoRules::kStartDelayMs);
    connect(&startDelay_, &QTimer::timeout, &frameTimer_, qOverload<>(&QTimer::start));
}

void VGCaptureVideo::setCameraPosition(VgCameraPosition* position)
{
    // While a position is set, another one is ignored, so the controller's signals are connected
    // only once and each frame arrives once.
    if (!position || position_)
        return;
    position_ = position;
    VGCaptureController* controller = position->captureController();
    connect(controller, &VGCaptureController::sign_onCaptureVideoSavedClicked, this,
            &VGCaptureVideo::slot_captureImageSaved);
    connect(controller, &VGCaptureController::sign_onCaptureImageClicked, this, &VGCaptureVideo::solt_captureImage);
}

void VGCaptureVideo::paint(QPainter* painter)
{
    if (!frame_.isNull())
        painter->drawImage(QRectF(0, 0, width(), height()), frame_);
}

VGCaptureController* VGCaptureVideo::captureController() const
{
    return captureController_;
}

void VGCaptureVideo::setCaptureController(VGCaptureController* controller)
{
    captureController_ = controller;
}

bool VGCaptureVideo::start() const
{
    return start_;
}

void VGCaptureVideo::setStart(bool start)
{
    start_ = start;
}

int VGCaptureVideo::interval() const
{
    return interval_;
}

void VGCaptureVideo::setInterval(int interval)
{
    interval_ = interval;
}

QImage VGCaptureVideo::frame() const
{
    return frame_;
}

bool VGCaptureVideo::isRequestingFrames() const
{
    return frameTimer_.isActive();
}

void VGCaptureVideo::startCapture(bool start)
{
    // The engraver's camera serves the factory station's own photos: no live view there.
    const bool usable = position_
                        && !(position_->isFactoryCheck() && position_->captureController()->isDeviceCamera().value_or(false));
    if (start && usable) {
        // Calling again within the 100 ms restarts the delay. The frame timer then waits its own
        // interval before the first request.
        startDelay_.start();
    } else {
        // A stop also cancels a start still waiting for its delay.
        startDelay_.stop();
        frameTimer_.stop();
    }
}

void VGCaptureVideo::slot_captureImageSaved(int id, const QString& path)
{
    // Nothing to do for the saved file: the picture shown is the one handed to
    // solt_captureImage().
    Q_UNUSED(id)
    Q_UNUSED(path)
}

void VGCaptureVideo::solt_captureImage(int id, const QImage& image)
{
    Q_UNUSED(id)
    frame_ = image.scaled(static_cast<int>(width()), static_cast<int>(height()), Qt::KeepAspectRatio,
                          Qt::FastTransformation);
    update(boundingRect().toRect());
}

void VGCaptureVideo::requestFrame()
{
    // The timer alone is not enough: while start_ is false its ticks pass without a request.
    if (!start_ || !position_)
        return;
    // The counter runs 1, 2, 0, 1 and so on, so three files are reused in turn and a new frame
    // does not overwrite the one before it. The "CaptureVideo" in the name is what makes the
    // controller treat the picture as a live-view frame.
    frameCounter_ = (frameCounter_ + 1) % captureVideoRules::kFrameFiles;
    position_->captureImage(position_->imageDir() + QStringLiteral("/CaptureVideo_%1.jpg").arg(frameCounter_));
}
