#include "autofill/AutoFill.h"

#include "autofill/PatternMatcher.h"
#include "imageedit/ImageConversion.h"

#include <QDebug>

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace autofill_detail {

// Centres a span of length `length` in `total`, shrinking it first when it does not fit.
void centreSpan(int& origin, int& length, int total)
{
    if (total < length) {
        length = total;
        origin = 0;
    } else {
        origin = (total - length) / 2;
    }
}

} // namespace autofill_detail

AutoFill::AutoFill(QObject* parent)
    : QObject(parent)
{
}

void AutoFill::setHasMat(bool value)
{
    if (m_hasMat == value)
        return;
    m_hasMat = value;
    emit hasMatChanged();
}

void AutoFill::setMat(const QImage& worldImage, const QImage& image, int width, int height)
{
    if (image.isNull() || worldImage.isNull()) {
        qWarning() << "AutoFill::setMat - an empty picture is ignored";
        return;
    }
    m_hasPicture = true;
    autofill_detail::centreSpan(area.x, area.width, width);
    autofill_detail::centreSpan(area.y, area.height, height);
    reducedPicture = qImageToMat(image).clone();
    const cv::Rect reducedArea = area & cv::Rect(0, 0, reducedPicture.cols, reducedPicture.rows);
    reducedAreaPicture = reducedPicture(reducedArea);
    scale = std::max(1, worldImage.width() / image.width());
    fullPicture = qImageToMat(worldImage).clone();
    const cv::Rect fullArea(area.x * scale, area.y * scale, area.width * scale, area.height * scale);
    fullAreaPicture = fullPicture(fullArea & cv::Rect(0, 0, fullPicture.cols, fullPicture.rows));
}

cv::Mat AutoFill::getMat() const
{
    return reducedAreaPicture.empty() ? cv::Mat() : reducedAreaPicture.clone();
}

void AutoFill::setPatternRect(const cv::Rect& rect)
{
    if (getMat().empty())
        return;
    if (rect.x >= area.x && rect.y >= area.y && area.x + area.width >= rect.x + rect.width
        && area.y + area.height >= rect.y + rect.height) {
        patternRect = cv::Rect(rect.x - area.x, rect.y - area.y, rect.width, rect.height);
    } else {
        qDebug() << "rect is out of range!";
    }
}

int AutoFill::matchPattern()
{
    matches.clear();
    PatternMatcher matcher;
    const cv::Rect scaled(patternRect.x * scale, patternRect.y * scale, patternRect.width * scale,
                          patternRect.height * scale);
    cv::Mat grey;
    if (fullAreaPicture.channels() == 1)
        grey = fullAreaPicture.clone();
    else if (!fullAreaPicture.empty())
        cv::cvtColor(fullAreaPicture, grey, cv::COLOR_BGR2GRAY);
    if (!matcher.setTemplate(grey, scaled))
        return -1;
    matcher.learnPattern();
    matcher.match();
    for (const PatternMatch& found : matcher.results()) {
        if (found.score < 0.6)
            continue;
        AutoFillMatch match;
        match.angle = found.angle;
        match.position = QPointF(found.center.x / scale, found.center.y / scale);
        match.score = found.score;
        const cv::Point2d top = found.topRight - found.topLeft;
        const cv::Point2d side = found.bottomLeft - found.topLeft;
        match.rect = cv::RotatedRect(cv::Point2f(found.center / scale),
                                     cv::Size2f(static_cast<float>(std::hypot(top.x, top.y) / scale),
                                                static_cast<float>(std::hypot(side.x, side.y) / scale)),
                                     static_cast<float>(std::atan2(top.y, top.x) * 180.0 / CV_PI));
        matches.append(match);
    }
    return 0;
}

int AutoFill::intelligentFill()
{
    transforms.clear();
    // The filling library is not part of this build yet.
    qWarning() << "AutoFill::intelligentFill - no filling library available";
    return -1;
}
