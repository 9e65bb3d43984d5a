/*
 * Builds a DXF drawing as text in memory, as pairs of a group code line and a value line. A fixed
 * header and the block MARK come first, then one entity for each index. The index alone sets type,
 * cell, colour and angles, so equal counts give identical bytes.
 */
#include "DxfDrawings.h"

namespace dxf_drawings {

QByteArray num(double v)
{
    // Format 'f' never gives an exponent, and the decimal point does not depend on the locale.
    return QByteArray::number(v, 'f', 4);
}

// Lines, arcs, circles, bulged polylines, cubic splines and block inserts in equal shares, with the
// subclass markers that drawing programs write.
QByteArray mixedDrawing(int entities)
{
    // $INSUNITS 4 means millimetres. MARK must keep its name, since the INSERT entities refer to
    // it.
    QByteArray out = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
                     "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nMARK\n10\n0\n20\n0\n"
                     "0\nCIRCLE\n62\n3\n10\n0\n20\n0\n40\n0.5\n0\nLINE\n62\n3\n10\n-1\n20\n0\n11\n1\n21\n0\n0\nENDBLK\n0\nENDSEC\n"
                     "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < entities; ++i) {
        // Integer division gives the row: index 1003 lands in column 3, row 4, at (12, 16).
        const double x = (i % 250) * 4.0, y = (i / 250) * 4.0;
        const QByteArray colour = QByteArray::number(1 + i % 7);
        switch (i % 6) {
        case 0:
            out += "0\nLINE\n100\nAcDbEntity\n62\n" + colour + "\n100\nAcDbLine\n10\n" + num(x) + "\n20\n" + num(y) + "\n11\n" + num(x + 3) + "\n21\n"
                + num(y + 1) + "\n";
            break;
        case 1:
            // Start and end would coincide only at multiples of 60, which are lines, so no arc is
            // empty.
            out += "0\nARC\n100\nAcDbEntity\n62\n" + colour + "\n100\nAcDbCircle\n10\n" + num(x + 1.5) + "\n20\n" + num(y + 1.5) + "\n40\n1.5\n100\nAcDbArc\n50\n"
                + num(i % 360) + "\n51\n" + num((i * 7) % 360) + "\n";
            break;
        case 2:
            out += "0\nCIRCLE\n100\nAcDbEntity\n62\n" + colour + "\n100\nAcDbCircle\n10\n" + num(x + 1.5) + "\n20\n" + num(y + 1.5) + "\n40\n1.2\n";
            break;
        case 3:
            // A bulge (42) belongs to the vertex before it and bends the side that starts there.
            out += "0\nLWPOLYLINE\n100\nAcDbEntity\n62\n" + colour + "\n100\nAcDbPolyline\n90\n4\n70\n1\n10\n" + num(x) + "\n20\n" + num(y) + "\n42\n0.4\n10\n"
                + num(x + 3) + "\n20\n" + num(y) + "\n10\n" + num(x + 3) + "\n20\n" + num(y + 3) + "\n42\n-0.3\n10\n"
                + num(x) + "\n20\n" + num(y + 3) + "\n";
            break;
        case 4:
            out += "0\nSPLINE\n100\nAcDbEntity\n62\n" + colour + "\n100\nAcDbSpline\n71\n3\n72\n11\n73\n7\n";
            // Seven control points and degree 3 need 7 + 3 + 1 = 11 knots, matching code 72.
            for (double k : {0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4})
                out += "40\n" + num(k) + "\n";
            for (int c = 0; c < 7; ++c)
                out += "10\n" + num(x + c * 0.5) + "\n20\n" + num(y + (c % 2) * 2) + "\n";
            break;
        default:
            out += "0\nINSERT\n100\nAcDbEntity\n100\nAcDbBlockReference\n2\nMARK\n10\n" + num(x + 1.5) + "\n20\n" + num(y + 1.5) + "\n41\n1.2\n42\n1.2\n50\n"
                + num(i % 90) + "\n";
            break;
        }
    }
    out += "0\nENDSEC\n0\nEOF\n";
    return out;
}

} // namespace dxf_drawings
