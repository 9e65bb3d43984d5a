/*
 * Runs the camera of a networked engraver: it asks for version, exposure and frame sizes, takes
 * photos, saves and announces them, and sets the exposure. Photo calls collect in pending while
 * one request is on its way, and its single reply serves them all. Replies come back later through
 * a Hand or a context object and carry a number: driverSerial tells whether they belong to the
 * current driver, the photo's request number whether it is still awaited. Replies that fail this
 * test change nothing. The status becomes Running only once the photo size is known, and setConfig
 * must come before the requests, as it supplies host and exposure range.
 */
#include "camera/HttpCapture.h"

#include "app/shell/PrivateFiles.h"
#include "camera/EngraverCameraRequests.h"
#include "camera/EngraverCameraRules.h"
#include "device/discovery/DiscoverySettings.h"
#include "device/http/EngraverQuery.h"
#include "device/serial/HandOver.h"
#include "device/http/HttpDeviceDriver.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QTransform>
#include <utility>

namespace vg::camera {

namespace {

using Hand = vg::device::HandOver<HttpCapture>;

constexpr int engraverCameraKind = 1;

QVariant valueOf(const CaptureConfig& config, const char* key)
{
    return config.values.value(QString::fromLatin1(key));
}

// Owner-only, and whole or not at all.
bool savePhoto(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    // The file is made private before any image data goes into it, and a return before commit
    // leaves an existing file at the path as it was.
    if (!file.open(QIODevice::WriteOnly) || !vg::util::makeFilePrivate(file))
        return false;
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    if (!image.save(&file, format.isEmpty() ? nullptr : format.constData()))
        return false;
    return file.commit();
}

// The photo, when its header names the size asked for; its size is read before any pixel, so a
// header that names another size never costs the memory of that size.
QImage decodePhoto(const QByteArray& body, const QSize& asked)
{
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A header that cannot be read gives an invalid size, which also differs from the size asked
    // for and is refused.
    const QSize named = reader.size();
    if (named != asked) {
        qWarning() << "engraver camera: photo of" << named << "refused, asked for" << asked;
        return QImage();
    }
    QImage image = reader.read();
    // Reading can still fail after a good header; the null image then has another size and ends as
    // a refusal too.
    return image.size() == asked ? image : QImage();
}

// Material-code scans go to the file only; live-view frames are shown even when their name also
// mentions a scan.
bool isCodeScan(const QString& path)
{
    return !path.contains(QStringLiteral("CaptureVideo")) && path.contains(QStringLiteral("QR_code"));
}

} // namespace

HttpCapture::HttpCapture(QObject* parent)
    : VGImageCaptureBase(parent), usbNetworkAddress(vg::device::DiscoverySettings::defaultUsbNetworkAddress())
{
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, this, &HttpCapture::onImageTimeout);
}

HttpCapture::~HttpCapture()
{
    setStatus(CaptureStatus::Stopped);
    replaceDriver(nullptr);
}

void HttpCapture::setConfig(const CaptureConfig& config)
{
    // A configuration for another kind of camera is ignored as a whole, and the current driver
    // stays.
    if (config.type != engraverCameraKind)
        return;
    const QString name = valueOf(config, "camera_name").toString();
    setCameraDescriptions({name});
    setCameraName(name);
    host = valueOf(config, "host").toString();
    // "scale", "video_capture" and "qr_code" stay in the stored configuration; nothing here uses them.
    rotation = valueOf(config, "rotation").toInt();
    exposureMin = valueOf(config, "exposure_min").toInt();
    exposureMax = valueOf(config, "exposure_max").toInt();
    if (exposureMin == exposureMax)
        qWarning() << "engraver camera: exposure range" << exposureMin << "to" << exposureMax
                   << "is empty; exposure is neither read nor set";
    currentExposure = valueOf(config, "exposure_default").toInt();
    deviceType = valueOf(config, "device_type").toInt();
    VGImageCaptureBase::setConfig(config);
    // Comes last because the new driver takes the host read above, and because replacing the
    // driver drops exposure values meant for the old range.
    initialize();
}

bool HttpCapture::initialize()
{
    auto next = std::make_shared<vgd::HttpDeviceDriver>();
    next->setHost(host);
    replaceDriver(std::move(next));
    return true;
}

// The new serial makes answers to the old driver's requests stale. Their exposure state is cleared
// here, since onExposureAnswer drops a stale answer and would never free it. A photo under way is
// not touched: its own reply or the timeout ends it.
void HttpCapture::replaceDriver(std::shared_ptr<vgd::HttpDeviceDriver> next)
{
    driver = std::move(next);
    ++driverSerial;
    exposureSending.reset();
    exposureWanted.reset();
}

bool HttpCapture::start(const CaptureConfig& config)
{
    if (config.type != engraverCameraKind)
        return false;
    setConfig(config);
    if (!driver)
        initialize();
    askDevice();
    return true;
}

// Sends up to three independent requests whose answers may come in any order. Failed version or
// exposure answers leave the present values alone.
void HttpCapture::askDevice()
{
    const quint64 serial = driverSerial;
    const Hand hand(this);
    driver->mediaGetVersion([hand, serial](bool failed, const vgd::HttpResponse& response) {
        if (!vgd::succeeded(failed, response))
            return;
        const QString text =
            response.payload.toMap().value(QStringLiteral("firmware_version")).toString().left(detail::versionTextLimit);
        // The serial is compared when the answer reaches the object, not when it arrives, because
        // the driver may be replaced in between.
        hand([serial, text](HttpCapture* capture) {
            if (capture->driverSerial == serial)
                capture->version = text;
        });
    });
    driver->mediaGetExposure([hand, serial](bool failed, const vgd::HttpResponse& response) {
        if (!vgd::succeeded(failed, response))
            return;
        const int value = response.payload.toMap().value(QStringLiteral("exposureValue")).toInt();
        hand([serial, value](HttpCapture* capture) {
            if (capture->driverSerial != serial)
                return;
            const std::optional<int> shown = deviceToUiExposure(value, capture->exposureMin, capture->exposureMax);
            if (!shown)
                return;
            // currentExposure is kept on the 1 to 100 scale, so the device's value is converted
            // before it is stored and announced.
            capture->currentExposure = *shown;
            emit capture->sign_exposure(*shown);
        });
    });
    if (deviceType == fixedSizeDeviceType) {
        setCaptureSize(fixedPhotoSize());
        setStatus(CaptureStatus::Running);
        return;
    }
    driver->mediaGetFramsizes([hand, serial](bool failed, const vgd::HttpResponse& response) {
        // After a failed reply the list stays empty, choosePhotoSize falls back to its default,
        // and the camera still starts running.
        QList<QSize> sizes;
        if (vgd::succeeded(failed, response))
            sizes = vg::device::detail::parseFrameSizes(
                response.payload.toMap().value(QStringLiteral("framSizesList")).toList());
        hand([serial, sizes](HttpCapture* capture) {
            if (capture->driverSerial != serial)
                return;
            capture->setCaptureSize(choosePhotoSize(sizes));
            capture->setStatus(CaptureStatus::Running);
        });
    });
}

void HttpCapture::stop()
{
    setStatus(CaptureStatus::Stopped);
    replaceDriver(nullptr);
}

void HttpCapture::close() {}

int HttpCapture::captureImage(const QString& path)
{
    // Only Stopped is refused, so a photo may be asked for before the frame sizes have come;
    // captureImageV2 itself makes no such check.
    if (status() == CaptureStatus::Stopped)
        return -1;
    return captureImageV2(path);
}

int HttpCapture::captureImageV2(const QString& path)
{
    const int id = ++requestCounter;
    pending.insert(id, path);
    // The call joins the photo already on its way: if ids 2 and 3 are asked for while the request
    // for id 1 runs, one photo is saved and announced for all three.
    if (inFlight)
        return id;
    const quint64 request = ++photoSerial;
    inFlight = request;
    if (!driver)
        initialize();
    timeout.start(photoTimeoutMs());
    // Size and rotation are copied, so the reply is decoded with the values that were asked for,
    // and without touching an object that may be gone by then.
    const QSize size = captureSize();
    const int turn = rotation;
    const Hand hand(this);
    driver->mediaGetCapturePhoto(size.width(), size.height(), [hand, request, size, turn](
                                                                  bool failed, const vgd::HttpResponse& response,
                                                                  QByteArray body) {
        if (!vgd::succeeded(failed, response)) {
            qWarning() << "current get capture photo error:" << failed << " error code:" << response.errorcode;
            hand([request](HttpCapture* capture) {
                capture->onImageError(request, noPhotoText());
            });
            return;
        }
        QImage image = decodePhoto(body, size);
        if (image.isNull()) {
            qWarning() << "current get capture photo error: load faild or discrepancy in size";
            hand([request](HttpCapture* capture) {
                capture->onImageError(request, unreadablePhotoText());
            });
            return;
        }
        // Turning comes after decodePhoto has compared the size, because a quarter turn swaps the
        // sides: 2560 x 1920 becomes 1920 x 2560.
        if (turn != 0)
            image = image.transformed(QTransform().rotate(turn), Qt::FastTransformation);
        hand([request, image](HttpCapture* capture) { capture->onImageReady(request, image); });
    });
    return id;
}

QString HttpCapture::noPhotoText()
{
    return tr("The engraver sent no photo. Check that it is connected and switched on, then take the photo again.");
}

QString HttpCapture::unreadablePhotoText()
{
    return tr("The engraver's photo could not be read. Take the photo again; if it keeps failing, switch the "
              "engraver off and on.");
}

QString HttpCapture::latePhotoText()
{
    return tr("The engraver's photo did not come in time. Check its connection, then take the photo again.");
}

void HttpCapture::onImageReady(quint64 request, const QImage& image)
{
    // A reply can arrive after its request timed out, perhaps while a newer one is running; only
    // the awaited number may serve the waiting paths.
    if (inFlight != request) {
        qDebug() << "engraver camera: late photo reply dropped";
        return;
    }
    const QMap<int, QString> served = pending;
    pending.clear();
    for (auto it = served.cbegin(); it != served.cend(); ++it) {
        // A failed save only leaves out the saved signal; the image itself is still announced
        // unless the path is a code scan.
        if (savePhoto(image, it.value()))
            emit sign_captureImageSaved(it.key(), it.value());
        if (!isCodeScan(it.value()))
            emit sign_captureImage(it.key(), image);
    }
    endRequest(request);
}

void HttpCapture::onImageError(quint64 request, const QString& errMsg)
{
    if (inFlight != request) {
        qDebug() << "engraver camera: late photo failure dropped";
        return;
    }
    // One failure ends all waiting calls with a single signal that carries no id. The request is
    // closed before the signal goes out, so a receiver can take a new photo at once.
    pending.clear();
    endRequest(request);
    emit sign_captureImageError(errMsg);
}

void HttpCapture::onImageTimeout()
{
    qWarning() << "captureImageV2 timeout triggered";
    // The timeout ends the request the same way as a failed reply, and clearing inFlight is what
    // makes the real reply count as late.
    if (inFlight)
        onImageError(*inFlight, latePhotoText());
}

void HttpCapture::endRequest(quint64 request)
{
    if (inFlight != request)
        return;
    timeout.stop();
    inFlight.reset();
}

QString HttpCapture::cameraName() const
{
    return selectedCameraName();
}

bool HttpCapture::isDeviceCamera() const
{
    return true;
}

// True means only that the value was sent or is waiting; success is announced later by
// sign_exposure. An empty range or a missing driver gives false.
bool HttpCapture::setExposure(int value)
{
    if (!uiToDeviceExposure(value, exposureMin, exposureMax) || !driver)
        return false;
    // A slider sends many values: only the newest waits behind the one on its way.
    if (exposureSending)
        exposureWanted = value;
    else
        sendExposure(value);
    return true;
}

void HttpCapture::sendExposure(int value)
{
    exposureSending = value;
    const quint64 serial = driverSerial;
    // The conversion has a value here: setExposure has checked the range, and setConfig, which
    // changes it, also drops waiting values. Capturing this is sound because the callback runs
    // only while the context, this object, exists.
    detail::setExposureLater(driver, *uiToDeviceExposure(value, exposureMin, exposureMax), this,
                             [this, serial, value](bool accepted) { onExposureAnswer(serial, value, accepted); });
}

void HttpCapture::onExposureAnswer(quint64 serial, int value, bool accepted)
{
    // Returns before the reset below, because exposureSending may by now belong to a request of
    // the new driver.
    if (serial != driverSerial)
        return;
    exposureSending.reset();
    if (accepted) {
        currentExposure = value;
        emit sign_exposure(value);
    } else {
        qWarning() << "engraver camera: exposure" << value << "was not set";
    }
    // Takes the waiting value and empties its place in one step. If 40 is on its way while the
    // slider passes 41 to 60, only 60 is sent next. A waiting value equal to the one just accepted
    // is skipped, but after a refusal it is tried again.
    const std::optional<int> next = std::exchange(exposureWanted, std::nullopt);
    if (next && !(accepted && *next == value))
        sendExposure(*next);
}

std::optional<QString> HttpCapture::cameraVersion() const
{
    return version;
}

int HttpCapture::exposure() const
{
    return currentExposure;
}

void HttpCapture::setUsbNetworkAddress(const QString& address)
{
    usbNetworkAddress = address;
}

// The limits are read when a photo request starts, so a photo already on its way keeps its old
// one.
void HttpCapture::setPhotoTimeouts(const PhotoTimeouts& limits)
{
    timeouts = limits;
}

int HttpCapture::photoTimeoutMs() const
{
    // Every string contains the empty string, so without the first test an empty address would
    // give every host the USB limit.
    const bool usbLink = !usbNetworkAddress.isEmpty() && host.contains(usbNetworkAddress);
    return usbLink ? timeouts.usbLinkMs : timeouts.networkMs;
}

} // namespace vg::camera
