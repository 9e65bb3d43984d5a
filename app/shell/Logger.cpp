/*
 * Sets up an asynchronous spdlog logger and routes Qt's messages into it. init builds the sinks,
 * makes the logger spdlog's default and only then installs messageHandler, which filters and
 * cleans each message, queues it and may echo it to standard output. The handler finds its logger
 * through spdlog's default rather than through the Logger object. shutdown undoes this in reverse,
 * taking the handler out first, and the destructor calls it as well.
 */
#include "app/shell/Logger.h"

#include "app/shell/DebugOutputSink.h"
#include "app/shell/PrivateFiles.h"
#include "app/shell/ProgramConfig.h"

#include <QDateTime>
#include <QDir>
#include <QMutex>
#include <QRegularExpression>
#include <QThread>

#include <spdlog/async.h>
#include <spdlog/async_logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/daily_file_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <sys/stat.h>

// Points to the Logger constructed last, without owning it; the destructor sets it back to null.
Logger* currentLogger = nullptr;

// init fills at most one of the two file sinks. Any sink may stay null, when it is switched off or
// its file could not be opened, so users must check.
class LoggerPrivate
{
public:
    std::shared_ptr<spdlog::sinks::windows_sink> debugSink;
    std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> rotatingSink;
    std::shared_ptr<spdlog::sinks::daily_file_sink_mt> dailySink;
    std::shared_ptr<spdlog::async_logger> logger;
};

namespace {

// Gives records such as "[05 14:03:07.120] [T4242] [I] text": day of the month without month or
// year, calling thread, level letter. %^ and %$ bound the part that a colouring sink would paint.
const char* const recordPattern = "%^[%d %H:%M:%S.%e] [T%t] [%L] %v%$";

// The level goes to spdlog; the letter is used only by the console line, as the log pattern prints
// spdlog's own.
struct MessageKind
{
    spdlog::level::level_enum level;
    const char* letter;
};

MessageKind messageKind(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return {spdlog::level::trace, "D"};
    case QtInfoMsg: return {spdlog::level::info, "I"};
    case QtWarningMsg: return {spdlog::level::warn, "W"};
    case QtCriticalMsg: return {spdlog::level::critical, "C"};
    case QtFatalMsg: return {spdlog::level::err, "F"};
    }
    // Reached only for a value outside the enumeration.
    return {spdlog::level::trace, ""};
}

bool consoleEchoEnabled()
{
    // Read once, at the first message that gets this far. The switches must be applied before
    // then; a later change of the console field has no effect.
    static const bool echo = [] {
        return vg::util::ProgramConfig::instance()->console;
    }();
    return echo;
}

} // namespace

// A fragment matches anywhere in the message but with exact case, so "deprecated" drops a message
// that "Deprecated" would not.
bool isDroppedMessage(const QString& message)
{
    static const char* const dropped[] = {"Binding loop", "deprecated", "Unsupported media type:", "QML Settings:",
                                          "The resource https:"};
    for (const char* text : dropped) {
        if (message.contains(QLatin1String(text), Qt::CaseSensitive))
            return true;
    }
    return false;
}

QString stripLambdaNames(const QString& message)
{
    // The wildcard "::<lambda_*>::operator ()" with a greedy star.
    static const QRegularExpression lambda(QStringLiteral("::<lambda_.*>::operator \\(\\)"));
    // The star runs to the last match on the line: "a::<lambda_1>::operator
    // ()b::<lambda_2>::operator ()c" becomes "ac", losing the "b" between the two names.
    QString copy = message;
    return copy.remove(lambda);
}

QString formatConsoleLine(QtMsgType type, const QString& message)
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    return QStringLiteral("[%1] [T%2] [%3] %4")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd HH:mm:ss.zzz")))
        .arg(reinterpret_cast<quintptr>(QThread::currentThreadId()))
        .arg(QLatin1String(messageKind(type).letter), message);
}

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    auto logger = spdlog::default_logger();
    if (!logger || isDroppedMessage(message))
        return;
    const QByteArray text = redactUrlQueries(stripLambdaNames(message)).toUtf8();
    // Passed as a finished string view, so braces in a message are not read as format fields.
    logger->log(spdlog::source_loc{context.file, context.line, context.function}, messageKind(type).level,
                spdlog::string_view_t(text.constData(), static_cast<size_t>(text.size())));
    if (consoleEchoEnabled()) {
        // The echo hides URL queries too, but keeps the lambda names that the log record drops.
        const QByteArray line = formatConsoleLine(type, redactUrlQueries(message)).toUtf8();
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

Logger::Logger(QObject* parent)
    : QObject(parent), d(std::make_shared<LoggerPrivate>())
{
    currentLogger = this;
}

Logger::~Logger()
{
    shutdown();
    currentLogger = nullptr;
}

bool Logger::init(bool daily, const QString& folder)
{
    spdlog::flush_every(std::chrono::seconds(1));
    // The pool must exist before the logger below, which takes it from spdlog::thread_pool(). Its
    // single worker writes the records in queue order.
    spdlog::init_thread_pool(queueRecords, 1);
    // Global and logger level stay at trace, so each sink's own level decides: a Qt debug message,
    // mapped to trace, reaches the debug sink but no file, since those start at info.
    spdlog::set_level(spdlog::level::trace);

    std::vector<spdlog::sink_ptr> sinks;
    if (qgetenv("disable_console_log") != "1") {
        d->debugSink = std::make_shared<spdlog::sinks::windows_sink>();
        d->debugSink->set_level(spdlog::level::trace);
        sinks.push_back(d->debugSink);
    }

    vg::util::makePrivateFolder(folder);
    const std::string fileName = QStringLiteral("%1/vnx.log").arg(folder).toLocal8Bit().toStdString();
    spdlog::file_event_handlers ownerOnly;
    // Runs for each file the sink opens, so the files begun after a rotation get the same mode as
    // the first.
    ownerOnly.after_open = [](const spdlog::filename_t&, std::FILE* file) { fchmod(fileno(file), 0600); };
    // A log folder without write access must not stop the program: it then logs without a file.
    try {
        if (daily) {
            // A new file starts at 00:00, an existing one is appended to, and three are kept.
            d->dailySink = std::make_shared<spdlog::sinks::daily_file_sink_mt>(fileName, 0, 0, false, 3, ownerOnly);
            d->dailySink->set_level(spdlog::level::info);
            sinks.push_back(d->dailySink);
        } else {
            // Rotates at 10485760 bytes (10 * 1024 * 1024) and also on opening, keeping up to
            // three older files.
            d->rotatingSink =
                std::make_shared<spdlog::sinks::rotating_file_sink_mt>(fileName, 10485760, 3, true, ownerOnly);
            d->rotatingSink->set_level(spdlog::level::info);
            sinks.push_back(d->rotatingSink);
        }
    } catch (const spdlog::spdlog_ex& error) {
        std::fprintf(stderr, "log file %s not opened: %s\n", fileName.c_str(), error.what());
    }

    d->logger = std::make_shared<spdlog::async_logger>("multi_logger", sinks.begin(), sinks.end(), spdlog::thread_pool(),
                                                       spdlog::async_overflow_policy::block);
    d->logger->set_formatter(
        std::make_unique<spdlog::pattern_formatter>(recordPattern, spdlog::pattern_time_type::local, "\r\n"));
    d->logger->set_level(spdlog::level::trace);
    // Registering throws when the name is taken, so a second init needs a shutdown before it.
    spdlog::register_logger(d->logger);
    spdlog::set_default_logger(d->logger);

    qInstallMessageHandler(messageHandler);
    d->logger->info("ensure path: {}", folder.toUtf8().constData());
    return true;
}

void Logger::shutdown()
{
    // Qt's own handler comes back first, so that new Qt messages no longer head for a logger being
    // taken down. This also happens on a repeated call, which then stops at the null logger.
    qInstallMessageHandler(nullptr);
    if (!d->logger)
        return;
    d->logger->flush();
    for (const spdlog::sink_ptr& sink : {spdlog::sink_ptr(d->debugSink), spdlog::sink_ptr(d->rotatingSink),
                                         spdlog::sink_ptr(d->dailySink)}) {
        if (sink)
            sink->flush();
    }
    d->debugSink.reset();
    d->rotatingSink.reset();
    d->dailySink.reset();
    d->logger.reset();
    // Drops the registered loggers and ends the worker thread. The default logger is null
    // afterwards, which is why messageHandler tests for it.
    spdlog::shutdown();
}
