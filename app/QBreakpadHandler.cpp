/*
 * Writes a dump with the crashed thread's stack when a fatal signal arrives, then lets that signal
 * end the program. setDumpPath makes the folder, fills the static name buffers and installs the
 * signal handlers once; crashSignalHandler takes the file name from those buffers and reports the
 * result through dumpCallback. The single object is created under a three-state atomic, so several
 * threads may ask for it at the same time.
 */
#include "app/QBreakpadHandler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QThread>
#include <QUuid>

#include <backward.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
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

// Everything the signal handler needs is prepared beforehand: no allocation of names at crash time.
char crashFolder[4096];
char crashId[64];
const int crashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

void crashSignalHandler(int signal, siginfo_t* info, void* context)
{
    // The eight extra bytes cover the slash, the suffix ".dmp" and the terminating zero, six in
    // all.
    char fileName[sizeof(crashFolder) + sizeof(crashId) + 8];
    std::snprintf(fileName, sizeof(fileName), "%s/%s.dmp", crashFolder, crashId);
    bool written = false;
    if (FILE* file = std::fopen(fileName, "w")) {
        std::fprintf(file, "signal %d (%s) at address %p\n", signal, strsignal(signal), info ? info->si_addr : nullptr);
        // Flushed before the stack is walked, so the signal line is in the file even if the walk
        // itself crashes.
        std::fflush(file);
        backward::StackTrace trace;
        auto* ucontext = static_cast<ucontext_t*>(context);
        void* errorAddress = nullptr;
#if defined(__x86_64__)
        if (ucontext)
            errorAddress = reinterpret_cast<void*>(ucontext->uc_mcontext.gregs[REG_RIP]);
#endif
        // With the interrupted instruction known, the trace starts there instead of in this
        // handler's own frames. Either way it stops at 64 frames.
        if (errorAddress)
            trace.load_from(errorAddress, 64, ucontext, info ? info->si_addr : nullptr);
        else
            trace.load_here(64, ucontext, info ? info->si_addr : nullptr);
        backward::Printer printer;
        printer.address = true;
        printer.print(trace, file);
        // Closing writes out what is still buffered, so the dump counts as written only when that
        // succeeds.
        written = std::fclose(file) == 0;
    }
    dumpCallback(crashFolder, crashId, nullptr, written);
    // The crash then takes its normal course, so the parent and the shell see the real signal.
    std::signal(signal, SIG_DFL);
    // The signal is blocked while its handler runs, so the raised one is delivered on return and
    // meets the default action.
    raise(signal);
}

void installCrashHandlers()
{
    // Symbolising needs room: the crashed thread's own stack may be what overflowed.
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
    const QString path = QString::fromLocal8Bit(dumpFolder) + QLatin1Char('/') + QString::fromLocal8Bit(dumpId);
    qDebug("%s, dump path: %s\n", succeeded ? "win Succeed to write minidump" : "Failed to write minidump",
           path.toLocal8Bit().constData());
    return succeeded;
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
        // One caller wins the change from 0 to 1 and creates the object; the others yield until 2
        // tells them the pointer is set.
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
    // A relative folder counts from the program's folder, not the working directory: "dumps" for
    // /opt/app/prog becomes /opt/app/dumps.
    if (QDir::isRelativePath(folder))
        folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + folder);
    QDir().mkpath(folder);
    if (!QDir(folder).exists()) {
        qDebug("Failed to set dump path which not exists: %s", folder.toLocal8Bit().constData());
        return;
    }
    d->dumpPath = folder;
    const QByteArray folderBytes = folder.toLocal8Bit();
    // Both buffers are filled before the handlers are first installed. A later call only replaces
    // the folder and the id.
    std::snprintf(crashFolder, sizeof(crashFolder), "%s", folderBytes.constData());
    const QByteArray id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1();
    std::snprintf(crashId, sizeof(crashId), "%s", id.constData());
    if (!d->handlerInstalled) {
        installCrashHandlers();
        d->handlerInstalled = true;
    }
}

QString QBreakpadHandler::dumpPath() const
{
    return d->dumpPath;
}
