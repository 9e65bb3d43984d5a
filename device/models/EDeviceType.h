#pragma once
// The engraver numbers that discovery, connections, profiles, the writers and QML share. The
// properties and records that carry them stay int; these name the values.
#include <QObject>

namespace vg::device {
Q_NAMESPACE

// The supported engraver models; the numbers travel between discovery, connections and profiles.
enum EDeviceType {
    BLLaserVektan = 0,
    BLLaserVektanPro = 1,
    VektanQ7 = 2,
    VektanQ7Pro = 3,
    Vektan2 = 4,
    Vektan2Pro = 5,
    Vektan2Pro60W = 6,
    Vektan2ProS = 7,
    VektanR5 = 8,
};
Q_ENUM_NS(EDeviceType)

// The models driven over HTTP (on their USB network link or WiFi) rather than a serial line.
constexpr bool isNetworkedModel(int type)
{
    return type == VektanQ7Pro || type == VektanR5;
}

// How an engraver is reached.
enum ConnectionKind {
    NoConnection = 0,
    SerialConnection = 2,
    HttpConnection = 4,
    // Reached over HTTP at an address that a broadcast reply gave.
    BroadcastHttpConnection = 8,
};
Q_ENUM_NS(ConnectionKind)

// What holds the work: the two plates lay it flat, the roller and chuck kits turn it.
enum EngraveKit {
    StandardPlate = 0,
    HoneycombPlate = 1,
    RollerKit = 2,
    ChuckKit = 3,
};
Q_ENUM_NS(EngraveKit)

} // namespace vg::device
