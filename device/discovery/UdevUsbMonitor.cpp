/*
 * Turns udev events into attach and detach signals. create() sets up the context, the monitor and
 * its filter, and only then builds the object and the socket notifier that calls readEvents().
 * Each call takes one event, reads its ids through parseUsbIds() and drops it unless they are an
 * engraver's. Without SCORVANE_HAVE_UDEV, create() returns null and the caller has to use another
 * source.
 */
#include "device/discovery/UdevUsbMonitor.h"

#include "device/discovery/UsbEngraverIds.h"

#include <QDebug>
#include <QSocketNotifier>
#include <QStringList>

#ifdef SCORVANE_HAVE_UDEV
#include <libudev.h>
#endif

namespace vg::device {

#ifdef SCORVANE_HAVE_UDEV
struct UdevUsbMonitor::Private
{
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;

    // The notifier goes first because it watches the monitor's descriptor, which must still be
    // open then. The null checks let create() give up at any stage.
    ~Private()
    {
        notifier.reset();
        if (monitor)
            udev_monitor_unref(monitor);
        if (context)
            udev_unref(context);
    }
};
#else
struct UdevUsbMonitor::Private
{
};
#endif

UdevUsbMonitor::UdevUsbMonitor(std::unique_ptr<Private> p)
    : d(std::move(p))
{
}

UdevUsbMonitor::~UdevUsbMonitor() = default;

std::shared_ptr<UdevUsbMonitor> UdevUsbMonitor::create()
{
#ifdef SCORVANE_HAVE_UDEV
    auto p = std::make_unique<Private>();
    p->context = udev_new();
    if (!p->context)
        return nullptr;
    p->monitor = udev_monitor_new_from_netlink(p->context, "udev");
    // The filter has to be in place before receiving is enabled, or events of other subsystems
    // could already be queued.
    if (!p->monitor || udev_monitor_filter_add_match_subsystem_devtype(p->monitor, "usb", "usb_device") < 0
        || udev_monitor_enable_receiving(p->monitor) < 0) {
        qDebug() << "udev monitor unavailable; polling serial ports";
        return nullptr;
    }
    const int fd = udev_monitor_get_fd(p->monitor);
    // The constructor is private, so make_shared cannot reach it. The descriptor is read above
    // because p is empty after the move.
    std::shared_ptr<UdevUsbMonitor> monitor(new UdevUsbMonitor(std::move(p)));
    monitor->d->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    UdevUsbMonitor* raw = monitor.get();
    // Captures a plain pointer: a shared one would let the monitor's own notifier keep it alive
    // for ever.
    connect(monitor->d->notifier.get(), &QSocketNotifier::activated, raw, [raw] { raw->readEvents(); });
    return monitor;
#else
    return nullptr;
#endif
}

bool UdevUsbMonitor::parseUsbIds(const QString& vendorText, const QString& modelText, const QString& product,
                                 quint16& vendorId, quint16& productId)
{
    bool vendorOk = false;
    bool modelOk = false;
    if (!vendorText.isEmpty() && !modelText.isEmpty()) {
        // More than four hex digits are refused below, since the cast would cut them to 16 bits.
        // The outputs may be written even when the result is false, so read them only after true.
        vendorId = quint16(vendorText.toUInt(&vendorOk, 16));
        productId = quint16(modelText.toUInt(&modelOk, 16));
        return vendorOk && modelOk && vendorText.size() <= 4 && modelText.size() <= 4;
    }
    const QStringList parts = product.split(QLatin1Char('/'));
    if (parts.size() < 2 || parts.at(0).size() > 4 || parts.at(1).size() > 4)
        return false;
    // Parsed as numbers, so missing leading zeros do not matter: "1d6b/104/..." gives 0x1D6B and
    // 0x0104.
    vendorId = quint16(parts.at(0).toUInt(&vendorOk, 16));
    productId = quint16(parts.at(1).toUInt(&modelOk, 16));
    return vendorOk && modelOk;
}

void UdevUsbMonitor::readEvents()
{
#ifdef SCORVANE_HAVE_UDEV
    udev_device* device = udev_monitor_receive_device(d->monitor);
    if (!device)
        return;
    const auto property = [device](const char* name) {
        // A property the event lacks comes back null and reads as an empty string, which sends
        // parseUsbIds() to PRODUCT.
        return QString::fromLatin1(udev_device_get_property_value(device, name));
    };
    const QString action = QString::fromLatin1(udev_device_get_action(device));
    const QString path = QString::fromLocal8Bit(udev_device_get_syspath(device));
    quint16 vendorId = 0;
    quint16 productId = 0;
    const bool engraver = parseUsbIds(property("ID_VENDOR_ID"), property("ID_MODEL_ID"), property("PRODUCT"), vendorId,
                                      productId)
                          && isEngraverUsbIds(vendorId, productId);
    // The texts were copied into QStrings above, so the device can be released before they are
    // used.
    udev_device_unref(device);
    if (!engraver)
        return;
    if (action == QLatin1String("add")) {
        qDebug() << "append device:" << path;
        emit deviceAttached(path);
    } else if (action == QLatin1String("remove")) {
        qDebug() << "remove device:" << path;
        emit deviceDetached();
    }
#endif
}

} // namespace vg::device
