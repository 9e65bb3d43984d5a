/*
 * Wraps two templates, one for each direction, in constant std::function objects for the different
 * coordinate types. The converters always return 0, so a caller learns nothing about unsuitable
 * input from the code.
 */
#include "PointConverters.h"

namespace {

template <typename T>
int pointToPlain(const cv::Point_<T>& point, std::vector<double>& plain)
{
    plain.clear();
    plain.push_back(static_cast<double>(point.x));
    plain.push_back(static_cast<double>(point.y));
    return 0;
}

// The caller guarantees two values; integers are truncated toward zero, floats rounded to nearest.
template <typename T>
int plainToPoint(const std::vector<double>& plain, cv::Point_<T>& point)
{
    point.x = static_cast<T>(plain[0]);
    point.y = static_cast<T>(plain[1]);
    return 0;
}

} // namespace

const PointToPlainPoint<int> cvPoint2iToPlainPoint = pointToPlain<int>;
// A double holds whole numbers exactly only up to 2^53, so larger 64-bit coordinates may be
// rounded.
const PointToPlainPoint<std::int64_t> cvPoint2lToPlainPoint = pointToPlain<std::int64_t>;
const PointToPlainPoint<float> cvPoint2fToPlainPoint = pointToPlain<float>;
const PointToPlainPoint<double> cvPoint2dToPlainPoint = pointToPlain<double>;
// Copies an object defined above. Initialisation runs from top to bottom, so moving this line up
// would copy an empty function.
const PointToPlainPoint<int> cvPointToPlainPoint = cvPoint2iToPlainPoint;
const PlainPointToPoint<int> plainPointToCVPoint2i = plainToPoint<int>;
const PlainPointToPoint<std::int64_t> plainPointToCVPoint2l = plainToPoint<std::int64_t>;
const PlainPointToPoint<float> plainPointToCVPoint2f = plainToPoint<float>;
const PlainPointToPoint<double> plainPointToCVPoint2d = plainToPoint<double>;
const PlainPointToPoint<int> plainPointToCVPoint = plainPointToCVPoint2i;
