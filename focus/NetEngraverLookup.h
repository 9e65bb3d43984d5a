#pragma once
// The current device as a networked engraver with its HTTP driver: where every focus request to
// an engraver starts. The driver is shared so that a request keeps it alive while it runs.
#include <memory>

namespace vgd {
class HttpDeviceDriver;
}

namespace vg::device {
class DeviceManager;
class HttpDevice;
} // namespace vg::device

namespace vg::focus {

struct NetEngraver
{
    enum Failure { Found, NoNetDevice, NoDriver };
    Failure failure = NoNetDevice;
    vg::device::HttpDevice* device = nullptr;
    std::shared_ptr<vgd::HttpDeviceDriver> driver;
};

// NoNetDevice without a manager, without a current device or for a serial one; NoDriver while
// the device's HTTP connection is not set up.
NetEngraver currentNetEngraver(const vg::device::DeviceManager* devices);

} // namespace vg::focus
