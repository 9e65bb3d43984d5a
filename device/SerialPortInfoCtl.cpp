/*
 * Keeps the table of recognised engravers in step with the ports present. Each timer tick compares
 * the port names with those of the last scan: a port that went loses its entry, a new one gets a
 * SerialPortWorker that greets it on its own thread. The worker's queued portProcessed brings the
 * probe back to onPortProcessed, which keeps a recognised engraver and ends the worker.
 */
#include "device/SerialPortInfoCtl.h"

#include "device/Device.h"
#include "device/profiles/DeviceConfig.h"
#include "device/DeviceCtl.h"
#include "device/SerialPortWorker.h"
#include "app/shell/ThreadHandOver.h"

#include <QDebug>

namespace vg::device {

SerialPortInfoCtl::SerialPortInfoCtl(DeviceCtl* deviceCtl, std::shared_ptr<const SerialPortEnumerator> ports,
                                     int intervalMs, QObject* parent)
    : QObject(parent), m_deviceCtl(deviceCtl), m_ports(std::move(ports))
{
    connect(&m_scanTimer, &QTimer::timeout, this, &SerialPortInfoCtl::scanningSerialPort);
    m_scanTimer.start(intervalMs);
}

SerialPortInfoCtl::~SerialPortInfoCtl()
{
    // No new probe may start while the running ones are awaited; destroying a QThread that still
    // runs would abort the program.
    m_scanTimer.stop();
    for (auto& [name, worker] : m_workers) {
        worker->wait();
        VG_TSAN_ACQUIRE(worker.get());
        Q_UNUSED(name)
    }
}

void SerialPortInfoCtl::scanningSerialPort()
{
    const QSet<QString> current = m_ports->usbPortNames();

    const QSet<QString> removed = m_knownPorts - current;
    for (const QString& port : removed) {
        m_devices.erase(port);
        Device* active = m_deviceCtl ? m_deviceCtl->currDevice() : nullptr;
        if (active && active->hasProfile() && active->portName() == port) {
            active->disconnect();
            m_deviceCtl->setCurrDevice(new Device(m_deviceCtl));
        }
    }

    const QSet<QString> added = current - m_knownPorts;
    for (const QString& port : added) {
        auto worker = std::make_unique<SerialPortWorker>(port, thread());
        connect(worker.get(), &SerialPortWorker::portProcessed, this, &SerialPortInfoCtl::onPortProcessed,
                Qt::QueuedConnection);
        // Asked again on the next scan, for as long as the permission is missing.
        connect(worker.get(), &SerialPortWorker::sigPermissionError, this,
                [this](const QString& name) { m_knownPorts.remove(name); }, Qt::QueuedConnection);
        connect(worker.get(), &SerialPortWorker::happenError, this, &SerialPortInfoCtl::happenError);
        connect(worker.get(), &SerialPortWorker::doorStatus, this, &SerialPortInfoCtl::doorStatus);
        connect(worker.get(), &SerialPortWorker::resetFail, this, &SerialPortInfoCtl::resetFail);
        worker->start(QThread::InheritPriority);
        m_workers[port] = std::move(worker);
    }
    // The permission slot is queued, so it removes its port after this assignment and the next
    // scan sees that port as new.
    m_knownPorts = current;
}

void SerialPortInfoCtl::onPortProcessed(const QString& portname, Device* device)
{
    VG_TSAN_ACQUIRE(device);
    // Owns the probe from here on, so it is freed on return whether or not an engraver was
    // recognised.
    std::unique_ptr<Device> probe(device);
    if (probe && probe->hasProfile())
        m_devices[portname].reset(Device::adoptProbe(*probe));
    const auto worker = m_workers.find(portname);
    if (worker != m_workers.end()) {
        worker->second->quit();
        // The signal is sent from inside run(), so the thread may still be finishing and must end
        // before it is erased.
        worker->second->wait();
        VG_TSAN_ACQUIRE(worker->second.get());
        m_workers.erase(worker);
    }
}

// Goes through the ports in name order and returns the first match. The map keeps ownership, so
// the pointer ends when its port goes or is recognised anew.
Device* SerialPortInfoCtl::deviceByDisplayName(const QString& name) const
{
    for (const auto& [port, device] : m_devices) {
        Q_UNUSED(port)
        const QString displayName = device->getConfig() ? device->getConfig()->displayName() : QString();
        qDebug() << "Display Name" << displayName;
        if (displayName == name)
            return device.get();
    }
    return nullptr;
}

} // namespace vg::device
