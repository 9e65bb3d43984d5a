/*
 * Checks that VgJobOrdering::orderByNearest puts a list in exactly the order that
 * orderByNearestScan gives, with the scan as the reference. One generated list is copied twice,
 * each function reorders its own copy in place, and the two are then compared position by
 * position. Only the paths are compared, so two items with identical paths could change places
 * unnoticed.
 */
#include "document/VgJobItem.h"
#include "gcode/VgJobOrdering.h"

#include <gtest/gtest.h>

#include <QPainterPath>
#include <random>

namespace {

// Squares, triangles and curves on a lattice (many equal distances, shared corners) or just off
// it, open polylines with either end nearer, empty paths, in two clusters, and a few shapes beyond
// the search's reach.
QList<VgJobItem> mixedItems(int count)
{
    // The fixed seed gives the same list on every run of a build, so a mismatch can be reproduced.
    std::mt19937 rng(17);
    std::uniform_int_distribution<int> lattice(0, 40);
    std::uniform_real_distribution<double> free(-5, 5);
    QList<VgJobItem> items;
    for (int i = 0; i < count; ++i) {
        // Items 7, 57, 107 and so on go far out; the rest change cluster every six items, so 0 to
        // 5 start near the origin and 6 and 8 to 11 near (300, -120).
        const QPointF cluster = i % 50 == 7 ? QPointF(2e6, 2e6) : (i / 6) % 2 ? QPointF(300, -120) : QPointF(0, 0);
        QPointF at = cluster + QPointF(lattice(rng) * 2.5, lattice(rng) * 2.5);
        // Moves the item off the lattice by at most 5 * 0.3 = 1.5 on each axis.
        if (i % 4 == 1)
            at += QPointF(free(rng), free(rng)) * 0.3;
        VgJobItem item;
        switch (i % 6) {
        case 0:
            item.path.addRect(QRectF(at, QSizeF(2.5, 2.5)));
            break;
        case 1:
            item.path.moveTo(at);
            item.path.lineTo(at + QPointF(5, 0));
            item.path.lineTo(at + QPointF(0, 5));
            item.path.closeSubpath();
            break;
        case 2:
            item.path.moveTo(at);
            item.path.lineTo(at + QPointF(free(rng), free(rng)));
            item.path.lineTo(at + QPointF(free(rng), free(rng)));
            break;
        case 3:
            item.path.moveTo(at);
            item.path.cubicTo(at + QPointF(5, 0), at + QPointF(5, 5), at + QPointF(0, 5));
            item.path.closeSubpath();
            break;
        case 4:
            // Items 4, 28, 52 and so on stay empty, one in four of this case.
            if (i % 24 == 4)
                break; // an empty path
            item.path.addEllipse(QRectF(at, QSizeF(5, 5)));
            break;
        default:
            item.path.moveTo(at + QPointF(free(rng), free(rng)));
            item.path.lineTo(at);
        }
        items.append(item);
    }
    return items;
}

} // namespace

TEST(JobOrderingNearestTest, GridOrderEqualsTheScanOnAMixedList)
{
    for (const int count : {64, 2000}) {
        SCOPED_TRACE(count);
        const QList<VgJobItem> items = mixedItems(count);
        QList<VgJobItem> expected = items;
        VgJobOrdering::orderByNearestScan(expected);
        QList<VgJobItem> ordered = items;
        VgJobOrdering::orderByNearest(ordered);
        ASSERT_EQ(ordered.size(), expected.size());
        for (int i = 0; i < ordered.size(); ++i) {
            const QPainterPath& got = ordered.at(i).path;
            const QPainterPath& want = expected.at(i).path;
            ASSERT_EQ(got.elementCount(), want.elementCount()) << "item " << i;
            // Elements are compared in sequence and without tolerance, so a path reversed in only
            // one of the lists fails too.
            for (int e = 0; e < got.elementCount(); ++e) {
                ASSERT_EQ(got.elementAt(e).type, want.elementAt(e).type) << "item " << i;
                ASSERT_EQ(got.elementAt(e).x, want.elementAt(e).x) << "item " << i;
                ASSERT_EQ(got.elementAt(e).y, want.elementAt(e).y) << "item " << i;
            }
        }
    }
}
