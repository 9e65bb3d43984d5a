#pragma once
// Automatic focus of the serial engraver with the probe: the head moves aside by the laser
// module's probe offset, the engraver probes ("$HZ1"), and the head moves back. Every command
// waits for its "ok" without holding the thread; the device shows JOG meanwhile and
// sigStopWaiting ends the run, whatever its outcome. The outcome goes to the error callback: 0,
// moduleWithoutProbe, commandRefused, 7002005 for a command unanswered in time, -1 for a line
// that closed. A cancelled run stops at its next command and moves the head back when it was
// moved aside.
#include "focus/IAutoFocus.h"

#include <QPointF>
#include <QStringList>
#include <memory>
#include <optional>

namespace vg::focus::detail {

class ProbeRun;

class QM33S : public IAutoFocus
{
public:
    explicit QM33S(Device* device);

    bool zMoveToZero() override;
    bool autoFocus() override;
    bool focusCalibration() override { return true; }
    QString modelName() const override { return QStringLiteral("QM33-S"); }
    bool canCancel() const override { return true; }
    bool cancel() override;

    // The head's offset (mm) for the module's power in watts; none for a module without a probe
    // offset (the -1 of a power not read yet included).
    static std::optional<QPointF> probeOffset(double watts);
    // A relative rapid move by (dx, dy) at feed 600 with the laser off, one command a line.
    static QStringList moveBlock(double dx, double dy);

private:
    std::weak_ptr<ProbeRun> m_run;
};

} // namespace vg::focus::detail
