// The records that other layers hand the program log directly, and the hiding of URL queries that
// every record goes through. Apart from the logger itself, so that the media module, loaded on
// first use, writes into the same log (spdlog's default logger) without a logger of its own.
#include "app/shell/Logger.h"

#include <QRegularExpression>

#include <spdlog/spdlog.h>

QString redactUrlQueries(const QString& text)
{
    if (!text.contains(QLatin1String("://")))
        return text;
    static const QRegularExpression query(QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*://[^\\s?#\"'<>]*)\\?[^\\s#\"'<>]*"));
    QString copy = text;
    return copy.replace(query, QStringLiteral("\\1?(hidden)"));
}

void Logger::log(const char* file, int line, const char* function, int level, const std::string& message)
{
    auto logger = spdlog::default_logger();
    if (!logger)
        return;
    const std::string text = message.find("://") == std::string::npos
        ? message
        : redactUrlQueries(QString::fromStdString(message)).toStdString();
    logger->log(spdlog::source_loc{file, line, function}, static_cast<spdlog::level::level_enum>(level), text);
}

void Logger::log(const char* file, int line, const char* function, int level, const QString& message)
{
    log(file, line, function, level, message.toUtf8().toStdString());
}
