#pragma once
// Client of a networked engraver's HTTP control interface: one operation per endpoint. Each
// builds the request, sends it through the shared HTTP manager and reports to its callback,
// on the manager's thread, whether the transfer failed and the reply's errorcode and payload.
// A reply counts as successful only when it did not fail and its errorcode is 0; one larger than
// a JSON answer (a photo or the log: 32 MiB) or slower fails. Operations may be called from any
// thread and overlap freely; the driver keeps no per-request state.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class HttpManager;

namespace vgd {

// A networked engraver's state code (single bits, see Device::httpStatusToConvert).
using Status = int;

struct HttpResponse
{
    // 0 when the reply has none.
    int errorcode = 0;
    // Invalid when the reply has none or is not a JSON object.
    QVariant payload;
};

// The callers' convention: a reply succeeded when it did not fail and its errorcode is 0.
inline bool succeeded(bool failed, const HttpResponse& response)
{
    return !failed && response.errorcode == 0;
}

using HttpFinishedFunc = std::function<void(bool failed, const HttpResponse& response)>;
// Also hands over the raw reply body (photos, the log, downloads).
using HttpFinishedFunc2 = std::function<void(bool failed, const HttpResponse& response, QByteArray body)>;
using HttpProgressFunc = std::function<void(qint64 received, qint64 total)>;

// The kind of a raw file upload.
enum FileType { FocusCalibrationFile = 0, CameraConfigurationFile = 1 };

struct DeviceRestoreFlags
{
    bool localclear = false;
    bool historyclear = false;
    bool faultclear = false;
};

// Idle limits (milliseconds) of the requests that may stay silent long; tests shorten them.
struct DriverIdleLimits
{
    // A focus calibration runs for minutes without a byte on the line.
    int calibrationMs = 180000;
    // A log download may be slow; only a stall this long gives it up.
    int logMs = 60000;
};

class HttpDeviceDriverPrivate;

class HttpDeviceDriver : public QObject
{
    Q_OBJECT
public:
    // Sends through the process-wide HTTP manager.
    explicit HttpDeviceDriver(QObject* parent = nullptr);
    // Sends through manager (benchmarks and tools with a manager of their own).
    explicit HttpDeviceDriver(HttpManager* manager, QObject* parent = nullptr);
    ~HttpDeviceDriver() override;

    // "address" or "address:port"; requests issued afterwards go there.
    void setHost(const QString& host);
    QString host() const;
    void setIdleLimits(const DriverIdleLimits& limits);
    DriverIdleLimits idleLimits() const;
    // The request URL of a path (which may bring a query): "from=vektan" is always the last item.
    QString buildUrl(const QString& path) const;
    static HttpResponse parseResponse(const QVariantMap& reply);
    // True on the thread the callbacks run on: a wait for a reply there would never see it.
    bool onNetworkThread() const;

    // Job, motion, probe, file and firmware endpoints.
    void workStart(HttpFinishedFunc callback);
    void workPause(HttpFinishedFunc callback);
    void workRestart(HttpFinishedFunc callback);
    void workStop(HttpFinishedFunc callback);
    void workReset(HttpFinishedFunc callback);
    void workState(HttpFinishedFunc callback);
    void workProgress(HttpFinishedFunc callback);
    void workPreview(HttpFinishedFunc callback);
    void workFire(int power, HttpFinishedFunc callback);
    void workUnfire(HttpFinishedFunc callback);
    void workUnlock(HttpFinishedFunc callback);
    // Axis 6 homes X and Y, 2 homes Z.
    Q_INVOKABLE void workHome(int axis, HttpFinishedFunc callback = {});
    Q_INVOKABLE void workHome(HttpFinishedFunc callback = {});
    // Axis 0 X, 1 Y, 2 Z; any other axis sends nothing and never calls back.
    Q_INVOKABLE void workSetJog(int axis, float distance = 1.0f, int speed = 1000, HttpFinishedFunc callback = {});
    void workSetFocus(int focus, float distance, HttpFinishedFunc callback);
    Q_INVOKABLE void workProbe(HttpFinishedFunc callback = {});
    Q_INVOKABLE void workProbeCalibration(HttpFinishedFunc callback = {});
    Q_INVOKABLE void QM44FucusCalib(HttpFinishedFunc callback = {});
    Q_INVOKABLE void laserHeadCalib(quint16 step, HttpFinishedFunc callback = {});
    void workMpos(bool logRequest, HttpFinishedFunc callback);
    void workGetLayerType(HttpFinishedFunc callback);
    void workGetWorkArea(HttpFinishedFunc callback);
    void workEstimatedTime(HttpFinishedFunc callback);
    void workElapsedTime(HttpFinishedFunc callback);
    void workRemainingTime(HttpFinishedFunc callback);
    void workUpload(const QByteArray& data, HttpFinishedFunc callback);
    // Any kind but the two files sends nothing and never calls back.
    void workUploadFile(const QByteArray& data, FileType kind, HttpFinishedFunc callback);
    // Sends the image as one form-data part under the file name's last component; an empty name
    // or image sends nothing.
    void otaFileUpload(const QByteArray& image, const QString& fileName, HttpFinishedFunc callback = {});
    // The file's bytes come back as the body; the first two arguments are not used.
    void workDownload(QByteArray& buffer, int size, const QString& fileName, HttpFinishedFunc2 callback);
    Q_INVOKABLE int upgradeStartOTA(HttpFinishedFunc callback = {});
    Q_INVOKABLE void getOtaProgress(HttpFinishedFunc callback = {});
    Q_INVOKABLE void queryOTA(HttpFinishedFunc callback = {});

    // System, device and camera endpoints.
    void systemGetSN(HttpFinishedFunc callback);
    void systemGetCurVersion(HttpFinishedFunc callback);
    void getDeviceModel(HttpFinishedFunc callback);
    void systemGetDeviceModel(HttpFinishedFunc callback);
    void systemGetAirAssist(HttpFinishedFunc callback);
    void systemSetAirAssist(int level, HttpFinishedFunc callback);
    void systemGetCurrTimeZone(HttpFinishedFunc callback);
    void systemSetCurrTimeZone(const QString& zone, HttpFinishedFunc callback);
    void systemGetFanConfig(HttpFinishedFunc callback);
    void systemSetFanConfig(int manner, HttpFinishedFunc callback);
    void systemGetFileAuth(HttpFinishedFunc callback);
    void systemGetOpenCoverStop(HttpFinishedFunc callback);
    void systemSetOpenCoverStop(bool on, HttpFinishedFunc callback);
    void systemGetScreenLightVal(HttpFinishedFunc callback);
    // 1 to 100; any other value sends nothing and never calls back.
    void systemSetScreenLightVal(int lightval, HttpFinishedFunc callback);
    void systemGetScreenOff(HttpFinishedFunc callback);
    void systemSetScreenOff(int falltime, HttpFinishedFunc callback);
    void systemGetStorSpace(HttpFinishedFunc callback);
    void systemGetworkSub(HttpFinishedFunc callback);
    void systemSetDevRestore(const DeviceRestoreFlags& flags, HttpFinishedFunc callback);
    void getLog(HttpFinishedFunc2 callback, HttpProgressFunc progress = {});
    void getFanDelay(HttpFinishedFunc callback);
    void setFanDelay(int fanDelay, HttpFinishedFunc callback);
    Q_INVOKABLE void setLight(int dutyCycle, HttpFinishedFunc callback = {});
    Q_INVOKABLE void setBeeper(int beeper, HttpFinishedFunc callback = {});
    Q_INVOKABLE void setAssistLight(bool isOpen, HttpFinishedFunc2 callback = {});
    Q_INVOKABLE void mediaGetCapturePhoto(int width = 1920, int height = 1080, HttpFinishedFunc2 callback = {});
    // The path is not sent; the request is the one above.
    Q_INVOKABLE void mediaGetCapturePhoto(const QString& path, int width = 1920, int hight = 1080,
                                          HttpFinishedFunc2 callback = {});
    Q_INVOKABLE void mediaGetExposure(HttpFinishedFunc callback = {});
    Q_INVOKABLE void setExposure(int exposureValue, HttpFinishedFunc callback = {});
    Q_INVOKABLE void mediaGetFramsizes(HttpFinishedFunc callback = {});
    Q_INVOKABLE void mediaGetVersion(HttpFinishedFunc callback = {});
    Q_INVOKABLE void getfireDetectLevel(HttpFinishedFunc callback = {});
    // A Device::FireDetectLevel.
    Q_INVOKABLE void setfireDetectLevel(int level, HttpFinishedFunc callback = {});

private:
    std::shared_ptr<HttpDeviceDriverPrivate> d;
};

} // namespace vgd
