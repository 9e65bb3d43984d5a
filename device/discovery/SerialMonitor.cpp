/*
 * Polls the names of the USB serial ports and signals when the set differs from the last one seen,
 * whether a port came or went. DeviceMonitorWorker creates the monitors on launch and forwards
 * their signal as its own.
 */
#include "device/discovery/SerialMonitor.h"

namespace vg::device {

SerialMonitor::SerialMonitor(std::shared_ptr<const SerialPortEnumerator> ports, int intervalMs, QObject* parent)
    : Monitor(parent), m_enumerator(std::move(ports))
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &SerialMonitor::refresh);
}

SerialMonitor::~SerialMonitor()
{
    SerialMonitor::stop();
}

void SerialMonitor::launch()
{
    // The baseline is taken before the timer starts, so ports already present raise no signal; a
    // relaunch takes a fresh one.
    m_ports = m_enumerator->usbPortNames();
    m_timer.start();
}

void SerialMonitor::stop()
{
    m_timer.stop();
}

void SerialMonitor::refresh()
{
    QSet<QString> now = m_enumerator->usbPortNames();
    if (now == m_ports)
        return;
    // Stored before the signal, so one change is reported once and the next poll compares with the
    // new set.
    m_ports = std::move(now);
    emit deviceChanged(SerialScanFlag);
}

DeviceMonitorWorker::DeviceMonitorWorker(std::shared_ptr<const SerialPortEnumerator> ports, int intervalMs,
                                         QObject* parent)
    : QObject(parent), m_enumerator(std::move(ports)), m_intervalMs(intervalMs)
{
}

void DeviceMonitorWorker::launch(ScanTypes type)
{
    // Releasing the old monitors destroys them and ends their timers, so a second launch does not
    // leave two polls running.
    m_monitors.clear();
    if (type.testFlag(SerialScanFlag)) {
        // Created here rather than in the constructor, so the monitor and its timer belong to the
        // thread that runs launch.
        auto monitor = std::make_shared<SerialMonitor>(m_enumerator, m_intervalMs);
        connect(monitor.get(), &Monitor::deviceChanged, this, &DeviceMonitorWorker::deviceChanged);
        m_monitors.append(monitor);
    }
    for (const std::shared_ptr<Monitor>& monitor : qAsConst(m_monitors))
        monitor->launch();
}

void DeviceMonitorWorker::stop()
{
    for (const std::shared_ptr<Monitor>& monitor : qAsConst(m_monitors))
        monitor->stop();
}

} // namespace vg::device
