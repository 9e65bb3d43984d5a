#pragma once
// A reply that has already finished with an error: the answer to a request that could not be
// sent, so that its callers read the failure the same way as a network error.
#include <QNetworkReply>

class FailedNetworkReply : public QNetworkReply
{
public:
    FailedNetworkReply(QNetworkReply::NetworkError error, const QString& text, QObject* parent = nullptr);
    void abort() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
};
