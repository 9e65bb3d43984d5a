#pragma once
// The scanners a scan batch runs, as flags; across threads the set travels as "ScanTypes".
#include <QFlags>
#include <QMetaType>

namespace vg::device {

enum ScanType {
    SerialScanFlag = 1,
    UsbNetScanFlag = 2,
    UdpScanFlag = 4,
    // Needs a parameter map with the address under "ip".
    IPScanFlag = 16,
};
Q_DECLARE_FLAGS(ScanTypes, ScanType)
Q_DECLARE_OPERATORS_FOR_FLAGS(ScanTypes)

// Registers "DeviceInfo" and "ScanTypes" for queued delivery; safe to call from anywhere, any number of times.
void registerDiscoveryMetaTypes();

} // namespace vg::device

Q_DECLARE_METATYPE(vg::device::ScanTypes)
