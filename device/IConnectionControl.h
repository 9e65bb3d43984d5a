#pragma once
// What the profile controller asks of the engraver connections. The device manager offers it and
// their owner hands it in, so that the profile controller knows nothing of the manager.
#include "device/models/EDeviceType.h"

#include <QString>

class QObject;

namespace vg::device {

class IDeviceBase;
struct DeviceInfo;

class IConnectionControl
{
public:
    // The object whose thread the requests run on and whose end ends this interface.
    virtual QObject* controlObject() = 0;
    virtual IDeviceBase* currentDevice() const = 0;
    virtual bool disconnectCurrentDevice() = 0;
    virtual IDeviceBase* tryConnect(EDeviceType type, const QString& displayName) = 0;
    virtual void tryConnectByIp(const QString& ip) = 0;
    virtual void connectDevice(const DeviceInfo& info) = 0;
    virtual void connectUsbNetDevice() = 0;
    virtual void cancelUsbNetDevice() = 0;
    virtual void controlWifiScan(int op) = 0;

protected:
    ~IConnectionControl() = default;
};

} // namespace vg::device
