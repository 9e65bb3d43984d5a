#include "gcode/MachineSetup.h"

#include "app/ServiceRegistry.h"
#include "device/Device.h"
#include "device/DeviceConfig.h"
#include "device/DeviceCtl.h"
#include "device/DeviceManager.h"
#include "device/DeviceTypes.h"
#include "device/IDeviceBase.h"
#include "gcode/WkGCode.h"

MachineSetup MachineSetup::current()
{
    MachineSetup machine;
    machine.kit = currentEngraveKit;
    machine.rotaryDiameter = WkGCode::getRotateD();
    if (const Device* state = globalCurrentDevice()) {
        machine.hasDevice = true;
        machine.deviceType = state->deviceType();
        for (int axis = 1; axis <= 4; ++axis)
            machine.stepsPerMm[static_cast<size_t>(axis - 1)] = state->stepsPerMm(axis);
        const DeviceConfig* config = state->getConfig();
        machine.motorisedZ =
            config && vg::device::deviceModelByDisplayName(config->displayName()) == vg::device::VektanQ7Pro;
        machine.feed = state->getSpeed();
    }
    const auto manager = findService<vg::device::DeviceManager>(serviceRegistry());
    if (const vg::device::IDeviceBase* connection = manager ? manager->currentDevice() : nullptr) {
        machine.connectionModel = connection->deviceType();
        machine.networked = connection->connectionKind() == vg::device::HttpConnection;
        const vg::device::Coordinates origin = connection->originOffset();
        machine.originOffset = QPointF(origin.x, origin.y);
    }
    return machine;
}

MachineSetup MachineSetup::flatBed() const
{
    MachineSetup machine = *this;
    machine.kit = 0;
    return machine;
}

std::optional<float> MachineSetup::steps(int axis) const
{
    if (axis < 1 || axis > 4)
        return std::nullopt;
    return stepsPerMm[static_cast<size_t>(axis - 1)];
}
