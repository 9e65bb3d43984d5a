/*
 * Unites the contours of the glyphs one after another into a single path, then adds enclosed
 * contours again as holes.
 */
#include "document/VgTextWeld.h"

#include "geometry/PathFlatten.h"
#include "geometry/PathVectorConversion.h"
#include "geometry/boolean/PathBoolOp.h"

QPainterPath weldGlyphOutlines(const QList<QPainterPath>& glyphs)
{
    QPainterPath welded;
    for (const QPainterPath& glyph : glyphs) {
        const QList<QPainterPath> contours = splitPathIntoSubpaths(glyph);
        for (const QPainterPath& contour : contours) {
            // The union with an empty operand is empty: the first contours start the outline.
            if (welded.elementCount() < 3)
                welded = contour;
            else
                welded = pathVectorToPainterPath(
                    pathBoolOp(painterPathToPathVector(welded), painterPathToPathVector(contour), 0, 0, 0));
        }
        QList<int> counters;
        // A contour lying inside another of the same glyph vanishes in the union. It is listed
        // once even if several contours enclose it, because under the path's default odd-even fill
        // a second copy would close the hole again.
        for (int n = 0; n < contours.size(); ++n)
            for (int m = 0; m < contours.size(); ++m)
                if (n != m && !counters.contains(m) && contours[n].contains(contours[m]))
                    counters.append(m);
        for (int m : qAsConst(counters))
            welded.addPath(contours[m]);
    }
    return welded;
}
