#pragma once
// Where cameras come from: the list of attached cameras and the opening of one. A camera that is
// already open is handed out again to the next opener instead of a second stream, so the capture
// and the camera list share one device. Used on the GUI thread only.
#include "camera/CameraDevice.h"
#include "camera/CameraStream.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

namespace vg::camera {

class CameraBackend
{
public:
    CameraBackend();
    virtual ~CameraBackend();
    CameraBackend(const CameraBackend&) = delete;
    CameraBackend& operator=(const CameraBackend&) = delete;

    // The attached cameras in the system's order.
    virtual QList<CameraDevice> cameras() const = 0;
    // The open stream of the device, or a new one; null when it cannot be made.
    std::shared_ptr<CameraStream> open(const CameraDevice& device);
    // Whether some holder keeps a stream of the device open.
    bool isOpen(const QString& deviceName) const;

protected:
    virtual std::unique_ptr<CameraStream> makeStream(const CameraDevice& device) = 0;

    // It hands the streams of the backend it loads on.
    friend class ModuleCameraBackend;

private:
    QHash<QString, std::weak_ptr<CameraStream>> streams;
};

// The backend captures and camera lists use unless handed one: Qt Multimedia's, from its module
// once first used, or the one installed (tests install a fake; null goes back to Qt's).
std::shared_ptr<CameraBackend> cameraBackend();
void installCameraBackend(std::shared_ptr<CameraBackend> backend);

} // namespace vg::camera
