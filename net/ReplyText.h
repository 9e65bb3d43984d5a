#pragma once
// Reply text as the request helpers and the HTTP client hand it on: decoded with the named codec
// (UTF-8 when no codec answers to the name) and with its line breaks dropped.
#include <QByteArray>
#include <QString>

class QIODevice;

QString readJoinedLines(QIODevice* device, const QByteArray& codecName);
