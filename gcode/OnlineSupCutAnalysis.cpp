// OnlineSupCut: the analysis on the thread pool and the re-cut program.
#include "gcode/OnlineSupCut.h"

#include "app/shell/ThreadHandOver.h"
#include "gcode/GcodeAdapter.h"
#include "geometry/PathFlatten.h"

#include <QDebug>
#include <QFutureInterface>
#include <QFutureWatcher>
#include <QThreadPool>
#include <climits>
#include <clipper.hpp>
#include <cmath>
#include <utility>

namespace onlineSupCutDetail {

// Hundredths of a millimetre: Clipper works on integers.
constexpr double clipperScale = 100.0;

using AnalysisResult = std::optional<QPainterPath>;

bool fitsClipper(double millimetres)
{
    return std::fabs(millimetres * clipperScale) < INT_MAX;
}

ClipperLib::IntPoint toClipperPoint(const QPointF& p)
{
    return {static_cast<ClipperLib::cInt>(std::llround(p.x() * clipperScale)),
            static_cast<ClipperLib::cInt>(std::llround(p.y() * clipperScale))};
}

// One polyline per sub-path of a flattened path; false when a point lies beyond Clipper's range.
bool painterPathToPaths(const QPainterPath& path, ClipperLib::Paths& out)
{
    ClipperLib::Path current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!e.isMoveTo() && !e.isLineTo())
            continue;
        if (!fitsClipper(e.x) || !fitsClipper(e.y))
            return false;
        if (e.isMoveTo()) {
            if (!current.empty())
                out.push_back(std::move(current));
            current.clear();
            current.push_back(toClipperPoint(QPointF(e.x, e.y)));
        } else if (!current.empty()) {
            current.push_back(toClipperPoint(QPointF(e.x, e.y)));
        }
    }
    if (!current.empty())
        out.push_back(std::move(current));
    return true;
}

// Polylines of at least two points as open sub-paths.
void appendPaths(QPainterPath& out, const ClipperLib::Paths& paths)
{
    for (const ClipperLib::Path& polyline : paths) {
        if (polyline.size() < 2)
            continue;
        out.moveTo(polyline.front().X / clipperScale, polyline.front().Y / clipperScale);
        for (std::size_t i = 1; i < polyline.size(); ++i)
            out.lineTo(polyline[i].X / clipperScale, polyline[i].Y / clipperScale);
    }
}

QPainterPath circlePath(const QPointF& centre, double radius)
{
    QPainterPath circle;
    circle.addEllipse(centre, radius, radius);
    return flattenPath(circle);
}

AnalysisResult analyse(const QList<QPainterPath>& rawPaths, const QStringList& lines,
                       QFutureInterface<AnalysisResult>& promise)
{
    QList<AbnormalPoint> points;
    for (const QString& line : lines) {
        const std::optional<AbnormalPoint> point = OnlineSupCut::parseFrameLine(line);
        if (point && point->state != 2)
            points.append(*point);
    }
    if (points.isEmpty()) {
        qInfo() << "filter point number is 0";
        return std::nullopt;
    }
    promise.setProgressValue(90);
    return OnlineSupCut::matchPathList(rawPaths, points);
}

} // namespace onlineSupCutDetail

std::optional<QPainterPath> OnlineSupCut::matchPathList(QList<QPainterPath> rawPaths, QList<AbnormalPoint> points)
{
    using namespace onlineSupCutDetail;
    QPainterPath all;
    for (const QPainterPath& path : qAsConst(rawPaths))
        all.addPath(path);
    ClipperLib::Paths subjects;
    ClipperLib::Paths discs;
    bool inRange = painterPathToPaths(flattenPath(all), subjects);
    for (const AbnormalPoint& point : qAsConst(points))
        inRange = inRange && painterPathToPaths(circlePath(point.pos, discRadius), discs);
    if (!inRange) {
        qWarning() << "supplementary cut: a path or place lies beyond the clipping range";
        return std::nullopt;
    }
    ClipperLib::Paths united;
    ClipperLib::Paths closed;
    ClipperLib::Paths open;
    try {
        ClipperLib::Clipper unite;
        unite.AddPaths(discs, ClipperLib::ptSubject, true);
        if (!unite.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero))
            return std::nullopt;
        ClipperLib::Clipper clip;
        clip.AddPaths(subjects, ClipperLib::ptSubject, false);
        clip.AddPaths(united, ClipperLib::ptClip, true);
        ClipperLib::PolyTree tree;
        if (!clip.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero))
            return std::nullopt;
        ClipperLib::ClosedPathsFromPolyTree(tree, closed);
        ClipperLib::OpenPathsFromPolyTree(tree, open);
    } catch (const ClipperLib::clipperException& e) {
        qWarning() << "supplementary cut: clipping failed:" << e.what();
        return std::nullopt;
    }
    QPainterPath pieces;
    appendPaths(pieces, closed);
    appendPaths(pieces, open);
    if (pieces.isEmpty())
        return std::nullopt;
    return pieces;
}

void OnlineSupCut::processAbnormalFrame(const QStringList& lines)
{
    using namespace onlineSupCutDetail;
    if (m_analysis) {
        qWarning() << "supplementary cut: an analysis is running; a report of" << lines.size() << "lines is dropped";
        return;
    }
    QFutureInterface<AnalysisResult> promise;
    promise.setProgressRange(0, 100);
    // Progress is the task's own to report, not a count of results.
    promise.setProgressValue(0);
    promise.reportStarted();
    m_analysis = new AnalysisWatcher(this);
    // The watcher also announces the future's starting value (0): only the task's own value counts.
    connect(m_analysis, &AnalysisWatcher::progressValueChanged, this, [this](int value) {
        if (value > 0)
            setCurProgress(value);
    });
    connect(m_analysis, &AnalysisWatcher::finished, this, &OnlineSupCut::analysisFinished);
    m_analysis->setFuture(promise.future());
    // The task works on copies and reports through the future only, so it never outlives what it touches.
    // The watcher's address only marks the result's hand-over, which Qt makes under its own lock.
    QThreadPool::globalInstance()->start(vg::handedOver(
        [promise, rawPaths = m_rawPaths, lines, handOver = static_cast<const void*>(m_analysis)]() mutable {
            promise.reportResult(analyse(rawPaths, lines, promise));
            VG_TSAN_RELEASE(handOver);
            promise.reportFinished();
        }));
}

void OnlineSupCut::analysisFinished()
{
    AnalysisWatcher* watcher = std::exchange(m_analysis, nullptr);
    VG_TSAN_ACQUIRE(watcher);
    const onlineSupCutDetail::AnalysisResult result =
        watcher->future().resultCount() > 0 ? watcher->result() : onlineSupCutDetail::AnalysisResult();
    watcher->deleteLater();
    if (!result) {
        emit sigProgress(QStringLiteral("Analysis completed No path found"));
        emit sigCurError(QStringLiteral("Path is empty"));
        return;
    }
    genCode(*result);
}

void OnlineSupCut::genCode(const QPainterPath& path)
{
    const double scaled = m_cutPower * m_param173;
    const int power = std::isfinite(scaled) ? static_cast<int>(qBound(0.0, scaled, 1000.0)) : 0;
    if (power <= 0 || !(m_cutSpeed > 0.0)) {
        // A program that cuts nothing is no re-cut: the engraver must not wait for it.
        qWarning() << "online supcut: no re-cut at power" << power << "and feed" << m_cutSpeed;
        emit sigProgress(QStringLiteral("Analysis completed No path found"));
        emit sigSendEmpty();
        emit sigCurError(QStringLiteral("Re-cut power or speed is 0"));
        return;
    }
    GcodeAdapter adapter(m_machine, true, true, false);
    adapter.setPower(power);
    adapter.setFeed(m_cutSpeed);
    adapter.genHeader();
    if (m_airFlag)
        adapter.appendBody({QStringLiteral("M8")});
    adapter.genVectorPath(path);
    if (m_airFlag)
        adapter.appendBody({QStringLiteral("M9")});
    adapter.genFooter();
    const QStringList program = adapter.gcodes();
    if (program.size() >= shortestUsefulProgram && adapter.isValid()) {
        emit sigProgress(QStringLiteral("The analysis is complete and the task can be executed"));
        emit sig_SendSupCutGcode(program);
        setCurProgress(100);
        return;
    }
    qInfo() << "online supcut genCode size <= 14";
    emit sigProgress(QStringLiteral("Analysis completed No path found"));
    emit sigSendEmpty();
    emit sigCurError(QStringLiteral("Path is empty"));
}
