/*
 * Probes one address per tick in two stages, a TCP connection and then a model request, and builds
 * a record only for a model name found in the device tables. The tick hands that record to
 * reportOnce unless the scan was cancelled meanwhile. UsbNetScan runs the same probe with the
 * address taken from the settings.
 */
#include "device/discovery/IPAddressScan.h"

#include "device/discovery/DeviceModelProbe.h"
#include "device/profiles/DeviceTypes.h"
#include "device/models/EDeviceType.h"

namespace vg::device {

namespace {

constexpr int reachWaitMs = 1000;
constexpr int modelWaitMs = 1000;

} // namespace

// The base is initialised before m_settings, so the interval is read before settings is moved
// from.
IPAddressScan::IPAddressScan(QVariantMap params, DiscoverySettings settings, ScanCancellationPtr cancellation,
                             QObject* parent)
    : TimedDeviceScan(settings.scanIntervalMs, std::move(cancellation), parent), m_params(std::move(params)),
      m_settings(std::move(settings))
{
}

void IPAddressScan::scanTick()
{
    // Cancellation is tested again because it may have come during the probe's waits.
    if (const std::optional<DeviceInfo> found = probeAddress(); found && !isCancelled())
        reportOnce(*found);
}

std::optional<DeviceInfo> IPAddressScan::probeAddress()
{
    const QString host = m_params.value(QStringLiteral("ip")).toString();
    const quint16 port = m_settings.httpPort;
    // An address that accepts no connection costs at most this first wait of 1000 ms; the model
    // request is then skipped.
    if (!isTcpReachable(host, port, reachWaitMs, cancellation()))
        return std::nullopt;
    const QString model = requestDeviceModel(host, port, modelWaitMs, cancellation());
    const auto& types = deviceModelNames().byName;
    const auto type = types.constFind(model);
    // An empty or unknown name gives no record, so some other HTTP server at this address is not
    // taken for an engraver.
    if (model.isEmpty() || type == types.constEnd())
        return std::nullopt;
    DeviceInfo info;
    info.type = *type;
    info.connectionKind = HttpConnection;
    info.networkAddress = engraverNetworkAddress(host, QString::number(port), QString(), m_settings.statusChannelPort);
    return info;
}

// settings is copied, not moved, because the same call also reads its address and the order of
// evaluating arguments is not fixed.
UsbNetScan::UsbNetScan(DiscoverySettings settings, ScanCancellationPtr cancellation, QObject* parent)
    : IPAddressScan({{QStringLiteral("ip"), settings.usbNetworkAddress}}, settings, std::move(cancellation), parent)
{
}

} // namespace vg::device
