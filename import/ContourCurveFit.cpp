/*
 * Turns a pixel contour into a painter path. fitContourPath cuts it into runs at large steps,
 * draws short runs as straight lines and passes longer ones to fitBezierCurve, which sets up a
 * Fitter. The Fitter gives each point a parameter by chord length, solves for a cubic by least
 * squares and measures the worst error. It then accepts the cubic, refines the parameters or
 * splits the span. Segments of a run come out in contour order, each starting where the one before
 * ended.
 */
#include "import/ContourCurveFit.h"

#include <QtMath>
#include <cmath>

namespace contourfit {

using Cubic = QVector<QPointF>;

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// Coincident points give a zero tangent; the fit then falls back to short handles.
QPointF unitVector(const QPointF& v)
{
    const double len = std::hypot(v.x(), v.y());
    return len > 0.0 ? v / len : QPointF();
}

// De Casteljau's scheme: each level blends neighbouring points until one is left. The degree
// follows from the number of points, so the same code evaluates a cubic and its derivatives.
QPointF evalBezier(const QVector<QPointF>& ctrl, double t)
{
    QVector<QPointF> q = ctrl;
    for (int level = 1; level < q.size(); ++level) {
        for (int i = 0; i < q.size() - level; ++i)
            q[i] = q[i] * (1.0 - t) + q[i + 1] * t;
    }
    return q.isEmpty() ? QPointF() : q[0];
}

// Holds the points by reference, so they must outlive the fitter. first and last are inclusive
// indices into d, whereas the parameter lists start at 0 for the span's first point.
struct Fitter
{
    const QVector<QPointF>& d;
    double error;
    QVector<Cubic> out;

    // Parameters run from 0 to 1 in proportion to the distance walked: steps of 3 and 1 give 0,
    // 0.75 and 1.
    QVector<double> chordLengthParameterize(int first, int last) const
    {
        QVector<double> u(last - first + 1, 0.0);
        for (int i = first + 1; i <= last; ++i) {
            const QPointF step = d[i] - d[i - 1];
            u[i - first] = u[i - first - 1] + std::hypot(step.x(), step.y());
        }
        const double total = u.last();
        // When all points coincide the total is 0, and even spacing avoids dividing by it.
        for (int i = 1; i < u.size(); ++i)
            u[i] = total > 0.0 ? u[i] / total : double(i) / (u.size() - 1);
        return u;
    }

    // The end points are fixed and each handle may only slide along its tangent, which leaves two
    // unknown lengths, alphaL and alphaR. They come from a 2 x 2 least-squares system.
    Cubic generateBezier(int first, int last, const QVector<double>& u, const QPointF& tHat1,
                         const QPointF& tHat2) const
    {
        const int m = last - first + 1;
        const QPointF p0 = d[first];
        const QPointF p3 = d[last];
        // Spans of three or four points skip the solver and ignore u and the tangents. Each handle
        // goes two thirds of the way to an inner point: from (0, 0) towards (3, 0) it lands on (2,
        // 0).
        if (m == 3)
            return {p0, p0 + (d[first + 1] - p0) * (2.0 / 3.0), p3 + (d[first + 1] - p3) * (2.0 / 3.0), p3};
        if (m == 4)
            return {p0, p0 + (d[first + 1] - p0) * (2.0 / 3.0), p3 + (d[last - 1] - p3) * (2.0 / 3.0), p3};
        double cLL = 0, cLR = 0, cRR = 0, xL = 0, xR = 0;
        for (int i = 0; i < m; ++i) {
            const double t = u[i];
            const double mt = 1.0 - t;
            const double b0 = mt * mt * mt, b1 = 3 * t * mt * mt, b2 = 3 * t * t * mt, b3 = t * t * t;
            const QPointF l = tHat1 * b1;
            const QPointF r = tHat2 * b2;
            cLL += dot(l, l);
            cLR += dot(l, r);
            cRR += dot(r, r);
            // What remains of the point after the part fixed by the end points; the two handles
            // have to account for it.
            const QPointF tmp = d[first + i] - (p0 * (b0 + b1) + p3 * (b2 + b3));
            xL += dot(l, tmp);
            xR += dot(r, tmp);
        }
        // Cramer's rule. A zero tangent makes det 0, and the zero lengths then lead to the
        // fallback below.
        const double det = cLL * cRR - cLR * cLR;
        double alphaL = det == 0.0 ? 0.0 : (xL * cRR - xR * cLR) / det;
        double alphaR = det == 0.0 ? 0.0 : (cLL * xR - cLR * xL) / det;
        const double segLength = std::hypot(p3.x() - p0.x(), p3.y() - p0.y());
        const double epsilon = 1.0e-6 * segLength;
        // A negative or tiny length would fold the curve back or leave a cusp. Both handles then
        // take a third of the chord, so end points 30 apart give 10.
        if (alphaL < epsilon || alphaR < epsilon || !std::isfinite(alphaL) || !std::isfinite(alphaR))
            alphaL = alphaR = segLength / 3.0;
        return {p0, p0 + tHat1 * alphaL, p3 + tHat2 * alphaR, p3};
    }

    // Largest squared distance of the points from the cubic, and where it occurs.
    double computeMaxError(int first, int last, const Cubic& bez, const QVector<double>& u, int& split) const
    {
        split = (last - first + 1) / 2;
        double maxDist = 0.0;
        for (int i = first + 1; i < last; ++i) {
            const QPointF v = evalBezier(bez, u[i - first]) - d[i];
            const double dist = dot(v, v);
            // On a tie the later point wins, and even a distance of 0 sets split, so a perfect fit
            // still leaves it on an inner point.
            if (dist >= maxDist) {
                maxDist = dist;
                split = i;
            }
        }
        if (split <= first || split >= last) // only when a distance was not a number
            split = first + (last - first) / 2;
        // A four-point span reports 100 whatever was measured. With an error limit from 0 to 10 it
        // is therefore split.
        if (last - first == 3)
            maxDist = 100.0;
        return maxDist;
    }

    // One Newton step towards the parameter where the curve is nearest p, that is where the offset
    // from p is at right angles to the curve's direction. u is kept when the step cannot be
    // computed.
    static double newtonRaphsonRootFind(const Cubic& q, const QPointF& p, double u)
    {
        const QVector<QPointF> q1 = {(q[1] - q[0]) * 3.0, (q[2] - q[1]) * 3.0, (q[3] - q[2]) * 3.0};
        const QVector<QPointF> q2 = {(q1[1] - q1[0]) * 2.0, (q1[2] - q1[1]) * 2.0};
        const QPointF qu = evalBezier(q, u) - p;
        const QPointF q1u = evalBezier(q1, u);
        const QPointF q2u = evalBezier(q2, u);
        const double numerator = dot(qu, q1u);
        const double denominator = dot(q1u, q1u) + dot(qu, q2u);
        if (denominator == 0.0)
            return u;
        const double next = u - numerator / denominator;
        return std::isfinite(next) ? next : u;
    }

    QVector<double> reparameterize(int first, int last, const QVector<double>& u, const Cubic& bez) const
    {
        QVector<double> next(last - first + 1);
        for (int i = first; i <= last; ++i)
            next[i - first] = newtonRaphsonRootFind(bez, d[i], u[i - first]);
        return next;
    }

    // Averages the steps on both sides of c, so c needs a neighbour each way. The result points
    // backwards along the contour. If the contour doubles back on itself the average is zero, and
    // the step before c is used instead.
    QPointF computeCenterTangent(int c) const
    {
        const QPointF v1 = d[c - 1] - d[c];
        const QPointF v2 = d[c] - d[c + 1];
        QPointF center = (v1 + v2) / 2.0;
        if (center.isNull())
            center = v1;
        return unitVector(center);
    }

    // A stretch still to be fitted. Both tangents point into it: tHat1 forwards from first, tHat2
    // backwards from last.
    struct Span
    {
        int first;
        int last;
        QPointF tHat1;
        QPointF tHat2;
    };

    // Fits the span, splitting it at its worst point until each piece fits. Pieces are kept on
    // an explicit stack (right half below left half) so long runs cannot exhaust the call stack.
    void fitCubic(int first, int last, const QPointF& tHat1, const QPointF& tHat2)
    {
        QVector<Span> pending{{first, last, tHat1, tHat2}};
        while (!pending.isEmpty()) {
            const Span s = pending.takeLast();
            // Two neighbouring points have nothing between them to split at. Since each split
            // makes shorter spans, this case also guarantees that the loop ends.
            if (s.last == s.first + 1) {
                out.append({d[s.first], d[s.last]});
                continue;
            }
            QVector<double> u = chordLengthParameterize(s.first, s.last);
            Cubic bez = generateBezier(s.first, s.last, u, s.tHat1, s.tHat2);
            int split = 0;
            double maxError = computeMaxError(s.first, s.last, bez, u, split);
            // The comparison is strict, so with an error of 0 no cubic passes and the run is split
            // down to lines.
            if (error > maxError) {
                out.append(bez);
                continue;
            }
            // Close misses are refined instead of split: with error 5, a worst distance from 5 up
            // to 25 comes here. After four rounds the cubic is kept even if it still misses the
            // limit. For an error of 0 to 1 this branch is out of reach.
            if (maxError < error * error) {
                for (int i = 0; i < 4; ++i) {
                    const QVector<double> uPrime = reparameterize(s.first, s.last, u, bez);
                    bez = generateBezier(s.first, s.last, uPrime, s.tHat1, s.tHat2);
                    maxError = computeMaxError(s.first, s.last, bez, uPrime, split);
                    if (error > maxError)
                        break;
                    u = uPrime;
                }
                out.append(bez);
                continue;
            }
            const QPointF tHatCenter = computeCenterTangent(split);
            // The halves share one tangent line at the split with opposite signs, which keeps the
            // joint smooth. The left half is pushed last and taken first, so out stays in contour
            // order.
            pending.append({split, s.last, -tHatCenter, s.tHat2});
            pending.append({s.first, split, s.tHat1, tHatCenter});
        }
    }
};

} // namespace contourfit

QVector<QVector<QPointF>> fitBezierCurve(const QVector<QPointF>& run, double error)
{
    const int n = run.size();
    // Nothing is returned for short runs, so the caller has to draw them itself.
    if (n < 4)
        return {};
    contourfit::Fitter fitter{run, error, {}};
    const QPointF tHat1 = contourfit::unitVector(run[2] - run[1]);
    const QPointF tHat2 = contourfit::unitVector(run[n - 2] - run[n - 1]);
    fitter.fitCubic(1, n - 1, tHat1, tHat2);
    return fitter.out;
}

std::vector<std::vector<cv::Point>> splitContourRuns(const std::vector<cv::Point>& contour)
{
    std::vector<std::vector<cv::Point>> runs;
    if (contour.empty())
        return runs;
    std::vector<cv::Point> current{contour.front()};
    for (size_t i = 1; i < contour.size(); ++i) {
        const cv::Point step = contour[i] - contour[i - 1];
        if (std::hypot(double(step.x), double(step.y)) >= 15.0) {
            // The points on both sides of the gap are shared with the runs next to it, so the runs
            // join up. A step of (9, 12) is exactly 15 long and is cut. clear() gives the
            // moved-from vector a known state before reuse.
            runs.push_back(std::move(current));
            runs.push_back({contour[i - 1], contour[i]});
            current.clear();
        }
        current.push_back(contour[i]);
    }
    runs.push_back(std::move(current));
    return runs;
}

QPainterPath fitContourPath(const std::vector<cv::Point>& contour, int error)
{
    QPainterPath path;
    if (contour.size() <= 8)
        return path;
    auto toPoint = [](const cv::Point& p) { return QPointF(p.x, p.y); };
    path.moveTo(toPoint(contour.front()));
    for (const std::vector<cv::Point>& run : splitContourRuns(contour)) {
        if (run.size() == 2) {
            path.lineTo(toPoint(run.back()));
        } else if (run.size() >= 4) {
            QVector<QPointF> points;
            points.reserve(int(run.size()));
            for (const cv::Point& p : run)
                points.append(toPoint(p));
            for (const QVector<QPointF>& segment : fitBezierCurve(points, error)) {
                if (segment.size() == 2)
                    path.lineTo(segment[1]);
                else
                    path.cubicTo(segment[1], segment[2], segment[3]);
            }
        } else {
            // Handles runs of three points, and runs of one, which lie between two gaps and add
            // nothing.
            for (size_t i = 1; i < run.size(); ++i)
                path.lineTo(toPoint(run[i]));
        }
    }
    // The step from the last point back to the first belongs to no run, so it is drawn here.
    path.lineTo(toPoint(contour.front()));
    return path;
}
