#pragma once
// A playback clock in milliseconds that advances at the playback speed. It is valid only while its
// serial matches the serial it follows (a packet queue's, or its own).
#include <QtGlobal>

#include <atomic>
#include <mutex>

class Clock
{
public:
    // Follows the given serial, or its own when null.
    explicit Clock(const std::atomic<int>* queueSerial = nullptr);
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // -1 while the serials differ; pts while paused; else pts advanced at speed since the last set.
    qint64 get() const;
    void set(qint64 pts, int serial);
    // Keeps the current value and goes on at the new speed.
    void setSpeed(double speed);
    void setPaused(bool paused);
    bool isPaused() const;
    int serial() const { return m_serial; }

private:
    qint64 getLocked(qint64 now) const;

    mutable std::mutex m_mutex; // set by the play, demuxer and GUI threads
    qint64 m_pts = 0;
    qint64 m_drift = 0;
    qint64 m_lastUpdated = 0;
    double m_speed = 1.0;
    std::atomic<int> m_serial{0};
    bool m_paused = false;
    const std::atomic<int>* m_queueSerial;
};
