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

GcodeLines::GcodeLines(GcodeLines&& other) noexcept
    : m_text(std::move(other.m_text)),
      m_size(std::exchange(other.m_size, 0)),
      m_capacity(std::exchange(other.m_capacity, 0)),
      m_lengths(std::move(other.m_lengths))
{
    other.m_lengths.clear();
}

GcodeLines& GcodeLines::operator=(GcodeLines&& other) noexcept
{
    if (this != &other) {
        m_text = std::move(other.m_text);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_lengths = std::move(other.m_lengths);
        other.m_lengths.clear();
    }
    return *this;
}

void GcodeLines::reserveBytes(size_t bytes)
{
    if (bytes <= m_capacity)
        return;
    const size_t capacity = std::max(bytes, m_capacity + m_capacity / 2 + 64);
    char* grown = static_cast<char*>(std::realloc(m_text.get(), capacity));
    if (!grown)
        qBadAlloc();
    m_text.release();
    m_text.reset(grown);
    m_capacity = capacity;
}

void GcodeLines::append(std::string_view line)
{
    reserveBytes(m_size + line.size() + 1);
    if (!line.empty())
        std::memcpy(m_text.get() + m_size, line.data(), line.size());
    m_size += line.size();
    m_text.get()[m_size++] = '\n';
    m_lengths.push_back(static_cast<uint32_t>(line.size()));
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
    reserveBytes(m_size + lines.m_size);
    std::memcpy(m_text.get() + m_size, lines.m_text.get(), lines.m_size);
    m_size += lines.m_size;
    m_lengths.insert(m_lengths.end(), lines.m_lengths.begin(), lines.m_lengths.end());
}

void GcodeLines::prepend(const GcodeLines& lines)
{
    if (lines.isEmpty())
        return;
    reserveBytes(m_size + lines.m_size);
    std::memmove(m_text.get() + lines.m_size, m_text.get(), m_size);
    std::memcpy(m_text.get(), lines.m_text.get(), lines.m_size);
    m_size += lines.m_size;
    m_lengths.insert(m_lengths.begin(), lines.m_lengths.begin(), lines.m_lengths.end());
}

void GcodeLines::clear()
{
    m_text.reset();
    m_size = 0;
    m_capacity = 0;
    m_lengths.clear();
    m_lengths.shrink_to_fit();
}

QStringList GcodeLines::toStringList() const
{
    QStringList lines;
    lines.reserve(size());
    for (const std::string_view line : *this)
        lines.append(QString::fromUtf8(line.data(), static_cast<int>(line.size())));
    return lines;
}
