#pragma once
// The factory station's provisioning object behind the firmware dialog: reads a networked
// engraver's identity, checks step by step which calibration data the engraver and the cloud
// hold, writes the serial number, flashes the calibration files, registers the engraver with the
// IoT service, archives its calibration files or restores it to the factory state, and tells
// once a second whether the barcode scanner is plugged in. Lives on the GUI thread; its requests
// go through an HTTP transport of its own and every reply is handled back on this thread.
#include <QByteArray>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>

class FactoryEnvironment;
class FirmwareFlasherPrivate;
struct CloudReply;
struct FlasherDeviceInfo;

namespace vg::device {
class DeviceManager;
class IDeviceBase;
}

class FirmwareFlasher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool scanDeviceConnected READ scanDeviceConnected WRITE setScanDeviceConnected NOTIFY
                   scanDeviceConnectedChanged)
    Q_PROPERTY(QVariantMap deviceInfo READ deviceInfo NOTIFY deviceInfoChanged)
    Q_PROPERTY(QVariantList serverList READ serverList NOTIFY serverListChanged)
    Q_PROPERTY(QString serverAddress READ serverAddress WRITE setServerAddress NOTIFY serverAddressChanged)
    Q_PROPERTY(QVariantList calibrationItems READ calibrationItems NOTIFY calibrationItemsChanged)
public:
    // Which calibration tool a calibration item's button opens.
    enum CalibrationType {
        QM22PROFocus = 0,
        Camera = 1,
        LaserHead = 2,
        QM44Focus = 3,
        Fieldlens = 4,
        Cameraalignment = 5,
        Surfacecalibration = 6
    };
    Q_ENUM(CalibrationType)

    // Announces itself to its owner, which hands it its peers.
    explicit FirmwareFlasher(QObject* parent = nullptr);
    ~FirmwareFlasher() override;

    // The station's servers, files and USB list, and the connections whose current one is the
    // engraver on the bench; without a manager there is no engraver.
    void setPeers(FactoryEnvironment* environment, vg::device::DeviceManager* manager);

    bool scanDeviceConnected() const;
    void setScanDeviceConnected(bool connected);
    QVariantMap deviceInfo() const;
    QVariantList serverList() const;
    QString serverAddress() const;
    // Takes only an address of serverList; anything else is refused and logged.
    void setServerAddress(const QString& address);
    QVariantList calibrationItems() const;

    // Callbacks get (state, message, cmd); cmd 1 means the dialog cannot work with this engraver.
    Q_INVOKABLE void refresh(const QJSValue& callback);
    Q_INVOKABLE void reset();
    Q_INVOKABLE void flashSerialNumber(const QString& value, const QJSValue& callback);
    Q_INVOKABLE void flashConfig(const QJSValue& callback);
    Q_INVOKABLE void uploadConfig(const QJSValue& callback);
    Q_INVOKABLE void restoreFactory(const QJSValue& callback);

    // The timing labels read this clock (milliseconds since the request was sent); tests pin it.
    void setElapsedClock(std::function<qint64()> elapsedMs);

public slots:
    void updateCalibrationItem();

signals:
    void scanDeviceConnectedChanged();
    void deviceInfoChanged();
    void serverListChanged();
    void serverAddressChanged();
    void calibrationItemsChanged();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    const FactoryEnvironment& environment() const;
    vg::device::IDeviceBase* currentConnection() const;

    using FocusConfigDone = std::function<void(bool ok, const QByteArray& bytes, const QString& error)>;

    // Refresh steps and their runner.
    void runNextStep(bool ok);
    void finishRefresh(bool ok);
    void scheduleNextStep(bool ok);
    void buildRefreshSteps(int deviceType);
    void updateDeviceInfo();
    void updateCameraConfigState();
    void updateFocusConfigState();
    void updateQM44FocusConfigState();
    void updateIoTState();
    void updateServerState();

    // Calibration files to and from the engraver.
    void flashCameraConfig(int callbackId, QStringList messages);
    void flashFocusConfig(int callbackId, QStringList messages);
    void finishUpload(const CloudReply& reply, bool current, const QString& failureText,
                      QString FlasherDeviceInfo::*label, QStringList& messages);
    void validateAndGetFocusConfig(FocusConfigDone done);

    // Cloud chains: upload (IoT record, calibration value, calibration files) and restore.
    void uploadIoTConfig(int callbackId, QStringList messages);
    void uploadServerConfig(int callbackId, QStringList messages);
    void uploadFiles(int callbackId, QStringList messages);
    void downloadFocusFiles(int callbackId, QStringList messages, const QByteArray& cameraConfig);
    void reportFocusFiles(int callbackId, QStringList messages, const QString& archiveUrl);
    void failChain(int callbackId, QStringList messages, const QString& text);
    void restoreFactoryIoT(int callbackId, QStringList messages);
    void restoreFactoryDevice(int callbackId, QStringList messages, bool ioTReset);

    std::shared_ptr<FirmwareFlasherPrivate> d;
};
