#pragma once
// An attached camera as the system names it: a stable device name and the description shown to
// the user.
#include <QString>

namespace vg::camera {

struct CameraDevice
{
    QString deviceName;
    QString description;
};

} // namespace vg::camera
