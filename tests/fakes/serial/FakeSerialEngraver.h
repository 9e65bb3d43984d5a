#pragma once
// A serial engraver on a pseudo-terminal: a GRBL 1.1 controller with the maker's extensions
// (uppercase ERROR codes, lid messages, maker settings, build-information fields), a receive
// buffer of a fixed size that records overruns, optional pacing at a baud rate, a per-line
// execution time, and a log of every byte that crossed the line. As GRBL, it refuses homing
// while $22 is 0, and a soft reset during motion leaves it in the alarm lock ("ALARM:3") until
// "$X" or homing.
#include "FakeBootloader.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fakes {

// The USB vendor and product ids of the serial models the fake plays.
constexpr unsigned fakeSerialUsbVendorId = 0x303A;
constexpr unsigned fakeSerialUsbProductId = 0x4001;

struct FakeSerialOptions
{
    int rxBufferSize = 128;       // bytes the controller can hold before it overruns
    int baud = 0;                 // 0: bytes cross at once; else 8N1 pacing (baud / 10 bytes/s) both ways
    int lineExecutionUs = 0;      // run time of one motion line
    int plannerBlocks = 15;       // motion lines queued before the parser waits
    bool makerErrors = true;      // the maker's "ERROR:NN" in place of the stock "error:N"
    bool keepByteLog = true;      // the byte logs of both directions
    // "$$" settings; the maker's model defaults, the motion ones as the engraver models' table has them.
    std::map<int, std::string> settings = {
        {0, "10"}, {1, "25"}, {10, "255"}, {11, "0.010"}, {32, "1"}, {100, "80.000"}, {101, "80.000"}, {102, "80.000"},
        {110, "6000.000"}, {111, "6000.000"}, {112, "600.000"}, {120, "1000.000"}, {121, "1000.000"}, {122, "100.000"},
        {130, "400"}, {131, "415"}, {150, "10"}, {151, "100"}, {152, "30"},
        {170, "0"}, {171, "1.5"}, {172, "0.8"}, {173, "3"}, {180, "20"}, {181, "80"}};
    // "$I" lines before the "ok".
    std::vector<std::string> buildInfo = {
        "[VER:1.1h.20240101:]", "[OPT:VZL,15,128]", "QM22-MASTER V1.2.3", "power:10W", "ID:1A2B3C4D"};
    // The maker's record store takes "WRITEkk:<32 characters>:END" and "READkk:" without a line
    // end. A script may answer a command with lines of its own (none: the store answers).
    std::function<std::optional<std::vector<std::string>>(const std::string& command)> recordScript;
    // Takes the line over when a firmware transfer's start frame arrives; none: the frame is an
    // unknown command.
    std::shared_ptr<FakeBootloader> bootloader;
    // Lines the controller takes without a word, as one that hangs on them.
    std::set<std::string> unanswered;
    // How long the maker's probe ("$HZ1") takes before its "ok".
    int probeMs = 0;
    // Every refuseEvery-th "G" line is refused with refuseCode in the chosen form (0: none), as a
    // controller that rejects lines of a job.
    int refuseEvery = 0;
    int refuseCode = 3;
    // How long a feed hold takes to stop the head ("Hold:1"); as GRBL, a resume ("~") that comes
    // before the hold completed ("Hold:0") is dropped.
    int holdSettleMs = 0;
};

// The report the engraver sends after a recorded job ("@start:" to "@end:" with $170=1): one
// "[abnormal ergodic]" line per place, each ending with the announced line count.
struct FakeAbnormalReport
{
    std::vector<std::string> places;  // the fields of each line, e.g. "state:1 X:50 Y:0 F:3000 S:800"
    int announced = -1;               // the in:N of every line; -1: the number of places
    int sendCount = -1;               // lines sent; fewer than announced models a lost tail; -1: all
    int pauseAfter = -1;              // a silence of pauseMs after this many lines; -1: none
    int pauseMs = 0;
};

class FakeSerialEngraver
{
public:
    explicit FakeSerialEngraver(FakeSerialOptions options = {});
    ~FakeSerialEngraver();
    FakeSerialEngraver(const FakeSerialEngraver&) = delete;
    FakeSerialEngraver& operator=(const FakeSerialEngraver&) = delete;

    // Opens the pseudo-terminal pair and starts serving it; false when the system refuses a pty.
    bool start();
    void stop();
    // Path of the terminal the program opens ("/dev/pts/N").
    std::string portPath() const;

    // The cable is pulled: the pty's controlling side closes and the program's reads fail (EIO).
    void pullCable();
    // Unsolicited output, written as one line ("ALARM:1", "[MSG:door_state=0]").
    void emitLine(const std::string& line);
    // The lid: opening holds motion, reports "[MSG:door_state=0]" and refuses motion with error 24.
    void setLidOpen(bool open);
    // The next count homing cycles fail with ALARM:8.
    void failHoming(int count);
    // The controller hangs babbling: from now on it writes one endless line (about 1 MiB/s, never
    // a line end) and answers nothing else.
    void floodEndlessLine();
    // The machine's own feed-hold button: motion holds until a resume ("~").
    void pressFeedHold();
    void setPosition(double x, double y, double z);
    // Sent after each recorded job ends with "@end:"; none by default.
    void setAbnormalReport(FakeAbnormalReport report);

    // Observations; every one is safe from any thread.
    std::string receivedBytes() const;
    std::string sentBytes() const;
    void clearLogs();
    std::uint64_t bytesReceived() const;
    std::uint64_t overruns() const;
    int maxRxUsed() const;
    // Non-empty lines the parser took, and an order-sensitive digest of their texts.
    std::uint64_t linesParsed() const;
    std::uint64_t lineDigest() const;
    // Lines of the job stream ("G"/"M"/"S"/"X"/"Y"/"F" words) parsed, same digest over them only.
    std::uint64_t motionLines() const;
    std::uint64_t motionDigest() const;
    int homingRuns() const;
    // The record store: 32-character values by two-digit key.
    std::map<std::string, std::string> records() const;
    // Recorded jobs so far, the task name of the last one, and the motion lines it recorded (once ended).
    int recordings() const;
    std::string recordedTask() const;
    std::uint64_t recordedMotionLines() const;
    // Firmware frames ("@fw" lines) taken.
    int firmwareFrames() const;
    // Seconds the receiving wire was busy since the last clearLogs, over the time since its first byte.
    double wireBusyRatio() const;

    // CPU seconds the serving thread has used, so that a benchmark can leave the fake out of its figure.
    double cpuSeconds() const;

    // Waits (polling) up to timeoutMs for the condition; true when it held.
    bool waitFor(const std::function<bool()>& condition, int timeoutMs) const;

    // FNV-1a digest step that the tests use to build the expected digest of a job.
    static std::uint64_t digestStep(std::uint64_t digest, const std::string& line);
    static constexpr std::uint64_t digestSeed = 1469598103934665603ULL;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace fakes
