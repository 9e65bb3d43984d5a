#pragma once
// The capture source for the camera built into a networked engraver, over its HTTP interface.
// It asks the device for its camera version, exposure and frame sizes, takes photos at the chosen
// size (one request on the way at a time: requests made meanwhile are served by that photo),
// checks, rotates and saves them, and sets the exposure on a 1 to 100 scale mapped onto the
// device's range without waiting for the engraver (one setting on the way at a time: the newest
// asked meanwhile follows it). Replies come on the HTTP manager's thread and are handed to the GUI thread;
// a reply that comes after its request ended (time-out, failure, stop) is dropped.
#include "camera/VGImageCaptureBase.h"

#include <QMap>
#include <QTimer>
#include <memory>

namespace vgd {
class HttpDeviceDriver;
}

namespace vg::camera {

// How long a photo may take: on the USB network link photos come fast.
struct PhotoTimeouts
{
    int usbLinkMs = 2000;
    int networkMs = 12000;
};

class HttpCapture : public VGImageCaptureBase
{
    Q_OBJECT
public:
    explicit HttpCapture(QObject* parent = nullptr);
    ~HttpCapture() override;

    void setConfig(const CaptureConfig& config) override;
    bool initialize() override;
    bool start(const CaptureConfig& config) override;
    void stop() override;
    void close() override;
    int captureImage(const QString& path) override;
    QString cameraName() const override;
    bool isDeviceCamera() const override;
    // True when the value was sent, or will be once the one on its way is answered; the engraver's
    // acceptance comes later as sign_exposure, a refusal as a warning in the log.
    bool setExposure(int exposure) override;
    std::optional<QString> cameraVersion() const override;
    int exposure() const override;

    // Queues a photo for path and returns its id; sends a request unless one is on its way.
    int captureImageV2(const QString& path);

    // The engravers' address on the USB network link, where photos come fast; a setting shared
    // with discovery.
    void setUsbNetworkAddress(const QString& address);
    void setPhotoTimeouts(const PhotoTimeouts& limits);
    // How long a photo request may take before it is given up.
    int photoTimeoutMs() const;

    // Why a photo failed and what to try, as the user is told.
    static QString noPhotoText();
    static QString unreadablePhotoText();
    static QString latePhotoText();

private:
    void askDevice();
    void onImageReady(quint64 request, const QImage& image);
    void onImageError(quint64 request, const QString& errMsg);
    void onImageTimeout();
    void endRequest(quint64 request);
    void sendExposure(int value);
    void onExposureAnswer(quint64 serial, int value, bool accepted);
    // A new driver: nothing asked through the old one is waited for any more.
    void replaceDriver(std::shared_ptr<vgd::HttpDeviceDriver> next);

    QString host;
    QString usbNetworkAddress;
    PhotoTimeouts timeouts;
    int rotation = 0;
    std::shared_ptr<vgd::HttpDeviceDriver> driver;
    // Replies asked through an earlier driver are dropped.
    quint64 driverSerial = 0;
    int exposureMin = 0;
    int exposureMax = 0;
    int currentExposure = 0;
    // The exposure on its way to the engraver, and the newest one asked meanwhile (1 to 100 scale).
    std::optional<int> exposureSending;
    std::optional<int> exposureWanted;
    int deviceType = 0;
    std::optional<QString> version;
    int requestCounter = 0;
    QMap<int, QString> pending;
    // The photo request on its way (numbered apart from the picture ids), or none.
    quint64 photoSerial = 0;
    std::optional<quint64> inFlight;
    QTimer timeout;
};

} // namespace vg::camera
