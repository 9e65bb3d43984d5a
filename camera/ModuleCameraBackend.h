#pragma once
// The program's cameras: Qt Multimedia and the sound and GStreamer libraries it brings come in a
// module of their own (CameraModuleEntry.h), loaded the first time the cameras are listed or one is
// opened rather than at every start. Without the module there are no cameras, with one warning in
// the log.
#include "camera/CameraBackend.h"

namespace vg::camera {

class ModuleCameraBackend : public CameraBackend
{
public:
    ModuleCameraBackend();
    ~ModuleCameraBackend() override;

    QList<CameraDevice> cameras() const override;

protected:
    std::unique_ptr<CameraStream> makeStream(const CameraDevice& device) override;

private:
    // The module's backend, made on first use; null when the module cannot be loaded.
    CameraBackend* loaded() const;

    mutable std::unique_ptr<CameraBackend> module;
    mutable bool tried = false;
};

} // namespace vg::camera
