/*
 * Builds the machine value in two independent steps, first from the engraver state and then from
 * the connection, whose model, reach and origin are written last.
 */
#include "device/MachineReading.h"

#include "device/Device.h"
#include "device/IDeviceBase.h"

namespace vg::device {

MachineSetup machineFor(const Device* state, const IDeviceBase* connection, int kit, double rotaryDiameter)
{
    MachineSetup machine;
    if (state) {
        machine = state->machineSetup(kit, rotaryDiameter);
    } else {
        // On the other path machineSetup is given both values; here they are stored directly.
        machine.kit = kit;
        machine.rotaryDiameter = rotaryDiameter;
    }
    if (connection) {
        machine.connectionModel = connection->deviceType();
        machine.networked = connection->connectionKind() == HttpConnection;
        const Coordinates origin = connection->originOffset();
        machine.originOffset = QPointF(origin.x, origin.y);
    }
    return machine;
}

} // namespace vg::device
