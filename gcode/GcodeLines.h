#pragma once
// A program's lines in one byte buffer, each followed by '\n', with each line's length beside it:
// a handful of allocations for millions of raster lines, where a QStringList makes one per line.
// Text is UTF-8. A line may itself hold a '\n' (the footer's blank line does): the lengths, not
// the separators, say where lines end. A length takes one byte; the few lines of 255 bytes and
// more have theirs in a list of their own, in line order.
#include "gcode/GrowingBuffer.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class GcodeLines;
// Where lines go that leave a program while it is still being written.
using GcodeLineSink = std::function<void(const GcodeLines&)>;

class GcodeLines
{
public:
    class const_iterator
    {
    public:
        const_iterator() = default;
        const_iterator(const char* text, const uint8_t* length, const uint32_t* longLength)
            : m_text(text), m_length(length), m_longLength(longLength)
        {
        }
        std::string_view operator*() const { return {m_text, length()}; }
        // The line as it goes on a line: with the '\n' that follows it, unless it ends in one.
        std::string_view withLineEnd() const
        {
            const size_t bytes = length();
            return {m_text, bytes > 0 && m_text[bytes - 1] == '\n' ? bytes : bytes + 1};
        }
        const_iterator& operator++()
        {
            m_text += length() + 1;
            if (*m_length == kLong)
                ++m_longLength;
            ++m_length;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return m_length != other.m_length; }

    private:
        size_t length() const { return *m_length == kLong ? *m_longLength : *m_length; }

        const char* m_text = nullptr;
        const uint8_t* m_length = nullptr;
        const uint32_t* m_longLength = nullptr;
    };

    GcodeLines() = default;
    GcodeLines(const GcodeLines& other);
    GcodeLines& operator=(const GcodeLines& other);
    GcodeLines(GcodeLines&& other) noexcept;
    GcodeLines& operator=(GcodeLines&& other) noexcept;

    void append(std::string_view line);
    void append(const char* line) { append(std::string_view(line)); }
    // A line written in place: room for up to maxBytes at the end of the text, then endLine with
    // the bytes written there. Nothing else may change the lines in between.
    char* lineRoom(size_t maxBytes)
    {
        if (m_size + maxBytes + 1 > m_text.capacity() || m_count + 1 > m_lengths.capacity())
            reserve(m_size + maxBytes + 1, m_count + 1);
        return m_text.data() + m_size;
    }
    void endLine(size_t bytes)
    {
        m_text.data()[m_size + bytes] = '\n';
        m_size += bytes + 1;
        if (bytes < kLong) {
            lengths()[m_count++] = static_cast<uint8_t>(bytes);
        } else {
            lengths()[m_count++] = kLong;
            m_longLengths.push_back(static_cast<uint32_t>(bytes));
        }
    }
    // Many short lines (under 255 bytes each) written in place at once: room for maxLines lines of
    // up to maxBytes in all, each line's text and its '\n' at text and its length at lengths, then
    // endShortLines with both moved past what was written. Nothing else may change the lines in
    // between.
    struct ShortLines
    {
        char* text;
        uint8_t* lengths;
    };
    ShortLines shortLinesRoom(size_t maxBytes, size_t maxLines)
    {
        if (m_size + maxBytes > m_text.capacity() || m_count + maxLines > m_lengths.capacity())
            reserve(m_size + maxBytes, m_count + maxLines);
        return {m_text.data() + m_size, lengths() + m_count};
    }
    void endShortLines(const ShortLines& reached)
    {
        m_size = static_cast<size_t>(reached.text - m_text.data());
        m_count = static_cast<size_t>(reached.lengths - lengths());
    }
    void append(const QString& line);
    void append(const QStringList& lines);
    void append(const GcodeLines& lines);
    // In place: the buffer grows by the other's bytes and moves once.
    void prepend(const GcodeLines& lines);
    void clear();
    // No lines, the room kept for the next ones.
    void clearKeepingRoom();

    int size() const { return static_cast<int>(m_count); }
    bool isEmpty() const { return m_count == 0; }
    size_t byteSize() const { return m_size; }
    const_iterator begin() const { return {m_text.data(), lengths(), m_longLengths.data()}; }
    const_iterator end() const { return {nullptr, lengths() + m_count, nullptr}; }

    // Every line followed by '\n', as the program reader takes it.
    std::string_view text() const { return {m_text.data(), m_size}; }
    // The lines joined by '\n', without a final one: what a program file holds.
    std::string_view joined() const { return {m_text.data(), m_size > 0 ? m_size - 1 : 0}; }
    QStringList toStringList() const;

private:
    // The length byte of a line of kLong bytes or more.
    static constexpr uint8_t kLong = 255;

    uint8_t* lengths() const { return reinterpret_cast<uint8_t*>(m_lengths.data()); }
    void reserve(size_t bytes, size_t lines);

    GrowingBuffer m_text;
    size_t m_size = 0;
    GrowingBuffer m_lengths;
    size_t m_count = 0;
    std::vector<uint32_t> m_longLengths;
};
