/*
 * Asks the session's screen saver service over D-Bus to hold off idling and takes the request back
 * later. inhibit keeps the cookie the service returns and release sends the same cookie back, with
 * m_inhibited telling whether a request is held. The destructor releases one that still is.
 */
#include "app/SleepInhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDebug>

#include <utility>

namespace {

const char* const kScreenSaverService = "org.freedesktop.ScreenSaver";
const char* const kScreenSaverPath = "/org/freedesktop/ScreenSaver";

QDBusMessage screenSaverCall(const char* method)
{
    return QDBusMessage::createMethodCall(QLatin1String(kScreenSaverService), QLatin1String(kScreenSaverPath),
                                          QLatin1String(kScreenSaverService), QLatin1String(method));
}

} // namespace

SleepInhibitor::SleepInhibitor(QString reason) : m_reason(std::move(reason)) {}

SleepInhibitor::~SleepInhibitor()
{
    release();
}

void SleepInhibitor::inhibit()
{
    if (m_inhibited)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = screenSaverCall("Inhibit");
    call << QCoreApplication::applicationName() << m_reason;
    // A short wait: a session without the service answers at once, and a hung one must not
    // freeze the window.
    const QDBusReply<uint> reply = bus.call(call, QDBus::Block, 2000);
    // Only an accepted request sets the flag, so after a failure the next call of inhibit asks
    // again.
    if (reply.isValid()) {
        m_cookie = reply.value();
        m_inhibited = true;
    }
    else
        qInfo() << "no screen saver service to keep the computer awake:" << reply.error().message();
}

void SleepInhibitor::release()
{
    if (!m_inhibited)
        return;
    QDBusMessage call = screenSaverCall("UnInhibit");
    call << m_cookie;
    m_inhibited = false;
    // No answer is awaited, so a hung service cannot hold up the destructor.
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}
