#pragma once
// Paths compared to the bit: element types and coordinates, fill rule and bounds, where a result
// made another way must be the very same.
#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <cstring>

namespace samePath {

inline bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool sameRect(const QRectF& a, const QRectF& b)
{
    return sameBits(a.x(), b.x()) && sameBits(a.y(), b.y()) && sameBits(a.width(), b.width())
        && sameBits(a.height(), b.height());
}

// The index of the first element that differs, the element count where one path is longer, or -1
// where they are the same to the bit (bounds included).
inline int firstDifference(const QPainterPath& a, const QPainterPath& b)
{
    const int n = std::min(a.elementCount(), b.elementCount());
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element x = a.elementAt(i);
        const QPainterPath::Element y = b.elementAt(i);
        if (x.type != y.type || !sameBits(x.x, y.x) || !sameBits(x.y, y.y))
            return i;
    }
    if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule() || !sameRect(a.boundingRect(), b.boundingRect()))
        return n;
    return -1;
}

} // namespace samePath
