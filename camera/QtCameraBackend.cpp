/*
 * Lists the cameras Qt Multimedia reports and opens one by its device name; the description goes
 * along as text and takes no part in the match.
 */
#include "camera/QtCameraBackend.h"

#include "camera/QtCameraStream.h"

#include <QCameraInfo>

namespace vg::camera {

QList<CameraDevice> QtCameraBackend::cameras() const
{
    QList<CameraDevice> list;
    const QList<QCameraInfo> infos = QCameraInfo::availableCameras();
    for (const QCameraInfo& info : infos)
        list.append(CameraDevice{info.deviceName(), info.description()});
    return list;
}

std::unique_ptr<CameraStream> QtCameraBackend::makeStream(const CameraDevice& device)
{
    // Asks Qt afresh, so a camera unplugged since it was listed gives null.
    const QList<QCameraInfo> infos = QCameraInfo::availableCameras();
    for (const QCameraInfo& info : infos) {
        if (info.deviceName() == device.deviceName)
            return std::make_unique<QtCameraStream>(info);
    }
    return nullptr;
}

} // namespace vg::camera
