#pragma once
// Where the device manager hands each new current engraver for a firmware-update check, and takes
// it back when it lets the engraver go. The check itself is the firmware subsystem's and is not
// built yet: the manager only keeps the engraver it was given.
#include <QObject>
#include <QPointer>

namespace vg::device {
class IDeviceBase;
}

namespace vg::device::feature {

class OTAManager : public QObject
{
    Q_OBJECT
public:
    explicit OTAManager(QObject* parent = nullptr);

    // Replaces any engraver attached before.
    void attachDevice(vg::device::IDeviceBase* device);
    void detachDevice();
    vg::device::IDeviceBase* attachedDevice() const;

private:
    QPointer<vg::device::IDeviceBase> m_device;
};

} // namespace vg::device::feature
