#pragma once
// The desktop session of the application-object programs that watch the program's requests to
// keep the computer awake: a session bus of the program's own, set up before the application
// object reaches for it, and a screen-saver service on it that grants every inhibition with the
// cookie 7 and records what is given back.
#include "tests/AppTestRun.h"
#include "tests/PrivateSessionBus.h"

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <gtest/gtest.h>
#include <memory>

class GrantingScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    int inhibited = 0;
    QList<uint> givenBack;

    // Offers the service on the bus at address under its own connection; false when it cannot.
    bool offerOn(const QString& address)
    {
        QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("screensaver"));
        return service.registerService(QStringLiteral("org.freedesktop.ScreenSaver"))
               && service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), this, QDBusConnection::ExportAllSlots);
    }

public slots:
    uint Inhibit(const QString&, const QString&)
    {
        ++inhibited;
        return 7;
    }
    void UnInhibit(uint cookie) { givenBack.append(cookie); }
};

// The program's own session bus while its tests run.
inline std::unique_ptr<PrivateSessionBus> privateSessionBus;

// Runs the program's tests on a session bus of their own.
inline int runAppTestsOnPrivateBus(int argc, char** argv)
{
    // Before anything of the program reaches for the session bus, which Qt does as it starts.
    privateSessionBus = std::make_unique<PrivateSessionBus>();
    qputenv("DBUS_SESSION_BUS_ADDRESS", privateSessionBus->address().toUtf8());
    const int result = runAppTests(argc, argv);
    privateSessionBus.reset();
    return result;
}

// A test with the screen-saver service on the program's bus; skipped without a D-Bus daemon.
class ScreenSaverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!privateSessionBus->installed())
            GTEST_SKIP() << "dbus-daemon is not installed";
        ASSERT_FALSE(privateSessionBus->address().isEmpty());
        ASSERT_TRUE(screenSaver.offerOn(privateSessionBus->address()));
    }

    GrantingScreenSaver screenSaver;
};
