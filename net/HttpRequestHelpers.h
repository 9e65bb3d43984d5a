#pragma once
// One GET or POST on a network access manager the caller owns, reported to two callbacks: the
// reply text (line breaks dropped) on success, the error text on failure; exactly one of them
// runs, on the manager's thread. The reply is held to a JSON answer's size and time limits
// (ReplyLimits). With async false the call waits for the reply in a local event loop that holds
// back user input; that wait is bounded by a transfer limit of 20000 ms unless the request sets
// its own.
#include <QByteArray>
#include <QString>
#include <functional>

class QNetworkAccessManager;
class QNetworkRequest;

using HttpTextCallback = std::function<void(const QString&)>;

void httpGetRequest(QNetworkAccessManager* manager, const QNetworkRequest& request, HttpTextCallback onSuccess,
                    HttpTextCallback onError, bool async, const char* codecName);
void httpPostRequest(QNetworkAccessManager* manager, const QNetworkRequest& request, const QByteArray& body,
                     HttpTextCallback onSuccess, HttpTextCallback onError, bool async, const char* codecName);
