// OnlineSupCut: the analysis on the thread pool and the re-cut program.
#include "gcode/OnlineSupCut.h"

#include "app/shell/ThreadHandOver.h"
#include "gcode/GcodeAdapter.h"
#include "geometry/ClipperPaths.h"
#include "geometry/PathFlatten.h"

#include <QDebug>
#include <QFutureInterface>
#include <QFutureWatcher>
#include <QThreadPool>
#include <cmath>
#include <utility>

namespace onlineSupCutDetail {

using AnalysisResult = std::optional<QPainterPath>;

// The circle goes through flattenPath() as the job's paths do in matchPathList(), so both reach
// linesInsideArea() in the same form.
QPainterPath circlePath(const QPointF& centre, double radius)
{
    QPainterPath circle;
    circle.addEllipse(centre, radius, radius);
    return flattenPath(circle);
}

// Runs on a pool thread, so it works from its arguments and static functions and touches no member
// of OnlineSupCut. Lines that are no places, such as one holding just the total, are skipped
// without a message.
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
    // Lies between the 80 set when receiving ends and the 100 set by genCode(); the watcher passes
    // it on to setCurProgress().
    promise.setProgressValue(90);
    return OnlineSupCut::matchPathList(rawPaths, points);
}

} // namespace onlineSupCutDetail

std::optional<QPainterPath> OnlineSupCut::matchPathList(QList<QPainterPath> rawPaths, QList<AbnormalPoint> points)
{
    using namespace onlineSupCutDetail;
    QPainterPath all;
    // qAsConst keeps the loop from detaching the list, which would copy it if it is shared.
    for (const QPainterPath& path : qAsConst(rawPaths))
        all.addPath(path);
    // Overlapping discs are one area under the non-zero rule.
    QPainterPath discs;
    // Qt's default odd-even rule would leave a hole where two discs overlap, as they do for places
    // 3 mm apart with a radius of 2.5 mm.
    discs.setFillRule(Qt::WindingFill);
    for (const AbnormalPoint& point : qAsConst(points))
        discs.addPath(circlePath(point.pos, discRadius));
    // No value means the clipping failed, an empty path that nothing lies near the places. Callers
    // get no value for both; the warning tells them apart.
    const std::optional<QPainterPath> pieces = linesInsideArea(flattenPath(all), discs);
    if (!pieces) {
        qWarning() << "supplementary cut: a path or place lies beyond the clipping range, or clipping failed";
        return std::nullopt;
    }
    if (pieces->isEmpty())
        return std::nullopt;
    return pieces;
}

void OnlineSupCut::processAbnormalFrame(const QStringList& lines)
{
    using namespace onlineSupCutDetail;
    // The pointer doubles as the running flag: set below, cleared in analysisFinished(). A report
    // that comes in between is not queued.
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
    // Connected before setFuture(), since a future that finishes early could otherwise announce it
    // before anyone listens.
    connect(m_analysis, &AnalysisWatcher::finished, this, &OnlineSupCut::analysisFinished);
    m_analysis->setFuture(promise.future());
    // The task works on copies and reports through the future only, so it never outlives what it touches.
    // The watcher's address only marks the result's hand-over, which Qt makes under its own lock.
    QThreadPool::globalInstance()->start(vg::handedOver(
        [promise, rawPaths = m_rawPaths, lines, handOver = static_cast<const void*>(m_analysis)]() mutable {
            // The result must be in place before reportFinished(), because that leads to
            // analysisFinished(), which reads it.
            promise.reportResult(analyse(rawPaths, lines, promise));
            VG_TSAN_RELEASE(handOver);
            promise.reportFinished();
        }));
}

void OnlineSupCut::analysisFinished()
{
    // Cleared before genCode() sends its signals, so a slot that starts another analysis is not
    // refused.
    AnalysisWatcher* watcher = std::exchange(m_analysis, nullptr);
    VG_TSAN_ACQUIRE(watcher);
    const onlineSupCutDetail::AnalysisResult result =
        watcher->future().resultCount() > 0 ? watcher->result() : onlineSupCutDetail::AnalysisResult();
    // Deleted later because this slot runs from the watcher's own signal.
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
    // Power is in tenths of a percent, so 1000 is full: 800 × 1.2 gives 960, while 900 × 1.2 =
    // 1080 is held at 1000. A product that overflows becomes 0, not full power, and a fraction
    // below 1 truncates to 0; both are refused below.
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
    // The order of these calls is the order of the program: the air goes on after the header and
    // off before the footer, so it covers just the cutting. Power and feed are set before any line
    // is generated.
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
    // Sent before the error, as in the zero-power case, so the owner learns that no program will
    // follow.
    emit sigSendEmpty();
    emit sigCurError(QStringLiteral("Path is empty"));
}
