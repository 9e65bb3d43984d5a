#pragma once
// Finds engravers on USB serial ports: once an interval it lists the ports, sends the wake-up line
// to the networked models' ports, and asks each new candidate port for its build information
// ("$I"), its settings ("$$") or its state ("?") until the model is known.
#include "device/discovery/DiscoverySettings.h"
#include "device/discovery/TimedDeviceScan.h"

#include <QSet>
#include <QSize>
#include <QString>
#include <optional>

class QSerialPort;

namespace vg::device {

class SerialDeviceScan : public TimedDeviceScan
{
    Q_OBJECT
public:
    explicit SerialDeviceScan(DiscoverySettings settings = {}, ScanCancellationPtr cancellation = {},
                              QObject* parent = nullptr);

    // The firmware-name rule: the model whose pattern is found in the reply, -1 when none is.
    static int matchFirmwareName(const QString& reply);
    // "$130=" and "$131=" of a settings reply; -1 for a setting that is missing.
    static QSize readWorkArea(const QString& reply);
    // Whether the work area is that of the 60 W model; none when the reply lacks either setting.
    static std::optional<bool> hasType6WorkArea(const QString& reply);
    static bool hasMachineState(const QString& reply);

protected:
    void scanTick() override;

private:
    enum class ProbeOutcome { Report, Answered, Retry };

    ProbeOutcome probePort(const SerialPortEntry& entry, DeviceInfo& found);
    ProbeOutcome identify(QSerialPort& port, int& type);
    QString sendProbeCommand(QSerialPort& port, const QString& command, int timeoutMs);

    DiscoverySettings m_settings;
    // Candidate ports whose probe got an answer; not probed again while they stay listed.
    QSet<QString> m_knownPorts;
};

} // namespace vg::device
