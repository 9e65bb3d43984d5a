#pragma once
// Keeps the computer awake while an engraver works: asks the desktop session over D-Bus not to
// blank the screen or suspend on idle. Without a session bus or such a service it does nothing.
#include <QString>

class SleepInhibitor
{
public:
    explicit SleepInhibitor(QString reason);
    ~SleepInhibitor();
    SleepInhibitor(const SleepInhibitor&) = delete;
    SleepInhibitor& operator=(const SleepInhibitor&) = delete;

    // Both may be called any number of times; only a change of state reaches the session.
    void inhibit();
    void release();
    bool isInhibited() const { return m_inhibited; }

private:
    QString m_reason;
    unsigned m_cookie = 0;
    bool m_inhibited = false;
};
