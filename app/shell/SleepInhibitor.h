#pragma once
// Keeps the computer awake while an engraver works: asks the desktop session over D-Bus not to
// blank the screen or suspend on idle. Without a session bus or such a service it does nothing.
// No call waits for the desktop's answer, and nothing reaches the bus before the first inhibit.
#include <QDBusConnection>
#include <QString>
#include <memory>

class SleepInhibitor
{
public:
    // The session bus, connected at the first inhibit: a run that never needs it starts no
    // D-Bus thread.
    explicit SleepInhibitor(QString reason);
    SleepInhibitor(QString reason, QDBusConnection bus);
    ~SleepInhibitor();
    SleepInhibitor(const SleepInhibitor&) = delete;
    SleepInhibitor& operator=(const SleepInhibitor&) = delete;

    // Both may be called any number of times; only a change of state reaches the session. A
    // release before the session's answer gives the inhibition back as soon as it is granted.
    void inhibit();
    void release();
    // True from the session's grant until the release.
    bool isInhibited() const;

private:
    struct State;
    // Shared with an answer still due, which may come after this object is gone.
    std::shared_ptr<State> m_state;
};
