#include "net/UncompressedNetworkAccessManager.h"

#include <QNetworkRequest>

namespace vg::util {

UncompressedNetworkAccessManager::UncompressedNetworkAccessManager(QObject* parent) : QNetworkAccessManager(parent) {}

QNetworkReply* UncompressedNetworkAccessManager::createRequest(Operation operation, const QNetworkRequest& request,
                                                               QIODevice* outgoingData)
{
    // A request that names its encoding is sent as it is and its reply never inflated.
    QNetworkRequest plain(request);
    plain.setRawHeader("Accept-Encoding", "identity");
    return QNetworkAccessManager::createRequest(operation, plain, outgoingData);
}

} // namespace vg::util
