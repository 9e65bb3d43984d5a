#pragma once
// A camera that exists only in memory: it loads (or fails to, when told), offers the resolutions
// it was given and "takes" pictures of its scene, or drawn with OpenCV without one: a grey field
// with a frame and the request id; written as JPEG. Pictures and saved reports come from the event loop, as a real camera's do;
// a test can withhold the saved report of chosen requests and raise camera errors.
#include "camera/CameraStream.h"

#include <QSet>

namespace fakes {

class FakeCameraStream : public vg::camera::CameraStream
{
    Q_OBJECT
public:
    FakeCameraStream(const vg::camera::CameraDevice& device, QList<QSize> resolutions, bool loadFails,
                     QObject* parent = nullptr);

    vg::camera::CameraDevice device() const override;
    bool load() override;
    QList<QSize> resolutions() const override;
    void setResolution(const QSize& size) override;
    void start() override;
    void stop() override;
    bool isStarted() const override;
    int capture(const QString& path) override;

    // The pictures of these request ids are taken but never reported saved nor written.
    void withholdSaved(const QSet<int>& ids);
    void raiseError(vg::camera::CameraStream::Error error);
    // The picture in front of the camera, taken at the camera's resolution; null: drawn frames.
    void setScene(const QImage& scene);
    QSize resolution() const;
    int loads() const;
    int starts() const;

    // The picture the stream draws for a request.
    static QImage drawFrame(const QSize& size, int id);

private:
    vg::camera::CameraDevice cameraDevice;
    QList<QSize> offered;
    bool failsToLoad;
    QSize current{640, 480};
    bool loaded = false;
    bool started = false;
    int loadCount = 0;
    int startCount = 0;
    int lastId = 0;
    QSet<int> withheld;
    QImage scene;
};

} // namespace fakes
