#pragma once
// Watches an X screen as a user sees it: the whole root window read back again and again, so that
// the time of its last visible change is known, whatever in the program made it.
#include <QByteArray>
#include <QElapsedTimer>

#include <cstdint>
#include <vector>

struct xcb_connection_t;

class ScreenWatch
{
public:
    explicit ScreenWatch(const QByteArray& display);
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // Reads the screen until it has stayed the same for quietMs (or until limitMs on `clock`) and
    // returns the clock's milliseconds at the read that first showed the last picture; -1 when
    // the screen could not be read.
    double lastChange(const QElapsedTimer& clock, int quietMs, int limitMs);

    // True when a channel of a pixel differs by more than a user would notice; text drawn again
    // with its edges a few levels apart (a glyph cache that grew) is the same picture.
    static bool visiblyDiffers(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);

private:
    bool read(std::vector<std::uint32_t>& pixels);

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    int m_width = 0;
    int m_height = 0;
};
