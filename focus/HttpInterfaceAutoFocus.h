#pragma once
// Automatic focus of a networked engraver: it runs its probe by itself when asked over HTTP; the
// device shows JOG meanwhile. Works on the device manager's current device.
#include "focus/IAutoFocus.h"

#include <QPointer>

namespace vg::device {
class DeviceManager;
}

namespace vg::focus::detail {

class HttpInterfaceAutoFocus : public IAutoFocus
{
public:
    HttpInterfaceAutoFocus(Device* device, vg::device::DeviceManager* devices);

    // Homes Z of the current device.
    bool zMoveToZero() override;
    // Reports the engraver's result (0 success), 7002005 for a failed request to a connected
    // engraver, -1 without a networked device or for a disconnected one.
    bool autoFocus() override;
    // Reports 0 or -1.
    bool focusCalibration() override;

private:
    enum class Run { Focus, Calibration };
    bool start(Run run);

    QPointer<vg::device::DeviceManager> m_devices;
};

} // namespace vg::focus::detail
