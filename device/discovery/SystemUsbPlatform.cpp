/*
 * Chooses once, at creation, where USB arrival and removal signals come from: the udev monitor if
 * one can be made, otherwise a timer-driven poller. The poller keeps the last set of engraver port
 * names and signals the differences on each tick. Callers see only the shared base class.
 */
#include "device/discovery/SystemUsbPlatform.h"

#include "device/discovery/UdevUsbMonitor.h"
#include "device/discovery/UsbEngraverIds.h"

#include <QSet>
#include <QTimer>

namespace vg::device {

namespace {

// Without udev: the engravers' serial ports, compared once a second.
class PolledUsbPlatform : public UsbWatcherPlatform
{
public:
    // The first set is taken before the timer starts, so ports already present are not signalled
    // as arrivals.
    explicit PolledUsbPlatform(std::shared_ptr<const SerialPortEnumerator> ports)
        : m_ports(std::move(ports)), m_present(engraverPorts())
    {
        connect(&m_timer, &QTimer::timeout, this, &PolledUsbPlatform::poll);
        m_timer.start(1000);
    }

private:
    QSet<QString> engraverPorts() const
    {
        QSet<QString> names;
        const QList<SerialPortEntry> entries = m_ports->ports();
        for (const SerialPortEntry& entry : entries)
            if (entry.productId && isEngraverUsbIds(entry.vendorId.value_or(0), *entry.productId))
                names.insert(entry.portName);
        return names;
    }

    void poll()
    {
        const QSet<QString> now = engraverPorts();
        for (const QString& name : now)
            if (!m_present.contains(name))
                emit deviceAttached(name);
        // One signal goes out for each lost port, without its name.
        for (const QString& name : qAsConst(m_present))
            if (!now.contains(name))
                emit deviceDetached();
        m_present = now;
    }

    // Must stay declared before m_present, whose initialiser already reads the ports through it.
    std::shared_ptr<const SerialPortEnumerator> m_ports;
    QSet<QString> m_present;
    QTimer m_timer;
};

} // namespace

std::shared_ptr<UsbWatcherPlatform> createSystemUsbPlatform(std::shared_ptr<const SerialPortEnumerator> ports)
{
    if (auto udev = UdevUsbMonitor::create())
        return udev;
    return std::make_shared<PolledUsbPlatform>(std::move(ports));
}

} // namespace vg::device
