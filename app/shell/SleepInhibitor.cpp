#include "app/shell/SleepInhibitor.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>

#include <optional>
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

struct SleepInhibitor::State
{
    State(QString why, std::optional<QDBusConnection> connection) : reason(std::move(why)), bus(std::move(connection)) {}

    QDBusConnection& connection()
    {
        if (!bus)
            bus = QDBusConnection::sessionBus();
        return *bus;
    }

    void giveBack()
    {
        QDBusMessage call = screenSaverCall("UnInhibit");
        call << cookie;
        held = false;
        connection().send(call);
    }

    QString reason;
    std::optional<QDBusConnection> bus;
    unsigned cookie = 0;
    bool held = false;    // granted, under cookie
    bool pending = false; // an Inhibit call waits for its answer
    bool wanted = false;
};

SleepInhibitor::SleepInhibitor(QString reason)
    : m_state(std::make_shared<State>(std::move(reason), std::nullopt))
{
}

SleepInhibitor::SleepInhibitor(QString reason, QDBusConnection bus)
    : m_state(std::make_shared<State>(std::move(reason), std::move(bus)))
{
}

SleepInhibitor::~SleepInhibitor()
{
    release();
}

void SleepInhibitor::inhibit()
{
    State& state = *m_state;
    state.wanted = true;
    if (state.held || state.pending || !state.connection().isConnected())
        return;
    QDBusMessage call = screenSaverCall("Inhibit");
    call << QCoreApplication::applicationName() << state.reason;
    state.pending = true;
    auto* watcher = new QDBusPendingCallWatcher(state.connection().asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [shared = m_state](QDBusPendingCallWatcher* answered) {
                         answered->deleteLater();
                         shared->pending = false;
                         const QDBusPendingReply<uint> reply = *answered;
                         if (reply.isError()) {
                             qInfo() << "no screen saver service to keep the computer awake:"
                                     << reply.error().message();
                             return;
                         }
                         shared->cookie = reply.value();
                         shared->held = true;
                         if (!shared->wanted)
                             shared->giveBack();
                     });
}

void SleepInhibitor::release()
{
    m_state->wanted = false;
    if (m_state->held)
        m_state->giveBack();
}

bool SleepInhibitor::isInhibited() const
{
    return m_state->held;
}
