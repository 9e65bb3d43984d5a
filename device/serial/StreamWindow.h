#pragma once
// Bytes in flight to a GRBL controller's receive buffer. Every line written stays counted until
// the controller acknowledges it ("ok" or an error); a status report's free count can only
// tighten that count, never forget bytes. A line goes out when it fits the window, or when
// nothing can be in the buffer at all.
#include <cstddef>
#include <deque>
#include <vector>

namespace vg::device {

// The count is exact, so a window fills the buffer but for a margin: the headroom, or an eighth of
// a small buffer. A window of half a 128-byte buffer drains in 3 ms at 115200 baud, less than
// an acknowledgement's way back often takes, and the line falls idle.
enum class WindowMode {
    // Fixed window: the free count of the last idle report less the margin.
    CharacterCounting,
    // The same window, at most windowCap, tightened by the "Bf:" field of each status report.
    BufferReports,
    // One line at a time: the next goes out on the acknowledgement of the last.
    OneLine,
};

class StreamWindow
{
public:
    static constexpr int headroom = 64;
    static constexpr int lookaheadLines = 800;
    static constexpr int minimumCapacity = 128;
    static constexpr int windowCap = 4096;

    // One line in flight: its bytes and what the sender wants back with its acknowledgement.
    struct Entry
    {
        int bytes = 0;
        int tag = 0;
        int owner = 0;
    };

    void setMode(WindowMode mode) { m_mode = mode; }
    WindowMode mode() const { return m_mode; }
    // At most this many bytes in flight whatever the mode learns (0: no cap); reports never widen it.
    void setLimitCap(int bytes) { m_limitCap = bytes; }
    // Buffer size of the controller as learned from reports; never below the GRBL minimum.
    int capacity() const { return m_capacity; }
    // Largest estimate of bytes in flight that a new line may bring about.
    int limit() const;

    bool canSend(int bytes) const;
    void sent(int bytes, int tag, int owner = 0);
    // The oldest line in flight; null when there is none.
    const Entry* oldest() const { return m_count > 0 ? &m_entries[m_first] : nullptr; }
    // Oldest line acknowledged; false when nothing was in flight.
    bool acknowledge(Entry* entry);
    // A "?" went out; its report will describe the buffer as of then.
    void pollSent();
    // The report of the oldest outstanding "?" with the free bytes it names (-1: the report has none).
    void report(int freeBytes);
    // The controller dropped its buffer (soft reset, restart): nothing is in flight.
    void clear();

    int inFlightBytes() const { return m_inFlightBytes; }
    int inFlightLines() const { return static_cast<int>(m_count); }
    // Bytes that may be in the buffer or on the wire: the tighter of the two counts.
    int estimate() const;

private:
    WindowMode m_mode = WindowMode::CharacterCounting;
    int m_limitCap = 0;
    int m_capacity = minimumCapacity;
    // The lines in flight, oldest first, in a ring that only grows: streaming a job allocates nothing.
    std::vector<Entry> m_entries;
    size_t m_first = 0;
    size_t m_count = 0;
    int m_inFlightBytes = 0;
    long long m_totalSent = 0;
    std::deque<long long> m_pollMarks;
    bool m_boundValid = false;
    long long m_boundBase = 0;
};

} // namespace vg::device
