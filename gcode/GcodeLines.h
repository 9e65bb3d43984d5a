#pragma once
// A program's lines in one byte buffer, each followed by '\n', with each line's length beside it:
// a handful of allocations for millions of raster lines, where a QStringList makes one per line.
// Text is UTF-8. A line may itself hold a '\n' (the footer's blank line does): the lengths, not
// the separators, say where lines end.
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

class GcodeLines
{
public:
    class const_iterator
    {
    public:
        const_iterator(const char* text, const uint32_t* length) : m_text(text), m_length(length) {}
        std::string_view operator*() const { return {m_text, *m_length}; }
        const_iterator& operator++()
        {
            m_text += *m_length + 1;
            ++m_length;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return m_length != other.m_length; }

    private:
        const char* m_text;
        const uint32_t* m_length;
    };

    GcodeLines() = default;
    GcodeLines(const GcodeLines& other);
    GcodeLines& operator=(const GcodeLines& other);
    GcodeLines(GcodeLines&& other) noexcept;
    GcodeLines& operator=(GcodeLines&& other) noexcept;

    void append(std::string_view line);
    void append(const char* line) { append(std::string_view(line)); }
    void append(const QString& line);
    void append(const QStringList& lines);
    void append(const GcodeLines& lines);
    // In place: the buffer grows by the other's bytes and moves once.
    void prepend(const GcodeLines& lines);
    void clear();

    int size() const { return static_cast<int>(m_lengths.size()); }
    bool isEmpty() const { return m_lengths.empty(); }
    size_t byteSize() const { return m_size; }
    const_iterator begin() const { return {m_text.get(), m_lengths.data()}; }
    const_iterator end() const { return {nullptr, m_lengths.data() + m_lengths.size()}; }

    // Every line followed by '\n', as the program reader takes it.
    std::string_view text() const { return {m_text.get(), m_size}; }
    // The lines joined by '\n', without a final one: what a program file holds.
    std::string_view joined() const { return {m_text.get(), m_size > 0 ? m_size - 1 : 0}; }
    QStringList toStringList() const;

private:
    struct FreeText
    {
        void operator()(char* text) const { std::free(text); }
    };
    // Grown with realloc, which moves large buffers by remapping their pages instead of copying
    // them into a second buffer of the same size.
    void reserveBytes(size_t bytes);

    std::unique_ptr<char, FreeText> m_text;
    size_t m_size = 0;
    size_t m_capacity = 0;
    std::vector<uint32_t> m_lengths;
};
