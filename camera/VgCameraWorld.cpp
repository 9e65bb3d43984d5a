// Position calibration from the four clicked marks, and the correction of photos into a top view
// of the work area.
#include "camera/CardCalibration.h"
#include "camera/VgCamera.h"
#include "camera/VgCameraPrivate.h"
#include "device/models/EDeviceType.h"
#include "imageedit/ImageConversion.h"
#include "source/tools/ImageCodecs.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <iostream>
#include <opencv2/imgproc.hpp>

namespace {

// Half side (mm) of the square of the four marks; the small R5 has a smaller one.
double markHalfSide(int deviceType)
{
    return deviceType == vg::device::VektanR5 ? 60.0 : 90.0;
}

// Height (mm) of the camera above the plate for the engraver types whose picture is scaled.
std::optional<double> cameraBase(int deviceType)
{
    if (deviceType == vg::device::VektanQ7)
        return 180.0;
    if (deviceType == vg::device::VektanQ7Pro)
        return 190.0;
    // For other types transNowPicToWorld leaves the scale at 1.0.
    return std::nullopt;
}

// The photo in OpenCV's order, B, G, R. Only the 32-bit formats hold their colours in that order in
// memory (B, G, R, A); a 24-bit photo holds R, G, B, so every other format goes through 32 bits.
cv::Mat threeChannels(const QImage& image)
{
    const QImage::Format format = image.format();
    const bool bgraInMemory = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
                              || format == QImage::Format_ARGB32_Premultiplied;
    const cv::Mat bgra = qImageToMat(bgraInMemory ? image : image.convertToFormat(QImage::Format_RGB32));
    cv::Mat bgr;
    // A null photo gives an empty matrix, on which cvtColor would throw; the empty result is
    // passed on instead.
    if (!bgra.empty())
        cv::cvtColor(bgra, bgr, cv::COLOR_BGRA2BGR);
    return bgr;
}

} // namespace

// A variant that holds no point converts to (0, 0), the same value that marks a deleted point.
void VgCamera::setPielPos(int index, const QVariant& point)
{
    if (index < 0 || index > 3)
        return;
    d->pixelPoints[index] = point.toPointF();
}

// The point is zeroed and not removed, because checkPoints reads indices 0 to 3 and needs all four
// entries.
void VgCamera::deletePielPos(int index)
{
    if (index < 0 || index > 3)
        return;
    d->pixelPoints[index] = QPointF(0.0, 0.0);
}

// Returns 0 when the marks run clockwise from the top left, with y growing downwards, and 1
// otherwise. Marks (100, 100), (500, 110), (510, 400), (90, 390) give 0; swapping the first two
// gives 1. Equal coordinates count as out of order, so four deleted marks fail.
int VgCamera::checkPoints() const
{
    const QList<QPointF>& p = d->pixelPoints;
    const bool outOfOrder = p[0].x() >= p[1].x() || p[3].x() >= p[2].x() || p[0].y() >= p[3].y() || p[1].y() >= p[2].y();
    return outOfOrder ? 1 : 0;
}

// Computes the world matrix from the four marks and, on success, stamps, activates, files and
// saves the record. Marks and targets are paired by index, so the order tested by checkPoints
// matters. On false, the record under calibration is as it was before.
bool VgCamera::genWorldMatirx(double width, double height, double calibrationHeight)
{
    std::cout << "genWorldMatirx" << std::endl;
    std::vector<cv::Point2f> pixels;
    for (const QPointF& point : qAsConst(d->pixelPoints))
        pixels.emplace_back(static_cast<float>(point.x()), static_cast<float>(point.y()));
    const std::vector<cv::Point2f> targets = CardCalibration::markTargets(
        d->resolutionWidth, d->resolutionHeight, width, height, markHalfSide(d->currentDeviceType()));
    std::cout << "world_position = " << cv::Mat(targets) << std::endl;
    // Everything is checked before the record under calibration changes.
    const cv::Mat world = CardCalibration::pixelsPerMm(d->resolutionWidth, d->resolutionHeight, width, height) > 0
        ? CardCalibration::worldMatrix(pixels, targets)
        : cv::Mat();
    if (world.empty()) {
        std::cout << "position num is error, please get position again!" << std::endl;
        return false;
    }
    std::cout << "world_to_pixel_mtx = " << world << std::endl;
    VgCameraConfig& record = d->calibrationConfig;
    // The height of this calibration. transNowPicToWorld derives its scale from it and warns when
    // it is zero.
    record.thickness = calibrationHeight;
    record.WorldMatrix = world;
    record.SaveTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmm"));
    record.IsCalibration = true;
    record.IsSave = true;
    record.Selected = true;
    d->stampLaser(record);
    // The record is a reference to calibrationConfig, which updateConfigs files, so all stamps
    // must be set by now. Saving comes last so that the tree already holds the new record. With
    // one of the current keys empty, updateConfigs files nothing.
    setCrrConfig(record);
    updateConfigs();
    saveDefaultConfig();
    return true;
}

// The lens matrices come from the record passed in and the device id plays no part. corectImage
// passes the record under calibration, transNowPicToWorld the one in use.
void VgCamera::correct(const VgCameraConfig& deviceConfig, const cv::Mat& img_in, cv::Mat& img_out, const QString&) const
{
    img_out = CardCalibration::undistort(img_in, deviceConfig.CameraMatrix, deviceConfig.DistCoeffs,
                                         deviceConfig.NewCameraMatrix);
}

// Removes the lens distortion only; no world matrix is needed, so it works before the position
// calibration.
QVariant VgCamera::corectImage(const QImage& image, const QString& deviceId)
{
    if (image.isNull())
        return {};
    cv::Mat corrected;
    correct(d->calibrationConfig, threeChannels(image), corrected, deviceId);
    return matToQImage(corrected);
}

// Writes the result beside the source under a fixed name, replacing an earlier one. A failed save
// is only logged, and the caller still gets the picture.
QVariant VgCamera::corectImagePath(const QString& path, const QString& deviceId)
{
    const QImage image(path);
    if (image.isNull())
        return {};
    const QVariant corrected = corectImage(image, deviceId);
    const QString target = QFileInfo(path).absolutePath() + QStringLiteral("/corrected9.jpg");
    if (corrected.value<QImage>().save(target, "JPG"))
        qDebug() << "Corrected image saved to:" << target;
    else
        qWarning() << "Failed to save corrected image to:" << target;
    return corrected;
}

// Takes a photo through lens correction, height scaling and the world matrix to a top view, which
// is stored, announced and returned. Each early exit returns an empty variant and leaves the
// previous worldImage and transState in place.
QVariant VgCamera::transNowPicToWorld(const QImage& image, const QString& deviceId, double width, double height,
                                      double materialThickness)
{
    if (deviceId.isEmpty())
        return {};
    qDebug() << image.rect() << d->resolutionHeight << d->resolutionWidth;
    // The matrices are tied to pixel positions at the camera resolution, so a photo of another
    // size would be mapped to wrong places.
    if (image.width() != d->resolutionWidth || image.height() != d->resolutionHeight)
        return {};
    // A copy, so a slot that answers oldVersionWarning by setting another record does not change
    // the picture being made.
    const VgCameraConfig record = d->crrConfig;
    cv::Mat undistorted;
    correct(record, threeChannels(image), undistorted, deviceId);
    const double calibration = CardCalibration::calibrationHeight(record.thickness, record.From, record.To);
    if (record.thickness == 0.0)
        emit oldVersionWarning();
    qInfo() << "materialThickness = " << materialThickness << "crrConfig.thickness=" << record.thickness
            << "thickness=" << calibration;
    double scale = 1.0;
    // Material at another height than the calibration appears larger or smaller to the camera. If
    // no scale can be found there is no picture at all, since a wrongly scaled one would mislead
    // positioning.
    if (const auto base = cameraBase(d->currentDeviceType())) {
        const auto s = CardCalibration::heightScale(*base, materialThickness, calibration);
        if (!s) {
            qWarning() << "calibration height" << calibration << "leaves no scale for the picture";
            return {};
        }
        scale = *s;
    }
    std::cout << "deviceConfig.worldMatrix = " << record.WorldMatrix << std::endl;
    // The world matrix maps to the top view at the scale of the calibration, which the photo's
    // size (the camera resolution) sets.
    const int k = CardCalibration::pixelsPerMm(image.width(), image.height(), width, height);
    const cv::Mat top = CardCalibration::topView(undistorted, record.CameraMatrix, record.WorldMatrix, scale, k, width,
                                                 height);
    if (top.empty()) {
        qDebug() << "world_pic is null";
        return {};
    }
    // Without a data folder the file is skipped, and the picture is still delivered.
    if (!d->appDir.isEmpty()) {
        QDir().mkpath(d->appDir + QStringLiteral("/image"));
        codecs::writeImage(QString(d->appDir + QStringLiteral("/image/cam.jpg")).toLocal8Bit().toStdString(), top);
    }
    d->worldImage = matToQImage(top);
    // The signal also carries a reduced picture with one pixel per millimetre: an area of 400 by
    // 300 mm gives 400 by 300 pixels, with fractions of a millimetre cut off.
    cv::Mat perMm;
    cv::resize(top, perMm, cv::Size(static_cast<int>(width), static_cast<int>(height)), 0, 0, cv::INTER_LINEAR);
    emit worldPictureReady(d->worldImage, matToQImage(perMm), static_cast<int>(width), static_cast<int>(height));
    d->transState = true;
    return d->worldImage;
}

// Multiplies the point by the world matrix and divides by the third component, as homogeneous
// coordinates require; z is 1 for an ordinary point. A product of (200, 100, 2) gives (100, 50).
// The current record must hold a 3 by 3 matrix of doubles, because the elements are read without a
// test.
cv::Point2f VgCamera::position_trans(const cv::Point3f& p, const QString&) const
{
    const cv::Mat& m = d->crrConfig.WorldMatrix;
    const double x = m.at<double>(0, 0) * p.x + m.at<double>(0, 1) * p.y + m.at<double>(0, 2) * p.z;
    const double y = m.at<double>(1, 0) * p.x + m.at<double>(1, 1) * p.y + m.at<double>(1, 2) * p.z;
    const double w = m.at<double>(2, 0) * p.x + m.at<double>(2, 1) * p.y + m.at<double>(2, 2) * p.z;
    // Too close to zero to divide by: the undivided values are returned instead of infinities.
    if (std::abs(w) < 1e-12)
        return {static_cast<float>(x), static_cast<float>(y)};
    return {static_cast<float>(x / w), static_cast<float>(y / w)};
}
