/*
 * Lays a grid of candidate places around the area's centre, orders them by distance and tests each
 * against the taken boxes, returning at the first that covers nothing. While it searches it
 * remembers the least bad place, ranked by the covered area, for the case that none is free.
 * Nothing is kept between calls.
 */
#include "geometry/FreeSpot.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace freeSpotDetail {

// The offsets of the grid from the centred place along one direction, within the room left.
std::vector<double> offsets(double room, double step)
{
    std::vector<double> steps{0.0};
    if (room <= 0.0 || step <= 0.0)
        return steps;
    // Half the room lies on either side of the centre, so the outermost step still keeps the box
    // inside: room 25 and step 5 give 2, hence 0, 5, -5, 10, -10.
    const int each = static_cast<int>(std::floor(room / 2.0 / step));
    for (int i = 1; i <= each; ++i) {
        steps.push_back(i * step);
        steps.push_back(-i * step);
    }
    return steps;
}

double overlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.isEmpty() ? 0.0 : common.width() * common.height();
}

// A line's box has no area, yet a box over it is not free.
QRectF withThickness(const QRectF& r)
{
    constexpr double kThin = 0.005;
    return r.normalized().adjusted(-kThin, -kThin, kThin, kThin);
}

bool sameBox(const QRectF& a, const QRectF& b)
{
    constexpr double kSame = 0.01;
    return std::abs(a.left() - b.left()) < kSame && std::abs(a.top() - b.top()) < kSame &&
           std::abs(a.right() - b.right()) < kSame && std::abs(a.bottom() - b.bottom()) < kSame;
}

} // namespace freeSpotDetail

QPointF freeSpot(const QSizeF& size, const QRectF& area, const QList<QRectF>& taken, double step, double gap)
{
    using namespace freeSpotDetail;
    const QPointF centred(area.center().x() - size.width() / 2.0, area.center().y() - size.height() / 2.0);
    struct Place
    {
        QPointF offset;
        double distance;
    };
    std::vector<Place> places;
    for (const double dx : offsets(area.width() - size.width(), step)) {
        for (const double dy : offsets(area.height() - size.height(), step))
            places.push_back({QPointF(dx, dy), dx * dx + dy * dy});
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.distance < b.distance; });

    QPointF best = centred;
    bool bestOverOne = true;
    // Negative means no place weighed yet, so the first one is taken whatever it covers.
    double bestCovered = -1.0;
    for (const Place& place : places) {
        const QRectF box(centred + place.offset, size);
        const QRectF clear = box.adjusted(-gap, -gap, gap, gap);
        bool overOne = false;
        double covered = 0.0;
        for (const QRectF& other : taken) {
            overOne = overOne || sameBox(box, other);
            covered += overlap(clear, withThickness(other));
        }
        if (!overOne && covered == 0.0)
            return box.topLeft();
        // A place not exactly over a taken box beats one that is; only between equals does the
        // covered area decide. The strict comparison keeps the nearer place on a tie.
        if (bestCovered < 0.0 || (bestOverOne && !overOne) || (bestOverOne == overOne && covered < bestCovered)) {
            best = box.topLeft();
            bestOverOne = overOne;
            bestCovered = covered;
        }
    }
    return best;
}
