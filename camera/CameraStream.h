#pragma once
// One opened camera: loaded, sized, started and asked for still pictures. The picture and error
// signals come on the thread the stream lives on, after the call that caused them returned.
#include "camera/CameraDevice.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

namespace vg::camera {

class CameraStream : public QObject
{
    Q_OBJECT
public:
    // What went wrong, numbered as Qt Multimedia numbers a camera's errors (the log shows the number).
    enum Error { NoError, CameraError, InvalidRequestError, ServiceMissingError, NotSupportedFeatureError };
    Q_ENUM(Error)

    // Inline, so the camera module makes them itself (the program need not link them).
    explicit CameraStream(QObject* parent = nullptr) : QObject(parent) {}
    ~CameraStream() override = default;

    virtual CameraDevice device() const = 0;
    // False when the camera reports an error after loading.
    virtual bool load() = 0;
    // The viewfinder resolutions the camera offers, smallest first.
    virtual QList<QSize> resolutions() const = 0;
    virtual void setResolution(const QSize& size) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isStarted() const = 0;
    // Takes a still picture into path; the request id, or -1 when the camera cannot.
    virtual int capture(const QString& path) = 0;

signals:
    void imageCaptured(int id, const QImage& image);
    void imageSaved(int id, const QString& path);
    void errorOccurred(vg::camera::CameraStream::Error error);
};

} // namespace vg::camera
