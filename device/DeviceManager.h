#pragma once
// Keeps the engraver connections by key and knows which one is current.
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

    IDeviceBase* tryConnect(EDeviceType type, const QString& key);
    void launchAutoScan();
    IDeviceBase* currentDevice() const;
    // Makes the connection current; null and the current one are ignored.
    void setCurrentDevice(IDeviceBase* device);

signals:
    void currentDeviceChanged();

private:
    HttpDevice* makeHttpDevice(EDeviceType type);

    QMap<QString, IDeviceBase*> m_devices;
    IDeviceBase* m_current = nullptr;
};

} // namespace vg::device
