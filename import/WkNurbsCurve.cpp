#include "import/WkNurbsCurve.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

bool WkNurbsCurve::create(int order, int cvCount)
{
    m_order = 0;
    m_cv.clear();
    m_knot.clear();
    if (order < 2 || cvCount < order)
        return false;
    m_order = order;
    m_cv.fill(QPointF(), cvCount);
    m_knot.fill(0.0, cvCount + order - 2);
    return true;
}

bool WkNurbsCurve::createPeriodicUniform(int order, const QVector<QPointF>& points, double delta)
{
    const int n = points.size();
    if (n < order || !(delta > 0.0) || !std::isfinite(delta) || !create(order, n + order - 1))
        return false;
    for (int i = 0; i < n; ++i)
        m_cv[i] = points[i];
    for (int i = 0; i < order - 1; ++i)
        m_cv[n + i] = points[i];
    for (int i = 0; i < m_knot.size(); ++i)
        m_knot[i] = (i - (order - 2)) * delta;
    return true;
}

bool WkNurbsCurve::setCV(int i, const QPointF& point)
{
    if (i < 0 || i >= m_cv.size())
        return false;
    m_cv[i] = point;
    return true;
}

bool WkNurbsCurve::setKnot(int i, double value)
{
    if (i < 0 || i >= m_knot.size() || !std::isfinite(value))
        return false;
    m_knot[i] = value;
    return true;
}

bool WkNurbsCurve::makeClampedUniformKnotVector(double delta)
{
    const int n = m_cv.size();
    if (m_order < 2 || !(delta > 0.0) || !std::isfinite(delta))
        return false;
    for (int i = m_order - 2; i < n; ++i)
        m_knot[i] = (i - (m_order - 2)) * delta;
    for (int i = 0; i < m_order - 2; ++i)
        m_knot[i] = 0.0;
    for (int i = n; i < m_knot.size(); ++i)
        m_knot[i] = m_knot[n - 1];
    return true;
}

bool WkNurbsCurve::isValid() const
{
    if (m_order < 2 || m_cv.size() < m_order || m_knot.size() != m_cv.size() + m_order - 2)
        return false;
    for (int i = 0; i < m_knot.size(); ++i) {
        if (!std::isfinite(m_knot[i]) || (i > 0 && m_knot[i] < m_knot[i - 1]))
            return false;
    }
    for (const QPointF& p : m_cv) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return false;
    }
    return m_knot[m_order - 2] < m_knot[m_cv.size() - 1];
}

QPointF WkNurbsCurve::blossom(int span, const double* u) const
{
    // Local control points P0..Pd and knots t1..t2d of the span, t(m) = knot[span + m - 1].
    // Level s replaces one knot of every label by u[s - 1]; the last point carries (u1..ud).
    // The points of one span live on the stack: this runs for every Bezier point of every span.
    const int d = m_order - 1;
    QVarLengthArray<QPointF, 32> q(d + 1);
    const QPointF* cv = m_cv.constData() + span;
    std::copy(cv, cv + d + 1, q.data());
    const double* t = m_knot.constData() + span - 1;
    for (int s = 1; s <= d; ++s) {
        const double us = u[s - 1];
        for (int j = d; j >= s; --j) {
            const double lo = t[j];
            const double hi = t[j + d - s + 1];
            const double a = (us - lo) / (hi - lo);
            q[j] = q[j - 1] * (1.0 - a) + q[j] * a;
        }
    }
    return q[d];
}

bool WkNurbsCurve::isBezierSpan(int span) const
{
    // Every weight of the blossom is then exactly 0 or 1, so each step copies a point: unchanged
    // as long as no sum of a point with a zero can flip the sign of a negative zero.
    const int d = m_order - 1;
    const double a = m_knot[span + d - 1];
    const double b = m_knot[span + d];
    if (!std::isfinite(b - a))
        return false;
    for (int i = 0; i < d; ++i) {
        if (m_knot[span + i] != a || m_knot[span + d + i] != b)
            return false;
    }
    auto plain = [](double c) { return std::isfinite(c) && !(c == 0 && std::signbit(c)); };
    for (int i = span; i <= span + d; ++i) {
        if (!plain(m_cv[i].x()) || !plain(m_cv[i].y()))
            return false;
    }
    return true;
}

bool WkNurbsCurve::convertSpanToBezier(int span, QVector<QPointF>& bezier) const
{
    bezier.clear();
    const int d = m_order - 1;
    if (m_order < 2 || span < 0 || span > m_cv.size() - m_order)
        return false;
    const double a = m_knot[span + d - 1];
    const double b = m_knot[span + d];
    if (!(a < b))
        return false;
    bezier.resize(d + 1);
    if (isBezierSpan(span)) {
        std::copy(m_cv.constData() + span, m_cv.constData() + span + d + 1, bezier.begin());
        return true;
    }
    // Bezier point j is the blossom at (a repeated d - j times, b repeated j times): the point
    // that inserting a and b until each has multiplicity d leaves in place j of the span.
    QVarLengthArray<double, 32> u(d);
    for (int j = 0; j <= d; ++j) {
        std::fill(u.begin(), u.begin() + (d - j), a);
        std::fill(u.begin() + (d - j), u.end(), b);
        bezier[j] = blossom(span, u.constData());
    }
    return true;
}

bool WkNurbsCurve::makePiecewiseBezier()
{
    if (!isValid())
        return false;
    const int d = m_order - 1;
    const int spans = m_cv.size() - m_order + 1;
    QVector<QPointF> cvs;
    cvs.reserve(spans * d + 1);
    QVector<double> bounds;
    bounds.reserve(spans + 1);
    QVector<QPointF> bezier;
    for (int span = 0; span < spans; ++span) {
        if (!convertSpanToBezier(span, bezier))
            continue;
        // A span's first point is the end of the span before it, which the curve already holds.
        if (cvs.isEmpty()) {
            cvs.append(bezier.first());
            bounds.append(m_knot[span + d - 1]);
        }
        for (int j = 1; j <= d; ++j)
            cvs.append(bezier[j]);
        bounds.append(m_knot[span + d]);
    }
    if (cvs.isEmpty())
        return false;
    QVector<double> knots;
    knots.reserve(bounds.size() * d);
    for (double value : qAsConst(bounds)) {
        for (int m = 0; m < d; ++m)
            knots.append(value);
    }
    m_cv = cvs;
    m_knot = knots;
    return true;
}

QPointF WkNurbsCurve::pointAt(double t) const
{
    if (!isValid())
        return QPointF();
    const int d = m_order - 1;
    const int last = m_cv.size() - m_order;
    int span = last;
    for (int i = 0; i <= last; ++i) {
        if (m_knot[i + d - 1] < m_knot[i + d] && t < m_knot[i + d]) {
            span = i;
            break;
        }
    }
    while (span > 0 && !(m_knot[span + d - 1] < m_knot[span + d]))
        --span;
    return pointInSpan(span, t);
}

QPointF WkNurbsCurve::pointInSpan(int span, double t) const
{
    if (m_order < 2 || span < 0 || span > m_cv.size() - m_order)
        return QPointF();
    QVarLengthArray<double, 32> u(m_order - 1);
    std::fill(u.begin(), u.end(), t);
    return blossom(span, u.constData());
}
