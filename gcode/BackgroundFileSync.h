#pragma once
// Makes what has been written to a file durable on a thread of its own while more is written:
// the sync a save ends with then waits for the last part only, not for the whole program.
#include <condition_variable>
#include <mutex>
#include <thread>

class BackgroundFileSync
{
public:
    // fd: an open file that stays open until this is gone.
    explicit BackgroundFileSync(int fd);
    // Waits for a sync under way.
    ~BackgroundFileSync();
    BackgroundFileSync(const BackgroundFileSync&) = delete;
    BackgroundFileSync& operator=(const BackgroundFileSync&) = delete;

    // Asks for a sync of all written so far; returns at once, and does nothing while one runs.
    void request();
    // Waits for a sync under way; false when any sync failed. A failed sync may not fail again
    // at the final one, so its failure must be told here.
    bool finish();

private:
    void run();

    const int m_fd;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_stopping = false;
    bool m_failed = false;
    std::thread m_thread;
};
