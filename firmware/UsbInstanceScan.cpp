/*
 * Lists the connected USB devices as instance id strings and picks vendor and product ids out of
 * such strings. The ids flow from presentInstanceIds through vendorProductIds to
 * hasBarcodeScanner, tied together by the VID_ and PID_ text format. Without udev support the list
 * is empty and a message goes to stderr.
 */
#include "firmware/UsbInstanceScan.h"

#include <QRegularExpression>
#include <cstdio>

#ifdef SCORVANE_HAVE_UDEV
#include <libudev.h>
#endif

namespace {

#ifdef SCORVANE_HAVE_UDEV
QString usbSysattr(udev_device* device, const char* name)
{
    const char* value = udev_device_get_sysattr_value(device, name);
    return value ? QString::fromUtf8(value).trimmed() : QString();
}

QString usbInstanceIdOf(udev_device* device)
{
    const QString vendor = usbSysattr(device, "idVendor").toUpper();
    const QString product = usbSysattr(device, "idProduct").toUpper();
    if (vendor.isEmpty() || product.isEmpty())
        return {};
    QString serial = usbSysattr(device, "serial");
    // A device without a serial number is told apart by its kernel name, giving for example
    // USB\VID_0461&PID_4D86\1-2.
    if (serial.isEmpty())
        serial = QString::fromUtf8(udev_device_get_sysname(device));
    return QStringLiteral("USB\\VID_%1&PID_%2\\%3").arg(vendor, product, serial);
}
#endif

} // namespace

QStringList UsbInstanceScan::presentInstanceIds()
{
    QStringList ids;
#ifdef SCORVANE_HAVE_UDEV
    udev* context = udev_new();
    udev_enumerate* enumeration = context ? udev_enumerate_new(context) : nullptr;
    // Stops at the first failing call. The DEVTYPE match keeps whole devices and leaves out their
    // interfaces.
    if (!enumeration || udev_enumerate_add_match_subsystem(enumeration, "usb") < 0
        || udev_enumerate_add_match_property(enumeration, "DEVTYPE", "usb_device") < 0
        || udev_enumerate_scan_devices(enumeration) < 0) {
        std::fputs("Failed to get device information set.\n", stderr);
    } else {
        udev_list_entry* entry = nullptr;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumeration))
        {
            udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
            if (!device)
                continue;
            const QString id = usbInstanceIdOf(device);
            if (!id.isEmpty())
                ids.append(id);
            udev_device_unref(device);
        }
    }
    // Released after the loop, because the list entries belong to the enumeration.
    if (enumeration)
        udev_enumerate_unref(enumeration);
    if (context)
        udev_unref(context);
#else
    std::fputs("Failed to get device information set.\n", stderr);
#endif
    return ids;
}

// Ids without both four-digit parts are left out, and a repeated id gives one entry.
QMap<QString, QPair<QString, QString>> UsbInstanceScan::vendorProductIds(const QStringList& instanceIds)
{
    static const QRegularExpression pattern(QStringLiteral("VID_([0-9A-Fa-f]{4})&PID_([0-9A-Fa-f]{4})"));
    QMap<QString, QPair<QString, QString>> devices;
    for (const QString& id : instanceIds) {
        const QRegularExpressionMatch match = pattern.match(id);
        if (match.hasMatch())
            devices.insert(id, qMakePair(match.captured(1), match.captured(2)));
    }
    return devices;
}

bool UsbInstanceScan::hasBarcodeScanner(const QMap<QString, QPair<QString, QString>>& devices)
{
    // Iterating a QMap yields its values, here the id pairs. The comparison is case-sensitive and
    // relies on the upper case that usbInstanceIdOf produces; 4d86 would not match.
    for (const auto& ids : devices)
        if (ids.first == QLatin1String("0461") && ids.second == QLatin1String("4D86"))
            return true;
    return false;
}
