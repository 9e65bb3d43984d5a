/*
 * Supplies the starting values for discovery's addresses; the listen address comes from a build
 * macro, read by the same rule as other text.
 */
#include "device/discovery/DiscoverySettings.h"

#include "device/profiles/DeviceTypes.h"

namespace vg::device {

QString DiscoverySettings::defaultUsbNetworkAddress()
{
    return defaultDeviceAddress();
}

QHostAddress DiscoverySettings::defaultDiscoveryListenAddress()
{
    return listenAddressFromText(QStringLiteral(SCORVANE_DISCOVERY_LISTEN_ADDRESS));
}

QHostAddress DiscoverySettings::listenAddressFromText(const QString& text)
{
    // Blanks are trimmed before both tests, so " Any " also selects every interface.
    if (text.trimmed().compare(QLatin1String("any"), Qt::CaseInsensitive) == 0)
        return QHostAddress(QHostAddress::Any);
    return QHostAddress(text.trimmed());
}

} // namespace vg::device
