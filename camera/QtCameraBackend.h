#pragma once
// Cameras through Qt Multimedia (on Linux its GStreamer plugin).
#include "camera/CameraBackend.h"

namespace vg::camera {

class QtCameraBackend : public CameraBackend
{
public:
    QList<CameraDevice> cameras() const override;

protected:
    std::unique_ptr<CameraStream> makeStream(const CameraDevice& device) override;
};

} // namespace vg::camera
