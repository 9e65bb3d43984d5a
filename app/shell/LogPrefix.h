#pragma once
// The tag that log lines of the program begin with: the short name of the function they come from.
#include <QString>
#include <string>

// The short name of a function made from the compiler's full signature text (Q_FUNC_INFO):
// "static QByteArray Utils::readFromFile(const QString&)" gives "Utils::readFromFile".
std::string shortFunctionName(const std::string& signature);

// "[Class::function] - " for the function this appears in.
#define VG_LOG_PREFIX (QStringLiteral("[%1] - ").arg(QString::fromStdString(shortFunctionName(Q_FUNC_INFO))))
