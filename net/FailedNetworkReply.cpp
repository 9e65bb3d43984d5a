/*
 * The constructor sets the final state without emitting finished(), so callers must check
 * isFinished() before waiting for the signal.
 */
#include "net/FailedNetworkReply.h"

FailedNetworkReply::FailedNetworkReply(QNetworkReply::NetworkError error, const QString& text, QObject* parent)
    : QNetworkReply(parent)
{
    setError(error, text);
    setFinished(true);
    open(QIODevice::ReadOnly);
}

void FailedNetworkReply::abort() {}

qint64 FailedNetworkReply::readData(char*, qint64)
{
    return -1;
}
