/*
 * Holds one X connection for the object's lifetime and copies the root window through it as 32-bit
 * pixels. When the connection fails the object still exists, but read returns false and lastChange
 * turns that into -1. lastChange polls through read and leaves it to visiblyDiffers whether a
 * picture counts as new.
 */
#include "ScreenWatch.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// An eighth of a channel's range.
constexpr int visibleStep = 32;

int channelStep(std::uint32_t a, std::uint32_t b, int shift)
{
    return std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
}

} // namespace

ScreenWatch::ScreenWatch(const QByteArray& display)
{
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const xcb_screen_t* screen =
        xcb_connection_has_error(connection) ? nullptr : xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // xcb_connect hands back an object even on failure, and that too must be released with
    // xcb_disconnect. m_connection stays null, so the destructor does not release it a second
    // time.
    if (!screen) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_root = screen->root;
    m_width = screen->width_in_pixels;
    m_height = screen->height_in_pixels;
}

ScreenWatch::~ScreenWatch()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool ScreenWatch::read(std::vector<std::uint32_t>& pixels)
{
    if (!m_connection)
        return false;
    const xcb_get_image_cookie_t cookie = xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, 0, 0,
                                                        std::uint16_t(m_width), std::uint16_t(m_height), ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(m_connection, cookie, nullptr);
    if (!reply)
        return false;
    pixels.resize(size_t(xcb_get_image_data_length(reply)) / sizeof(std::uint32_t));
    std::memcpy(pixels.data(), xcb_get_image_data(reply), pixels.size() * sizeof(std::uint32_t));
    // xcb allocates the reply with malloc and leaves it to the caller; the pixels are already
    // copied out.
    std::free(reply);
    return true;
}

bool ScreenWatch::visiblyDiffers(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    if (a.size() != b.size())
        return true;
    for (size_t i = 0; i < a.size(); ++i) {
        // A step of exactly 32 still counts as the same: 0x40 against 0x60 passes, 0x40 against
        // 0x61 differs. The top byte is not compared.
        if (a[i] != b[i]
            && (channelStep(a[i], b[i], 16) > visibleStep || channelStep(a[i], b[i], 8) > visibleStep
                || channelStep(a[i], b[i], 0) > visibleStep))
            return true;
    }
    return false;
}

double ScreenWatch::lastChange(const QElapsedTimer& clock, int quietMs, int limitMs)
{
    std::vector<std::uint32_t> shown;
    std::vector<std::uint32_t> now;
    if (!read(shown))
        return -1;
    double changedAt = double(clock.nsecsElapsed()) / 1e6;
    while (double(clock.nsecsElapsed()) / 1e6 - changedAt < quietMs && clock.elapsed() < limitMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const double readAt = double(clock.nsecsElapsed()) / 1e6;
        if (!read(now))
            return -1;
        // shown is replaced only on a visible change, so a slow fade adds up: a channel going 0,
        // 20, 40 counts as changed at 40.
        if (visiblyDiffers(shown, now)) {
            shown.swap(now);
            changedAt = readAt;
        }
    }
    return changedAt;
}
