#pragma once
// The program's network access: every request asks for the body as it is stored. Qt would
// otherwise ask for gzip and inflate what comes on its own thread, before any byte cap sees it, so
// a small compressed reply could swell to gigabytes. A peer that compresses anyway hands over the
// compressed bytes, which the caps count and the readers refuse as garbled.
#include <QNetworkAccessManager>

namespace vg::util {

class UncompressedNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit UncompressedNetworkAccessManager(QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;
};

} // namespace vg::util
