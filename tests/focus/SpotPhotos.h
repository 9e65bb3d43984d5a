#pragma once
// Photos of the laser's pointer spot as the engraver's camera takes them: a small bright disc on a
// dark bed, placed where a straight-line focus model puts it for each board thickness.
#include <QByteArray>
#include <QList>
#include <opencv2/core/types.hpp>

namespace focustest {

// The spot at the thickness for the model height = 0.55 * displacement (the fit's k), starting
// at (1500, 1300) and moving along (0.8, 0.6) as the board rises.
cv::Point modelSpot(double thickness);
// A JPEG photo of width x height with the spot at centre.
QByteArray spotPhoto(const cv::Point& centre, int width = 3280, int height = 2460);

} // namespace focustest
