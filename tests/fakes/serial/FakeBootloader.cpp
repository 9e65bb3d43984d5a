/*
 * Plays the receiving end of a serial firmware update as a state machine. begin() opens a session,
 * feed() collects bytes and poll() acts on silence; both return the bytes to send back. Start and
 * name frames have no terminator, so poll() takes them after a gap, while data packets have a
 * known length and are handled inside feed(). The caller supplies the time and can use
 * nextDeadline() to know when to poll.
 */
#include "FakeBootloader.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace fakes {

namespace {

const std::string ack("\x06\n", 2);
const std::string nak("\x15\n", 2);
const std::string endCode("\x04\n", 2);
const std::string startPrefix = "ONLINE_OTA:";
// Data bytes in a full packet; a marker in front and two sum bytes behind make 64 on the wire.
constexpr std::size_t packetBytes = 61;

enum class Stage { Idle, Start, Name, Data };

} // namespace

// The methods here do not lock; the public methods call them with the mutex held.
struct FakeBootloader::Private
{
    explicit Private(FakeBootloaderOptions o) : options(std::move(o)) {}

    FakeBootloaderOptions options;
    mutable std::mutex mutex;
    Stage stage = Stage::Idle;
    std::string buffer;
    Clock::time_point lastByte{};
    std::string id;
    std::string name;
    std::int64_t size = -1;
    std::string received;
    int packetCount = 0;
    // Both error counts run on across sessions, as begin() does not reset them.
    int rejectionCount = 0;
    int sumErrorCount = 0;
    bool rejectedOnce = false;
    bool done = false;

    // Valid only in the Data stage, where received is shorter than size. For an image of 100 bytes
    // the first packet is 3 + 61 = 64 bytes and the second 3 + 39 = 42.
    std::size_t nextPacketBytes() const
    {
        return 3 + std::min<std::size_t>(packetBytes, static_cast<std::size_t>(size) - received.size());
    }

    std::string takeStart()
    {
        // The last colon splits id from size, so an id may contain colons. "ONLINE_OTA:AB:100"
        // gives id "AB" and size 100; "ONLINE_OTA:100" is refused because its last colon belongs
        // to the prefix.
        const std::size_t colon = buffer.rfind(':');
        const bool shaped = buffer.rfind(startPrefix, 0) == 0 && colon >= startPrefix.size() && colon + 1 < buffer.size()
            && std::all_of(buffer.begin() + static_cast<long>(colon) + 1, buffer.end(), [](char c) { return c >= '0' && c <= '9'; });
        // The stage stays at Start, so the sender can try again after the rejection.
        if (!shaped) {
            buffer.clear();
            ++rejectionCount;
            return nak;
        }
        id = buffer.substr(startPrefix.size(), colon - startPrefix.size());
        size = std::atoll(buffer.c_str() + colon + 1);
        buffer.clear();
        // Another device's update is ended at once, with done left false. An empty deviceId in the
        // options accepts any id.
        if (!options.deviceId.empty() && id != options.deviceId) {
            stage = Stage::Idle;
            return endCode;
        }
        stage = options.expectsFileName ? Stage::Name : Stage::Data;
        // An announced size of 0 is complete already, so the end code follows the acknowledgement
        // directly.
        return ack + (stage == Stage::Data ? finishIfComplete() : std::string());
    }

    std::string takeName()
    {
        name = buffer;
        buffer.clear();
        stage = Stage::Data;
        return ack + finishIfComplete();
    }

    std::string finishIfComplete()
    {
        // Leaving the Data stage at the full size also keeps nextPacketBytes() from being asked
        // about a finished image.
        if (static_cast<std::int64_t>(received.size()) < size)
            return {};
        stage = Stage::Idle;
        done = true;
        return endCode;
    }

    std::string takePackets()
    {
        std::string reply;
        // One feed may bring several packets or part of one; the length is worked out anew each
        // round, and an incomplete rest stays in the buffer.
        while (stage == Stage::Data && buffer.size() >= nextPacketBytes()) {
            const std::size_t length = nextPacketBytes();
            const std::string packet = buffer.substr(0, length);
            buffer.erase(0, length);
            unsigned sum = 0;
            // Sums the data bytes only, without the marker and the two sum bytes. The sum is sent
            // low byte first: 0x0123 arrives as 23 01.
            for (std::size_t i = 1; i + 2 < length; ++i)
                sum += static_cast<unsigned char>(packet[i]);
            const unsigned sent = static_cast<unsigned char>(packet[length - 2])
                | static_cast<unsigned>(static_cast<unsigned char>(packet[length - 1])) << 8;
            if (packet[0] != 0x01 || (sum & 0xffff) != sent) {
                ++sumErrorCount;
                ++rejectionCount;
                // After a bad packet the next boundary is unknown, so whatever follows it is
                // dropped too and the sender has to resend.
                buffer.clear();
                reply += nak;
                continue;
            }
            // Rejects a good packet once, chosen by its index from 0. The count does not advance,
            // so the resent packet has the same index and passes thanks to rejectedOnce.
            if (packetCount == options.rejectPacketOnce && !rejectedOnce) {
                rejectedOnce = true;
                ++rejectionCount;
                reply += nak;
                continue;
            }
            ++packetCount;
            received.append(packet, 1, length - 3);
            reply += ack + finishIfComplete();
        }
        return reply;
    }
};

FakeBootloader::FakeBootloader(FakeBootloaderOptions options)
    : d(std::make_unique<Private>(std::move(options)))
{
}

FakeBootloader::~FakeBootloader() = default;

void FakeBootloader::begin(Clock::time_point now)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->stage = Stage::Start;
    d->buffer.clear();
    d->received.clear();
    d->name.clear();
    d->id.clear();
    d->size = -1;
    d->packetCount = 0;
    d->rejectedOnce = false;
    d->done = false;
    d->lastByte = now;
}

std::string FakeBootloader::feed(const std::string& bytes, Clock::time_point now)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Outside a session the bytes are discarded, not kept for the next begin().
    if (d->stage == Stage::Idle)
        return {};
    d->buffer += bytes;
    d->lastByte = now;
    return d->stage == Stage::Data ? d->takePackets() : std::string();
}

std::string FakeBootloader::poll(Clock::time_point now)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (d->stage == Stage::Idle)
        return {};
    const auto silence = now - d->lastByte;
    // Checked before the frame gap, so a long silence ends the session even with bytes pending.
    // What was received stays readable and finished() stays false.
    if (silence >= std::chrono::milliseconds(d->options.abandonMs)) {
        d->stage = Stage::Idle;
        return {};
    }
    if (d->buffer.empty() || silence < std::chrono::milliseconds(d->options.frameGapMs))
        return {};
    if (d->stage == Stage::Start)
        return d->takeStart();
    if (d->stage == Stage::Name)
        return d->takeName();
    // A packet cut short: the sender resends it after the rejection.
    d->buffer.clear();
    ++d->rejectionCount;
    return nak;
}

std::optional<FakeBootloader::Clock::time_point> FakeBootloader::nextDeadline() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (d->stage == Stage::Idle)
        return std::nullopt;
    // Pending bytes make the frame gap the next event. Once poll() has emptied the buffer the
    // abandon time applies, still counted from the last byte received.
    if (!d->buffer.empty())
        return d->lastByte + std::chrono::milliseconds(d->options.frameGapMs);
    return d->lastByte + std::chrono::milliseconds(d->options.abandonMs);
}

bool FakeBootloader::active() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->stage != Stage::Idle;
}

std::string FakeBootloader::deviceId() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->id;
}

std::string FakeBootloader::fileName() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->name;
}

std::int64_t FakeBootloader::announcedSize() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->size;
}

std::string FakeBootloader::image() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // May be a partial image; finished() tells whether it reached the announced size.
    return d->received;
}

int FakeBootloader::packets() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->packetCount;
}

int FakeBootloader::rejections() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->rejectionCount;
}

int FakeBootloader::sumErrors() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->sumErrorCount;
}

bool FakeBootloader::finished() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->done;
}

} // namespace fakes
