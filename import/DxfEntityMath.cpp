/*
 * Holds the stateless calculations behind converting DXF entities: polyline bulges to arcs, arcs
 * to cubic pieces, object coordinates to the world plane, Bezier segments to points and MTEXT font
 * codes to a format. Each function works from its arguments alone and none calls another here.
 * Angles are passed in degrees and turned to radians for the trigonometry.
 */
#include "import/DxfEntityMath.h"

#include "geometry/PathUtils.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

WkDxfArc bulgeToArc(const QPointF& p1, const QPointF& p2, double bulge)
{
    // The centre lies f half-chords from the chord's middle, at right angles to it. From (0, 0) to
    // (2, 0) with bulge 0.5, f is 0.75, the centre (1, 0.75) and the radius 1.25. A bulge of 0
    // would divide by zero.
    const double f = 0.5 * (1.0 / bulge - bulge);
    WkDxfArc arc;
    arc.cx = 0.5 * (p1.x() + p2.x() - f * (p2.y() - p1.y()));
    arc.cy = 0.5 * (p1.y() + p2.y() + f * (p2.x() - p1.x()));
    arc.radius = std::hypot(p1.x() - arc.cx, p1.y() - arc.cy);
    const double a1 = angleDegrees(p1.x() - arc.cx, p1.y() - arc.cy);
    const double a2 = angleDegrees(p2.x() - arc.cx, p2.y() - arc.cy);
    // A negative bulge turns clockwise, so its ends are swapped and the arc runs counter-clockwise
    // either way.
    arc.startAngle = bulge >= 0 ? a1 : a2;
    arc.endAngle = bulge >= 0 ? a2 : a1;
    return arc;
}

double counterClockwiseSweep(double a1, double a2)
{
    // From 350 to 10 gives 20. Only one turn is added, so both angles must lie within the same
    // turn.
    return a2 > a1 ? a2 - a1 : a2 + 360 - a1;
}

void appendEllipticArc(QPainterPath& path, const QPointF& centre, double rx, double ry, double startDegrees,
                       double sweepDegrees)
{
    constexpr double kDegToRad = 0.017453292519943295;
    // The small margin keeps rounding noise just above a multiple of 90 from adding a piece: 270
    // gives 3, 100 gives 2, and 0 still gives 1.
    const int pieces = std::max(1, int(std::ceil(std::abs(sweepDegrees) / 90.0 - 1e-9)));
    const double step = sweepDegrees * kDegToRad / pieces;
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    const double a0 = startDegrees * kDegToRad;
    // A piece starts at the angle where the one before it ended, a0 + step * i: its cosine and
    // sine are reused.
    const double first = a0 + step * 0;
    double cosFrom = std::cos(first);
    double sinFrom = std::sin(first);
    for (int i = 0; i < pieces; ++i) {
        const double to = i + 1 == pieces ? (startDegrees + sweepDegrees) * kDegToRad : a0 + step * (i + 1);
        const double cosTo = std::cos(to);
        const double sinTo = std::sin(to);
        const QPointF p0(centre.x() + rx * cosFrom, centre.y() + ry * sinFrom);
        const QPointF p1(centre.x() + rx * cosTo, centre.y() + ry * sinTo);
        const QPointF d0(-rx * sinFrom, ry * cosFrom);
        const QPointF d1(-rx * sinTo, ry * cosTo);
        path.cubicTo(p0 + k * d0, p1 - k * d1, p1);
        cosFrom = cosTo;
        sinFrom = sinTo;
    }
}

QTransform objectToWorld(const double extrusion[3], double elevation)
{
    const double length = std::sqrt(extrusion[0] * extrusion[0] + extrusion[1] * extrusion[1] + extrusion[2] * extrusion[2]);
    // Written negated so that a NaN length also ends here, with the identity.
    if (!(length > 0) || !std::isfinite(length))
        return {};
    const double nx = extrusion[0] / length, ny = extrusion[1] / length, nz = extrusion[2] / length;
    // The object x axis is world y (or, for a normal far from z, world z) crossed with the normal.
    constexpr double kNearZ = 1.0 / 64;
    double ax = nz, ay = 0, az = -nx;
    if (std::abs(nx) >= kNearZ || std::abs(ny) >= kNearZ) {
        ax = -ny;
        ay = nx;
        az = 0;
    }
    const double a = std::sqrt(ax * ax + ay * ay + az * az);
    ax /= a;
    ay /= a;
    az /= a;
    // The object y axis completes the right-handed set: normal x (object x).
    const double bx = ny * az - nz * ay, by = nz * ax - nx * az;
    return QTransform(ax, ay, bx, by, elevation * nx, elevation * ny);
}

QVector<QPointF> sampleBezier(const QVector<QPointF>& points)
{
    QVector<QPointF> out;
    const int k = points.size();
    if (k == 0)
        return out;
    out.reserve(100);
    QVector<double> weights(k);
    for (double t = 0.0; t < 1.0; t += 0.01) {
        weights.fill(0.0);
        weights[0] = 1.0;
        for (int i = 1; i < k; ++i) {
            // Runs downwards because weights[j - 1] must still be that of the degree below. For
            // three points at t = 0.5 the weights go from 1 to 0.5, 0.5 and then to 0.25, 0.5,
            // 0.25.
            for (int j = i; j >= 1; --j)
                weights[j] = (1.0 - t) * weights[j] + t * weights[j - 1];
            weights[0] *= (1.0 - t);
        }
        QPointF p;
        for (int j = 0; j < k; ++j)
            p += points[j] * weights[j];
        out.append(p);
    }
    return out;
}

bool pointsCoincide(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y()) <= 0.02;
}

WkDxfTextFormat parseMTextFormat(const QString& text)
{
    WkDxfTextFormat format;
    format.text = text;
    // The length is capped before matching: the optional groups make a failing match costly.
    if (text.size() > kMaxMTextFormatLength)
        return format;
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
        "\\{\\\\f([^|;]*)(?:\\|+([bicp])(\\d+))?(?:\\|+([bicp])(\\d+))?(?:\\|+([bicp])(\\d+))?(?:\\|+([bicp])(\\d+))?"
        "([^;]*);([^}]*)\\}")));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return format;
    format.text.clear();
    // Group 1 is the family, 2 to 9 are up to four letter and digit pairs, 10 is the unread rest
    // before the semicolon and 11 the text. In |b1|i0 the 1 sets bold and the 0 clears italic; c
    // and p pairs change nothing.
    for (int g = 1; g <= 11; ++g) {
        const QString value = match.captured(g);
        if (g == 1) {
            format.family = value;
        } else if (g == 11) {
            format.text = value;
        } else if (value == QLatin1String("b") || value == QLatin1String("i")) {
            const bool on = match.captured(g + 1) == QLatin1String("1");
            (value == QLatin1String("b") ? format.bold : format.italic) = on;
            ++g; // the flag's value is not read for itself
        }
    }
    return format;
}
