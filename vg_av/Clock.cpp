/*
 * Extrapolates a position from the last set value, so reading needs no ticking thread. set,
 * setSpeed and get take the time under the lock, and all values come from getLocked.
 */
#include "vg_av/Clock.h"

#include "vg_av/MonotonicTime.h"

// Following its own serial, the clock always matches and never reports -1 for a mismatch.
Clock::Clock(const std::atomic<int>* queueSerial) : m_queueSerial(queueSerial ? queueSerial : &m_serial) {}

qint64 Clock::getLocked(qint64 now) const
{
    // Tested before the pause, so an outdated clock reads -1 even when paused.
    if (m_queueSerial->load() != m_serial)
        return -1;
    if (m_paused)
        return m_pts;
    // Equals pts plus elapsed time × speed. Set to 1000 at time 5000 with speed 2, the drift is
    // -4000; at 5100 this gives 1100 - 100 × (1 - 2) = 1200.
    return qint64(double(m_drift + now) - double(now - m_lastUpdated) * (1.0 - m_speed));
}

qint64 Clock::get() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return getLocked(MonotonicTime::now());
}

void Clock::set(qint64 pts, int serial)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 now = MonotonicTime::now();
    m_lastUpdated = now;
    m_pts = pts;
    m_drift = pts - now;
    m_serial = serial;
}

void Clock::setSpeed(double speed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 now = MonotonicTime::now();
    // Read at the old speed before m_speed changes; the new base then starts from this value, so
    // the position does not jump.
    const qint64 value = getLocked(now);
    m_pts = value;
    m_speed = speed;
    m_lastUpdated = now;
    m_drift = value - now;
}

void Clock::setPaused(bool paused)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paused = paused;
}

bool Clock::isPaused() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_paused;
}
