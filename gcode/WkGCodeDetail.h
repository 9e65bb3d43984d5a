#pragma once
// What the job, frame and calibration programs of WkGCode share about the current engraver.
#include <QPointF>

namespace vg::device {
class IDeviceBase;
}

namespace wkGCodeDetail {

// The device manager's current connection; null when there is none.
vg::device::IDeviceBase* currentConnection();
// A networked engraver takes comments and the header's feed; a serial one or none does not.
bool isNetworked(const vg::device::IDeviceBase* device);
// Where the machine's origin lies, in millimetres; (0, 0) without a connection.
QPointF originOffset(const vg::device::IDeviceBase* device);
// The feed of frames: the current engraver's speed (mm/min), a new engraver's without one.
double deviceSpeed();

} // namespace wkGCodeDetail
