#pragma once
// The camera controller that the calibration targets read into: one machine, the engraver's own
// camera, and the local calibration file in a folder of the run's own.
#include "camera/VgCamera.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace fuzz {

inline QString calibrationMachine()
{
    return QStringLiteral("M");
}

inline QString calibrationCameraName()
{
    return QStringLiteral("Brimlode Vektan Camera");
}

inline std::unique_ptr<VgCamera> makeCalibrationCamera()
{
    static QTemporaryDir appDir;
    auto camera = std::make_unique<VgCamera>();
    camera->setAppDir(appDir.path());
    camera->setCrrMachineId(calibrationMachine());
    camera->setCrrDeviceName(calibrationCameraName());
    return camera;
}

} // namespace fuzz
