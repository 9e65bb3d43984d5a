#pragma once
// Attached cameras as a test scripts them: plugged and unplugged by hand, some failing to load,
// each with the resolutions it offers and what lies in front of it. Counts the streams it opened
// so a test can see that a camera is never opened twice at once.
#include "camera/CameraBackend.h"
#include "tests/fakes/camera/FakeCameraStream.h"

#include <QHash>
#include <QImage>
#include <QPointer>

namespace fakes {

class FakeCameraBackend : public vg::camera::CameraBackend
{
public:
    void plug(const QString& deviceName, const QString& description,
              const QList<QSize>& resolutions = {QSize(320, 240), QSize(640, 480)});
    void unplug(const QString& deviceName);
    // Streams opened from now on fail to load.
    void setLoadFails(const QString& deviceName, bool fails);
    // What the camera sees from now on, also through a stream already open; a null picture gives
    // the drawn frames again.
    void setScene(const QString& deviceName, const QImage& scene);

    QList<vg::camera::CameraDevice> cameras() const override;
    // The open stream of the device, or null.
    FakeCameraStream* stream(const QString& deviceName) const;
    int streamsMade(const QString& deviceName) const;

protected:
    std::unique_ptr<vg::camera::CameraStream> makeStream(const vg::camera::CameraDevice& device) override;

private:
    struct Plugged
    {
        vg::camera::CameraDevice device;
        QList<QSize> resolutions;
        bool loadFails = false;
        QImage scene;
    };
    QList<Plugged> plugged;
    QHash<QString, QPointer<FakeCameraStream>> streams;
    QHash<QString, int> made;
};

} // namespace fakes
