/*
 * Checks the facts that systemInfo reports about the program and the machine. The facts come out
 * as JSON text, which a helper parses back so that tests compare values and not formatting.
 * Expected values are taken from Qt or the machine at run time, because they differ from one
 * computer to the next.
 */
#include "app/shell/systemInfo.h"
#include "device/DeviceManager.h"
#include "device/IDeviceBase.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Without an argument the name source is an empty std::function, the case in which deviceName has
// to be an empty string.
QJsonObject systemInfoTestFacts(std::function<QString()> deviceName = {})
{
    systemInfo info;
    info.setDeviceNameSource(std::move(deviceName));
    return QJsonDocument::fromJson(info.toJson().toUtf8()).object();
}

} // namespace

TEST(SystemInfo, NineStringFacts)
{
    const QJsonObject facts = systemInfoTestFacts();
    // QJsonObject returns its keys sorted, so this list must stay in alphabetical order; a new
    // fact goes in its sorted place.
    EXPECT_EQ(facts.keys(), (QStringList{QStringLiteral("app"), QStringLiteral("cpu"), QStringLiteral("deviceName"),
                                         QStringLiteral("hostName"), QStringLiteral("lang"), QStringLiteral("macAddress"),
                                         QStringLiteral("mem"), QStringLiteral("os"), QStringLiteral("screen")}));
    for (const QJsonValue& value : facts)
        EXPECT_TRUE(value.isString());
    EXPECT_EQ(facts.value(QStringLiteral("mem")).toString(), QString());
    EXPECT_EQ(facts.value(QStringLiteral("lang")).toString(), QString());
    EXPECT_EQ(facts.value(QStringLiteral("deviceName")).toString(), QString());
    EXPECT_EQ(facts.value(QStringLiteral("app")).toString(),
              QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion());
    // Some processors have no "model name" entry in this file, so a CPU text is demanded only
    // where the entry exists.
    QFile cpuInfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuInfo.open(QIODevice::ReadOnly) && cpuInfo.readAll().contains("model name"))
        EXPECT_FALSE(facts.value(QStringLiteral("cpu")).toString().isEmpty());
}

TEST(SystemInfo, ScreensAreCompactObjectsJoinedByNewlines)
{
    systemInfo info;
    const QString text = QString::fromUtf8(QByteArray::fromBase64(info.screenDescription().toLatin1()));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Must be fatal: with no screens the empty text still splits into one line, 1 against 0, and
    // the test ends before first() is called on an empty list.
    ASSERT_EQ(lines.size(), screens.size());
    const QRect geometry = screens.first()->geometry();
    const QJsonObject first = QJsonDocument::fromJson(lines.first().toUtf8()).object();
    // The last two numbers are x + width and y + height, not QRect::right() and bottom(), which
    // are one less: a 1920 wide screen at x = 0 gives 1920, not 1919.
    EXPECT_EQ(first.value(QStringLiteral("geometry")).toString(),
              QStringLiteral("(%1,%2,%3,%4)").arg(geometry.x()).arg(geometry.y()).arg(geometry.x() + geometry.width())
                  .arg(geometry.y() + geometry.height()));
    EXPECT_EQ(first.value(QStringLiteral("devicePixelRatio")).toDouble(), screens.first()->devicePixelRatio());
    EXPECT_FALSE(lines.first().contains(QLatin1Char(' ')));
}

TEST(SystemInfo, DeviceNameOfTheCurrentDevice)
{
    vg::device::DeviceManager manager;
    // Asks the manager at each call, so the same function reports no device before tryConnect and
    // the connected one after it.
    const auto current = [&manager] {
        const vg::device::IDeviceBase* device = manager.currentDevice();
        return device ? device->displayName() : QString();
    };
    EXPECT_EQ(systemInfoTestFacts(current).value(QStringLiteral("deviceName")).toString(), QString());
    const vg::device::IDeviceBase* device = manager.tryConnect(vg::device::Vektan2, QStringLiteral("Brimlode Vektan2"));
    EXPECT_EQ(systemInfoTestFacts(current).value(QStringLiteral("deviceName")).toString(), device->displayName());
}
