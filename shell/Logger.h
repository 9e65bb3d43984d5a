#pragma once
// The program log: Qt's messages and direct records go asynchronously to the debugger output
// and to a daily file (the user's alone: 0600 in a 0700 folder); with the console switch each
// message is echoed to standard output. URL queries never reach it.
#include <QObject>
#include <QString>
#include <memory>
#include <string>

class LoggerPrivate;

class Logger : public QObject
{
    Q_OBJECT
public:
    explicit Logger(QObject* parent = nullptr);
    ~Logger() override;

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
