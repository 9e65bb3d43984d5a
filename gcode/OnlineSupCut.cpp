// OnlineSupCut: collecting the report and judging when it is complete.
#include "gcode/OnlineSupCut.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QRegularExpression>
#include <cmath>

namespace {

constexpr int defaultReceiveTimeoutMs = 1000;
constexpr int heartbeatEveryLines = 50;
// Receiving fills the progress up to here; the analysis and the program take the rest.
constexpr int receivedProgress = 80;

// On false the setters keep their previous value, so one bad reading does not wipe a good one.
bool acceptFinite(double value, const char* name)
{
    if (std::isfinite(value))
        return true;
    qWarning() << "supplementary cut: refused a value that is not finite for" << name;
    return false;
}

} // namespace

OnlineSupCut::OnlineSupCut(QObject* parent)
    : QObject(parent)
{
    // Single shot, because onReceiveLine() starts it afresh after each line that leaves the report
    // incomplete; it fires once, after a silence.
    m_dataTimer.setSingleShot(true);
    m_dataTimer.setInterval(defaultReceiveTimeoutMs);
    connect(&m_dataTimer, &QTimer::timeout, this, &OnlineSupCut::dataTimeout);
}

OnlineSupCut::~OnlineSupCut() = default;

void OnlineSupCut::setParam171(double value)
{
    if (acceptFinite(value, "$171"))
        m_param171 = value;
}

void OnlineSupCut::setParam172(double value)
{
    if (acceptFinite(value, "$172"))
        m_param172 = value;
}

void OnlineSupCut::setParam173(double value)
{
    if (acceptFinite(value, "$173"))
        m_param173 = value;
}

void OnlineSupCut::setCutSpeed(double mmPerMinute)
{
    if (acceptFinite(mmPerMinute, "the cut speed"))
        m_cutSpeed = mmPerMinute;
}

void OnlineSupCut::setCutPower(double power)
{
    if (acceptFinite(power, "the cut power"))
        m_cutPower = power;
}

void OnlineSupCut::setAirFlag(bool on)
{
    m_airFlag = on;
}

void OnlineSupCut::setMachine(const MachineSetup& machine)
{
    m_machine = machine;
}

void OnlineSupCut::setTaskGCodes(QList<QPainterPath> paths)
{
    // processAbnormalFrame() copies these paths when an analysis starts, so they must be set
    // before the report is complete; a later change does not reach a running analysis.
    m_rawPaths = std::move(paths);
}

void OnlineSupCut::setReceiveTimeout(int ms)
{
    m_dataTimer.setInterval(ms);
}

std::optional<AbnormalPoint> OnlineSupCut::parseFrameLine(const QString& line)
{
    static const QRegularExpression statePattern(QStringLiteral("state:(\\d+)"));
    static const QRegularExpression xPattern(QStringLiteral("X:(-?\\d+(?:\\.\\d+)?)"));
    static const QRegularExpression yPattern(QStringLiteral("Y:(-?\\d+(?:\\.\\d+)?)"));
    // Feed and power are read as whole digits: "F:1200.5" gives 1200. Each field is searched for
    // separately, so their order in the line does not matter.
    static const QRegularExpression fPattern(QStringLiteral("F:(\\d+)"));
    static const QRegularExpression sPattern(QStringLiteral("S:(\\d+)"));
    const QRegularExpressionMatch state = statePattern.match(line);
    const QRegularExpressionMatch x = xPattern.match(line);
    const QRegularExpressionMatch y = yPattern.match(line);
    const QRegularExpressionMatch f = fPattern.match(line);
    const QRegularExpressionMatch s = sPattern.match(line);
    // A missing field would convert to 0 and look like a real place on an axis, so the whole line
    // is refused.
    if (!state.hasMatch() || !x.hasMatch() || !y.hasMatch() || !f.hasMatch() || !s.hasMatch())
        return std::nullopt;
    bool stateOk = false;
    AbnormalPoint point;
    point.valid = true;
    point.state = state.captured(1).toInt(&stateOk);
    point.pos = QPointF(x.captured(1).toDouble(), y.captured(1).toDouble());
    point.feed = f.captured(1).toDouble();
    point.power = s.captured(1).toDouble();
    // Digit runs too long for their type are garbage, not places.
    if (!stateOk || !std::isfinite(point.pos.x()) || !std::isfinite(point.pos.y()) || !std::isfinite(point.feed)
        || !std::isfinite(point.power))
        return std::nullopt;
    return point;
}

void OnlineSupCut::onReceiveLine(const QString& line)
{
    static const QRegularExpression totalPattern(QStringLiteral("in:(\\d+)"));
    m_dataTimer.stop();
    ++m_count;
    m_lines.append(line);
    if (m_count % heartbeatEveryLines == 0)
        emit sigHeartbeat();
    // The first total found holds until clearReport(). Digits too long for an int convert to 0,
    // which leaves the total unannounced.
    if (m_total == 0) {
        const QRegularExpressionMatch match = totalPattern.match(line);
        if (match.hasMatch())
            m_total = match.captured(1).toInt();
    }
    emit sigProgress(QStringLiteral("receiving %1/%2").arg(m_count).arg(m_total));
    // Without an announced total there is nothing to divide by; a late total cannot pass the mark.
    if (m_total > 0)
        setCurProgress(std::min(receivedProgress, static_cast<int>(m_count * double(receivedProgress) / m_total)));
    // With no total known, the count can never complete the report; the silence after the last
    // line ends it instead.
    if (m_count < m_total || m_total <= 0) {
        m_dataTimer.start();
        return;
    }
    emit sigHeartbeat();
    analyseReport(QStringLiteral("Received and analyzed"));
}

void OnlineSupCut::dataTimeout()
{
    // Of 200 announced lines, 192 received leave 0.04 missing and are analysed; 189 leave 0.055
    // and are dropped. With no total the share is 0, so whatever arrived is analysed.
    const double missing = m_total > 0 ? double(m_total - m_count) / m_total : 0.0;
    if (missing > missingShareLimit) {
        emit sigProgress(QStringLiteral("Receiving timeout (%1/%2)").arg(m_count).arg(m_total));
        qWarning() << "OnlineSupCut received timeout & receive number < total number";
        // Resetting before the error signal means a slot connected directly finds the object ready
        // for a new report. The job's paths go too and must be set again.
        reset();
        emit sigCurError(QStringLiteral("Receive Timeout"));
        return;
    }
    analyseReport(QStringLiteral("Receiving completed (%1/%2)").arg(m_count).arg(m_total));
}

void OnlineSupCut::analyseReport(const QString& status)
{
    emit sigRcvPacket();
    emit sigProgress(status);
    setCurProgress(receivedProgress);
    // Must come before clearReport(), which empties these lines; the analysis task keeps its own
    // copy.
    processAbnormalFrame(m_lines);
    // The next line starts a new report.
    clearReport();
}

void OnlineSupCut::clearReport()
{
    m_lines.clear();
    m_total = 0;
    m_count = 0;
}

void OnlineSupCut::reset()
{
    m_dataTimer.stop();
    m_rawPaths.clear();
    clearReport();
    // Set directly, so going back to 0 sends no sigCurProgress.
    m_stage = 0;
}

void OnlineSupCut::setCurProgress(int progress)
{
    // Clamped before the comparison, so repeated values past either end send one signal. The value
    // may also fall, as when a new report starts after a finished one.
    progress = qBound(0, progress, 100);
    if (progress == m_stage)
        return;
    // Stored before the signal, so a slot that calls stage() reads the new value.
    m_stage = progress;
    emit sigCurProgress(progress);
}
