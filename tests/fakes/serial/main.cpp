// The fake serial engraver as a program: prints the terminal to open and the program's setting
// that lists it as a USB engraver, and serves it until stopped.
#include "BootloaderOption.h"
#include "FakeSerialEngraver.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// The C standard lets a signal handler write a flag of this type; volatile makes the loop in main
// read it afresh on each turn.
volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int)
{
    stopRequested = 1;
}

// "--refuse N:CODE": every N-th G line is refused with CODE; false when the value is not that.
bool takeRefusal(const char* value, fakes::FakeSerialOptions& options)
{
    int every = 0;
    int code = 0;
    char end = 0;
    // The trailing %c catches leftovers: "50:3" converts two items and is taken, while "50"
    // converts one and "50:3x" three, so both are refused. The options are written only after the
    // whole value has passed.
    if (std::sscanf(value, "%d:%d%c", &every, &code, &end) != 2 || every < 1 || code < 1 || code > 255)
        return false;
    options.refuseEvery = every;
    options.refuseCode = code;
    return true;
}

void usage()
{
    std::fprintf(stderr,
                 "usage: scorvane-fake-engraver [--buffer BYTES] [--baud RATE] [--line-us MICROSECONDS] [--stock]\n"
                 "                              [--refuse N:CODE] [--abnormal FIELDS]...\n"
                 "  --buffer   receive buffer of the controller (default 128)\n"
                 "  --baud     pace both directions at this rate, 8N1 (default: no pacing)\n"
                 "  --line-us  run time of one motion line (default 0)\n"
                 "  --stock    stock GRBL lower-case errors instead of the maker's ERROR:NN\n"
                 "  --refuse   refuse every N-th G line with error CODE, in the form chosen above\n"
                 "             (e.g. 50:3)\n"
                 "  --abnormal one place of the report sent after a recorded job, e.g.\n"
                 "             \"state:1 X:50 Y:0 F:3000 S:800\" (repeat for more places)\n"
                 "  --bootloader take a serial firmware update to its end\n");
}

} // namespace

int main(int argc, char** argv)
{
    fakes::FakeSerialOptions options;
    // Only counters are printed at the end, so the bytes themselves are not kept and do not pile
    // up in memory during a long run.
    options.keepByteLog = false;
    fakes::FakeAbnormalReport report;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // atoi gives 0 for text that is no number, so "--buffer abc" ends at 16 bytes and "--baud
        // abc" at 0, which means no pacing. "--refuse" looks at its value before moving i, so a
        // bad one fails the condition and drops down the chain.
        if (arg == "--buffer" && hasValue)
            options.rxBufferSize = std::max(16, std::atoi(argv[++i]));
        else if (arg == "--baud" && hasValue)
            options.baud = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--line-us" && hasValue)
            options.lineExecutionUs = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--stock")
            options.makerErrors = false;
        else if (arg == "--refuse" && hasValue && takeRefusal(argv[i + 1], options))
            ++i;
        else if (arg == "--abnormal" && hasValue)
            report.places.emplace_back(argv[++i]);
        else if (fakes::takeBootloaderOption(arg, options))
            continue;
        else {
            usage();
            return arg == "--help" ? 0 : 2;
        }
    }
    // The fake gets a copy of the options, but a bootloader in them is held by a shared pointer,
    // so the summary after the loop reads the same object.
    fakes::FakeSerialEngraver engraver(options);
    if (!engraver.start()) {
        std::fprintf(stderr, "no pseudo-terminal: %s\n", std::strerror(errno));
        return 1;
    }
    engraver.setAbnormalReport(report);
    // Without handlers either signal would end the process at once and the totals below would not
    // be printed.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // For /dev/pts/5 the second line reads SCORVANE_EXTRA_SERIAL_PORT=/dev/pts/5,303a:4001.
    std::printf("%s\nSCORVANE_EXTRA_SERIAL_PORT=%s,%04x:%04x\n", engraver.portPath().c_str(), engraver.portPath().c_str(),
                fakes::fakeSerialUsbVendorId, fakes::fakeSerialUsbProductId);
    // A piped stdout is buffered in full, so without the flush a script waiting for the path would
    // get nothing while the program sleeps.
    std::fflush(stdout);
    while (!stopRequested)
        ::pause();
    std::fprintf(stderr, "received %llu bytes, %llu lines, %llu overruns\n",
                 static_cast<unsigned long long>(engraver.bytesReceived()),
                 static_cast<unsigned long long>(engraver.linesParsed()),
                 static_cast<unsigned long long>(engraver.overruns()));
    std::fputs(fakes::bootloaderSummary(options).c_str(), stderr);
    return 0;
}
