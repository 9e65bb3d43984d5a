/*
 * Keeps a raster picture as a shape: a source matrix, an outline of its pixel size times
 * millimetres per pixel, and pictures derived from the source for the canvas. Loading replaces the
 * source and measures it; updateProcessedImage and then updateShowImage refresh the derived
 * pictures, which a transform does by itself but the plain setters do not. Editing works on a
 * separate working picture that genTempImage rebuilds from the source and the recorded edits.
 * processScaledImage computes the job's picture from the source and leaves the canvas pictures
 * alone.
 */
#include "document/VgImage.h"

#include "document/JsonCodecs.h"
#include "document/VgImagePipeline.h"
#include "document/PictureDecoder.h"
#include "document/VgImagePreload.h"
#include "document/VgImagePrivate.h"
#include "document/VgLayer.h"
#include "imageedit/ImageConversion.h"
#include "imageedit/ImageFilters.h"
#include "imageedit/ImageShapeEditing.h"

#include <QDebug>
#include <QFile>
#include <QJsonObject>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

VgImage::VgImage(QObject* parent)
    : VgShape(parent)
    , d(std::make_unique<VgImagePrivate>())
{
    type = QStringLiteral("Image");
    minPower = 0;
}

// Defined here because the unique_ptr needs the complete VgImagePrivate to delete it.
VgImage::~VgImage() = default;

VgImagePipeline VgImage::pipeline() const
{
    return d->pipeline();
}

// Of the pictures only the source is written, as text; fromJson derives the others again from it
// and the settings.
QJsonValue VgImage::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("shape"), VgShape::toJson());
    o.insert(QStringLiteral("mode"), d->settings.mode);
    o.insert(QStringLiteral("show"), d->show);
    o.insert(QStringLiteral("isInvert"), d->settings.isInvert);
    o.insert(QStringLiteral("overScan"), d->overScan);
    o.insert(QStringLiteral("fillInterval"), d->fillInterval);
    o.insert(QStringLiteral("dpi"), d->dpi);
    o.insert(QStringLiteral("contrastRatio"), d->settings.contrastRatio);
    o.insert(QStringLiteral("brightness"), d->settings.brightness);
    o.insert(QStringLiteral("grayscale"), d->settings.grayscale);
    o.insert(QStringLiteral("enhancedRadius"), d->settings.enhancedRadius);
    o.insert(QStringLiteral("enhancementQuantity"), d->settings.enhancementQuantity);
    o.insert(QStringLiteral("minPower"), minPower);
    o.insert(QStringLiteral("xScale"), d->xScale);
    o.insert(QStringLiteral("yScale"), d->yScale);
    o.insert(QStringLiteral("dpiZoom"), d->dpiZoom);
    o.insert(QStringLiteral("origImage"), d->origImageBase64);
    return o;
}

void VgImage::fromJson(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    VgShape::fromJson(o.value(QStringLiteral("shape")));
    minPower = jsonToInt(o.value(QStringLiteral("minPower")));
    // The settings must be in place before any picture is processed below, since processing
    // depends on them.
    d->readJson(o);
    // A project reader may have decoded the pictures on another thread already.
    if (VgImagePreload* preload = VgImagePreload::current()) {
        // Only the pictures come from the preloaded object; the settings stay those just read.
        // Without a ready result the decoding happens here.
        if (std::unique_ptr<VgImagePrivate> ready = preload->take(o)) {
            d->adoptPictures(std::move(*ready));
            // This path bypasses updateProcessedImage, so it has to announce the grey picture
            // itself.
            if (!d->showGrayImage.isNull())
                emit onShowGrayImageChanged();
            return;
        }
    }
    d->decodeSource();
    updateProcessedImage();
    updateShowImage();
}

// Gives 0 for a hit and -1 for a miss. The whole area inside the bounding path counts, not just
// its edge.
int VgImage::contains(const QPointF& point)
{
    return boundingPath.contains(point) ? 0 : -1;
}

VgShape* VgImage::clone()
{
    return copyOf(true);
}

VgShape* VgImage::jobCopy()
{
    return copyOf(false);
}

// Assigning a cv::Mat shares its pixels, while clone duplicates them. Canvas copies get their own
// matrices; a job copy leaves the processed and grey ones empty, which processScaledImage does not
// need. The working picture is copied in neither case, so a copy needs genTempImage before
// magicWandImage.
VgImage* VgImage::copyOf(bool canvasPictures)
{
    auto* copy = new VgImage(parent());
    VgShape::clone(copy);
    VgImagePrivate& c = *copy->d;
    // A job's copy shares the source picture: it is only ever replaced, never changed in place.
    c.origMat = canvasPictures ? d->origMat.clone() : d->origMat;
    if (canvasPictures) {
        c.processedMat = d->processedMat.clone();
        c.grayMat = d->grayMat.clone();
    }
    c.origImageBase64 = d->origImageBase64;
    c.showImage = d->showImage;
    c.showGrayImage = d->showGrayImage;
    c.settings = d->settings;
    c.show = d->show;
    c.overScan = d->overScan;
    c.fillInterval = d->fillInterval;
    c.dpi = d->dpi;
    c.editOps = d->editOps; // the records are shared
    copy->minPower = minPower;
    c.xScale = d->xScale;
    c.yScale = d->yScale;
    c.dpiZoom = d->dpiZoom;
    return copy;
}

void VgImage::measure(int dotsPerMeterX, int dotsPerMeterY)
{
    // Dots per metre become whole dots per inch: 11811 * 0.0254 = 299.9994, rounded to 300.
    const double dpiX = std::round(dotsPerMeterX * 0.0254);
    const double dpiY = std::round(dotsPerMeterY * 0.0254);
    const double smaller = std::min(dpiX, dpiY);
    // If either axis has no resolution the smaller value is 0 and the dpi becomes 96, even when
    // the other axis is known; the scales below fall back separately for each axis.
    d->dpi = smaller > 0 ? smaller : 96;
    // A picture without a usable resolution is measured at 96 dots per inch.
    d->xScale = 1000.0 / (dotsPerMeterX > 0 ? dotsPerMeterX : 3778);
    d->yScale = 1000.0 / (dotsPerMeterY > 0 ? dotsPerMeterY : 3778);
    fitOutline();
}

// Needs the source matrix and both scales set first. The result is an upright rectangle at 0,0:
// 600 columns at 0.25 mm give a width of 150 mm.
void VgImage::fitOutline()
{
    rect = QRectF(0, 0, d->origMat.cols * d->xScale, d->origMat.rows * d->yScale);
    setPath(rectPath(rect));
}

void VgImage::setXScale(double value)
{
    setScale(d->xScale, value);
}

void VgImage::setYScale(double value)
{
    setScale(d->yScale, value);
}

// Works on whichever axis the reference names. Zero, negative, infinite and non-number values are
// ignored because they would collapse or break the outline; an unchanged value sends no signal.
void VgImage::setScale(double& scale, double value)
{
    if (!std::isfinite(value) || value <= 0 || value == scale)
        return;
    scale = value;
    fitOutline();
    emit onScaleChanged();
}

void VgImage::loadImage(const QString& path)
{
    // Opened only to check that the file is readable and not empty; the decoder reads it again by
    // its path. Returning here leaves the current picture as it was.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return;
    file.close();
    QString error;
    const QImage image = PictureDecoder::decodeFile(path, &error);
    if (!image.isNull()) {
        qCritical() << image;
        d->origMat = qImageToMat(image);
        d->origImageBase64 = imageToBase64(image);
    } else {
        qWarning().noquote() << "VgImage::loadImage loadFromData Error:" << error;
    }
    if (d->origMat.empty())
        return;
    // Three-channel pictures gain an alpha channel; other formats are kept as they are.
    if (d->origMat.type() == CV_8UC3)
        cv::cvtColor(d->origMat, d->origMat, cv::COLOR_BGR2BGRA);
    // The resolution is that of the file just read (a file that did not decode has none).
    measure(image.dotsPerMeterX(), image.dotsPerMeterY());
}

void VgImage::loadImage(const QImage& img)
{
    loadImage(img, imageToBase64(img));
}

// Spares the encoding when the caller already has the text. The text must describe the same
// picture as img, because toJson saves the text and not the matrix.
void VgImage::loadImage(const QImage& img, const QString& pngBase64)
{
    d->origMat = qImageToMat(img);
    d->origImageBase64 = pngBase64;
    if (d->origMat.empty())
        return;
    if (d->origMat.type() == CV_8UC3)
        cv::cvtColor(d->origMat, d->origMat, cv::COLOR_BGR2BGRA);
    qDebug() << "[loadImage] - dots per metre:" << img.dotsPerMeterX();
    measure(img.dotsPerMeterX(), img.dotsPerMeterY());
}

// Replaces only the source and its text. Outline, scales, dpi and derived pictures stay as they
// are until the caller refreshes them.
void VgImage::setOrigImage(const QImage& value)
{
    d->origMat = qImageToMat(value.copy());
    d->origImageBase64 = imageToBase64(value);
}

void VgImage::updateProcessedImage()
{
    if (d->processPictures())
        emit onShowGrayImageChanged();
}

cv::Mat VgImage::processScaledImage() const
{
    // The line interval is the layer's, not the shape's own fillInterval, and 0 when the shape has
    // no layer.
    const double interval = layer ? layer->getFillInterval() : 0.0;
    cv::Mat picture;
    try {
        pipeline().makeJobPicture(d->origMat, rect.size(), transform, interval, picture);
    } catch (const cv::Exception& e) {
        qWarning() << "[processScaledImage] - processing failed:" << e.what();
        // Drops whatever was partly written, so a failure reaches the caller as an empty matrix.
        picture = cv::Mat();
    }
    return picture;
}

// Resamples the processed picture in place, so calls in a row each start from the previous result.
// The source is not touched.
void VgImage::updateImageDpi()
{
    if (d->processedMat.empty())
        return;
    const cv::Size size = VgImagePipeline::dpiSize(rect.size(), transform, d->dpiZoom, d->processedMat.size());
    try {
        cv::resize(d->processedMat, d->processedMat, size, 0, 0, cv::INTER_LINEAR);
    } catch (const cv::Exception& e) {
        qWarning() << "[updateImageDpi] - resampling failed:" << e.what();
    }
}

// Starts from the source each time, so after a record is removed from the edit list this call
// gives the picture without that edit.
void VgImage::genTempImage()
{
    d->tempMat = VgImagePipeline::replayEdits(d->origMat, d->editOps);
    d->grayMat = VgImagePipeline::greyOf(d->tempMat);
}

void VgImage::magicWandImage(const QPointF& point, int colortolerance)
{
    if (d->tempMat.empty()) {
        qWarning() << "[magicWandImage] - no working picture";
        return;
    }
    // The working copy may still share the source's pixels (after showing the source): never paint
    // into the source picture.
    if (d->tempMat.datastart == d->origMat.datastart)
        d->tempMat = d->tempMat.clone();
    // The point is in pixels of the working picture, not millimetres, and its fractions are cut
    // off: 12.9 becomes 12.
    magicWandFill(d->tempMat, cv::Point(static_cast<int>(point.x()), static_cast<int>(point.y())), colortolerance);
    // Recorded so that genTempImage can repeat the fill later.
    d->editOps.append(VgImageEditOp::magicWand(point, colortolerance));
    d->grayMat = VgImagePipeline::greyOf(d->tempMat);
}

void VgImage::updateShowImage()
{
    d->updateShow();
}

// The base class goes first because the pictures are processed for the shape's new transform. Each
// move therefore costs a full reprocessing.
void VgImage::transformTo(const QTransform& t)
{
    VgShape::transformTo(QTransform(t));
    updateProcessedImage();
    updateShowImage();
}

void VgImage::setRect(const QRectF& r)
{
    const QRectF b = path.boundingRect();
    if (b.width() == 0 || b.height() == 0)
        return; // no outline to scale
    // Maps the current bounding box onto r. From x = 10, width 100 to x = 30, width 200, the right
    // edge 110 goes to 100, is doubled to 200, and moves by 10 and 20 to 230.
    const QTransform t = QTransform::fromTranslate(-b.x(), -b.y())
        * QTransform::fromScale(r.width() / b.width(), r.height() / b.height())
        * QTransform::fromTranslate(b.x(), b.y()) * QTransform::fromTranslate(r.x() - b.x(), r.y() - b.y());
    transformTo(t);
}

QImage VgImage::getOrginImage() const
{
    // The copy keeps the inversion away from the stored source. The recorded edits are not part of
    // this picture.
    cv::Mat picture = d->origMat.clone();
    if (d->settings.isInvert)
        picture = invertImage(picture);
    return matToQImage(picture);
}

// Hands out the list itself, so callers can change it; the working picture follows only after
// genTempImage.
VgImageEditOps& VgImage::getEditOps() { return d->editOps; }
QImage VgImage::getShowImage() const { return d->showImage; }
void VgImage::setShowImage(const QImage& value) { d->showImage = value; }
QImage VgImage::getShowGrayImage() const { return d->showGrayImage; }
QString VgImage::pictureRefusal() const { return d->pictureRefusal; }
int VgImage::getShow() const { return d->show; }
void VgImage::setShow(int value) { d->show = value; }
int VgImage::getMode() const { return d->settings.mode; }
void VgImage::setMode(int value) { d->settings.mode = value; }
bool VgImage::getIsInvert() const { return d->settings.isInvert; }
void VgImage::setIsInvert(bool value) { d->settings.isInvert = value; }
double VgImage::getOverScan() const { return d->overScan; }
void VgImage::setOverScan(double value) { d->overScan = value; }
double VgImage::getFillInterval() const { return d->fillInterval; }
// The floor of 0.1 keeps the interval above zero: 0 is stored as 0.1.
void VgImage::setFillInterval(double value) { d->fillInterval = std::max(value, 0.1); }
double VgImage::getDpi() const { return d->dpi; }
// Changes the number alone; the scales and the outline keep their size.
void VgImage::setDpi(double value) { d->dpi = value; }
int VgImage::getContrastRatio() const { return d->settings.contrastRatio; }
void VgImage::setContrastRatio(int value) { d->settings.contrastRatio = value; }
int VgImage::getBrightness() const { return d->settings.brightness; }
void VgImage::setBrightness(int value) { d->settings.brightness = value; }
double VgImage::getGrayscale() const { return d->settings.grayscale; }
void VgImage::setGrayscale(double value) { d->settings.grayscale = value; }
double VgImage::getDpiZoom() const { return d->dpiZoom; }
int VgImage::getEnhancedRadius() const { return d->settings.enhancedRadius; }
void VgImage::setEnhancedRadius(int value) { d->settings.enhancedRadius = VgImagePipeline::boundedEnhancedRadius(value); }
int VgImage::getEnhancementQuantity() const { return d->settings.enhancementQuantity; }
void VgImage::setEnhancementQuantity(int value) { d->settings.enhancementQuantity = value; }
double VgImage::getXScale() const { return d->xScale; }
double VgImage::getYScale() const { return d->yScale; }

// Takes effect at the next updateImageDpi, which computes its target size from it.
void VgImage::setDpiZoom(double value)
{
    qDebug() << "about value::" << value;
    d->dpiZoom = value;
}
