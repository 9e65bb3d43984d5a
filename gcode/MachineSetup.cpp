/*
 * Copies the setup with its kit reset, and looks up axes 1 to 4 in slots 0 to 3.
 */
#include "gcode/MachineSetup.h"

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
