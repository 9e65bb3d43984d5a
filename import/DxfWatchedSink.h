#pragma once
// Passes the groups of a DXF file on to another sink and tells a watcher, now and then, how far
// into the file's bytes the reading has come; a watcher that answers false stops the reading by
// throwing DxfWatchedSink::Stopped out of group(), to be caught by whoever started the reading.
#include "import/DxfGroupSink.h"

#include <QByteArray>

#include <cstddef>
#include <functional>
#include <string_view>

class DxfWatchedSink : public DxfGroupSink
{
public:
    struct Stopped
    {
    };
    // watcher: percent of bytes read, 0 to 100; true to go on.
    using Watcher = std::function<bool(int percent)>;

    DxfWatchedSink(DxfGroupSink* inner, const QByteArray& bytes, Watcher watcher)
        : m_inner(inner)
        , m_begin(bytes.constData())
        , m_size(size_t(bytes.size()))
        , m_watcher(std::move(watcher))
    {
    }

    void group(int code, std::string_view value) override
    {
        watch(value);
        m_inner->group(code, value);
    }
    bool numberOf(int code, std::string_view value, double* number) const override
    {
        return m_inner->numberOf(code, value, number);
    }
    void groupWithNumber(int code, std::string_view value, double number) override
    {
        watch(value);
        m_inner->groupWithNumber(code, value, number);
    }

private:
    // Often enough for a smooth bar and a prompt stop, rarely enough to cost nothing.
    static constexpr int kGroupsPerLook = 8192;

    void watch(std::string_view value)
    {
        if (++m_groups < kGroupsPerLook)
            return;
        m_groups = 0;
        // Restated counts live outside the file's bytes and tell nothing of the position.
        if (value.data() < m_begin || value.data() > m_begin + m_size || m_size == 0)
            return;
        const int percent = int((value.data() - m_begin) * 100.0 / double(m_size));
        if (!m_watcher(percent))
            throw Stopped();
    }

    DxfGroupSink* m_inner;
    const char* m_begin;
    size_t m_size;
    Watcher m_watcher;
    int m_groups = 0;
};
