/*
 * Supplies the factory objects with servers, a data folder, a camera document and USB ids. The
 * last two come from replaceable functions that are called at each request, so their results are
 * not cached here. Objects that were given no environment share one fallback instance.
 */
#include "firmware/FactoryEnvironment.h"

#include "firmware/UsbInstanceScan.h"

#include <QCoreApplication>
#include <QStandardPaths>

// Server names are translated once, here, and keep that language. The order of the entries
// matters, as productionAddress picks by position.
FactoryEnvironment::FactoryEnvironment(QObject* parent)
    : QObject(parent)
    , m_servers{{QCoreApplication::translate("FactoryEnvironment", "Test environment"), QStringLiteral(SCORVANE_FACTORY_TEST_SERVER)},
                {QCoreApplication::translate("FactoryEnvironment", "Pre-release environment"), QStringLiteral(SCORVANE_FACTORY_PRERELEASE_SERVER)},
                {QCoreApplication::translate("FactoryEnvironment", "Production environment"), QStringLiteral(SCORVANE_FACTORY_PRODUCTION_SERVER)},
                {QCoreApplication::translate("FactoryEnvironment", "Production environment (accelerated proxy)"), QStringLiteral(SCORVANE_FACTORY_PROXY_SERVER)}}
    , m_appDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
    , m_usbSource(&UsbInstanceScan::presentInstanceIds)
{
}

QList<FactoryEnvironment::Server> FactoryEnvironment::servers() const
{
    return m_servers;
}

void FactoryEnvironment::setServers(const QList<Server>& servers)
{
    m_servers = servers;
}

QString FactoryEnvironment::productionAddress() const
{
    // Production is the third entry; a list set with fewer than three gives an empty address.
    return m_servers.size() > 2 ? m_servers.at(2).address : QString();
}

QJsonDocument FactoryEnvironment::cameraDocument() const
{
    // Calling an empty std::function would throw, so an unset source yields an empty document.
    return m_cameraSource ? m_cameraSource() : QJsonDocument();
}

void FactoryEnvironment::setCameraDocumentSource(CameraDocumentSource source)
{
    m_cameraSource = std::move(source);
}

QString FactoryEnvironment::appDir() const
{
    return m_appDir;
}

void FactoryEnvironment::setAppDir(const QString& appDir)
{
    m_appDir = appDir;
}

QStringList FactoryEnvironment::usbInstanceIds() const
{
    // Setting an empty source therefore turns the scan off and reports no devices.
    return m_usbSource ? m_usbSource() : QStringList();
}

void FactoryEnvironment::setUsbIdSource(UsbIdSource source)
{
    m_usbSource = std::move(source);
}

const FactoryEnvironment& FactoryEnvironment::orDefault(const FactoryEnvironment* environment)
{
    if (environment)
        return *environment;
    // Built on first use and shared from then on. It has the default folder and USB scan but no
    // camera source.
    static const FactoryEnvironment fallback;
    return fallback;
}
