#pragma once
// Finds engravers on serial ports by itself: once a second it lists the ports that report a USB
// product id, probes each new one on a thread of its own, keeps the engravers recognised on each
// port, and drops DeviceCtl's current device when its port goes. The probes' error, lid and reset
// reports come out of its own signals for the owner to pass on.
#include "device/serial/SerialPortEnumerator.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <map>
#include <memory>

class Device;
class DeviceCtl;

namespace vg::device {

class SerialPortWorker;

class SerialPortInfoCtl : public QObject
{
    Q_OBJECT
public:
    explicit SerialPortInfoCtl(DeviceCtl* deviceCtl, std::shared_ptr<const SerialPortEnumerator> ports = systemSerialPorts(),
                               int intervalMs = 1000, QObject* parent = nullptr);
    ~SerialPortInfoCtl() override;

    Device* deviceByDisplayName(const QString& name) const;

signals:
    void happenError(int errornum);
    void doorStatus(int status);
    void resetFail();

public slots:
    void scanningSerialPort();

private slots:
    void onPortProcessed(const QString& portname, Device* device);

private:
    DeviceCtl* m_deviceCtl;
    std::shared_ptr<const SerialPortEnumerator> m_ports;
    QTimer m_scanTimer;
    QSet<QString> m_knownPorts;
    std::map<QString, std::unique_ptr<Device>> m_devices;
    std::map<QString, std::unique_ptr<SerialPortWorker>> m_workers;
};

} // namespace vg::device
