#pragma once
// The program log: Qt's messages and direct records go asynchronously to the debugger output
// and to a daily file (the user's alone: 0600 in a 0700 folder); with the console switch each
// message is echoed to standard output. URL queries never reach it.
#include <QObject>
#include <QString>
#include <cstddef>
#include <memory>
#include <string>

class LoggerPrivate;

class Logger : public QObject
{
    Q_OBJECT
public:
    explicit Logger(QObject* parent = nullptr);
    ~Logger() override;

    // Records the writer's queue holds; a caller finding it full waits until the writer takes one.
    // spdlog makes every record of the queue at once, and the start pays each page it touches:
    // the writer drains the queue far faster than the program fills it.
    static constexpr std::size_t queueRecords = 1024;

    bool init(bool daily, const QString& folder);
    void shutdown();

    static void log(const char* file, int line, const char* function, int level, const std::string& message);
    static void log(const char* file, int line, const char* function, int level, const QString& message);

private:
    std::shared_ptr<LoggerPrivate> d;
};

extern Logger* currentLogger;

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
QString formatConsoleLine(QtMsgType type, const QString& message);
// The five kinds of noise that never reach the log.
bool isDroppedMessage(const QString& message);
// Removes the generated part of anonymous-function names ("::<lambda_*>::operator ()").
QString stripLambdaNames(const QString& message);
// Every URL in the text keeps its scheme, host and path; its query, which may carry a token or
// a login code, becomes "?(hidden)".
QString redactUrlQueries(const QString& text);
