#include "import/DxfFitPointSpline.h"

#include "import/WkNurbsCurve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace dxffitpointspline {
namespace {

constexpr int kDegree = 3;

double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

QPointF withLength(const QPointF& v, double length)
{
    const double norm = std::hypot(v.x(), v.y());
    return norm > 0 ? v * (length / norm) : v;
}

// The end tangents of the five-point estimate: each end's direction blends the chords around
// it by how much they turn, with chords beyond the ends extrapolated.
std::array<QPointF, 2> estimatedTangents(const QVector<QPointF>& p)
{
    const int n = p.size();
    if (n < 3)
        return {p[1] - p[0], p[1] - p[0]};
    // q[k + 1] holds the chord into point k, for k from -1 to n + 1.
    std::vector<QPointF> q(size_t(n + 3));
    for (int k = 1; k < n; ++k)
        q[size_t(k + 1)] = p[k] - p[k - 1];
    q[1] = 2 * q[2] - q[3];
    q[size_t(n + 1)] = 2 * q[size_t(n)] - q[size_t(n - 1)];
    q[size_t(n + 2)] = 2 * q[size_t(n + 1)] - q[size_t(n)];
    q[0] = 2 * q[1] - q[2];
    auto at = [&q](int k) { return q[size_t(k + 1)]; };
    auto tangent = [&at](int k) {
        const double v1 = std::abs(cross(at(k - 1), at(k)));
        const double v2 = std::abs(cross(at(k + 1), at(k + 2)));
        const double alpha = v1 + v2 > 0 ? v1 / (v1 + v2) : 0.5;
        return (1 - alpha) * at(k) + alpha * at(k + 1);
    };
    return {tangent(0), tangent(n - 1)};
}

// The cubic basis functions not zero at u, those of control points span - 3 to span.
std::array<double, 4> basis(const std::vector<double>& knots, int span, double u)
{
    std::array<double, 4> values{1, 0, 0, 0};
    std::array<double, 4> left{}, right{};
    for (int j = 1; j <= kDegree; ++j) {
        left[size_t(j)] = u - knots[size_t(span + 1 - j)];
        right[size_t(j)] = knots[size_t(span + j)] - u;
        double saved = 0;
        for (int r = 0; r < j; ++r) {
            const double temp = values[size_t(r)] / (right[size_t(r + 1)] + left[size_t(j - r)]);
            values[size_t(r)] = saved + right[size_t(r + 1)] * temp;
            saved = left[size_t(j - r)] * temp;
        }
        values[size_t(j)] = saved;
    }
    return values;
}

// A square system whose rows reach at most kBand columns either side of the diagonal, solved
// by elimination with row exchanges within the band, for two right-hand sides at once.
class BandedSystem
{
public:
    static constexpr int kBand = 3;
    explicit BandedSystem(int size) : m_size(size), m_a(size_t(size) * kWidth, 0.0), m_b(size_t(size)) {}

    double& at(int row, int column) { return m_a[size_t(row) * kWidth + size_t(column - row + kBand)]; }
    QPointF& rhs(int row) { return m_b[size_t(row)]; }

    bool solve(std::vector<QPointF>* x)
    {
        for (int k = 0; k < m_size; ++k) {
            const int lastRow = std::min(k + kBand, m_size - 1);
            const int lastColumn = std::min(k + 2 * kBand, m_size - 1);
            int pivot = k;
            for (int i = k + 1; i <= lastRow; ++i)
                if (std::abs(at(i, k)) > std::abs(at(pivot, k)))
                    pivot = i;
            if (!(std::abs(at(pivot, k)) > 1e-12))
                return false;
            if (pivot != k) {
                for (int j = k; j <= lastColumn; ++j)
                    std::swap(at(k, j), at(pivot, j));
                std::swap(rhs(k), rhs(pivot));
            }
            for (int i = k + 1; i <= lastRow; ++i) {
                const double f = at(i, k) / at(k, k);
                if (f == 0)
                    continue;
                for (int j = k; j <= lastColumn; ++j)
                    at(i, j) -= f * at(k, j);
                rhs(i) -= f * rhs(k);
            }
        }
        x->assign(size_t(m_size), QPointF());
        for (int i = m_size - 1; i >= 0; --i) {
            QPointF sum = rhs(i);
            for (int j = i + 1; j <= std::min(i + 2 * kBand, m_size - 1); ++j)
                sum -= at(i, j) * (*x)[size_t(j)];
            (*x)[size_t(i)] = sum / at(i, i);
            if (!std::isfinite((*x)[size_t(i)].x()) || !std::isfinite((*x)[size_t(i)].y()))
                return false;
        }
        return true;
    }

private:
    // A row's own band and the fill that row exchanges bring into it.
    static constexpr int kWidth = 3 * kBand + 1;
    int m_size;
    std::vector<double> m_a;
    std::vector<QPointF> m_b;
};

} // namespace

bool interpolate(const QVector<QPointF>& fitPoints, const QPointF& startTangent, const QPointF& endTangent,
                 WkNurbsCurve* curve)
{
    QVector<QPointF> p;
    for (const QPointF& point : fitPoints)
        if (p.isEmpty() || point != p.last())
            p.append(point);
    const int n = p.size() - 1;
    if (n < 1)
        return false;
    std::vector<double> t(size_t(n + 1), 0.0);
    for (int k = 1; k <= n; ++k)
        t[size_t(k)] = t[size_t(k - 1)] + std::hypot(p[k].x() - p[k - 1].x(), p[k].y() - p[k - 1].y());
    const double total = t.back();
    if (!(total > 0) || !std::isfinite(total))
        return false;
    for (double& v : t)
        v /= total;
    t.back() = 1;

    const bool stated = !startTangent.isNull() && !endTangent.isNull();
    const std::array<QPointF, 2> tangents =
        stated ? std::array<QPointF, 2>{startTangent, endTangent} : estimatedTangents(p);

    // n + 3 control points: the fit points' rows, and after the first and before the last one
    // the rows that fix the end derivatives. The knots are the inner parameters, clamped.
    const int count = n + 3;
    std::vector<double> knots(size_t(count + kDegree + 1), 1.0);
    std::fill(knots.begin(), knots.begin() + kDegree + 1, 0.0);
    for (int k = 1; k < n; ++k)
        knots[size_t(kDegree + k)] = t[size_t(k)];
    BandedSystem system(count);
    auto fitRow = [&](int row, double u) {
        int span = kDegree;
        while (span < count - 1 && knots[size_t(span + 1)] <= u)
            ++span;
        const std::array<double, 4> values = basis(knots, span, u);
        for (int j = 0; j <= kDegree; ++j)
            system.at(row, span - kDegree + j) = values[size_t(j)];
    };
    fitRow(0, 0);
    system.rhs(0) = p[0];
    system.at(1, 0) = -1;
    system.at(1, 1) = 1;
    system.rhs(1) = withLength(tangents[0], total) * (knots[kDegree + 1] / kDegree);
    for (int k = 1; k < n; ++k) {
        fitRow(k + 1, t[size_t(k)]);
        system.rhs(k + 1) = p[k];
    }
    system.at(n + 1, n + 1) = -1;
    system.at(n + 1, n + 2) = 1;
    system.rhs(n + 1) = withLength(tangents[1], total) * ((1 - knots[size_t(count - 1)]) / kDegree);
    fitRow(n + 2, 1);
    system.rhs(n + 2) = p[n];
    std::vector<QPointF> points;
    if (!system.solve(&points))
        return false;

    WkNurbsCurve made;
    made.create(kDegree + 1, count);
    for (int i = 0; i < count; ++i)
        made.setCV(i, points[size_t(i)]);
    // The curve keeps all knots but the two outermost.
    for (int i = 0; i < made.knotCount(); ++i)
        made.setKnot(i, knots[size_t(i + 1)]);
    *curve = made;
    return true;
}

} // namespace dxffitpointspline
