/*
 * Finds the contours in a picture and gives each one an outline path at the same position in the
 * list. The picture is reduced to grey, blurred, cleaned of small details and run through Canny
 * before the contours are traced.
 */
#include "import/ContourExtraction.h"

#include "imageedit/ImageConversion.h"
#include "imageedit/ImageFilters.h"
#include "import/ContourCurveFit.h"

#include <QtDebug>
#include <algorithm>
#include <opencv2/imgproc.hpp>

ExtractedContours extractContours(const QImage& picture, const ContourSettings& settings)
{
    ExtractedContours found;
    if (picture.isNull())
        return found;
    try {
        // Whitening has to come before the grey conversion, which discards alpha.
        cv::Mat grey = transparentToWhite(qImageToMat(picture.copy()));
        if (grey.channels() == 4)
            cv::cvtColor(grey, grey, cv::COLOR_BGRA2GRAY);
        else if (grey.channels() == 3)
            cv::cvtColor(grey, grey, cv::COLOR_BGR2GRAY);
        // GaussianBlur needs an odd size: a strength of 30 gives 8.4, cut to 8 and raised to 9.
        int k = int(3 + 0.18 * settings.denoisingStrength);
        if (k % 2 == 0)
            ++k;
        k = std::clamp(k, 1, 201); // the dialog's range gives 3 to 21
        const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(k, k));
        // The 0.1 keeps sigma above zero, because OpenCV would otherwise derive it from k.
        // Smoothness 100 gives 3.
        cv::GaussianBlur(grey, grey, cv::Size(k, k), 0.1 + 2.9 * settings.smoothness / 100, 0);
        cv::morphologyEx(grey, grey, cv::MORPH_OPEN, element, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT,
                         cv::morphologyDefaultBorderValue());
        cv::morphologyEx(grey, grey, cv::MORPH_CLOSE, element, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT,
                         cv::morphologyDefaultBorderValue());
        cv::Mat edges;
        cv::Canny(grey, edges, settings.minThreshold, settings.maxThreshold, 3, true);
        cv::findContours(edges, found.contours, cv::RETR_TREE, cv::CHAIN_APPROX_TC89_L1);
    } catch (const cv::Exception& e) {
        qWarning() << "Contour extraction failed:" << e.what();
        // Drops partial results, so a failure yields no contours and no outlines.
        found.contours.clear();
    }
    // The cast truncates: 50 gives 2, and values from 0 to below 20 give 0, which makes the fit
    // use lines only.
    const int error = int(settings.maxerr / 20);
    for (const std::vector<cv::Point>& contour : found.contours)
        found.outlines.append(fitContourPath(contour, error));
    return found;
}
