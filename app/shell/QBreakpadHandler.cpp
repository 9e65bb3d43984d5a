#include "app/shell/QBreakpadHandler.h"

#include "app/shell/PrivateFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QThread>
#include <QUuid>

#include <backward.hpp>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

class QBreakpadHandlerPrivate
{
public:
    bool handlerInstalled = false;
    QString dumpPath;
};

namespace {

std::unique_ptr<QBreakpadHandler> handlerInstance;
std::atomic<int> creationState{0}; // 0 not created, 1 being created, 2 created

// The signal handler may run while any lock is held or the heap is broken (a crash inside
// malloc, or on the logger's own thread), so it only uses async-signal-safe calls on buffers
// prepared here: open, write, close, _Fork, waitpid, nanosleep, kill, raise.
char crashFolder[4096];
char crashId[64];
char dumpFile[sizeof(crashFolder) + sizeof(crashId) + 8];
const int crashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
char signalNames[sizeof(crashSignals) / sizeof(crashSignals[0])][64];
std::atomic<int> symbolizeLimitMs{10000};
std::atomic<bool> crashing{false};

// Async-signal-safe text output: no stdio, no locale, no allocation.
struct SafeWriter
{
    int fd;

    void text(const char* s) const
    {
        size_t left = std::strlen(s);
        while (left > 0) {
            const ssize_t n = ::write(fd, s, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            s += n;
            left -= size_t(n);
        }
    }

    void number(unsigned long long value, unsigned base) const
    {
        char digits[32];
        int i = sizeof(digits) - 1;
        digits[i] = '\0';
        do {
            digits[--i] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value > 0 && i > 0);
        text(digits + i);
    }

    void address(const void* p) const
    {
        text("0x");
        number(reinterpret_cast<unsigned long long>(p), 16);
    }
};

const char* signalName(int signal)
{
    for (size_t i = 0; i < sizeof(crashSignals) / sizeof(crashSignals[0]); ++i) {
        if (crashSignals[i] == signal)
            return signalNames[i];
    }
    return "unknown signal";
}

void* faultingInstruction(void* context)
{
#if defined(__x86_64__)
    if (auto* ucontext = static_cast<ucontext_t*>(context))
        return reinterpret_cast<void*>(ucontext->uc_mcontext.gregs[REG_RIP]);
#endif
    (void)context;
    return nullptr;
}

// Runs in a copy of the crashed process: its heap or locks may be broken, so the crashed
// process only waits for it a bounded time and keeps what it wrote by then. First the raw
// frames (no allocation), then the symbolised trace with source lines.
[[noreturn]] void writeTraceInChild(int fd, siginfo_t* info, void* context)
{
    const SafeWriter out{fd};
    void* frames[64];
    const int count = backtrace(frames, 64);
    out.text("frames:\n");
    backtrace_symbols_fd(frames, count, fd);
    backward::StackTrace trace;
    auto* ucontext = static_cast<ucontext_t*>(context);
    if (void* pc = faultingInstruction(context))
        trace.load_from(pc, 64, ucontext, info ? info->si_addr : nullptr);
    else
        trace.load_here(64, ucontext, info ? info->si_addr : nullptr);
    out.text("trace:\n");
    if (FILE* file = fdopen(dup(fd), "w")) {
        backward::Printer printer;
        printer.address = true;
        printer.print(trace, file);
        std::fclose(file);
    }
    _exit(0);
}

void waitForChild(pid_t child)
{
    const int limit = symbolizeLimitMs.load();
    const struct timespec step{0, 10 * 1000 * 1000};
    for (int waited = 0; waited < limit; waited += 10) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child || (done < 0 && errno != EINTR))
            return;
        nanosleep(&step, nullptr);
    }
    kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

// The process's memory map, which places every raw frame in its library.
void copyMemoryMap(int fd)
{
    const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    SafeWriter{fd}.text("maps:\n");
    char buffer[4096];
    ssize_t n;
    while ((n = read(maps, buffer, sizeof(buffer))) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0 && ::write(fd, buffer, size_t(n)) < 0)
            break;
    }
    close(maps);
}

void crashSignalHandler(int signal, siginfo_t* info, void* context)
{
    // A second crash (another thread, or inside this handler) waits for the first to finish.
    if (crashing.exchange(true)) {
        const struct timespec pause{1, 0};
        for (;;)
            nanosleep(&pause, nullptr);
    }
    bool written = false;
    const int fd = open(dumpFile, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        const SafeWriter out{fd};
        out.text("signal ");
        out.number(unsigned(signal), 10);
        out.text(" (");
        out.text(signalName(signal));
        out.text(") at address ");
        out.address(info ? info->si_addr : nullptr);
        out.text("\npc ");
        out.address(faultingInstruction(context));
        out.text("\n");
        const pid_t child = _Fork();
        if (child == 0)
            writeTraceInChild(fd, info, context);
        if (child > 0)
            waitForChild(child);
        copyMemoryMap(fd);
        written = close(fd) == 0;
    }
    dumpCallback(crashFolder, crashId, nullptr, written);
    // The crash then takes its normal course, so the parent and the shell see the real signal.
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void installCrashHandlers()
{
    // The unwinder loads its library on first use: that happens here, not in a crash.
    void* warmUp[4];
    backtrace(warmUp, 4);
    for (size_t i = 0; i < sizeof(crashSignals) / sizeof(crashSignals[0]); ++i)
        std::snprintf(signalNames[i], sizeof(signalNames[i]), "%s", strsignal(crashSignals[i]));
    // Writing the dump needs room: the crashed thread's own stack may be what overflowed.
    static char alternateStack[1 << 22];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof(alternateStack);
    sigaltstack(&stack, nullptr);
    struct sigaction action{};
    action.sa_sigaction = crashSignalHandler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : crashSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

bool dumpCallback(const char* dumpFolder, const char* dumpId, void* /*context*/, bool succeeded)
{
    // Called from the signal handler: a direct write to standard error, nothing through Qt or the
    // logger's queue.
    const SafeWriter err{STDERR_FILENO};
    err.text(succeeded ? "win Succeed to write minidump" : "Failed to write minidump");
    err.text(", dump path: ");
    err.text(dumpFolder);
    err.text("/");
    err.text(dumpId);
    err.text("\n");
    return succeeded;
}

void setCrashTraceLimitMs(int milliseconds)
{
    symbolizeLimitMs.store(milliseconds);
}

QBreakpadHandler::QBreakpadHandler()
    : d(new QBreakpadHandlerPrivate)
{
}

QBreakpadHandler::~QBreakpadHandler()
{
    delete d;
}

QBreakpadHandler* QBreakpadHandler::instance()
{
    for (;;) {
        int state = creationState.load();
        if (state == 2)
            return handlerInstance.get();
        if (state == 0 && creationState.compare_exchange_strong(state, 1)) {
            handlerInstance.reset(new QBreakpadHandler);
            creationState.store(2);
            return handlerInstance.get();
        }
        QThread::yieldCurrentThread();
    }
}

void QBreakpadHandler::setDumpPath(const QString& path)
{
    QString folder = path;
    if (QDir::isRelativePath(folder))
        folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + folder);
    vg::util::makePrivateFolder(folder);
    if (!QDir(folder).exists()) {
        qDebug("Failed to set dump path which not exists: %s", folder.toLocal8Bit().constData());
        return;
    }
    d->dumpPath = folder;
    const QByteArray folderBytes = folder.toLocal8Bit();
    std::snprintf(crashFolder, sizeof(crashFolder), "%s", folderBytes.constData());
    const QByteArray id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1();
    std::snprintf(crashId, sizeof(crashId), "%s", id.constData());
    std::snprintf(dumpFile, sizeof(dumpFile), "%s/%s.dmp", crashFolder, crashId);
    if (!d->handlerInstalled) {
        installCrashHandlers();
        d->handlerInstalled = true;
    }
}

QString QBreakpadHandler::dumpPath() const
{
    return d->dumpPath;
}
