#pragma once

namespace vg::device {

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

} // namespace vg::device
