#include "firmware/FactoryEnvironment.h"

#include "firmware/UsbInstanceScan.h"

#include <QStandardPaths>

FactoryEnvironment::FactoryEnvironment(QObject* parent)
    : QObject(parent)
    , m_servers{{QStringLiteral("测试环境"), QStringLiteral(SCORVANE_FACTORY_TEST_SERVER)},
                {QStringLiteral("预发布环境"), QStringLiteral(SCORVANE_FACTORY_PRERELEASE_SERVER)},
                {QStringLiteral("正式环境"), QStringLiteral(SCORVANE_FACTORY_PRODUCTION_SERVER)},
                {QStringLiteral("正式环境加速代理"), QStringLiteral(SCORVANE_FACTORY_PROXY_SERVER)}}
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
    return m_servers.size() > 2 ? m_servers.at(2).address : QString();
}

QJsonDocument FactoryEnvironment::cameraDocument() const
{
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
    static const FactoryEnvironment fallback;
    return fallback;
}
