/*
 * Holds the Qt objects behind one opened camera, both owned by the stream.
 */
#pragma once
// A camera opened through Qt Multimedia in still-picture mode.
#include "camera/CameraStream.h"

#include <QCamera>
#include <QCameraInfo>
#include <memory>

class QCameraImageCapture;

namespace vg::camera {

class QtCameraStream : public CameraStream
{
    Q_OBJECT
public:
    explicit QtCameraStream(const QCameraInfo& info, QObject* parent = nullptr);
    // Defined in the .cpp file, where QCameraImageCapture is a complete type, as unique_ptr needs
    // to delete it.
    ~QtCameraStream() override;

    CameraDevice device() const override;
    bool load() override;
    QList<QSize> resolutions() const override;
    void setResolution(const QSize& size) override;
    void start() override;
    void stop() override;
    bool isStarted() const override;
    int capture(const QString& path) override;

private:
    QCameraInfo info;
    // Declared before stills and so destroyed after it.
    std::unique_ptr<QCamera> camera;
    std::unique_ptr<QCameraImageCapture> stills;
};

} // namespace vg::camera
