/*
 * Runs a camera attached to the computer, from its appearance in the list to the saved picture.
 * The poll timer compares the attached cameras with the last list, and a change picks a name and
 * calls start(). That closes the old stream, opens the camera with that description, connects its
 * signals, loads it, sets a resolution and starts it. captureImage() notes accepted requests in
 * pending, which the saved signal later settles. stop() and close() both end with the stream
 * released.
 */
#include "camera/VGCameraCapture.h"

#include <QDebug>
#include <QFile>

namespace {

const QString noCamera = QStringLiteral("None");
const QString familyWord = QStringLiteral("Vektan");
constexpr int pollIntervalMs = 1000;

} // namespace

VGCameraCapture::VGCameraCapture(QObject* parent, std::shared_ptr<vg::camera::CameraBackend> cameras)
    : VGImageCaptureBase(parent), backend(cameras ? std::move(cameras) : vg::camera::cameraBackend()), poll(this)
{
    poll.setInterval(pollIntervalMs);
    connect(&poll, &QTimer::timeout, this, &VGCameraCapture::solt_timeoutEvent);
    // No camera is opened during construction; the first look at the list comes with the first
    // tick, a second later.
    poll.start();
}

VGCameraCapture::~VGCameraCapture()
{
    // No virtual dispatch from here: this class's own close.
    VGCameraCapture::close();
}

void VGCameraCapture::setCaptureSize(const QSize& size)
{
    VGImageCaptureBase::setCaptureSize(size);
    if (stream)
        stream->setResolution(size);
}

bool VGCameraCapture::initialize()
{
    return true;
}

bool VGCameraCapture::start(const CaptureConfig& config)
{
    const QString name = config.values.value(QStringLiteral("cameraName")).toString();
    // A camera already open under this name and still attached is left running. Once a named
    // camera is unplugged, cameraName() is empty, so the test fails and the stream is replaced.
    if (stream && cameraName() == name)
        return true;
    stop();
    // Choosing no camera is a valid request: it succeeds with no stream open.
    if (name == noCamera) {
        setCameraName(noCamera);
        setStatus(CaptureStatus::Stopped);
        qDebug() << "VGCameraCapture::start:" << selectedCameraName();
        return true;
    }
    const QList<vg::camera::CameraDevice> attached = backend->cameras();
    const vg::camera::CameraDevice* chosen = nullptr;
    for (const vg::camera::CameraDevice& device : attached) {
        // An empty name takes the first camera listed; of two cameras with the same description,
        // the first is taken.
        if (name.isEmpty() || device.description == name) {
            chosen = &device;
            break;
        }
    }
    if (chosen)
        stream = backend->open(*chosen);
    // Reached with a null stream both when no camera matched and when the matching one could not
    // be opened.
    if (!stream) {
        emit sign_cameraLoadError(QStringLiteral("Camera not found: ") + name);
        return false;
    }
    // Connected before load(), so that an error raised while loading is reported too.
    connect(stream.get(), &vg::camera::CameraStream::imageCaptured, this, &VGCameraCapture::solt_captureImage);
    connect(stream.get(), &vg::camera::CameraStream::imageSaved, this, &VGCameraCapture::solt_captureImagePath);
    connect(stream.get(), &vg::camera::CameraStream::errorOccurred, this, &VGCameraCapture::solt_cameraError);
    setCameraName(name);
    if (!stream->load())
        return false;
    const QList<QSize> resolutions = stream->resolutions();
    // A camera that names no resolution keeps its own.
    if (!resolutions.isEmpty())
        setCaptureSize(resolutions.last());
    stream->start();
    setStatus(CaptureStatus::Running);
    emit cameraStarted();
    return true;
}

void VGCameraCapture::stop()
{
    if (stream) {
        stream->stop();
        emit cameraStopped();
    }
    setStatus(CaptureStatus::Stopped);
    release();
}

void VGCameraCapture::close()
{
    stop();
    release();
}

void VGCameraCapture::release()
{
    if (!stream)
        return;
    // The stream is shared, so another holder could keep it alive after the reset; without this
    // its signals would still arrive here.
    disconnect(stream.get(), nullptr, this, nullptr);
    stream.reset();
}

int VGCameraCapture::captureImage(const QString& path)
{
    if (!stream || path.isEmpty())
        return -1;
    const int id = stream->capture(path);
    // Ids from 0 up are accepted requests; their paths wait here until solt_captureImagePath()
    // settles them.
    if (id >= 0)
        pending.insert(id, path);
    return id;
}

// Gives the selected camera's description only while it is attached, and an empty string
// otherwise, unlike selectedCameraName().
QString VGCameraCapture::cameraName() const
{
    const QList<vg::camera::CameraDevice> attached = backend->cameras();
    for (const vg::camera::CameraDevice& device : attached) {
        if (device.description == selectedCameraName())
            return device.description;
    }
    return QString();
}

bool VGCameraCapture::isDeviceCamera() const
{
    return false;
}

bool VGCameraCapture::setExposure(int)
{
    return false;
}

QStringList VGCameraCapture::availableCameraList() const
{
    QStringList list{noCamera};
    const QList<vg::camera::CameraDevice> attached = backend->cameras();
    for (const vg::camera::CameraDevice& device : attached)
        list.append(device.description);
    return list;
}

QString VGCameraCapture::preferredCameraName() const
{
    const QStringList list = availableCameraList();
    for (const QString& entry : list) {
        if (entry.contains(familyWord, Qt::CaseInsensitive))
            return entry;
    }
    return QString();
}

// Settles the saved request and the older ones still waiting. With 3, 4 and 6 pending besides 5, a
// save of 5 copies its file to the paths of 3 and 4, reports 3, 4 and then 5, and leaves 6
// waiting. The map is sorted by id, so the loop can end at the first id that is not lower.
void VGCameraCapture::solt_captureImagePath(int id, const QString& path)
{
    pending.remove(id);
    // The loop walks a copy, because pending is changed inside it and a receiver of the signal may
    // request another picture.
    const QMap<int, QString> earlier = pending;
    for (auto it = earlier.cbegin(); it != earlier.cend() && it.key() < id; ++it) {
        pending.remove(it.key());
        QFile::copy(path, it.value());
        emit sign_captureImageSaved(it.key(), it.value());
        qDebug() << "Compensating for missing image" << it.key();
    }
    qDebug() << "Image saved at:" << id << path;
    emit sign_captureImageSaved(id, path);
}

void VGCameraCapture::solt_captureImage(int id, const QImage& image)
{
    emit sign_captureImage(id, image);
}

void VGCameraCapture::solt_cameraError(vg::camera::CameraStream::Error error)
{
    // Only CameraError changes the status; other errors are just reported.
    if (error == vg::camera::CameraStream::CameraError)
        setStatus(CaptureStatus::Stopped);
    emit sign_cameraLoadError(QStringLiteral("Camera error: %1").arg(static_cast<int>(error)));
}

void VGCameraCapture::solt_timeoutEvent()
{
    const QStringList list = availableCameraList();
    if (list == cameraDescriptions())
        return;
    // Stored before start(), so a camera that fails to open is not tried again every second; the
    // next attempt waits for another change of the list.
    setCameraDescriptions(list);
    QString preferred = preferredCameraName();
    const QString selected = selectedCameraName();
    // An unplugged family camera, however spelt, is not asked for again.
    if (preferred.isEmpty() && !selected.isEmpty() && selected != noCamera
        && !selected.contains(familyWord, Qt::CaseInsensitive))
        preferred = selected;
    // Say "USB Cam" is running and another camera outside the family is plugged in: "USB Cam" is
    // asked for again and start() returns at once. If a family camera is plugged in instead, it
    // takes over.
    CaptureConfig next;
    next.type = 0;
    next.values.insert(QStringLiteral("cameraName"), preferred.isEmpty() ? noCamera : preferred);
    start(next);
}
