#pragma once
// Reply text as the request helpers and the HTTP client hand it on: the reply's body (ReplyLimits)
// decoded with the named codec (UTF-8 when no codec answers to the name) and with its line breaks
// dropped.
#include <QByteArray>
#include <QString>

class QNetworkReply;

QString readJoinedLines(QNetworkReply* reply, const QByteArray& codecName);
