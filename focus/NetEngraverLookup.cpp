/*
 * Narrows the manager's current device down to a networked one and takes its driver; failure stays
 * at its initial NoNetDevice when the cast gives null.
 */
#include "focus/NetEngraverLookup.h"

#include "device/DeviceManager.h"
#include "device/HttpDevice.h"

namespace vg::focus {

NetEngraver currentNetEngraver(const vg::device::DeviceManager* devices)
{
    NetEngraver found;
    found.device = devices ? qobject_cast<vg::device::HttpDevice*>(devices->currentDevice()) : nullptr;
    if (!found.device)
        return found;
    found.driver = found.device->driver();
    found.failure = found.driver ? NetEngraver::Found : NetEngraver::NoDriver;
    return found;
}

} // namespace vg::focus
