#pragma once
// Keeps the engraver connections by key and knows which one is current.
#include "device/DeviceInfo.h"
#include "device/EDeviceType.h"

#include <QMap>
#include <QObject>
#include <QString>

namespace vg::device {

class HttpDevice;
class IDeviceBase;

class DeviceManager : public QObject
{
    Q_OBJECT
public:
    explicit DeviceManager(QObject* parent = nullptr);

    // The connection stored under key, else a new one of the type; it is made current. Null when
    // none could be made.
    virtual IDeviceBase* tryConnect(EDeviceType type, const QString& key);
    void launchAutoScan();
    IDeviceBase* currentDevice() const;
    // Makes the connection current and its state object the profile controller's; null and the
    // current one are ignored.
    void setCurrentDevice(IDeviceBase* device);
    // Disconnects the current connection when there is one; always true.
    bool disconnectCurrentDevice();

    // Connections that discovery makes: by address, to a scanned engraver, over the USB network
    // link; the WiFi scan (0 start, 1 stop, 2 restart) and the listener for engravers.
    virtual void tryConnectByIp(const QString& ip);
    virtual void connectDevice(const DeviceInfo& info);
    virtual void connectUsbNetDevice();
    virtual void controlWifiScan(int op);
    virtual void startConnectionListener();

signals:
    void currentDeviceChanged();

private:
    HttpDevice* makeHttpDevice(EDeviceType type);

    QMap<QString, IDeviceBase*> m_devices;
    IDeviceBase* m_current = nullptr;
};

} // namespace vg::device
