#pragma once
// The end user's way to send the connected engraver's calibration files, "cameraConfig.txt" and
// "param_line.yml", to the cloud from the autofocus data repair dialog: it reads the engraver's
// identity, packs the two files into an archive, uploads it to the file service and reports it
// to the application service. Lives on the GUI thread with an HTTP transport of its own.
#include <QByteArray>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>

class FactoryEnvironment;
class UserFirmwareFlasherPrivate;
struct CloudReply;

namespace vg::device {
class DeviceManager;
}

class UserFirmwareFlasher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap deviceInfo READ deviceInfo NOTIFY deviceInfoChanged)
    Q_PROPERTY(QString serverAddress READ serverAddress WRITE setServerAddress NOTIFY serverAddressChanged)
public:
    // Announces itself to its owner, which hands it its peers.
    explicit UserFirmwareFlasher(QObject* parent = nullptr);
    ~UserFirmwareFlasher() override;

    // The station's production server, which becomes the server address, and the connections
    // whose current one is the engraver; without a manager there is no engraver.
    void setPeers(const FactoryEnvironment* environment, vg::device::DeviceManager* manager);

    QVariantMap deviceInfo() const;
    QString serverAddress() const;
    void setServerAddress(const QString& address);

    // Callbacks get (state, message).
    Q_INVOKABLE void uploadFiles(const QJSValue& callback);
    Q_INVOKABLE void downloadFocusFiles(const QJSValue& callback);
    Q_INVOKABLE void reportFocusFiles(const QJSValue& callback);
    // Gets (false, "仅支持HTTP设备", 1) without a networked engraver.
    Q_INVOKABLE void refresh(const QJSValue& callback);
    Q_INVOKABLE void refreshDeviceInfo();

    QString deviceUrl(const QString& path) const;
    QString serverUrl(const QString& path) const;

signals:
    void deviceInfoChanged();
    void serverAddressChanged();

private:
    using FocusConfigDone = std::function<void(bool ok, const QByteArray& bytes, const QString& error)>;

    // False without a networked engraver; otherwise its host is the device host from now on.
    bool takeCurrentHost();
    void updateDeviceInfo(int callbackId);
    void uploadArchive(int callbackId, const QByteArray& cameraConfig, const QByteArray& focusConfig);
    void reportArchive(int callbackId, const QString& archiveUrl);
    void validateAndGetFocusConfig(FocusConfigDone done);
    void answer(int callbackId, bool ok, const QString& message);

    std::unique_ptr<UserFirmwareFlasherPrivate> d;
};
