#include "focus/QM33S.h"

#include "device/Device.h"
#include "device/profiles/DeviceConfig.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace vg::focus::detail {

// One command of the run, the reply it waits for at most, and the log line of its failure.
struct ProbeStep
{
    QString command;
    int timeoutMs = 0;
    const char* failure = "";
    // A short settle before the command, as between the run's phases.
    bool pauseBefore = false;
};

namespace {

bool fuzzyEqual(double p, double k)
{
    return std::abs(p - k) * 1e12 <= std::min(std::abs(p), std::abs(k));
}

} // namespace

// Steps through the run, one exchange after the other; ends the device's focus state however it
// ends, and reports the outcome unless the run was cancelled.
class ProbeRun : public std::enable_shared_from_this<ProbeRun>
{
public:
    // The head is aside once the step outMove was answered; the steps from moveBack bring it back.
    ProbeRun(Device* device, std::vector<ProbeStep> steps, std::size_t outMove, std::size_t moveBack,
             IAutoFocus::ErrorCallback report)
        : m_device(device), m_steps(std::move(steps)), m_outMove(outMove), m_moveBack(moveBack), m_report(std::move(report))
    {
    }

    void next()
    {
        if (!m_device)
            return;
        if (m_cancelled) {
            if (m_index <= m_outMove) {
                finish(std::nullopt);
                return;
            }
            m_index = std::max(m_index, m_moveBack);
        }
        if (m_index == m_steps.size()) {
            finish(m_cancelled ? std::nullopt : std::optional<int>(0));
            return;
        }
        const ProbeStep& step = m_steps[m_index];
        if (step.pauseBefore && !m_paused) {
            m_paused = true;
            QTimer::singleShot(10, m_device, [run = shared_from_this()] { run->next(); });
            return;
        }
        m_paused = false;
        m_device->exchange(step.command, step.timeoutMs, m_device,
                           [run = shared_from_this()](const vg::device::ExchangeReply& reply) { run->answered(reply); });
    }

    void cancel() { m_cancelled = true; }

    void finish(std::optional<int> outcome)
    {
        if (!m_device)
            return;
        emit m_device->sigStopWaiting();
        if (m_device->status() == Device::JOG)
            m_device->setStatus(Device::READY);
        if (outcome && m_report)
            m_report(*outcome, QString());
    }

private:
    void answered(const vg::device::ExchangeReply& reply)
    {
        if (reply.outcome != vg::device::ExchangeReply::Answered) {
            qWarning() << m_steps[m_index].failure << reply.text();
            finish(m_cancelled ? std::nullopt : std::optional<int>(failureCode(reply.outcome)));
            return;
        }
        ++m_index;
        next();
    }

    static int failureCode(vg::device::ExchangeReply::Outcome outcome)
    {
        switch (outcome) {
        case vg::device::ExchangeReply::TimedOut:
            return requestTimedOut;
        case vg::device::ExchangeReply::Disconnected:
            return -1;
        default:
            return IAutoFocus::commandRefused;
        }
    }

    // The engraver's code of a request unanswered in time.
    static constexpr int requestTimedOut = 7002005;

    QPointer<Device> m_device;
    std::vector<ProbeStep> m_steps;
    std::size_t m_outMove;
    std::size_t m_moveBack;
    IAutoFocus::ErrorCallback m_report;
    std::size_t m_index = 0;
    bool m_paused = false;
    bool m_cancelled = false;
};

namespace {

void addMove(std::vector<ProbeStep>& steps, double dx, double dy, const char* failure)
{
    const QStringList lines = QM33S::moveBlock(dx, dy);
    for (int i = 0; i < lines.size(); ++i)
        steps.push_back({lines.at(i), 3000, failure, i == 0});
}

} // namespace

QM33S::QM33S(Device* device)
    : IAutoFocus(device)
{
}

std::optional<QPointF> QM33S::probeOffset(double watts)
{
    const std::pair<double, QPointF> table[] = {
        {40.0, QPointF(14.85, 44.6)}, {1.6, QPointF(14.85, 46.7)}, {22.0, QPointF(14.85, 36.1)}};
    for (const auto& [power, offset] : table)
        if (fuzzyEqual(watts, power))
            return offset;
    return std::nullopt;
}

QStringList QM33S::moveBlock(double dx, double dy)
{
    return {QStringLiteral("G21 G54\n"), QStringLiteral("G91\n"),
            QStringLiteral("G0 X%1 Y%2 F600 S0\n").arg(dx, 0, 'f', 3).arg(dy, 0, 'f', 3), QStringLiteral("M2\n")};
}

bool QM33S::zMoveToZero()
{
    Device* state = device();
    if (!state || !state->getConfig() || state->getConfig()->displayName().isEmpty())
        return false;
    state->req(QStringLiteral("$HZ"));
    return true;
}

bool QM33S::autoFocus()
{
    Device* state = device();
    // A closed line is no engraver to focus: its status stays as it is.
    if (!state || state->status() == Device::DISCONNECT) {
        report(-1);
        return false;
    }
    // One run at a time: a run under way holds the device in JOG.
    if (state->status() == Device::JOG)
        return false;
    state->setStatus(Device::JOG);
    const std::optional<QPointF> offset = probeOffset(state->devicePower());
    std::vector<ProbeStep> steps;
    std::size_t outMove = 0;
    std::size_t moveBack = 0;
    if (offset) {
        steps.push_back({QStringLiteral("$HZ\n"), 3000, "autoFocus current device req error:"});
        addMove(steps, offset->x(), -offset->y(), "autoFocus current device move position error:");
        outMove = steps.size() - 2;
        steps.push_back({QStringLiteral("$HZ1\n"), 5000, "autoFocus current device req focus error:", true});
        moveBack = steps.size();
        addMove(steps, -offset->x(), offset->y(), "autoFocus current device reset position error:");
    }
    const auto run = std::make_shared<ProbeRun>(state, std::move(steps), outMove, moveBack, errorCallback());
    if (!offset) {
        qDebug() << "autoFocus current device GetPosition error" << state->devicePower();
        run->finish(moduleWithoutProbe);
        return false;
    }
    m_run = run;
    run->next();
    return true;
}

bool QM33S::cancel()
{
    const std::shared_ptr<ProbeRun> run = m_run.lock();
    if (!run)
        return false;
    run->cancel();
    return true;
}

} // namespace vg::focus::detail
