#pragma once
#include <QtGlobal>

namespace vg::device {

// Laser-source kind of a power: 0 none, 1 "IR", 2 "Diode", 3 "Fiber".
using LaserType = qint32;

} // namespace vg::device
