/*
 * Supplies discovery defaults: the engraver's USB network address and the build-time listen
 * address, where "any", in whatever letter case, listens on all interfaces.
 */
#include "device/DiscoverySettings.h"

#include "device/DeviceTypes.h"

namespace vg::device {

QString DiscoverySettings::defaultUsbNetworkAddress()
{
    return defaultDeviceAddress();
}

QHostAddress DiscoverySettings::defaultDiscoveryListenAddress()
{
    const QString text = QStringLiteral(SCORVANE_DISCOVERY_LISTEN_ADDRESS);
    if (text.compare(QLatin1String("any"), Qt::CaseInsensitive) == 0)
        return QHostAddress(QHostAddress::Any);
    return QHostAddress(text);
}

} // namespace vg::device
