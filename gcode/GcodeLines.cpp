/*
 * Holds a program's lines as one run of text bytes, with a one-byte entry per line in a parallel
 * buffer and a side list, in line order, for lengths kept apart from those entries. Single lines
 * are written straight into the text buffer and then closed by recording their length. Whole
 * programs are joined by block copies, so text, entries and side list must always change together
 * and in the same order.
 */
#include "gcode/GcodeLines.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <utility>

GcodeLines::GcodeLines(const GcodeLines& other)
{
    append(other);
}

GcodeLines& GcodeLines::operator=(const GcodeLines& other)
{
    if (this != &other) {
        clear();
        append(other);
    }
    return *this;
}

// The counts are zeroed along with the buffers, so the moved-from object reads as empty and can be
// filled again.
GcodeLines::GcodeLines(GcodeLines&& other) noexcept
    : m_text(std::move(other.m_text)),
      m_size(std::exchange(other.m_size, 0)),
      m_lengths(std::move(other.m_lengths)),
      m_count(std::exchange(other.m_count, 0)),
      m_longLengths(std::exchange(other.m_longLengths, {}))
{
}

GcodeLines& GcodeLines::operator=(GcodeLines&& other) noexcept
{
    if (this != &other) {
        m_text = std::move(other.m_text);
        m_size = std::exchange(other.m_size, 0);
        m_lengths = std::move(other.m_lengths);
        m_count = std::exchange(other.m_count, 0);
        m_longLengths = std::exchange(other.m_longLengths, {});
    }
    return *this;
}

void GcodeLines::reserve(size_t bytes, size_t lines)
{
    // Grows only when the request exceeds the capacity; the count in use is passed along with the
    // new size.
    if (bytes > m_text.capacity())
        m_text.reserve(bytes, m_size);
    if (lines > m_lengths.capacity())
        m_lengths.reserve(lines, m_count);
}

namespace gcodeLinesDetail {

// Raster lines are a dozen bytes: fixed-size copies that overlap cost less than a call to memcpy.
inline void copyShort(char* to, const char* from, size_t bytes)
{
    // Two fixed copies meet or overlap to cover the whole length: 6 bytes are copied as 0-3 and
    // 2-5, 11 bytes as 0-7 and 3-10.
    if (bytes >= 4 && bytes < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + bytes - 4, from + bytes - 4, 4);
    } else if (bytes >= 8 && bytes <= 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + bytes - 8, from + bytes - 8, 8);
    } else if (bytes > 16 && bytes <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + bytes - 16, from + bytes - 16, 16);
    } else if (bytes > 0) {
        std::memcpy(to, from, bytes);
    }
}

} // namespace gcodeLinesDetail

void GcodeLines::append(std::string_view line)
{
    gcodeLinesDetail::copyShort(lineRoom(line.size()), line.data(), line.size());
    endLine(line.size());
}

void GcodeLines::append(const QString& line)
{
    const QByteArray utf8 = line.toUtf8();
    append(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

void GcodeLines::append(const QStringList& lines)
{
    for (const QString& line : lines)
        append(line);
}

void GcodeLines::append(const GcodeLines& lines)
{
    if (lines.isEmpty())
        return;
    // Must come before the data pointers are taken, as growing may move the buffers.
    reserve(m_size + lines.m_size, m_count + lines.m_count);
    std::memcpy(m_text.data() + m_size, lines.m_text.data(), lines.m_size);
    m_size += lines.m_size;
    std::memcpy(lengths() + m_count, lines.lengths(), lines.m_count);
    m_count += lines.m_count;
    m_longLengths.insert(m_longLengths.end(), lines.m_longLengths.begin(), lines.m_longLengths.end());
}

void GcodeLines::prepend(const GcodeLines& lines)
{
    if (lines.isEmpty())
        return;
    reserve(m_size + lines.m_size, m_count + lines.m_count);
    // The old text shifts up before the new text lands at the front; the ranges can overlap, hence
    // memmove.
    std::memmove(m_text.data() + lines.m_size, m_text.data(), m_size);
    std::memcpy(m_text.data(), lines.m_text.data(), lines.m_size);
    m_size += lines.m_size;
    std::memmove(lengths() + lines.m_count, lengths(), m_count);
    std::memcpy(lengths(), lines.lengths(), lines.m_count);
    m_count += lines.m_count;
    // Goes in front too, to stay in step with the entries.
    m_longLengths.insert(m_longLengths.begin(), lines.m_longLengths.begin(), lines.m_longLengths.end());
}

void GcodeLines::clear()
{
    m_text.release();
    m_size = 0;
    m_lengths.release();
    m_count = 0;
    m_longLengths.clear();
}

void GcodeLines::clearKeepingRoom()
{
    // Unlike clear(), keeps both buffers allocated, so refilling to a similar size needs no new
    // allocation.
    m_size = 0;
    m_count = 0;
    m_longLengths.clear();
}

QStringList GcodeLines::toStringList() const
{
    QStringList lines;
    lines.reserve(size());
    for (const std::string_view line : *this)
        lines.append(QString::fromUtf8(line.data(), static_cast<int>(line.size())));
    return lines;
}
