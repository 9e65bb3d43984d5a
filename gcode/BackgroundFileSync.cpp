/*
 * A worker thread sleeps on a condition variable, runs fdatasync once per accepted request and
 * keeps any failure until finish() joins it.
 */
#include "gcode/BackgroundFileSync.h"

#include <unistd.h>

BackgroundFileSync::BackgroundFileSync(int fd)
    : m_fd(fd), m_thread([this] { run(); })
{
}

BackgroundFileSync::~BackgroundFileSync()
{
    finish();
}

void BackgroundFileSync::request()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_requested || m_stopping)
            return;
        m_requested = true;
    }
    m_wake.notify_one();
}

bool BackgroundFileSync::finish()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
    // Read without the lock: after the join no other thread writes it.
    return !m_failed;
}

void BackgroundFileSync::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_requested || m_stopping; });
        // Stopping wins over a request not yet started, which is dropped unsynced.
        if (m_stopping)
            return;
        lock.unlock();
        const bool synced = ::fdatasync(m_fd) == 0;
        lock.lock();
        // Cleared only after the sync, so requests made meanwhile are dropped, not queued.
        m_requested = false;
        if (!synced)
            m_failed = true;
    }
}
