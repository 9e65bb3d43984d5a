/*
 * Opens a pseudo-terminal, offers the path of its slave end as a port, and gathers whatever
 * arrives at the master end without ever writing back.
 */
#pragma once
// The terminal of an engraver that never answers; reads what the program sent it.
#include <QByteArray>
#include <QString>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

class SilentTerminal
{
public:
    SilentTerminal()
    {
        // Non-blocking, so the read loop in received() ends when nothing is waiting instead of
        // hanging the test.
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_path = QString::fromLocal8Bit(ptsname(m_master));
    }
    ~SilentTerminal()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    SilentTerminal(const SilentTerminal&) = delete;
    SilentTerminal& operator=(const SilentTerminal&) = delete;

    QString path() const { return m_path; }
    QByteArray received()
    {
        char buffer[256];
        for (ssize_t n; (n = ::read(m_master, buffer, sizeof buffer)) > 0;)
            m_received.append(buffer, int(n));
        return m_received;
    }

private:
    int m_master = -1;
    QString m_path;
    QByteArray m_received;
};
