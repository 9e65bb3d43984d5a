/*
 * Plays a GRBL-style engraver on the master side of a pseudo-terminal, so that a program can open
 * the slave path like a serial port. One serving thread loops over the same steps: run posted
 * tasks, read the terminal, release bytes at the pace of the baud rate into a bounded receive
 * buffer, parse lines, run motion blocks against the clock and write the answers back at that
 * pace. Public calls that change the controller are posted to this thread, while the observers
 * read counters and logs under a mutex. start opens the line and launches the thread; stop joins
 * the thread before it closes the descriptors.
 */
#include "FakeSerialEngraver.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <ctime>
#include <unistd.h>

namespace fakes {

namespace {

using FakeClock = std::chrono::steady_clock;

// Sent by softReset alone: start prints nothing by itself, so a client that waits for the banner
// has to send 0x18 first.
const char* const bannerText = "Grbl 1.1h ['$' for help]";

// A line as the parser sees it: blanks and comments gone, letters upper-case.
std::string normalizedLine(const std::string& raw)
{
    // For example "g1 x10 (fast) f200 ; cut" becomes "G1X10F200".
    std::string out;
    bool inComment = false;
    for (const char c : raw) {
        if (inComment) {
            // The closing parenthesis is dropped with the comment; one that is never closed
            // swallows the rest of the line.
            inComment = c != ')';
            continue;
        }
        if (c == '(') {
            inComment = true;
            continue;
        }
        if (c == ';')
            break;
        if (c == ' ' || c == '\t')
            continue;
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// The number after the word letter at pos; false when none follows.
bool readNumber(const std::string& line, std::size_t& pos, double& value)
{
    const char* begin = line.c_str() + pos;
    char* end = nullptr;
    value = std::strtod(begin, &end);
    // strtod leaves end at begin when it converted nothing, which tells a missing number from a
    // real 0.
    if (end == begin)
        return false;
    pos += static_cast<std::size_t>(end - begin);
    return true;
}

// One queued motion, kept only as its absolute end point: a block lasts a fixed time and the
// position jumps there when it ends.
struct PlannerBlock
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

} // namespace

// State shared by the public object and the serving thread. The controller part needs no lock
// because outside calls reach it only as posted tasks.
struct FakeSerialEngraver::Private
{
    explicit Private(FakeSerialOptions o) : options(std::move(o)) {}

    FakeSerialOptions options;
    // -1 means not open; the serving thread takes a negative masterFd as a pulled cable and goes
    // on running tasks without a line.
    int masterFd = -1;
    int slaveFd = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::string slavePath;
    std::thread thread;
    // Atomic because the serving loop tests it without taking the mutex.
    std::atomic<bool> running{false};

    mutable std::mutex mutex;                     // guards everything below up to the controller state
    std::vector<std::function<void()>> tasks;
    std::string receivedLog;
    std::string sentLog;
    std::uint64_t received = 0;
    std::uint64_t overrunCount = 0;
    // Highest fill of rx so far, in bytes.
    int maxUsed = 0;
    std::uint64_t parsed = 0;
    // Running hash over the raw text of the parsed lines, so a whole job can be compared without
    // keeping its bytes.
    std::uint64_t digest = digestSeed;
    std::uint64_t motions = 0;
    std::uint64_t motionHash = digestSeed;
    int homings = 0;
    std::map<std::string, std::string> recordStore;
    int recordingCount = 0;
    std::string recordingTask;
    std::uint64_t recordedMotions = 0;
    int firmwareFrameCount = 0;
    // Wire time of the bytes delivered so far; wireBusyRatio sets it against the span from
    // firstArrival to lastDelivery.
    double busySeconds = 0.0;
    FakeClock::time_point firstArrival{};
    FakeClock::time_point lastDelivery{};
    bool arrivalSeen = false;
    double threadCpu = 0.0;

    // Controller state, touched only by the serving thread.
    std::string wireIn;            // bytes on their way over the wire
    // The moment up to which the incoming wire has carried bytes; it advances by one byte time per
    // delivered byte.
    FakeClock::time_point wireClock{};
    std::deque<char> rx;           // the receive buffer
    std::string lineBuffer;
    std::deque<PlannerBlock> planner;
    FakeClock::time_point blockEnd{};
    bool blockRunning = false;
    bool waitingSync = false;      // M2 waits for the planner to empty
    bool hold = false;
    // The default value lies in the past, so a hold taken while nothing moves counts as complete
    // at once.
    FakeClock::time_point holdCompleteAt{};
    bool flooding = false;
    FakeClock::time_point nextFloodAt{};
    bool lid = false;
    bool alarm = false;
    bool relative = false;
    int failHomingCount = 0;
    std::uint64_t gLinesSeen = 0;
    double posX = 0.0, posY = 0.0, posZ = 0.0;
    // End point of the last accepted motion. It runs ahead of pos while blocks are queued, and
    // relative words add to it.
    double targetX = 0.0, targetY = 0.0, targetZ = 0.0;
    std::string txOut;
    FakeClock::time_point txClock{};
    bool recording = false;
    std::uint64_t motionsAtRecordStart = 0;
    FakeAbnormalReport report;
    // Lines due at a later time (the abnormal report with its pauses), in time order.
    std::deque<std::pair<FakeClock::time_point, std::string>> scheduled;

    // A byte costs ten bit times on the wire: start bit, eight data bits, stop bit. At 115200 baud
    // that is about 87 microseconds; a baud rate of 0 or less switches the pacing off.
    double byteSeconds() const { return options.baud > 0 ? 10.0 / options.baud : 0.0; }

    void wake()
    {
        const char c = 1;
        // The pipe does not block. If it is full the byte is lost without harm, since what is
        // already in it wakes the thread anyway.
        if (wakeWrite >= 0)
            (void)::write(wakeWrite, &c, 1);
    }

    void post(std::function<void()> task)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            tasks.push_back(std::move(task));
        }
        // Done after the lock is released, so the woken thread does not run straight into it.
        // Before start there is no pipe yet, and the task waits in the list for the first pass.
        wake();
    }

    void output(const std::string& text)
    {
        // During a flood other answers are dropped, otherwise their line ends would break up the
        // endless line.
        if (!flooding)
            txOut += text;
    }

    // Another piece of the endless line, as fast as the flood's rate allows.
    void flood(FakeClock::time_point now)
    {
        // One piece per 16 ms is about 1 MB/s at most, and nothing is added while 64 KiB or more
        // still wait to be written.
        constexpr std::size_t piece = 16 * 1024;
        if (!flooding || txOut.size() >= 4 * piece || now < nextFloodAt)
            return;
        txOut.append(piece, 'x');
        nextFloodAt = now + std::chrono::milliseconds(16);
    }
    void outputLine(const std::string& line) { output(line + "\r\n"); }

    void respondError(int code)
    {
        // Code 5 reads "ERROR:05" in the maker's style and "error:5" otherwise.
        char text[32];
        std::snprintf(text, sizeof text, options.makerErrors ? "ERROR:%02d" : "error:%d", code);
        outputLine(text);
    }

    std::string stateWord() const
    {
        // The order decides when several conditions hold: an alarm hides the open lid, and the lid
        // hides the hold that setLidOpen sets along with it.
        if (alarm)
            return "Alarm";
        if (lid)
            return "Door:0";
        if (hold)
            return FakeClock::now() < holdCompleteAt ? "Hold:1" : "Hold:0";
        return planner.empty() ? "Idle" : "Run";
    }

    void statusReport()
    {
        // Bf carries what is free, not what is used: with plannerBlocks at 15 and three blocks
        // queued it starts with 12.
        char text[200];
        std::snprintf(text, sizeof text, "<%s|MPos:%.3f,%.3f,%.3f|Bf:%d,%d|FS:0,0>", stateWord().c_str(), posX, posY,
                      posZ, options.plannerBlocks - static_cast<int>(planner.size()),
                      options.rxBufferSize - static_cast<int>(rx.size()));
        outputLine(text);
    }

    void softReset()
    {
        // Stopped in motion, the position is lost: GRBL locks G-code out until unlocked or homed.
        const bool inMotion = !planner.empty() && !hold && !lid;
        // The reset does not lift the alarm; only $X or a successful homing does. A reset during a
        // hold or with the lid open raises none, since the head counts as stopped.
        if (inMotion) {
            alarm = true;
            outputLine("ALARM:3");
        }
        rx.clear();
        lineBuffer.clear();
        planner.clear();
        blockRunning = false;
        waitingSync = false;
        hold = false;
        holdCompleteAt = {};
        output("\r\n");
        outputLine(bannerText);
        if (alarm)
            outputLine("[MSG:'$H'|'$X' to unlock]");
    }

    // Moving, the head takes a while to stop; until then the hold is not complete.
    void holdFeed()
    {
        // Pressing hold again does not restart the settling time, and with an empty planner there
        // is nothing to settle.
        if (!hold && !planner.empty())
            holdCompleteAt = FakeClock::now() + std::chrono::milliseconds(options.holdSettleMs);
        hold = true;
    }

    // A byte reaches the controller: real-time bytes act at once, others go to the receive buffer.
    void deliver(char c)
    {
        // The cast keeps bytes from 0x80 up from turning negative where char is signed.
        switch (static_cast<unsigned char>(c)) {
        case '?':
            statusReport();
            return;
        case '!':
            holdFeed();
            return;
        case '~':
            // A resume is ignored, not remembered, while the lid is open or the head is still
            // stopping; the sender has to repeat it.
            if (!lid && FakeClock::now() >= holdCompleteAt)
                hold = false;
            return;
        case 0x18:
            softReset();
            return;
        default:
            break;
        }
        if (static_cast<unsigned char>(c) >= 0x80)
            return;
        // A full buffer loses the byte, and the line it belonged to is parsed without it. A sender
        // avoids this by tracking the free space.
        if (static_cast<int>(rx.size()) >= options.rxBufferSize) {
            std::lock_guard<std::mutex> lock(mutex);
            ++overrunCount;
            return;
        }
        rx.push_back(c);
        // rx belongs to this thread, but maxUsed is read by callers.
        std::lock_guard<std::mutex> lock(mutex);
        maxUsed = std::max(maxUsed, static_cast<int>(rx.size()));
    }

    void runSystemCommand(const std::string& line)
    {
        if (line == "$$") {
            for (const auto& [key, value] : options.settings)
                outputLine("$" + std::to_string(key) + "=" + value);
            outputLine("ok");
        } else if (line.rfind("$$,", 0) == 0) {
            // An unknown number is no error: the answer is then "ok" alone.
            const auto it = options.settings.find(std::atoi(line.c_str() + 3));
            if (it != options.settings.end())
                outputLine("$" + std::to_string(it->first) + "=" + it->second);
            outputLine("ok");
        } else if (line == "$I") {
            for (const auto& info : options.buildInfo)
                outputLine(info);
            outputLine("ok");
        } else if (line == "$X") {
            if (alarm)
                outputLine("[MSG:Caution: Unlocked]");
            alarm = false;
            outputLine("ok");
        } else if (line == "$H" || line == "$HZ") {
            const auto homing = options.settings.find(22);
            // Homing is refused only if setting 22 is present and exactly "0"; without the entry
            // it runs.
            if (homing != options.settings.end() && homing->second == "0") {
                respondError(5);
                return;
            }
            if (lid) {
                respondError(24);
                return;
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                ++homings;
            }
            // Each failure uses up one of the count set by failHoming. The line is still answered
            // with "ok" after the alarm, so a sender that counts answers stays in step.
            if (failHomingCount > 0) {
                --failHomingCount;
                alarm = true;
                outputLine("ALARM:8");
            } else {
                alarm = false;
                // The target is zeroed with the position, otherwise the next relative move would
                // start from the old end point.
                posX = posY = posZ = targetX = targetY = targetZ = 0.0;
            }
            outputLine("ok");
        } else if (line == "$HZ1") {
            // The maker's probe: the head lowers onto the workpiece and stops where it focuses.
            if (lid) {
                respondError(24);
                return;
            }
            // The late answer goes through the schedule instead of a sleep, so status queries are
            // still served while the probe runs.
            if (options.probeMs > 0)
                scheduled.emplace_back(FakeClock::now() + std::chrono::milliseconds(options.probeMs), "ok");
            else
                outputLine("ok");
        } else if (line.rfind("$B", 0) == 0) {
            outputLine("ok");
        } else if (line.size() > 1 && std::isdigit(static_cast<unsigned char>(line[1]))) {
            const std::size_t eq = line.find('=');
            if (eq == std::string::npos) {
                respondError(3);
                return;
            }
            // "$22=0" stores the text "0" under 22, which makes the next $H answer error 5. A
            // number not yet in the map is added.
            options.settings[std::atoi(line.c_str() + 1)] = line.substr(eq + 1);
            outputLine("ok");
        } else {
            respondError(3);
        }
    }

    // The maker's "@" lines: the recording around a job and the firmware frames.
    void runMakerLine(const std::string& raw)
    {
        // Works on the raw line, since normalizing would strip the blanks and the case from the
        // task name.
        if (raw.rfind("@start:", 0) == 0) {
            const auto it = options.settings.find(170);
            // Unless setting 170 is "1" the line gets its "ok" but no recording starts, and the
            // matching "@end:" brings no report.
            if (it != options.settings.end() && it->second == "1") {
                recording = true;
                std::lock_guard<std::mutex> lock(mutex);
                ++recordingCount;
                recordingTask = raw.substr(7);
                // Only the count at the start is kept; "@end:" takes the difference. Started at 5
                // motion lines and ended at 105, the recording holds 100.
                motionsAtRecordStart = motions;
                recordedMotions = 0;
            }
            outputLine("ok");
        } else if (raw.rfind("@end:", 0) == 0) {
            // Answered before the report is scheduled, so the "ok" goes out ahead of the report's
            // lines.
            outputLine("ok");
            if (recording) {
                recording = false;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    recordedMotions = motions - motionsAtRecordStart;
                }
                scheduleReport(FakeClock::now());
            }
        } else if (raw.rfind("@fw", 0) == 0) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                ++firmwareFrameCount;
            }
            outputLine("ok");
        } else {
            respondError(20);
        }
    }

    void scheduleReport(FakeClock::time_point now)
    {
        // A negative announced or sendCount stands for the number of places. With five places,
        // sendCount 3, pauseAfter 1 and pauseMs 500, one line is due now and two more 500 ms
        // later, all ending in "in:5".
        const int places = static_cast<int>(report.places.size());
        const int announced = report.announced < 0 ? places : report.announced;
        const int count = report.sendCount < 0 ? places : std::min(report.sendCount, places);
        FakeClock::time_point at = now;
        for (int i = 0; i < count; ++i) {
            if (i == report.pauseAfter)
                at += std::chrono::milliseconds(report.pauseMs);
            scheduled.emplace_back(at, "[abnormal ergodic] " + report.places[static_cast<std::size_t>(i)] + " in:"
                                           + std::to_string(announced));
        }
    }

    void releaseScheduled(FakeClock::time_point now)
    {
        // Only the front is examined, so an entry queued behind a later one waits for it.
        while (!scheduled.empty() && scheduled.front().first <= now) {
            outputLine(scheduled.front().second);
            scheduled.pop_front();
        }
    }

    // A G-code line: queues a motion block, handles the program end; false on a word it rejects.
    void runGcode(const std::string& line)
    {
        // The words are collected in locals first, so a line rejected for a bad word leaves the
        // target and the distance mode untouched.
        bool motion = false;
        bool programEnd = false;
        bool laser = false;
        double x = targetX, y = targetY, z = targetZ;
        // G90 and G91 act on the axis words to their right on the same line and stay in force for
        // later lines.
        bool relativeLine = relative;
        std::size_t pos = 0;
        while (pos < line.size()) {
            const char letter = line[pos++];
            double value = 0.0;
            if (!std::isalpha(static_cast<unsigned char>(letter)) || !readNumber(line, pos, value)) {
                respondError(letter == '$' ? 3 : 1);
                return;
            }
            // Rounded to a whole code, so G38.2 is treated as 38 and queues no motion by its G
            // word alone.
            const int code = static_cast<int>(std::lround(value));
            switch (letter) {
            case 'G':
                if (code == 0 || code == 1 || code == 2 || code == 3)
                    motion = true;
                else if (code == 90)
                    relativeLine = false;
                else if (code == 91)
                    relativeLine = true;
                break;
            case 'M':
                if (code == 2 || code == 30)
                    programEnd = true;
                if (code == 3 || code == 4)
                    laser = true;
                break;
            case 'X':
                // With the target at 10, "G91X5" gives 15 and "G90X5" gives 5. Axes that are not
                // named keep the target they had.
                x = relativeLine ? x + value : value;
                motion = true;
                break;
            case 'Y':
                y = relativeLine ? y + value : value;
                motion = true;
                break;
            case 'Z':
                z = relativeLine ? z + value : value;
                motion = true;
                break;
            default:
                break;
            }
        }
        // Kept even if the alarm or the lid refuses the line below.
        relative = relativeLine;
        if (alarm) {
            respondError(9);
            return;
        }
        // The maker's controller refuses to start motion with the lid open; a running job is only held.
        if (lid && options.makerErrors && (motion || laser) && planner.empty()) {
            respondError(24);
            return;
        }
        if (motion) {
            targetX = x;
            targetY = y;
            targetZ = z;
            // No check for room is needed: parse takes no byte from rx while the planner is full,
            // and a line queues one block at most.
            planner.push_back({x, y, z});
        }
        if (programEnd) {
            // The "ok" is held back here; execute sends it once the planner has emptied, including
            // a motion from this same line.
            waitingSync = true;
            return;
        }
        outputLine("ok");
    }

    static bool isRecordCommand(const std::string& text)
    {
        // 44 is "WRITE" (5), the key (2), a separator (1), the value (32) and ":END" (4), which
        // puts the value at 8 and the end mark at 40. A read is "READ", the key and ":", 7 in all.
        const bool write = text.size() == 44 && text.rfind("WRITE", 0) == 0 && text.compare(40, 4, ":END") == 0;
        const bool read = text.size() == 7 && text.rfind("READ", 0) == 0 && text[6] == ':';
        return write || read;
    }

    // Stored values answer "READkk:<value>:END" and "ok"; a key never written reads "Default".
    void runRecordCommand(const std::string& command)
    {
        // A script that returns no list leaves the command to the store below; a list, even an
        // empty one, replaces the whole answer including the "ok".
        if (options.recordScript) {
            if (const auto lines = options.recordScript(command)) {
                for (const std::string& line : *lines)
                    outputLine(line);
                return;
            }
        }
        const bool write = command[0] == 'W';
        const std::string key = command.substr(write ? 5 : 4, 2);
        std::string value = "Default";
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (write) {
                recordStore[key] = command.substr(8, 32);
            } else {
                const auto it = recordStore.find(key);
                if (it != recordStore.end())
                    value = it->second;
            }
        }
        if (!write)
            outputLine("READ" + key + ":" + value + ":END");
        outputLine("ok");
    }

    void executeLine(const std::string& raw)
    {
        const std::string line = normalizedLine(raw);
        if (!line.empty()) {
            std::lock_guard<std::mutex> lock(mutex);
            ++parsed;
            // Takes the raw line, so a change in blanks, case or comments changes the digest.
            digest = digestStep(digest, raw);
            // Counts what was sent, not what moved: lines that are refused, left unanswered or
            // carry no axis word are included.
            if (line[0] != '$' && line[0] != '@') {
                ++motions;
                motionHash = digestStep(motionHash, raw);
            }
        }
        if (line.empty())
            outputLine("ok");
        else if (options.unanswered.count(line))
            return;
        else if (raw.size() > 255)
            respondError(11);
        else if (line[0] == '$')
            runSystemCommand(line);
        else if (line[0] == '@')
            runMakerLine(raw);
        else if (refusesLine(line))
            respondError(options.refuseCode);
        else
            runGcode(line);
    }

    bool refusesLine(const std::string& line)
    {
        if (options.refuseEvery <= 0 || line[0] != 'G')
            return false;
        // With refuseEvery at 3, the third, sixth and ninth line starting with G are refused.
        // Lines left unanswered do not count, since they never get here.
        return ++gLinesSeen % options.refuseEvery == 0;
    }

    bool booting() const { return options.bootloader && options.bootloader->active(); }

    // The controller hands the line to its boot loader, with what arrived of the start frame.
    void startBoot()
    {
        const FakeClock::time_point now = FakeClock::now();
        options.bootloader->begin(now);
        // The boot loader needs its start frame whole: lineBuffer holds the "ONLINE_OTA:" already
        // parsed, rx whatever arrived behind it. Both are cleared below so that none of it is
        // parsed again as a command.
        output(options.bootloader->feed(lineBuffer + std::string(rx.begin(), rx.end()), now));
        lineBuffer.clear();
        rx.clear();
    }

    void parse()
    {
        // A full planner or a pending program end leaves the bytes in rx, which then fills up;
        // this is the back-pressure a sender has to respect. A hold alone does not stop parsing.
        while (!booting() && !waitingSync && static_cast<int>(planner.size()) < options.plannerBlocks && !rx.empty()) {
            const char c = rx.front();
            rx.pop_front();
            // CR and LF each end a line, so a line closed by CR LF is followed by an empty one
            // that gets its own "ok".
            if (c == '\n' || c == '\r') {
                const std::string raw = lineBuffer;
                lineBuffer.clear();
                executeLine(raw);
            } else {
                lineBuffer += c;
                // Checked after every character because these frames carry no line end; the
                // comparison is exact, so the text has to stand at the start of a line.
                if (options.bootloader && lineBuffer == "ONLINE_OTA:") {
                    startBoot();
                } else if (isRecordCommand(lineBuffer)) {
                    const std::string command = lineBuffer;
                    lineBuffer.clear();
                    runRecordCommand(command);
                }
            }
        }
    }

    void execute(FakeClock::time_point now)
    {
        // A hold or an open lid keeps the blocks queued. The end time of a block already running
        // is not moved, so once released it finishes as soon as that time has passed.
        while (!planner.empty() && !hold && !lid) {
            const auto duration = std::chrono::microseconds(options.lineExecutionUs);
            if (!blockRunning) {
                blockRunning = true;
                blockEnd = now + duration;
            }
            // With a duration of 0 the whole queue drains in one pass; otherwise the next block is
            // only started here and ends in a later pass.
            if (options.lineExecutionUs > 0 && blockEnd > now)
                return;
            posX = planner.front().x;
            posY = planner.front().y;
            posZ = planner.front().z;
            planner.pop_front();
            blockRunning = false;
        }
        if (waitingSync && planner.empty()) {
            waitingSync = false;
            outputLine("[MSG:Pgm End]");
            outputLine("ok");
        }
    }

    void readWire(FakeClock::time_point now)
    {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(masterFd, buffer, sizeof buffer);
            // The descriptor does not block, so a result of 0 or less means nothing more can be
            // read in this pass.
            if (n <= 0)
                break;
            std::lock_guard<std::mutex> lock(mutex);
            received += static_cast<std::uint64_t>(n);
            if (options.keepByteLog)
                receivedLog.append(buffer, static_cast<std::size_t>(n));
            if (!arrivalSeen) {
                arrivalSeen = true;
                firstArrival = now;
            }
            // After a quiet spell the clock restarts at now. Otherwise the idle time would count
            // as wire time and the next burst would arrive all at once.
            if (wireIn.empty() && wireClock < now)
                wireClock = now;
            wireIn.append(buffer, static_cast<std::size_t>(n));
        }
    }

    void deliverWire(FakeClock::time_point now)
    {
        const double step = byteSeconds();
        std::size_t count = 0;
        if (step <= 0.0) {
            count = wireIn.size();
        } else {
            const auto byteTime = std::chrono::duration_cast<FakeClock::duration>(std::chrono::duration<double>(step));
            // 1 ms at 115200 baud lets 11 bytes through. The clock moves by whole bytes only, so
            // the remaining fraction counts towards the next pass.
            while (count < wireIn.size() && wireClock + byteTime <= now) {
                wireClock += byteTime;
                ++count;
            }
            std::lock_guard<std::mutex> lock(mutex);
            busySeconds += step * static_cast<double>(count);
            if (count > 0)
                lastDelivery = wireClock;
        }
        const std::string bytes = wireIn.substr(0, count);
        wireIn.erase(0, count);
        std::string bootBytes;
        for (const char c : bytes) {
            // Tested for each byte, since parse may start the boot loader in the middle of a
            // batch; what follows is collected and fed to it in one piece.
            if (booting()) {
                bootBytes += c;
                continue;
            }
            deliver(c);
            // Parsing after every byte keeps a batch from overrunning rx with bytes that the
            // parser had room to take.
            parse();
        }
        if (!bootBytes.empty())
            output(options.bootloader->feed(bootBytes, now));
    }

    void flushOutput(FakeClock::time_point now)
    {
        if (txOut.empty() || masterFd < 0)
            return;
        std::size_t allowed = txOut.size();
        const double step = byteSeconds();
        if (step > 0.0) {
            const auto byteTime = std::chrono::duration_cast<FakeClock::duration>(std::chrono::duration<double>(step));
            // Limits the credit from a quiet spell to 64 byte times, so at most 64 bytes leave at
            // once after a pause.
            if (txClock < now - byteTime * 64)
                txClock = now - byteTime * 64;
            allowed = 0;
            while (allowed < txOut.size() && txClock + byteTime <= now) {
                txClock += byteTime;
                ++allowed;
            }
        }
        if (allowed == 0)
            return;
        const ssize_t n = ::write(masterFd, txOut.data(), allowed);
        if (n <= 0)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        if (options.keepByteLog)
            sentLog.append(txOut, 0, static_cast<std::size_t>(n));
        // The terminal may take fewer bytes than offered; the rest stays queued for a later pass.
        txOut.erase(0, static_cast<std::size_t>(n));
    }

    int nextTimeoutUs(FakeClock::time_point now) const
    {
        // -1 means no deadline and lets serve wait until a descriptor wakes it.
        long best = -1;
        auto consider = [&](FakeClock::time_point at) {
            const long us = std::max<long>(
                0, static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(at - now).count()));
            best = best < 0 ? us : std::min(best, us);
        };
        const auto byteTime = std::chrono::duration_cast<FakeClock::duration>(std::chrono::duration<double>(byteSeconds()));
        if (!wireIn.empty())
            consider(wireClock + byteTime);
        // A flood waits on the reader rather than spinning while the terminal is full.
        if (!txOut.empty())
            consider(byteSeconds() > 0.0 ? txClock + byteTime : flooding ? now + std::chrono::milliseconds(2) : now);
        // A held block is left out, because its end time may already have passed and the loop
        // would spin on a timeout of 0.
        if (blockRunning && !hold && !lid)
            consider(blockEnd);
        if (!scheduled.empty())
            consider(scheduled.front().first);
        if (flooding)
            consider(nextFloodAt);
        if (options.bootloader)
            if (const auto deadline = options.bootloader->nextDeadline())
                consider(*deadline);
        // Waits are capped at 200 ms; a best of -1 passes through unchanged.
        return static_cast<int>(std::min<long>(best, 200000));
    }

    void runTasks()
    {
        std::vector<std::function<void()>> pending;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Swapped out under the lock and run without it, so a task may take the mutex itself
            // or post another one.
            pending.swap(tasks);
        }
        for (auto& task : pending)
            task();
    }

    void serve()
    {
        while (running) {
            FakeClock::time_point now = FakeClock::now();
            // First in the pass, so a pulled cable takes effect before the line is used again.
            runTasks();
            if (masterFd >= 0) {
                readWire(now);
                deliverWire(now);
                parse();
                execute(now);
                // Finished blocks have freed planner slots; the bytes they held back are parsed
                // now instead of a pass later.
                parse();
                releaseScheduled(now);
                if (booting())
                    output(options.bootloader->poll(now));
                flood(now);
                flushOutput(now);
            }
            now = FakeClock::now();
            const int timeoutUs = masterFd >= 0 ? nextTimeoutUs(now) : -1;
            pollfd fds[2] = {{wakeRead, POLLIN, 0}, {masterFd, POLLIN, 0}};
            const nfds_t count = masterFd >= 0 ? 2 : 1;
            // ppoll takes nanoseconds, while poll's whole milliseconds would be far coarser than a
            // byte time of about 87 microseconds.
            timespec wait{timeoutUs / 1000000, (timeoutUs % 1000000) * 1000L};
            ::ppoll(fds, count, timeoutUs < 0 ? nullptr : &wait, nullptr);
            if (fds[0].revents & POLLIN) {
                char drain[64];
                // Empties the pipe, otherwise the next ppoll would return at once; several wakes
                // merge into one pass.
                while (::read(wakeRead, drain, sizeof drain) > 0) {
                }
            }
            timespec cpu{};
            ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
            // This clock measures the calling thread only, so the serving thread has to publish
            // its own value.
            std::lock_guard<std::mutex> lock(mutex);
            threadCpu = static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9;
        }
    }

    void closeLine()
    {
        if (masterFd >= 0)
            ::close(masterFd);
        if (slaveFd >= 0)
            ::close(slaveFd);
        // Lets stop call this again after pullCable without closing a descriptor number that has
        // since been reused.
        masterFd = slaveFd = -1;
    }
};

FakeSerialEngraver::FakeSerialEngraver(FakeSerialOptions options)
    : d(std::make_unique<Private>(std::move(options)))
{
}

FakeSerialEngraver::~FakeSerialEngraver()
{
    // The thread works on the private state, so it has to be joined before that state is
    // destroyed.
    stop();
}

bool FakeSerialEngraver::start()
{
    if (d->running)
        return true;
    d->masterFd = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    // The slave side can be opened only after both grantpt and unlockpt have succeeded.
    if (d->masterFd < 0 || ::grantpt(d->masterFd) != 0 || ::unlockpt(d->masterFd) != 0) {
        d->closeLine();
        return false;
    }
    const char* name = ::ptsname(d->masterFd);
    if (!name) {
        d->closeLine();
        return false;
    }
    // Copied, because ptsname returns a buffer that a later call may overwrite.
    d->slavePath = name;
    // Our own handle on the terminal side keeps the pair alive while the program closes and reopens.
    d->slaveFd = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (d->slaveFd >= 0) {
        // Raw mode, otherwise the terminal would echo the answers back and translate line ends and
        // control bytes.
        termios tio{};
        if (::tcgetattr(d->slaveFd, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(d->slaveFd, TCSANOW, &tio);
        }
    }
    int pipeFds[2];
    if (::pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) != 0) {
        d->closeLine();
        return false;
    }
    d->wakeRead = pipeFds[0];
    d->wakeWrite = pipeFds[1];
    // Set before the thread starts, or its loop could end at once.
    d->running = true;
    d->thread = std::thread([this] { d->serve(); });
    return true;
}

void FakeSerialEngraver::stop()
{
    if (d->running) {
        d->running = false;
        // The thread may be waiting without a time limit, so clearing the flag alone would not end
        // it.
        d->wake();
        d->thread.join();
    }
    // Only after the join, since the serving thread uses these descriptors without a lock.
    d->closeLine();
    if (d->wakeRead >= 0)
        ::close(d->wakeRead);
    if (d->wakeWrite >= 0)
        ::close(d->wakeWrite);
    d->wakeRead = d->wakeWrite = -1;
}

std::string FakeSerialEngraver::portPath() const
{
    return d->slavePath;
}

void FakeSerialEngraver::pullCable()
{
    // Closing on the serving thread keeps the descriptors from vanishing in the middle of its read
    // or write. The raw pointer stays valid because stop joins before the state goes.
    d->post([p = d.get()] { p->closeLine(); });
}

void FakeSerialEngraver::emitLine(const std::string& line)
{
    d->post([p = d.get(), line] { p->outputLine(line); });
}

void FakeSerialEngraver::floodEndlessLine()
{
    // Nothing turns the flood off again, not even a soft reset.
    d->post([p = d.get()] { p->flooding = true; });
}

void FakeSerialEngraver::setLidOpen(bool open)
{
    d->post([p = d.get(), open] {
        p->lid = open;
        // Closing the lid does not release the hold; the job waits for "~".
        if (open)
            p->hold = true;
        p->outputLine(open ? "[MSG:door_state=0]" : "[MSG:door_state=1]");
    });
}

void FakeSerialEngraver::failHoming(int count)
{
    d->post([p = d.get(), count] { p->failHomingCount = count; });
}

void FakeSerialEngraver::pressFeedHold()
{
    d->post([p = d.get()] { p->holdFeed(); });
}

void FakeSerialEngraver::setPosition(double x, double y, double z)
{
    d->post([p = d.get(), x, y, z] {
        // The target moves along, so the next relative move starts from the new position.
        p->posX = p->targetX = x;
        p->posY = p->targetY = y;
        p->posZ = p->targetZ = z;
    });
}

void FakeSerialEngraver::setAbnormalReport(FakeAbnormalReport report)
{
    d->post([p = d.get(), report = std::move(report)] { p->report = report; });
}

int FakeSerialEngraver::recordings() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->recordingCount;
}

std::string FakeSerialEngraver::recordedTask() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->recordingTask;
}

std::uint64_t FakeSerialEngraver::recordedMotionLines() const
{
    // Written at "@end:", so it reads 0 while a recording is still running.
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->recordedMotions;
}

int FakeSerialEngraver::firmwareFrames() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->firmwareFrameCount;
}

std::string FakeSerialEngraver::receivedBytes() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->receivedLog;
}

std::string FakeSerialEngraver::sentBytes() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->sentLog;
}

void FakeSerialEngraver::clearLogs()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->receivedLog.clear();
    d->sentLog.clear();
    d->busySeconds = 0.0;
    // The next bytes read start a new span for wireBusyRatio. Counters, digests and records are
    // left alone.
    d->arrivalSeen = false;
}

std::uint64_t FakeSerialEngraver::bytesReceived() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Counted when read from the terminal, which may be ahead of what the paced wire has
    // delivered.
    return d->received;
}

std::uint64_t FakeSerialEngraver::overruns() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->overrunCount;
}

int FakeSerialEngraver::maxRxUsed() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->maxUsed;
}

std::uint64_t FakeSerialEngraver::linesParsed() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->parsed;
}

std::uint64_t FakeSerialEngraver::lineDigest() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Matches a caller's own value if it chains digestStep from digestSeed over the same raw lines
    // in the same order.
    return d->digest;
}

std::uint64_t FakeSerialEngraver::motionLines() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->motions;
}

std::uint64_t FakeSerialEngraver::motionDigest() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->motionHash;
}

std::map<std::string, std::string> FakeSerialEngraver::records() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->recordStore;
}

int FakeSerialEngraver::homingRuns() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->homings;
}

double FakeSerialEngraver::wireBusyRatio() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!d->arrivalSeen)
        return 0.0;
    const double span = std::chrono::duration<double>(d->lastDelivery - d->firstArrival).count();
    // 11520 bytes at 115200 baud take 1 s; spread over 2 s they give 0.5. An unpaced line never
    // sets lastDelivery, which leaves the span negative and the result 0.
    return span > 0.0 ? d->busySeconds / span : 0.0;
}

double FakeSerialEngraver::cpuSeconds() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->threadCpu;
}

bool FakeSerialEngraver::waitFor(const std::function<bool()>& condition, int timeoutMs) const
{
    const auto deadline = FakeClock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition runs on the caller's thread with no lock held, so it may call the observers.
    // It is tested at least once, even with a timeout of 0.
    while (!condition()) {
        if (FakeClock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::uint64_t FakeSerialEngraver::digestStep(std::uint64_t digest, const std::string& line)
{
    // FNV-1a with its 64-bit prime: each byte is mixed in by xor before the multiplication, and
    // overflow simply wraps.
    for (const char c : line) {
        digest ^= static_cast<unsigned char>(c);
        digest *= 1099511628211ULL;
    }
    // The line end is hashed too, so "AB" then "C" differs from "A" then "BC".
    digest ^= '\n';
    return digest * 1099511628211ULL;
}

} // namespace fakes
