/*
 * Plays a camera as a small state machine: load must succeed before resolutions are offered or
 * start takes effect, and capture needs a started stream. capture returns a request id at once and
 * leaves the work to a zero timer, which emits imageCaptured, writes the file and then emits
 * imageSaved. Resolution, scene and withheld ids are read when capture is called, so a later
 * change affects only later requests.
 */
#include "tests/fakes/camera/FakeCameraStream.h"

#include <QTimer>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace fakes {

FakeCameraStream::FakeCameraStream(const vg::camera::CameraDevice& device, QList<QSize> resolutions,
                                   bool loadFails, QObject* parent)
    : CameraStream(parent), cameraDevice(device), offered(std::move(resolutions)), failsToLoad(loadFails)
{
}

vg::camera::CameraDevice FakeCameraStream::device() const
{
    return cameraDevice;
}

bool FakeCameraStream::load()
{
    ++loadCount;
    if (failsToLoad) {
        emit errorOccurred(CameraError);
        return false;
    }
    loaded = true;
    return true;
}

QList<QSize> FakeCameraStream::resolutions() const
{
    return loaded ? offered : QList<QSize>();
}

void FakeCameraStream::setResolution(const QSize& size)
{
    current = size;
}

void FakeCameraStream::start()
{
    ++startCount;
    // Without a successful load the call is counted, but the stream stays stopped.
    started = loaded;
}

void FakeCameraStream::stop()
{
    started = false;
}

bool FakeCameraStream::isStarted() const
{
    return started;
}

int FakeCameraStream::capture(const QString& path)
{
    if (!started)
        return -1;
    // Ids run from 1, and a refused capture uses none up, so a test can name the ids to withhold
    // in advance.
    const int id = ++lastId;
    const QSize size = current;
    const bool reported = !withheld.contains(id);
    const QImage seen = scene;
    // The stream is the timer's context, so destroying it drops the pictures still pending; stop
    // does not.
    QTimer::singleShot(0, this, [this, id, path, size, reported, seen] {
        const QImage image = seen.isNull() ? drawFrame(size, id)
                                           : seen.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        emit imageCaptured(id, image);
        if (!reported)
            return;
        // imwrite expects blue first, hence the swap. The Mat below borrows these pixels, with the
        // row length given because rows may be padded, so rgb must outlive the write.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888).rgbSwapped();
        const cv::Mat bgr(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()),
                          static_cast<size_t>(rgb.bytesPerLine()));
        cv::imwrite(path.toStdString(), bgr);
        emit imageSaved(id, path);
    });
    return id;
}

void FakeCameraStream::setScene(const QImage& picture)
{
    scene = picture;
}

void FakeCameraStream::withholdSaved(const QSet<int>& ids)
{
    withheld = ids;
}

void FakeCameraStream::raiseError(vg::camera::CameraStream::Error error)
{
    emit errorOccurred(error);
}

QSize FakeCameraStream::resolution() const
{
    return current;
}

int FakeCameraStream::loads() const
{
    return loadCount;
}

int FakeCameraStream::starts() const
{
    return startCount;
}

QImage FakeCameraStream::drawFrame(const QSize& size, int id)
{
    cv::Mat frame(size.height(), size.width(), CV_8UC3, cv::Scalar(90, 90, 90));
    // At 640x480 the frame starts at 80,60 and measures 480x360.
    cv::rectangle(frame, cv::Rect(size.width() / 8, size.height() / 8, size.width() * 3 / 4, size.height() * 3 / 4),
                  cv::Scalar(255, 255, 255), 4);
    cv::putText(frame, std::to_string(id), cv::Point(size.width() / 3, size.height() / 2), cv::FONT_HERSHEY_SIMPLEX,
                2.0, cv::Scalar(0, 0, 255), 3);
    // The inner QImage borrows the Mat's pixels, which are gone on return; the copy owns its own.
    return QImage(frame.data, frame.cols, frame.rows, static_cast<int>(frame.step), QImage::Format_BGR888).copy();
}

} // namespace fakes
