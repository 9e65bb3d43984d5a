// Keeping the computer awake against a screen-saver service on a private session bus: the
// desktop's answer is never waited for, and an inhibition granted after its release goes back.
#include "app/shell/SleepInhibitor.h"
#include "tests/PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The desktop's screen-saver service, answering Inhibit only after a delay.
class SlowScreenSaver : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    // The first test measures against this: inhibit() has to return within half of it, 750 ms,
    // which waiting for the answer could not do.
    int answerDelayMs = 1500;
    QList<uint> givenBack;

public slots:
    uint Inhibit(const QString&, const QString&)
    {
        // QtDBus then sends no answer when the slot returns, so the 0 below never reaches the
        // caller.
        setDelayedReply(true);
        // The call and its connection are available only while the slot runs, so both are copied
        // for the timer's lambda.
        const QDBusMessage call = message();
        QDBusConnection bus = connection();
        // The 42 is the cookie the tests expect to see in givenBack.
        QTimer::singleShot(answerDelayMs, this, [call, bus]() mutable { bus.send(call.createReply(uint(42))); });
        return 0;
    }
    void UnInhibit(uint cookie) { givenBack.append(cookie); }
};

namespace {

class SleepInhibitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip leaves SetUp here, but TearDown still runs, with service null.
        if (!bus.installed())
            GTEST_SKIP() << "dbus-daemon is not installed";
        ASSERT_FALSE(bus.address().isEmpty());
        service = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(bus.address(), QStringLiteral("inhibitor-service")));
        ASSERT_TRUE(service->isConnected());
        ASSERT_TRUE(service->registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        ASSERT_TRUE(service->registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver,
                                            QDBusConnection::ExportAllSlots));
    }

    void TearDown() override
    {
        // The connection stays open while a QDBusConnection still refers to it, so this handle
        // goes before the disconnect by name.
        service.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("inhibitor-service"));
    }

    // Declared first and so destroyed last, after the service that talks over it.
    PrivateSessionBus bus;
    SlowScreenSaver screenSaver;
    std::unique_ptr<QDBusConnection> service;
};

TEST_F(SleepInhibitorTest, theCallReturnsAtOnceAndTheGrantArrivesLater)
{
    SleepInhibitor inhibitor(QStringLiteral("An engraver is connected"), bus.address());
    QElapsedTimer timer;
    timer.start();
    inhibitor.inhibit();
    EXPECT_LT(timer.elapsed(), screenSaver.answerDelayMs / 2);
    EXPECT_FALSE(inhibitor.isInhibited());
    // The wait runs the event loop, which the service's delayed answer needs since it lives in
    // this same thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return inhibitor.isInhibited(); }, 5000));
    // A second inhibit() while the first holds must not need a second release: one cookie comes
    // back in the end.
    inhibitor.inhibit();
    inhibitor.release();
    EXPECT_FALSE(inhibitor.isInhibited());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screenSaver.givenBack.isEmpty(); }, 5000));
    EXPECT_EQ(screenSaver.givenBack, QList<uint>{42});
}

TEST_F(SleepInhibitorTest, aGrantThatArrivesAfterTheReleaseIsGivenBack)
{
    {
        // The inner scope destroys the inhibitor long before the answer is due, so the cookie has
        // to be returned without it.
        SleepInhibitor inhibitor(QStringLiteral("An engraver is connected"), bus.address());
        inhibitor.inhibit();
        inhibitor.release();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screenSaver.givenBack.isEmpty(); }, 5000));
    EXPECT_EQ(screenSaver.givenBack, QList<uint>{42});
}

} // namespace

#include "SleepInhibitorTest.moc"
