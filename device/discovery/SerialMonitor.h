#pragma once
// Port monitors: they notice that the set of USB serial ports changed, the moment a serial scan is
// worth running again. The monitor worker runs them on a thread of its own.
#include "device/discovery/ScanTypes.h"
#include "device/serial/SerialPortEnumerator.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <memory>

namespace vg::device {

class Monitor : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void launch() = 0;
    virtual void stop() = 0;

signals:
    void deviceChanged(vg::device::ScanTypes type);
};

// Polls the ports that report a USB product id; ports present at launch are the baseline.
class SerialMonitor : public Monitor
{
    Q_OBJECT
public:
    explicit SerialMonitor(std::shared_ptr<const SerialPortEnumerator> ports = systemSerialPorts(), int intervalMs = 1000,
                           QObject* parent = nullptr);
    ~SerialMonitor() override;

    void launch() override;
    void stop() override;

private:
    void refresh();

    std::shared_ptr<const SerialPortEnumerator> m_enumerator;
    QSet<QString> m_ports;
    QTimer m_timer;
};

class DeviceMonitorWorker : public QObject
{
    Q_OBJECT
public:
    explicit DeviceMonitorWorker(std::shared_ptr<const SerialPortEnumerator> ports = systemSerialPorts(),
                                 int intervalMs = 1000, QObject* parent = nullptr);

    // Replaces the monitors by those of type (flag 1: a serial monitor) and launches them.
    Q_INVOKABLE void launch(vg::device::ScanTypes type);
    // Stops every monitor; they stay until the next launch.
    Q_INVOKABLE void stop();

signals:
    void deviceChanged(vg::device::ScanTypes type);

private:
    std::shared_ptr<const SerialPortEnumerator> m_enumerator;
    int m_intervalMs;
    QList<std::shared_ptr<Monitor>> m_monitors;
};

} // namespace vg::device
