#include "focus/QM33S.h"

#include "device/Device.h"
#include "device/DeviceConfig.h"

#include <QDebug>
#include <QTimer>
#include <QtGlobal>
#include <cmath>
#include <memory>
#include <vector>

namespace vg::focus::detail {

namespace {

// One command of the run, the reply it waits for at most, and the log line of its failure.
struct ProbeStep
{
    QString command;
    int timeoutMs = 0;
    const char* failure = "";
    // A short settle before the command, as between the run's phases.
    bool pauseBefore = false;
};

bool fuzzyEqual(double p, double k)
{
    return std::abs(p - k) * 1e12 <= std::min(std::abs(p), std::abs(k));
}

// Steps through the run, one exchange after the other; ends the device's focus state however it ends.
class ProbeRun : public std::enable_shared_from_this<ProbeRun>
{
public:
    ProbeRun(Device* device, std::vector<ProbeStep> steps)
        : m_device(device), m_steps(std::move(steps))
    {
    }

    void next()
    {
        if (!m_device)
            return;
        if (m_index == m_steps.size()) {
            finish();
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

    void finish()
    {
        if (!m_device)
            return;
        emit m_device->sigStopWaiting();
        if (m_device->status() == Device::JOG)
            m_device->setStatus(Device::READY);
    }

private:
    void answered(const vg::device::ExchangeReply& reply)
    {
        if (reply.outcome != vg::device::ExchangeReply::Answered) {
            qWarning() << m_steps[m_index].failure << reply.text();
            finish();
            return;
        }
        ++m_index;
        next();
    }

    QPointer<Device> m_device;
    std::vector<ProbeStep> m_steps;
    std::size_t m_index = 0;
    bool m_paused = false;
};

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
    // One run at a time: a run under way holds the device in JOG.
    if (!state || state->status() == Device::JOG)
        return false;
    state->setStatus(Device::JOG);
    const std::optional<QPointF> offset = probeOffset(state->devicePower());
    std::vector<ProbeStep> steps;
    if (offset) {
        steps.push_back({QStringLiteral("$HZ\n"), 3000, "autoFocus current device req error:"});
        addMove(steps, offset->x(), -offset->y(), "autoFocus current device move position error:");
        steps.push_back({QStringLiteral("$HZ1\n"), 5000, "autoFocus current device req focus error:", true});
        addMove(steps, -offset->x(), offset->y(), "autoFocus current device reset position error:");
    }
    const auto run = std::make_shared<ProbeRun>(state, std::move(steps));
    if (!offset) {
        qDebug() << "autoFocus current device GetPosition error" << state->devicePower();
        run->finish();
        return false;
    }
    run->next();
    return true;
}

} // namespace vg::focus::detail
