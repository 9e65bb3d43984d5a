#pragma once
// A capture source driven by the test: it starts and stops at once, hands out request ids from 1,
// and delivers a picture when the test says so, saving it under the path of the request.
#include "camera/VGImageCaptureBase.h"

#include <QList>
#include <QStringList>

class ScriptedCapture : public VGImageCaptureBase
{
public:
    ScriptedCapture(bool deviceCamera, QObject* parent)
        : VGImageCaptureBase(parent), deviceCamera_(deviceCamera)
    {
    }

    bool initialize() override { return true; }
    bool start(const CaptureConfig& config) override
    {
        starts << config;
        setStatus(CaptureStatus::Running);
        return true;
    }
    void stop() override
    {
        ++stops;
        setStatus(CaptureStatus::Stopped);
    }
    void close() override {}
    int captureImage(const QString& path) override
    {
        if (status() != CaptureStatus::Running)
            return -1;
        requests << path;
        return requests.size();
    }
    QString cameraName() const override { return selectedCameraName(); }
    bool isDeviceCamera() const override { return deviceCamera_; }
    bool setExposure(int exposure) override
    {
        exposures << exposure;
        exposure_ = exposure;
        return deviceCamera_;
    }
    int exposure() const override { return deviceCamera_ ? exposure_ : -1; }

    // Saves the picture under the path of the latest request and reports it as the capture does.
    void deliverLatest(const QImage& picture)
    {
        const int id = requests.size();
        const QString path = requests.constLast();
        if (picture.save(path))
            emit sign_captureImageSaved(id, path);
        emit sign_captureImage(id, picture);
    }

    QList<CaptureConfig> starts;
    int stops = 0;
    QStringList requests;
    QList<int> exposures;
    int exposure_ = 1;

private:
    bool deviceCamera_;
};
