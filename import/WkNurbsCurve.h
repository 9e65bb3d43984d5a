#pragma once
// A planar NURBS curve without weights (a rational one is the quotient of two) and its conversion to Bezier spans, enough for DXF splines.
// Knots follow the convention of dropping the two superfluous end knots: a curve of order k
// with n control points holds n + k - 2 knots, and span i runs over knot[i + k - 2] to
// knot[i + k - 1].
#include <QPointF>
#include <QVector>

class WkNurbsCurve
{
public:
    // Empty curve: order 0, no control points.
    WkNurbsCurve() = default;

    // Allocates an order-k curve with n control points at the origin and zero knots.
    // Refuses (false, curve left empty) an order below 2 or fewer points than the order.
    bool create(int order, int cvCount);
    // A closed curve through the wrapped points: n + k - 1 control points (the first k - 1
    // repeated at the end) and the uniform knots (i - k + 2) * delta. Refuses n below k or a
    // delta that is not positive.
    bool createPeriodicUniform(int order, const QVector<QPointF>& points, double delta);

    int order() const { return m_order; }
    int degree() const { return m_order - 1; }
    int cvCount() const { return m_cv.size(); }
    int knotCount() const { return m_knot.size(); }
    QPointF cv(int i) const { return m_cv.value(i); }
    double knot(int i) const { return m_knot.value(i); }

    bool setCV(int i, const QPointF& point);
    // Refuses an index out of range and a value that is not finite; the slot keeps its value.
    bool setKnot(int i, double value);
    // Knots 0 repeated k - 1 times, then delta, 2 delta, ..., the last repeated k - 1 times.
    bool makeClampedUniformKnotVector(double delta);

    // Knots finite and never decreasing, and a domain of positive length.
    bool isValid() const;
    // Rewrites the curve so that every span is a Bezier curve: each distinct knot of the
    // domain appears k - 1 times and the control points of a span are its Bezier points.
    // False (curve unchanged) when the curve is not valid.
    bool makePiecewiseBezier();
    // The k Bezier points of span i (0 <= i <= n - k), found by inserting the span's end
    // knots to full multiplicity. False for an index out of range or a span of zero length.
    bool convertSpanToBezier(int span, QVector<QPointF>& bezier) const;
    // The point at parameter t of the domain (de Boor); for tests and measures.
    QPointF pointAt(double t) const;
    // The point at t of the polynomial of span i (0 <= i <= n - k), which need not hold t.
    QPointF pointInSpan(int span, double t) const;

private:
    // Whether span i, of positive length, is already a Bezier span: its end knots each repeated d
    // times around it, and its control points, which are then its Bezier points, finite and
    // without a negative zero.
    bool isBezierSpan(int span) const;
    // The blossom of span i at the given d parameters (de Boor's algorithm with one
    // parameter per level), which is the point that knot insertion produces.
    QPointF blossom(int span, const double* u) const;

    int m_order = 0;
    QVector<QPointF> m_cv;
    QVector<double> m_knot;
};
