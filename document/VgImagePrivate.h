#pragma once
// The state of an image shape, and the steps that read and decode it without the shape itself,
// so that a project reader can decode pictures on another thread (VgImagePreload).
#include "document/VgImageEditOp.h"
#include "document/VgImagePipeline.h"

#include <QImage>
#include <QString>
#include <opencv2/core/mat.hpp>

class QJsonObject;

class VgImagePrivate
{
public:
    // Every value of the image JSON but the base shape's and the minimum power.
    void readJson(const QJsonObject& o);
    // The source picture from its stored Base64 text; pictureRefusal says why there is none when
    // its size was refused.
    void decodeSource();
    // Grey preview and processed picture from the source; false when nothing was processed.
    bool processPictures();
    // The picture shown on the canvas for the current show mode.
    void updateShow();
    // Takes over the decoded pictures of another state read from the same JSON.
    void adoptPictures(VgImagePrivate&& from);
    VgImagePipeline pipeline() const { return VgImagePipeline(settings); }

    cv::Mat origMat;
    QString origImageBase64;
    QString pictureRefusal;
    cv::Mat tempMat;
    cv::Mat grayMat;
    cv::Mat processedMat;
    VgImageEditOps editOps;
    QImage showImage;
    QImage showGrayImage;
    // mode, isInvert, contrastRatio, brightness, grayscale (gamma), enhancedRadius, enhancementQuantity
    VgImagePipeline::Settings settings;
    int show = 2;
    double overScan = 0;
    double fillInterval = 0.1;
    double dpi = 254.0;
    double dpiZoom = 1.0;
    double xScale = 0;
    double yScale = 0;
};
