#include "document/VgImagePipeline.h"

#include "document/DesignEnums.h"
#include "imageedit/ImageFilters.h"
#include "imageedit/ImageShapeEditing.h"

#include <opencv2/imgproc.hpp>

#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>

double VgImagePipeline::gain() const
{
    const int c = m_settings.contrastRatio;
    return c < 0 ? (70.1 + c) / 95.2 + 0.2 : c / 35.2 + 1.0;
}

double VgImagePipeline::shift() const
{
    return m_settings.brightness * 3.5;
}

cv::Mat VgImagePipeline::adjustTone(const cv::Mat& picture) const
{
    cv::Mat g = greyOf(picture);
    g.convertTo(g, CV_8U, gain(), shift());
    g = gammaCorrect(g, static_cast<float>(m_settings.grayscale));
    // Tiles are only meaningful when positive; amounts 1 to 4 give clip limit 0 (no clipping).
    if (m_settings.enhancedRadius > 0 && m_settings.enhancementQuantity != 0)
        applyClahe(g, g, boundedEnhancedRadius(m_settings.enhancedRadius), m_settings.enhancementQuantity / 5);
    return g;
}

bool VgImagePipeline::applyMode(cv::Mat& g, cv::Mat& target) const
{
    switch (m_settings.mode) {
    case vg::design::Threshold:
        target = binarizeImage(g);
        break;
    case vg::design::StuckiDither:
        target = stuckiDither(g);
        break;
    case vg::design::AtkinsonDither:
        target = atkinsonDither(g);
        break;
    case vg::design::Grayscale:
        // Shared: neither is changed afterwards, and a job's picture need not be copied once more.
        target = g;
        break;
    default:
        return false;
    }
    if (m_settings.isInvert)
        target = invertImage(target);
    return true;
}

bool VgImagePipeline::toBgra(cv::Mat& picture)
{
    if (picture.depth() != CV_8U)
        picture.convertTo(picture, CV_8U);
    switch (picture.channels()) {
    case 1:
        cv::cvtColor(picture, picture, cv::COLOR_GRAY2BGRA);
        return true;
    case 3:
        cv::cvtColor(picture, picture, cv::COLOR_BGR2BGRA);
        return true;
    case 4:
        return true;
    default:
        return false;
    }
}

cv::Mat VgImagePipeline::alphaOf(const cv::Mat& picture)
{
    if (picture.channels() != 4)
        return cv::Mat(picture.size(), CV_8UC1, cv::Scalar(255));
    cv::Mat alpha;
    cv::extractChannel(picture, alpha, 3);
    return alpha;
}

bool VgImagePipeline::hasTransparency(const cv::Mat& picture)
{
    if (picture.channels() != 4)
        return false;
    for (int r = 0; r < picture.rows; ++r) {
        const uchar* pixel = picture.ptr<uchar>(r);
        for (int c = 0; c < picture.cols; ++c, pixel += 4) {
            if (pixel[3] == 0)
                return true;
        }
    }
    return false;
}

cv::Mat VgImagePipeline::mergeAlpha(const cv::Mat& grey, const cv::Mat& alpha)
{
    cv::Mat out;
    cv::merge(std::vector<cv::Mat>{grey, grey, grey, alpha}, out);
    return out;
}

cv::Mat VgImagePipeline::greyOf(const cv::Mat& picture)
{
    cv::Mat g;
    switch (picture.channels()) {
    case 3:
        cv::cvtColor(picture, g, cv::COLOR_BGR2GRAY);
        break;
    case 4:
        cv::cvtColor(picture, g, cv::COLOR_BGRA2GRAY);
        break;
    default:
        g = picture.clone();
        break;
    }
    return g;
}

void VgImagePipeline::process(const cv::Mat& source, cv::Mat& grey, cv::Mat& processed) const
{
    const cv::Mat alpha = alphaOf(source);
    cv::Mat g = adjustTone(source);
    grey = mergeAlpha(g, alpha);
    cv::Mat result;
    if (applyMode(g, result))
        processed = mergeAlpha(result, alpha);
}

bool VgImagePipeline::makeJobPicture(const cv::Mat& source, QSizeF rectSize, const QTransform& transform,
                                     double interval, cv::Mat& scaled) const
{
    const Placement placement = decomposeTransform(transform);
    const float w = static_cast<float>(rectSize.width() * placement.sx);
    const float h = static_cast<float>(rectSize.height() * placement.sy);
    const double columns = interval > 0 ? std::floor(w / interval) : 0.0;
    const double rows = interval > 0 ? std::floor(h / interval) : 0.0;
    // Nothing to engrave, or a grid no matrix can hold: no picture rather than a wrapped size.
    if (source.empty() || !(columns >= 1 && rows >= 1 && columns < INT_MAX / 4 && rows < INT_MAX / 4)) {
        scaled = cv::Mat();
        return true;
    }
    cv::Mat picture = source;
    if (picture.type() != CV_8UC4) {
        picture = source.clone();
        if (!toBgra(picture)) {
            scaled = cv::Mat();
            return true;
        }
    }
    const cv::Size size(static_cast<int>(columns), static_cast<int>(rows));
    cv::Mat alpha;
    cv::Mat g;
    // A picture already of the job's size is taken as it is: resizing to its own size only copies.
    const auto fitted = [&size](const cv::Mat& layer, cv::Mat& to) {
        if (layer.size() == size)
            to = layer;
        else
            cv::resize(layer, to, size, 0, 0, cv::INTER_LINEAR);
    };
    // Without transparency, a turn's corners or a blank line, one grey channel tells the writer
    // all that four would: a quarter of the fresh pages.
    const bool greyOnly = placement.angle == 0.0f && size.height % 2 == 1 && !hasTransparency(picture);
    if (!greyOnly)
        fitted(alphaOf(picture), alpha);
    fitted(adjustTone(picture), g);
    cv::Mat result;
    if (!applyMode(g, result))
        return false;
    cv::Mat out = greyOnly ? result : mergeAlpha(result, alpha);
    if (placement.mirrorHorizontal)
        cv::flip(out, out, 1);
    if (placement.mirrorVertical)
        cv::flip(out, out, 0);
    // Unturned, the turn would only copy the picture.
    if (placement.angle != 0.0f)
        out = rotateImage(out, placement.angle);
    // The raster walks lines in pairs: an even count gets a blank line above the picture, which
    // burns nothing, rather than losing one of the picture's.
    if (out.rows % 2 == 0) {
        cv::Mat padded(out.rows + 1, out.cols, out.type(), cv::Scalar(255, 255, 255, 0));
        out.copyTo(padded.rowRange(1, padded.rows));
        out = padded;
    }
    scaled = out;
    return true;
}

VgImagePipeline::Placement VgImagePipeline::decomposeTransform(const QTransform& t)
{
    // Each picture axis is scaled by the length of its image under the transform: (m11, m12) for x,
    // (m21, m22) for y. The turn is that of the x axis, after undoing a mirror.
    Placement p;
    p.sx = std::hypot(t.m11(), t.m12());
    p.sy = std::hypot(t.m21(), t.m22());
    double turn = 0;
    if (t.m11() * t.m22() - t.m12() * t.m21() < 0) {
        if (t.m11() < 0) {
            p.mirrorHorizontal = true;
            turn = std::atan2(-t.m12(), -t.m11());
        } else {
            p.mirrorVertical = true;
            turn = std::atan2(t.m12(), t.m11());
        }
    } else {
        turn = std::atan2(t.m12(), t.m11());
    }
    // A positive turn of the transform is clockwise on screen; the picture turn counts the other way.
    p.angle = static_cast<float>(-qRadiansToDegrees(turn));
    return p;
}

cv::Mat VgImagePipeline::rotateImage(const cv::Mat& picture, float angle)
{
    const float cols = static_cast<float>(picture.cols);
    const float rows = static_cast<float>(picture.rows);
    const cv::Point2f centre(cols / 2.0f, rows / 2.0f);
    cv::Mat rotation = cv::getRotationMatrix2D(centre, angle, 1.0);
    const cv::Rect2f box = cv::RotatedRect(cv::Point2f(0, 0), cv::Size2f(cols, rows), angle).boundingRect2f();
    rotation.at<double>(0, 2) += box.width / 2.0f - cols / 2.0f;
    rotation.at<double>(1, 2) += box.height / 2.0f - rows / 2.0f;
    const cv::Size size(static_cast<int>(std::nearbyint(box.width)), static_cast<int>(std::nearbyint(box.height)));
    cv::Mat out;
    cv::warpAffine(picture, out, rotation, size, cv::INTER_NEAREST, cv::BORDER_CONSTANT, cv::Scalar(255, 255, 255, 0));
    return out;
}

cv::Size VgImagePipeline::dpiSize(QSizeF rectSize, const QTransform& t, double dpiZoom, cv::Size current)
{
    const double sx = std::hypot(t.m11(), t.m12());
    const double sy = std::hypot(t.m21(), t.m22());
    const double columns = std::trunc(dpiZoom * rectSize.width() * sx / 25.4);
    const double rows = std::trunc(dpiZoom * rectSize.height() * sy / 25.4);
    // fmax/fmin also turn a NaN into the lower bound.
    const auto bound = [](double v, int limit) {
        return static_cast<int>(std::fmin(std::fmax(v, 1.0), static_cast<double>(std::max(limit, 1))));
    };
    return cv::Size(bound(columns, 4 * current.width), bound(rows, 4 * current.height));
}

cv::Mat VgImagePipeline::replayEdits(const cv::Mat& source, const VgImageEditOps& ops)
{
    cv::Mat picture = source.clone();
    for (const VgImageEditOpPtr& op : ops) {
        if (!op)
            continue;
        switch (op->kind) {
        case VgImageEditOp::EraseStroke: {
            const QPointF corner = op->reference.topLeft();
            const QPointF a = op->start - corner;
            const QPointF b = op->end - corner;
            const int thickness = static_cast<int>(std::fmin(std::fmax(op->width, 0.0), 32767.0));
            if (thickness >= 1 && !picture.empty())
                cv::line(picture, cv::Point(static_cast<int>(a.x()), static_cast<int>(a.y())),
                         cv::Point(static_cast<int>(b.x()), static_cast<int>(b.y())), cv::Scalar(0, 0, 0, 0), thickness,
                         cv::LINE_8, 0);
            break;
        }
        case VgImageEditOp::Crop: {
            const QRectF r(op->newRect.x() - op->previousRect.x(), op->newRect.y() - op->previousRect.y(),
                           op->newRect.width(), op->newRect.height());
            picture = cropMat(picture, r.left(), r.left() + r.width(), r.top(), r.top() + r.height());
            break;
        }
        case VgImageEditOp::MagicWand:
            magicWandFill(picture, cv::Point(static_cast<int>(op->seed.x()), static_cast<int>(op->seed.y())),
                          op->tolerance);
            break;
        default:
            break;
        }
    }
    return picture;
}
