#pragma once
// The boot loader a serial engraver hands its line to when a firmware transfer starts: it takes
// the start frame "ONLINE_OTA:<id>:<size>", the file name when it expects one, then packets of
// 0x01, up to 61 bytes and their 16-bit sum (low byte first). It checks every sum, answers each
// frame with ACK (06 0A) or NAK (15 0A), and once it holds the whole image sends its end code
// (04 0A). Text frames have no terminator: a short silence ends them. Thread-safe.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace fakes {

struct FakeBootloaderOptions
{
    // The identifier the start frame has to carry; empty takes any. A wrong one gets the end code at once.
    std::string deviceId;
    // Newer engraver firmware takes the file name after the start frame.
    bool expectsFileName = false;
    // This packet (0 the first) is rejected once although its sum is right; -1 none.
    int rejectPacketOnce = -1;
    // Silence that ends a text frame.
    int frameGapMs = 20;
    // Silence after which the boot loader gives up and the controller comes back.
    int abandonMs = 3000;
};

class FakeBootloader
{
public:
    using Clock = std::chrono::steady_clock;

    explicit FakeBootloader(FakeBootloaderOptions options = {});
    ~FakeBootloader();
    FakeBootloader(const FakeBootloader&) = delete;
    FakeBootloader& operator=(const FakeBootloader&) = delete;

    // Starts a transfer (the line's bytes from here on belong to the boot loader).
    void begin(Clock::time_point now);
    // Bytes from the line; returns the bytes to answer with.
    std::string feed(const std::string& bytes, Clock::time_point now);
    // Ends a text frame after its silence, or gives up; returns the bytes to answer with.
    std::string poll(Clock::time_point now);
    // When poll has something to do next; none when idle.
    std::optional<Clock::time_point> nextDeadline() const;
    // True from begin until the end code was sent or the boot loader gave up.
    bool active() const;

    // Observations.
    std::string deviceId() const;
    std::string fileName() const;
    std::int64_t announcedSize() const;
    std::string image() const;
    int packets() const;
    int rejections() const;
    int sumErrors() const;
    bool finished() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace fakes
