/*
 * Compares successive scans of the serial ports with m_known, the set from the last scan, and
 * announces the differences. The platform's signals only say when to look: an arrival starts the
 * timer that runs identify(), and a removal schedules one checkRemovals(). Both finish by storing
 * their scan as the new m_known. Networked models are also sent the wake-up line when first seen.
 */
#include "device/discovery/UsbWatcher.h"

#include "device/models/EDeviceType.h"
#include "device/discovery/SystemUsbPlatform.h"
#include "device/discovery/UsbEngraverIds.h"

#include <QDebug>

namespace vg::device {

namespace {

constexpr int identifyTries = 5;

// A port claimed elsewhere in the program is left alone, so the wake-up line does not cut into its
// traffic.
void wakeUp(const UsbDeviceInfo& info)
{
    if (isNetworkedModel(info.deviceType()) && !isSerialPortClaimed(info.portName))
        wakeUpNetworkEngraver(info.portName);
}

} // namespace

UsbWatcher::UsbWatcher(std::shared_ptr<UsbWatcherPlatform> platform, std::shared_ptr<const SerialPortEnumerator> ports,
                       int tickMs, QObject* parent)
    : QObject(parent), m_platform(std::move(platform)), m_ports(std::move(ports)), m_tickMs(tickMs)
{
    if (!m_platform)
        m_platform = createSystemUsbPlatform(m_ports);
    connect(m_platform.get(), &UsbWatcherPlatform::deviceAttached, this, &UsbWatcher::internalDeviceAttached);
    connect(m_platform.get(), &UsbWatcherPlatform::deviceDetached, this, &UsbWatcher::internalDeviceDetached);
    // Engravers already plugged in become the starting set: they are woken but not announced, so
    // callers get them from attachedDevices().
    m_known = engraverScan();
    for (const UsbDeviceInfo& info : qAsConst(m_known))
        wakeUp(info);
    m_timer.setInterval(tickMs);
    connect(&m_timer, &QTimer::timeout, this, &UsbWatcher::identify);
}

UsbWatcher::~UsbWatcher() = default;

QList<UsbDeviceInfo> UsbWatcher::attachedDevices() const
{
    return engraverScan().values();
}

void UsbWatcher::internalDeviceAttached(const QString&)
{
    // An arrival during a running search joins it and does not renew the tries.
    if (m_timer.isActive())
        return;
    qInfo() << "Trigger timer retrieval to inspect inserted devices";
    m_triesLeft = identifyTries;
    m_timer.start();
}

void UsbWatcher::internalDeviceDetached()
{
    // Looks one tick later, which gives the system time to drop the port from its list.
    QTimer::singleShot(m_tickMs, this, &UsbWatcher::checkRemovals);
}

QSet<UsbDeviceInfo> UsbWatcher::portScan() const
{
    QSet<UsbDeviceInfo> found;
    const QList<SerialPortEntry> entries = m_ports->ports();
    for (const SerialPortEntry& entry : entries) {
        if (!entry.productId)
            continue;
        // All five fields make up the identity, so the same port name with another serial number
        // counts as a new device.
        found.insert({entry.vendorId.value_or(0), *entry.productId, entry.manufacturer, entry.portName,
                      entry.serialNumber});
    }
    return found;
}

QSet<UsbDeviceInfo> UsbWatcher::engraverScan() const
{
    QSet<UsbDeviceInfo> engravers;
    const QSet<UsbDeviceInfo> all = portScan();
    for (const UsbDeviceInfo& info : all)
        if (isEngraverUsbIds(info.vendorId, info.productId))
            engravers.insert(info);
    return engravers;
}

void UsbWatcher::identify()
{
    const QSet<UsbDeviceInfo> scan = portScan();
    bool engraverArrived = false;
    for (const UsbDeviceInfo& info : scan) {
        if (m_known.contains(info))
            continue;
        qInfo() << "Device insertion query detected:" << info.portName << info.serialNumber;
        // The wake-up line goes out before the slots of deviceAttached hear of the port.
        wakeUp(info);
        engraverArrived = engraverArrived || isEngraverUsbIds(info.vendorId, info.productId);
        emit deviceAttached(info);
    }
    m_known = scan;
    // Another adapter may be listed before the engraver's own port: keep looking until it is.
    if (engraverArrived) {
        idle();
        return;
    }
    // With five tries, the first four ticks leave 4, 3, 2 and 1 and keep the timer running; the
    // fifth reaches 0 and ends the search.
    if (--m_triesLeft > 0)
        return;
    qDebug() << "no device found within timeout";
    idle();
}

void UsbWatcher::checkRemovals()
{
    const QSet<UsbDeviceInfo> scan = portScan();
    for (const UsbDeviceInfo& info : qAsConst(m_known))
        if (!scan.contains(info))
            emit deviceDetached(info);
    m_known = scan;
}

void UsbWatcher::idle()
{
    m_timer.stop();
    m_triesLeft = identifyTries;
}

} // namespace vg::device
