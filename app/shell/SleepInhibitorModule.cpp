// The sleep module: the screen-saver inhibition over D-Bus, which brings libQt5DBus, libdbus and
// systemd's library with their own; loaded the first time the program inhibits (SleepInhibitor.cpp).
#include "app/shell/SleepInhibitorTable.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>

#include <memory>
#include <optional>
#include <utility>

namespace {

const char* const kScreenSaverService = "org.freedesktop.ScreenSaver";
const char* const kScreenSaverPath = "/org/freedesktop/ScreenSaver";

// The interface has the same name as the service, hence the constant used twice.
QDBusMessage screenSaverCall(const char* method)
{
    return QDBusMessage::createMethodCall(QLatin1String(kScreenSaverService), QLatin1String(kScreenSaverPath),
                                          QLatin1String(kScreenSaverService), QLatin1String(method));
}

// What one inhibition knows: wanted is the caller's last request, while pending and held follow
// the session's answers. At most one Inhibit call is under way or granted at a time.
struct State
{
    State(QString why, QString address) : reason(std::move(why)), busAddress(std::move(address)) {}

    QDBusConnection& connection()
    {
        // Opened on first use and then kept, so a cookie is given back over the connection it was
        // granted on.
        if (!bus)
            bus = busAddress.isEmpty() ? QDBusConnection::sessionBus()
                                       : QDBusConnection::connectToBus(busAddress, QStringLiteral("sleep inhibitor ") + busAddress);
        return *bus;
    }

    // Ends the granted inhibition by its cookie. Clearing held without waiting for a reply means
    // that a further release sends nothing and a new inhibit can ask again straight away.
    void giveBack()
    {
        QDBusMessage call = screenSaverCall("UnInhibit");
        call << cookie;
        held = false;
        connection().send(call);
    }

    QString reason;
    QString busAddress;
    std::optional<QDBusConnection> bus;
    unsigned cookie = 0;
    bool held = false;    // granted, under cookie
    bool pending = false; // an Inhibit call waits for its answer
    bool wanted = false;
};

} // namespace

struct ScreenSaverInhibition
{
    // Shared with an answer still due, which may come after the inhibition is gone.
    std::shared_ptr<State> state;
};

namespace {

ScreenSaverInhibition* create(const QString& reason, const QString& busAddress)
{
    return new ScreenSaverInhibition{std::make_shared<State>(reason, busAddress)};
}

void inhibit(ScreenSaverInhibition* inhibition)
{
    State& state = *inhibition->state;
    state.wanted = true;
    // wanted is already set here, so asking again while an answer is due undoes a release made in
    // between, without a second call.
    if (state.held || state.pending || !state.connection().isConnected())
        return;
    QDBusMessage call = screenSaverCall("Inhibit");
    call << QCoreApplication::applicationName() << state.reason;
    state.pending = true;
    auto* watcher = new QDBusPendingCallWatcher(state.connection().asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [shared = inhibition->state](QDBusPendingCallWatcher* answered) {
                         // The watcher is still emitting its signal, so the deletion is left to
                         // the event loop.
                         answered->deleteLater();
                         shared->pending = false;
                         const QDBusPendingReply<uint> reply = *answered;
                         // After a refusal neither pending nor held is set, so the next inhibit
                         // asks again.
                         if (reply.isError()) {
                             qInfo() << "no screen saver service to keep the computer awake:"
                                     << reply.error().message();
                             return;
                         }
                         shared->cookie = reply.value();
                         shared->held = true;
                         // Released while the call was under way: inhibit, release, then a grant
                         // with cookie 7 leads straight to UnInhibit with 7.
                         if (!shared->wanted)
                             shared->giveBack();
                     });
}

void release(ScreenSaverInhibition* inhibition)
{
    // While an answer is due only wanted changes; the answer's handler then gives the cookie back.
    State& state = *inhibition->state;
    state.wanted = false;
    if (state.held)
        state.giveBack();
}

bool isInhibited(const ScreenSaverInhibition* inhibition)
{
    return inhibition->state->held;
}

void destroy(ScreenSaverInhibition* inhibition)
{
    // Must come before the delete: it clears wanted, so that a grant arriving later is returned by
    // the handler, which holds its own share of the state.
    release(inhibition);
    delete inhibition;
}

const SleepInhibitorTable table = {sleepInhibitorTableVersion, create, inhibit, release, isInhibited, destroy};

} // namespace

extern "C" __attribute__((visibility("default"))) const SleepInhibitorTable* scorvaneSleepInhibitorTable()
{
    return &table;
}
