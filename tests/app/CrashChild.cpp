// Arms the crash handler with the folder given as first argument, then crashes: by a null
// write (no second argument), inside malloc while it holds its lock ("malloc"), or on the
// logger's own thread while the logger's queue is full ("logger").
#include "app/shell/Logger.h"
#include "app/shell/ProgramConfig.h"
#include "app/shell/QBreakpadHandler.h"

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <spdlog/async.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <thread>

namespace {

// Waits until the logger's queue is full, then crashes on the logger's thread.
class CrashingSink : public spdlog::sinks::base_sink<std::mutex>
{
protected:
    void sink_it_(const spdlog::details::log_msg&) override
    {
        while (spdlog::thread_pool()->queue_size() < Logger::queueRecords - Logger::queueRecords / 32)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
    void flush_() override {}
};

std::atomic<bool> crashInMalloc{false};
std::mutex mallocLock;

} // namespace

// AddressSanitizer brings an allocator of its own: there this interposer would mix the two.
#if defined(__SANITIZE_ADDRESS__)
#define SCORVANE_CRASH_CHILD_OWN_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SCORVANE_CRASH_CHILD_OWN_MALLOC 0
#endif
#endif
#ifndef SCORVANE_CRASH_CHILD_OWN_MALLOC
#define SCORVANE_CRASH_CHILD_OWN_MALLOC 1
#endif

#if SCORVANE_CRASH_CHILD_OWN_MALLOC
extern "C" void* __libc_malloc(size_t size);

// Every allocation of the process passes here and holds a lock, as the C library's allocator
// does; armed, it crashes with the lock held, so a handler that allocates waits for ever.
extern "C" void* malloc(size_t size)
{
    std::lock_guard<std::mutex> lock(mallocLock);
    if (crashInMalloc.load()) {
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
    return __libc_malloc(size);
}
#endif

namespace {

void crashInsideMalloc()
{
    crashInMalloc = true;
    std::printf("%p\n", std::malloc(64));
}

void crashOnTheLoggerThread(const QString& folder)
{
    vg::util::applyProgramArguments({}); // the logger's echo decision reads the switches
    static Logger log;
    log.init(true, folder + QStringLiteral("/Logs"));
    spdlog::default_logger()->sinks().push_back(std::make_shared<CrashingSink>());
    for (int i = 0; i < 20000; ++i)
        qWarning("message %d", i);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QBreakpadHandler::instance()->setDumpPath(QString::fromLocal8Bit(argv[1]));
    std::puts(QBreakpadHandler::instance()->dumpPath().toLocal8Bit().constData());
    std::fflush(stdout);
    const QByteArray mode = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    if (mode == "malloc") {
        setCrashTraceLimitMs(500);
        crashInsideMalloc();
    } else if (mode == "logger") {
        crashOnTheLoggerThread(QString::fromLocal8Bit(argv[1]));
    }
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
}
