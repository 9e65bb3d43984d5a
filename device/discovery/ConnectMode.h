#pragma once
// The ways of looking for an engraver to connect; each has a scan strategy of its own.

namespace vg::device {

enum ConnectMode { SerialAuto = 0, SerialManual = 1, IPAuto = 2, IPManual = 3, WiFiScan = 4, WiFiHistory = 5 };

// The mode's own name, which also names its task.
inline const char* connectModeName(ConnectMode mode)
{
    switch (mode) {
    case SerialAuto: return "SerialAuto";
    case SerialManual: return "SerialManual";
    case IPAuto: return "IPAuto";
    case IPManual: return "IPManual";
    case WiFiScan: return "WiFiScan";
    case WiFiHistory: return "WiFiHistory";
    }
    return "";
}

} // namespace vg::device
