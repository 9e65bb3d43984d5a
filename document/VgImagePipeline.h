#pragma once
// The pixel pipeline of an image shape, on OpenCV matrices: tone, gamma and local contrast, the
// processing mode (threshold, two dithers, grey), inversion and the source alpha, for the preview
// and for the job picture at the engraving grid; plus the edit replay. Holds only the settings, so
// a job builder on another thread can run it on the shape's picture without touching the shape.
#include "document/VgImageEditOp.h"

#include <QSizeF>
#include <algorithm>
#include <QTransform>
#include <opencv2/core/mat.hpp>

class VgImagePipeline
{
public:
    // Largest sharpening tile count per side, the top of the sharpness control: the equalisation
    // keeps a table per tile, so a stored value of tens of thousands asked for gigabytes.
    static constexpr int kMaxEnhancedRadius = 100;
    static int boundedEnhancedRadius(int value) { return std::clamp(value, 0, kMaxEnhancedRadius); }

    struct Settings
    {
        int mode = 3;
        bool isInvert = false;
        int contrastRatio = 0;
        int brightness = 0;
        double grayscale = 1.0;
        int enhancedRadius = 0;
        int enhancementQuantity = 0;
    };

    // How a shape transform places the job picture: scale of each picture axis, turn in degrees
    // (counter-clockwise on screen, y down) and the mirror applied before the turn.
    struct Placement
    {
        double sx = 1.0;
        double sy = 1.0;
        float angle = 0.0f;
        bool mirrorHorizontal = false;
        bool mirrorVertical = false;
    };

    explicit VgImagePipeline(const Settings& settings) : m_settings(settings) {}

    // Contrast gain and brightness shift of the settings.
    double gain() const;
    double shift() const;

    // BGRA (or BGR, grey) picture -> adjusted one-channel grey.
    cv::Mat adjustTone(const cv::Mat& picture) const;
    // Mode step and inversion of the adjusted grey g into target. g may be consumed (Atkinson
    // dithers it in place). An unknown mode leaves target as it was and returns false.
    bool applyMode(cv::Mat& g, cv::Mat& target) const;

    // The source picture brought to 8-bit BGRA in place; false for layouts that cannot be.
    static bool toBgra(cv::Mat& picture);
    // Alpha of a picture: its fourth channel, or fully opaque.
    static cv::Mat alphaOf(const cv::Mat& picture);
    // Whether any pixel of a four-channel picture is fully transparent.
    static bool hasTransparency(const cv::Mat& picture);
    // One-channel grey plus alpha -> BGRA with three equal colour channels.
    static cv::Mat mergeAlpha(const cv::Mat& grey, const cv::Mat& alpha);
    // One-channel grey of a picture of one, three or four channels (a deep copy).
    static cv::Mat greyOf(const cv::Mat& picture);

    // Grey preview (BGRA) and processed picture (BGRA) of a BGRA source. processed is left as it was
    // for an unknown mode.
    void process(const cv::Mat& source, cv::Mat& grey, cv::Mat& processed) const;

    // The engraving picture: the source at interval millimetres per pixel for an object rectangle
    // of rectSize placed by transform, mode-processed, mirrored, turned, odd row count. Returns
    // false and leaves scaled as it was for an unknown mode; empties scaled when there is nothing
    // to engrave (no picture, no interval, a size below one line).
    bool makeJobPicture(const cv::Mat& source, QSizeF rectSize, const QTransform& transform, double interval,
                        cv::Mat& scaled) const;

    static Placement decomposeTransform(const QTransform& transform);
    // The picture turned about its centre into its whole bounding box; uncovered corners white, alpha 0.
    static cv::Mat rotateImage(const cv::Mat& picture, float angle);
    // Size of the processed picture at dpiZoom lines per inch, at most four times its current size.
    static cv::Size dpiSize(QSizeF rectSize, const QTransform& transform, double dpiZoom, cv::Size current);
    // A copy of source with the edit operations applied in order.
    static cv::Mat replayEdits(const cv::Mat& source, const VgImageEditOps& ops);

private:
    Settings m_settings;
};
