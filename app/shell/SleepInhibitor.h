#pragma once
// Keeps the computer awake while an engraver works: asks the desktop session over D-Bus not to
// blank the screen or suspend on idle. Without a session bus or such a service it does nothing.
// No call waits for the desktop's answer, and nothing reaches the bus before the first inhibit.
// D-Bus and its libraries come with the sleep module, loaded at the first inhibit; without it the
// inhibitor does nothing and the log says why once.
#include <QString>

struct ScreenSaverInhibition;

class SleepInhibitor
{
public:
    // An empty address: the session bus. Connected at the first inhibit, so a run that never
    // needs it loads no D-Bus and starts no D-Bus thread.
    explicit SleepInhibitor(QString reason, QString busAddress = QString());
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
    QString m_reason;
    QString m_busAddress;
    ScreenSaverInhibition* m_inhibition = nullptr; // made at the first inhibit
};
