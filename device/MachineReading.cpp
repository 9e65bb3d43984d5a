#include "device/MachineReading.h"

#include "device/Device.h"
#include "device/profiles/DeviceConfig.h"
#include "device/profiles/DeviceTypes.h"
#include "device/IDeviceBase.h"

namespace vg::device {

MachineSetup machineFor(const Device* state, const IDeviceBase* connection, int kit, double rotaryDiameter)
{
    MachineSetup machine;
    machine.kit = kit;
    machine.rotaryDiameter = rotaryDiameter;
    if (state) {
        machine.hasDevice = true;
        machine.deviceType = state->deviceType();
        for (int axis = 1; axis <= 4; ++axis)
            machine.stepsPerMm[static_cast<size_t>(axis - 1)] = state->stepsPerMm(axis);
        const DeviceConfig* config = state->getConfig();
        machine.motorisedZ = config && deviceModelByDisplayName(config->displayName()) == VektanQ7Pro;
        machine.feed = state->getSpeed();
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
