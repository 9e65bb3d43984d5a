/*
 * Holds the steps that turn an image shape's JSON into its pictures. readJson fills the settings
 * and the Base64 text, decodeSource makes the source matrix from that text, processPictures
 * derives the grey and processed matrices, and updateShow picks the one to draw. Each step reads
 * what the one before left in the members, so they run in that order. adoptPictures moves the
 * results into another instance.
 */
#include "document/VgImagePrivate.h"

#include "document/DesignEnums.h"
#include "document/JsonCodecs.h"
#include "document/PictureDecoder.h"
#include "imageedit/ImageConversion.h"
#include "imageedit/ImageFilters.h"

#include <QDebug>
#include <QJsonObject>
#include <opencv2/core.hpp>

void VgImagePrivate::readJson(const QJsonObject& o)
{
    settings.mode = jsonToInt(o.value(QStringLiteral("mode")));
    show = jsonToInt(o.value(QStringLiteral("show")));
    settings.isInvert = jsonToBool(o.value(QStringLiteral("isInvert")));
    overScan = jsonToNumber(o.value(QStringLiteral("overScan")));
    fillInterval = jsonToNumber(o.value(QStringLiteral("fillInterval")));
    dpi = jsonToNumber(o.value(QStringLiteral("dpi")));
    settings.contrastRatio = jsonToInt(o.value(QStringLiteral("contrastRatio")));
    settings.brightness = jsonToInt(o.value(QStringLiteral("brightness")));
    settings.grayscale = jsonToNumber(o.value(QStringLiteral("grayscale")));
    // Bounded to 0 to 100: a stored 50000 becomes 100, and a negative value becomes 0, which skips
    // the local contrast step.
    settings.enhancedRadius = VgImagePipeline::boundedEnhancedRadius(jsonToInt(o.value(QStringLiteral("enhancedRadius"))));
    settings.enhancementQuantity = jsonToInt(o.value(QStringLiteral("enhancementQuantity")));
    xScale = jsonToNumber(o.value(QStringLiteral("xScale")));
    yScale = jsonToNumber(o.value(QStringLiteral("yScale")));
    dpiZoom = jsonToNumber(o.value(QStringLiteral("dpiZoom")));
    origImageBase64 = jsonToString(o.value(QStringLiteral("origImage")));
}

void VgImagePrivate::decodeSource()
{
    origMat = qImageToMat(PictureDecoder::decode(QByteArray::fromBase64(origImageBase64.toLatin1()), &pictureRefusal));
}

// Converts origMat to BGRA in place, then derives the other pictures. False means no source, an
// unsupported layout or an OpenCV error, and showGrayImage then keeps its old content. An unknown
// mode still returns true, with processedMat unchanged.
bool VgImagePrivate::processPictures()
{
    if (origMat.empty())
        return false;
    try {
        if (!VgImagePipeline::toBgra(origMat)) {
            qWarning() << "[updateProcessedImage] - unsupported picture layout, channels:" << origMat.channels();
            return false;
        }
        pipeline().process(origMat, grayMat, processedMat);
    } catch (const cv::Exception& e) {
        qWarning() << "[updateProcessedImage] - processing failed:" << e.what();
        return false;
    }
    showGrayImage = matToQImage(grayMat);
    return true;
}

void VgImagePrivate::updateShow()
{
    switch (show) {
    case vg::design::GreyPicture:
        showImage = matToQImage(grayMat);
        break;
    case vg::design::ProcessedPicture:
        showImage = matToQImage(processedMat);
        break;
    default:
        // Without inversion tempMat shares its pixels with origMat, so drawing into one would
        // change both.
        tempMat = settings.isInvert ? invertImage(origMat) : origMat;
        showImage = matToQImage(tempMat);
        break;
    }
}

// Settings and the Base64 text are not moved; the receiver needs its own.
void VgImagePrivate::adoptPictures(VgImagePrivate&& from)
{
    origMat = std::move(from.origMat);
    pictureRefusal = std::move(from.pictureRefusal);
    grayMat = std::move(from.grayMat);
    processedMat = std::move(from.processedMat);
    showImage = std::move(from.showImage);
    showGrayImage = std::move(from.showGrayImage);
    // Empty when the other side showed its grey or processed picture; the current tempMat then
    // stays.
    if (!from.tempMat.empty())
        tempMat = std::move(from.tempMat);
}
