#pragma once
// One USB serial port as the USB watcher sees it, and the rule that tells the engraver model
// behind it.
#include <QHash>
#include <QString>

namespace vg::device {

struct UsbDeviceInfo
{
    // 0 when the port reports no vendor id.
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString manufacturer;
    QString portName;
    QString serialNumber;

    // The model: the only one its USB ids allow, else the one its serial number names ("QM22PRO"
    // or "QM44", whole and in any case); -1 when neither settles it.
    int deviceType() const;
};

inline bool operator==(const UsbDeviceInfo& a, const UsbDeviceInfo& b)
{
    return a.vendorId == b.vendorId && a.productId == b.productId && a.manufacturer == b.manufacturer
           && a.portName == b.portName && a.serialNumber == b.serialNumber;
}
inline bool operator!=(const UsbDeviceInfo& a, const UsbDeviceInfo& b) { return !(a == b); }

inline uint qHash(const UsbDeviceInfo& info, uint seed = 0)
{
    return ::qHash(info.vendorId, seed) ^ ::qHash(info.productId, seed) ^ ::qHash(info.manufacturer, seed)
           ^ ::qHash(info.portName, seed) ^ ::qHash(info.serialNumber, seed);
}

} // namespace vg::device
