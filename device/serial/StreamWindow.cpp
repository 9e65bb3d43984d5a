/*
 * Counts the bytes sent but not yet acknowledged and decides from them whether another line may go
 * out. The caller asks canSend(), writes the line, then calls sent(); acknowledge() later takes
 * lines off in the order they were sent. Each pollSent() stores the running byte total, and the
 * next report() pairs with the oldest of these marks to give a second, possibly tighter count.
 */
#include "device/serial/StreamWindow.h"

#include <algorithm>

namespace vg::device {

int StreamWindow::limit() const
{
    // At capacity 128 the margin is 16 and the limit 112; from 512 up the margin stays at 64.
    const int margin = std::min(headroom, m_capacity / 8);
    const int learned =
        m_mode == WindowMode::BufferReports ? std::min(m_capacity - margin, windowCap) : m_capacity - margin;
    return m_limitCap > 0 ? std::min(learned, m_limitCap) : learned;
}

int StreamWindow::estimate() const
{
    // With capacity 128, 100 bytes free and 40 bytes sent since the poll, the bound is 28 + 40 =
    // 68, and the smaller of that and the exact count holds.
    if (m_mode == WindowMode::BufferReports && m_boundValid)
        return static_cast<int>(std::max<long long>(0, std::min<long long>(m_inFlightBytes, m_boundBase + m_totalSent)));
    return m_inFlightBytes;
}

bool StreamWindow::canSend(int bytes) const
{
    if (inFlightLines() >= lookaheadLines || (m_mode == WindowMode::OneLine && inFlightLines() > 0))
        return false;
    const int inFlight = estimate();
    // An estimate of 0 lets even a line longer than the limit go; otherwise it would wait forever.
    return inFlight == 0 || inFlight + bytes <= limit();
}

void StreamWindow::sent(int bytes, int tag, int owner)
{
    // Also true for the initial empty ring, so the modulo below never divides by zero.
    if (m_count == m_entries.size()) {
        // Unrolled into a ring twice the size, oldest first.
        std::vector<Entry> grown(std::max<size_t>(64, m_entries.size() * 2));
        for (size_t i = 0; i < m_count; ++i)
            grown[i] = m_entries[(m_first + i) % m_entries.size()];
        m_entries.swap(grown);
        m_first = 0;
    }
    m_entries[(m_first + m_count) % m_entries.size()] = {bytes, tag, owner};
    ++m_count;
    m_inFlightBytes += bytes;
    m_totalSent += bytes;
}

bool StreamWindow::acknowledge(Entry* entry)
{
    if (m_count == 0)
        return false;
    const Entry& front = m_entries[m_first];
    if (entry)
        *entry = front;
    m_inFlightBytes -= front.bytes;
    m_first = (m_first + 1) % m_entries.size();
    --m_count;
    return true;
}

void StreamWindow::pollSent()
{
    m_pollMarks.push_back(m_totalSent);
}

void StreamWindow::report(int freeBytes)
{
    // A report without a free count still uses up its mark, or the next report would be paired
    // with the wrong poll.
    if (freeBytes < 0) {
        if (!m_pollMarks.empty())
            m_pollMarks.pop_front();
        return;
    }
    // Free space never exceeds the buffer; with nothing of ours in flight it is the whole buffer.
    m_capacity = std::max({m_capacity, freeBytes, m_inFlightBytes == 0 ? freeBytes : 0});
    if (m_pollMarks.empty())
        return;
    const long long mark = m_pollMarks.front();
    m_pollMarks.pop_front();
    // In the buffer when the report was made, plus everything written after its "?".
    m_boundBase = static_cast<long long>(m_capacity - freeBytes) - mark;
    m_boundValid = true;
}

void StreamWindow::clear()
{
    // The learned capacity and the running total survive; the total only matters relative to
    // marks, and those are dropped here.
    m_first = 0;
    m_count = 0;
    m_inFlightBytes = 0;
    m_pollMarks.clear();
    m_boundValid = false;
}

} // namespace vg::device
