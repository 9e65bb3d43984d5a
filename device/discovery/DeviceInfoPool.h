#pragma once
// The engravers discovery has found, filed by model in the order first seen, so that a connection
// can be built from the first known record of a model, and a dropped one checked before it is
// forgotten.
#include "device/discovery/DeviceInfo.h"
#include "device/serial/SerialPortEnumerator.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace vg::device {

class DeviceInfoPool : public QObject
{
    Q_OBJECT
public:
    explicit DeviceInfoPool(std::shared_ptr<const SerialPortEnumerator> ports = systemSerialPorts(),
                            QObject* parent = nullptr);

    // Files the record under its model unless an equal record is there.
    void add(const DeviceInfo& info);
    void remove(const DeviceInfo& info);
    std::optional<DeviceInfo> first(int type) const;
    QList<DeviceInfo> deviceInfos(int type) const;

    // Finds out whether the device can be reached now and hands the answer to done: a serial one
    // when the system still lists its port with the same USB ids (nothing is opened, so the
    // program's own connection is no obstacle; answered before this returns), a networked one
    // when its HTTP port accepts a connection within 100 ms (answered later from the event loop,
    // so the caller never waits). done never runs once the pool is gone.
    void checkAlive(const DeviceInfo& info, std::function<void(bool alive)> done);

private:
    std::shared_ptr<const SerialPortEnumerator> m_ports;
    QHash<int, QList<DeviceInfo>> m_records;
};

} // namespace vg::device
