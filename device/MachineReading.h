#pragma once
// The machine a program is written for, read from the live objects: the engraver state (model,
// steps per mm, motorised head, feed), the connection (model, reach, origin) and the user's kit
// and chuck diameter. The caller reads it on the GUI thread and hands the value on.
#include "gcode/MachineSetup.h"

class Device;

namespace vg::device {

class IDeviceBase;

// Either object may be null: no state leaves the machine without an engraver, no connection
// leaves the connection's values at their defaults.
MachineSetup machineFor(const Device* state, const IDeviceBase* connection, int kit, double rotaryDiameter);

} // namespace vg::device
