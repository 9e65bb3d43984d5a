/*
 * Collects facts about the machine, its screens and the running program into a JSON text. toJson
 * drives the work: it asks the injected source for the device name, picks a network interface, and
 * calls cpu and screenDescription for the longer parts. The processor name is kept after the first
 * successful read, while the screens are described afresh on each call. The screen part needs a
 * running QGuiApplication.
 */
#include "app/shell/systemInfo.h"


#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QHostInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QScreen>
#include <QSysInfo>

systemInfo::systemInfo(QObject* parent) : QObject(parent) {}

void systemInfo::setDeviceNameSource(std::function<QString()> source)
{
    // Replaces any earlier source. The function is called on each toJson, so whatever it captures
    // has to outlive this object or be replaced in time.
    deviceNameSource = std::move(source);
}

QString systemInfo::toJson()
{
    const QString deviceName = deviceNameSource ? deviceNameSource() : QString();
    QString macAddress;
    // Takes the first interface that is up, running and not loopback, in the order Qt lists them.
    // If none qualifies, macAddress stays an empty string and the key is still written.
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack)) {
            macAddress = interface.hardwareAddress();
            break;
        }
    }
    // QJsonObject sorts its keys, so the order written here does not affect the output.
    const QJsonObject facts{
        {QStringLiteral("deviceName"), deviceName},
        {QStringLiteral("app"), QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()},
        {QStringLiteral("os"), QSysInfo::prettyProductName()},
        {QStringLiteral("macAddress"), macAddress},
        {QStringLiteral("cpu"), cpu()},
        {QStringLiteral("mem"), memory},
        {QStringLiteral("hostName"), QHostInfo::localHostName()},
        {QStringLiteral("screen"), screenDescription()},
        {QStringLiteral("lang"), language},
    };
    return QString::fromUtf8(QJsonDocument(facts).toJson(QJsonDocument::Compact));
}

QString systemInfo::cpu()
{
    // Only a non-empty name counts as cached, which is what lets a failed read be repeated.
    if (!cpuName.isEmpty())
        return cpuName;
    // The first processor's "model name" line; an empty result is tried again next time.
    // /proc files report no size, so the text is read whole rather than line by line.
    QFile cpuInfo(QStringLiteral("/proc/cpuinfo"));
    if (!cpuInfo.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = cpuInfo.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("model name")) {
            // Everything after the first colon, without the surrounding blanks: "model name :
            // Example CPU" gives "Example CPU". The loop then stops, as the line repeats for
            // further processors.
            cpuName = QString::fromUtf8(line.mid(line.indexOf(':') + 1)).trimmed();
            break;
        }
    }
    return cpuName;
}

QString systemInfo::screenDescription()
{
    QStringList texts;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect geometry = screen->geometry();
        // The four numbers are left, top, right and bottom, with right and bottom just outside the
        // screen. They are computed by adding the size because QRect::right() would be one less: a
        // 1920 by 1080 screen placed at x 1920 gives (1920,0,3840,1080).
        const QJsonObject object{
            {QStringLiteral("geometry"), QStringLiteral("(%1,%2,%3,%4)")
                                             .arg(geometry.left())
                                             .arg(geometry.top())
                                             .arg(geometry.left() + geometry.width())
                                             .arg(geometry.top() + geometry.height())},
            {QStringLiteral("refreshRate"), screen->refreshRate()},
            {QStringLiteral("devicePixelRatio"), screen->devicePixelRatio()},
        };
        texts << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
    qDebug() << texts;
    // Compact JSON contains no raw line breaks, so a newline separates the screens unambiguously.
    screens = texts.join(QLatin1Char('\n'));
    // Base64 is plain ASCII, so fromLatin1 loses nothing, and the quotes and newlines inside need
    // no escaping when toJson embeds the text.
    return QString::fromLatin1(screens.toUtf8().toBase64());
}
