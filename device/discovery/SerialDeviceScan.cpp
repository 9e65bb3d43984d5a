/*
 * Sorts the listed USB ports by their ids on each tick: networked engravers get a wake-up, and
 * other engravers' ports are opened and questioned one after another. The outcome of a probe
 * steers what follows: Report yields a record, Answered leaves the port alone, and Retry has it
 * asked again on the next tick. m_knownPorts carries the settled ports from tick to tick. Probes
 * wait in local event loops, so cancellation is tested after each one.
 */
#include "device/discovery/SerialDeviceScan.h"

#include "device/profiles/DeviceTypes.h"
#include "device/models/EDeviceType.h"
#include "device/discovery/UsbEngraverIds.h"

#include <QDebug>
#include <QEventLoop>
#include <QRegularExpression>
#include <QSerialPort>
#include <cmath>

namespace vg::device {

namespace {

constexpr int buildInfoTries = 3;
constexpr int buildInfoWaitMs = 1500;
constexpr int settingsWaitMs = 1000;
constexpr int statusTries = 2;
constexpr int statusWaitMs = 400;
constexpr int writeWaitMs = 100;
// An engraver's reply is a few hundred bytes; anything far beyond is not one.
constexpr int maxReplyBytes = 16 * 1024;

// Gives -1 when the setting is missing, and 0 when it is there but has no digits or does not fit
// an int. The pattern stops at a decimal point, so "$130=400.000" gives 400.
int readSetting(const QRegularExpression& pattern, const QString& reply)
{
    const QRegularExpressionMatch match = pattern.match(reply);
    if (!match.hasMatch())
        return -1;
    bool ok = false;
    const int value = match.captured(1).toInt(&ok);
    return ok ? value : 0;
}

bool replyComplete(const QByteArray& buffer)
{
    // The first test finds an "ok" line even with more text after it. With "\r\n" line ends it
    // does not match, and the trimmed end of the buffer decides.
    return buffer.contains("\nok\n") || buffer.trimmed().endsWith("ok");
}

} // namespace

SerialDeviceScan::SerialDeviceScan(DiscoverySettings settings, ScanCancellationPtr cancellation, QObject* parent)
    : TimedDeviceScan(settings.scanIntervalMs, std::move(cancellation), parent), m_settings(std::move(settings))
{
}

int SerialDeviceScan::matchFirmwareName(const QString& reply)
{
    return deviceTypeForFirmwareName(reply);
}

QSize SerialDeviceScan::readWorkArea(const QString& reply)
{
    static const QRegularExpression width(QStringLiteral("(?:\\$130=)([\\d]*)"));
    static const QRegularExpression height(QStringLiteral("(?:\\$131=)([\\d]*)"));
    return QSize(readSetting(width, reply), readSetting(height, reply));
}

std::optional<bool> SerialDeviceScan::hasType6WorkArea(const QString& reply)
{
    const QSize area = readWorkArea(reply);
    // A missing setting must not read as "not the wide model"; the empty result makes identify ask
    // again later.
    if (area.width() == -1 || area.height() == -1)
        return std::nullopt;
    const DeviceTypeProfile profile = deviceTypeProfile(Vektan2Pro60W, TypeProfileRows::Serial);
    return qFuzzyCompare(float(area.width()), profile.canvasWidth)
           && qFuzzyCompare(float(area.height()), profile.canvasHeight);
}

// Looks for these words anywhere in the reply; a machine in another state, such as "Alarm", does
// not count.
bool SerialDeviceScan::hasMachineState(const QString& reply)
{
    return reply.contains(QLatin1String("Idle")) || reply.contains(QLatin1String("Run"))
           || reply.contains(QLatin1String("Hold"));
}

void SerialDeviceScan::scanTick()
{
    QList<SerialPortEntry> candidates;
    QSet<QString> listed;
    const QList<SerialPortEntry> entries = m_settings.ports->ports();
    for (const SerialPortEntry& entry : entries) {
        // Ports without a product id are built-in or virtual; ports the program holds are in use.
        if (!entry.productId || isSerialPortClaimed(entry.portName))
            continue;
        const quint16 vendorId = entry.vendorId.value_or(0);
        // Such a port gets the wake-up on each tick while it is listed and unclaimed, and it never
        // becomes a candidate for probing.
        if (isNetworkEngraverUsbIds(vendorId, *entry.productId)) {
            wakeUpNetworkEngraver(entry.portName);
        } else if (isEngraverUsbIds(vendorId, *entry.productId)) {
            candidates.append(entry);
            listed.insert(entry.portName);
        }
    }
    // Forgets ports that are no longer candidates, so an engraver that was gone for a tick is
    // probed anew under the same name. A port the program claims drops out as well, since it is
    // skipped above, and is probed again after its release.
    m_knownPorts.intersect(listed);

    QList<DeviceInfo> found;
    for (const SerialPortEntry& entry : qAsConst(candidates)) {
        if (m_knownPorts.contains(entry.portName))
            continue;
        DeviceInfo info;
        const ProbeOutcome outcome = probePort(entry, info);
        // The outcome may stem from a wait that was cut short, so the port is not marked as known
        // and this tick's finds go unreported.
        if (isCancelled())
            return;
        if (outcome == ProbeOutcome::Retry)
            continue;
        // Both remaining outcomes settle the port: an answer that names no serial engraver is
        // remembered too, which spares the device the same questions every tick.
        m_knownPorts.insert(entry.portName);
        if (outcome == ProbeOutcome::Report)
            found.append(info);
    }
    for (const DeviceInfo& info : qAsConst(found))
        reportOnce(info);
}

SerialDeviceScan::ProbeOutcome SerialDeviceScan::probePort(const SerialPortEntry& entry, DeviceInfo& found)
{
    QSerialPort port;
    // A port that cannot be opened now, perhaps because another program holds it, stays unknown
    // and is tried on the next tick.
    if (!openEngraverLine(port, entry.portName))
        return ProbeOutcome::Retry;
    int type = -1;
    const ProbeOutcome outcome = identify(port, type);
    // Closed before the record leaves the scanner, so the port is free for whoever connects to the
    // engraver.
    port.close();
    if (outcome != ProbeOutcome::Report)
        return outcome;
    found.type = type;
    found.connectionKind = SerialConnection;
    // productId can be dereferenced because scanTick passes over entries without one.
    found.serialAddress = SerialAddress{entry.portName, *entry.productId, entry.vendorId.value_or(0)};
    return ProbeOutcome::Report;
}

// Asks for the firmware name first and falls back to the machine state when no name is known; type
// must be -1 on entry, or the name is never asked for. A port that stays silent throughout takes
// about 3 * 1500 ms + 2 * 400 ms = 5.3 s, and the ports after it wait that long.
SerialDeviceScan::ProbeOutcome SerialDeviceScan::identify(QSerialPort& port, int& type)
{
    bool answered = false;
    QString reply;
    for (int i = 0; i < buildInfoTries && type == -1 && !isCancelled(); ++i) {
        reply = sendProbeCommand(port, QStringLiteral("$I"), buildInfoWaitMs).replace(QLatin1Char('\n'), QLatin1Char(' '));
        // One non-empty reply in any round is enough; it decides at the end between Answered and
        // Retry.
        answered = answered || !reply.isEmpty();
        type = matchFirmwareName(reply);
    }
    // The networked model's serial link is not how it is driven.
    if (type == VektanQ7Pro)
        return ProbeOutcome::Answered;
    // Two models share this firmware name, and only the work area in the "$$" reply tells them
    // apart. Without both settings the port is retried rather than reported as a model that may be
    // wrong.
    if (type == Vektan2Pro) {
        const std::optional<bool> wide = hasType6WorkArea(sendProbeCommand(port, QStringLiteral("$$"), settingsWaitMs));
        if (!wide)
            return ProbeOutcome::Retry;
        if (*wide)
            type = Vektan2Pro60W;
        return ProbeOutcome::Report;
    }
    if (type != -1)
        return ProbeOutcome::Report;
    // No known name was found, but a device that reports a machine state is still taken for an
    // engraver, under the type BLLaserVektan.
    for (int i = 0; i < statusTries && !isCancelled(); ++i) {
        reply = sendProbeCommand(port, QStringLiteral("?"), statusWaitMs);
        answered = answered || !reply.isEmpty();
        if (hasMachineState(reply)) {
            type = BLLaserVektan;
            return ProbeOutcome::Report;
        }
    }
    // A port that never answered may belong to an engraver still starting: it is asked again.
    return answered ? ProbeOutcome::Answered : ProbeOutcome::Retry;
}

QString SerialDeviceScan::sendProbeCommand(QSerialPort& port, const QString& command, int timeoutMs)
{
    if (!port.isOpen()) {
        qWarning() << "Serial port not open.";
        return QString();
    }
    // Drops leftover bytes, so the tail of an earlier reply is not read as the answer to this
    // command.
    port.clear();
    QByteArray bytes = command.toUtf8();
    if (!bytes.endsWith('\n'))
        bytes.append('\n');
    port.write(bytes);
    // A failed write returns an empty string, which identify treats like silence.
    if (!port.waitForBytesWritten(writeWaitMs)) {
        qWarning() << "Failed to write command to serial.";
        return QString();
    }
    // The signal for bytes that arrived during the write wait has already passed; without this
    // read a reply that is already complete would sit out the time limit.
    QByteArray buffer = port.readAll();
    if (!replyComplete(buffer)) {
        QEventLoop loop;
        const QMetaObject::Connection arrivals = connect(&port, &QSerialPort::readyRead, &loop, [&] {
            // Takes no more than the room left: with 16000 bytes held, at most 384 more are read,
            // and the loop ends at 16384.
            buffer += port.read(maxReplyBytes - buffer.size());
            if (replyComplete(buffer) || buffer.size() >= maxReplyBytes)
                loop.quit();
        });
        // The result is not used: whatever arrived by the time limit is returned, even without a
        // closing "ok", and the callers test for cancellation themselves.
        wait(loop, timeoutMs);
        disconnect(arrivals);
    }
    return QString::fromUtf8(buffer).trimmed();
}

} // namespace vg::device
