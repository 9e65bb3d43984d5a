// Lens calibration: the card's circle grid in each of nine photos, scored by its single-view
// fit, and the lens model solved from all of them on the thread pool.
#include "app/shell/QmlUtils.h"
#include "app/shell/ThreadHandOver.h"
#include "camera/CardCalibration.h"
#include "camera/VgCamera.h"
#include "camera/VgCameraPrivate.h"
#include "device/serial/HandOver.h"
#include "imageedit/ImageConversion.h"

#include <QDebug>
#include <QImage>
#include <QThreadPool>
#include <QUrl>
#include <iostream>
#include <opencv2/core.hpp>

namespace {

// A QImage, or a text naming an image file by URL or path.
QImage photoOf(const QVariant& image)
{
    // The type test keeps this branch to a variant that really holds a QImage. Other types that
    // merely convert to one go on to be read as text.
    if (image.canConvert<QImage>() && image.userType() == QMetaType::QImage)
        return image.value<QImage>();
    const QString text = image.toString();
    const QUrl url(text);
    return QImage(url.isLocalFile() ? url.toLocalFile() : text);
}

} // namespace

bool VgCamera::calibrateImage(int index, const QVariant& image)
{
    qInfo() << "calib image" << index;
    // The flags array has nine slots, so 8 is the last index allowed. The test must come before
    // any write to calibImageFlags, which does no bounds check of its own.
    if (image.isNull() || index < 0 || index > 8) {
        qWarning() << "calibrate image not exist or > 9";
        return false;
    }
    const QImage photo = photoOf(image);
    if (photo.isNull()) {
        qWarning() << "calibrate image invalid";
        return false;
    }
    const cv::Mat mat = qImageToMat(photo);
    std::vector<cv::Point2f> centres;
    if (!CardCalibration::detectGrid(mat, centres)) {
        qWarning() << "Not found card circles";
        d->calibImageFlags[index] = false;
        return false;
    }
    const auto model = CardCalibration::solveSingleView(centres, cv::Size(mat.cols, mat.rows));
    if (!model) {
        d->calibImageFlags[index] = false;
        return false;
    }
    // The views are keyed by photo index, so taking photo 3 again replaces its circle centres
    // instead of adding a second view to the solve.
    d->calibImagePoints[index] = centres;
    // Copying a cv::Mat shares its data, so clone gives the record matrices of its own. These come
    // from this one photo and stand until the next good photo or the full solve overwrites them.
    d->calibrationConfig.CameraMatrix = model->cameraMatrix.clone();
    d->calibrationConfig.DistCoeffs = model->distCoeffs.clone();
    d->calibImageFlags[index] = true;
    qInfo() << index << "image rms" << model->rms;
    d->calibMarks.insert(QString::number(index), CardCalibration::scoreFromRms(model->rms));
    emit sigCalibMarksChanged();
    return true;
}

bool VgCamera::getChessboardCorners(int index, const QVariant& image)
{
    if (index < 0 || index > 8 || image.isNull())
        return false;
    const QImage photo = photoOf(image);
    std::vector<cv::Point2f> centres;
    // The null test comes first so that an unreadable photo never reaches the conversion. Only the
    // flag is kept here: the centres are dropped and do not join the views of the full solve.
    const bool found = !photo.isNull() && CardCalibration::detectGrid(qImageToMat(photo), centres, true);
    d->calibImageFlags[index] = found;
    return found;
}

void VgCamera::genCamerMatirx(const QJSValue& callback)
{
    const int id = QmlUtils::registerCallback(callback);
    // Without a callback context this object stands in. The guarded pointer lets the late result
    // notice that the context has been destroyed, and the call is then skipped.
    QPointer<QObject> context = d->callbackContext ? d->callbackContext.data() : static_cast<QObject*>(this);
    // The callback hears the solve's own outcome: the record in use says nothing of it.
    genCamerMatirx([context, id](bool solved) {
        if (context)
            QmlUtils::invokeMethod(context, id, {solved}, true, false);
    });
}

void VgCamera::genCamerMatirx(std::function<void(bool)> done)
{
    // The solve works on copies, so that photos taken meanwhile cannot change what it reads.
    std::vector<std::vector<cv::Point2f>> views;
    // Only indexes with stored centres have an entry, so the solve may get fewer than nine views,
    // in ascending index order.
    for (auto it = d->calibImagePoints.cbegin(); it != d->calibImagePoints.cend(); ++it)
        views.push_back(it.value());
    const cv::Size size(d->resolutionWidth, d->resolutionHeight);
    const vg::device::HandOver<VgCamera> handOver(this);
    // The lambda is mutable because done is moved on into the inner one; in a const lambda that
    // move would become a copy.
    QThreadPool::globalInstance()->start(vg::handedOver([views, size, handOver, done = std::move(done)]() mutable {
        const auto model = CardCalibration::solveViews(views, size);
        handOver([model, done = std::move(done)](VgCamera* camera) {
            // A failed solve returns before the record is touched, so the matrices already there
            // stay in use.
            if (!model) {
                qWarning() << "lens solve failed: no usable views or no resolution";
                if (done)
                    done(false);
                return;
            }
            qInfo() << "all image rms" << model->rms;
            VgCameraConfig& record = camera->d->calibrationConfig;
            record.CameraMatrix = model->cameraMatrix.clone();
            record.DistCoeffs = model->distCoeffs.clone();
            record.NewCameraMatrix = model->newCameraMatrix.clone();
            std::cout << "\ncamera matrix = " << record.CameraMatrix << "\ndistortion coefficients = " << record.DistCoeffs << std::endl;
            // The laser fields are stamped before done runs, so the caller finds the record
            // complete.
            camera->d->stampLaser(record);
            if (done)
                done(true);
        });
    }));
}

void VgCamera::calibMarksClear()
{
    d->calibImagePoints.clear();
    d->calibMarks.clear();
    emit sigCalibMarksChanged();
}

void VgCamera::calibrationClear(const QString& deviceId)
{
    // The id is only tested for being empty. Any other value clears the marks and views of all
    // photos.
    if (deviceId.isEmpty())
        return;
    d->calibMarks.clear();
    emit sigCalibMarksChanged();
    d->calibImagePoints.clear();
}
