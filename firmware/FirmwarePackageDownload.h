#pragma once
// Downloads one firmware package into place: the body is streamed into a temporary file beside
// the target and digested on the way; only a complete body of the stated digest within the size
// limit is renamed into place, so a failed download leaves the file that was there before. A
// download silent for longer than its limit is aborted. Lives on the thread that starts it.
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class FirmwarePackageDownloadPrivate;

namespace vg::firmware {

class FirmwarePackageDownload : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QUrl url;
        QString filePath;
        // Either letter case.
        QString md5;
        qint64 maxBytes = 0;
        int silenceMs = 30000;
    };

    explicit FirmwarePackageDownload(QNetworkAccessManager* network, QObject* parent = nullptr);
    ~FirmwarePackageDownload() override;

    // Starts the download; false (and no signal) when one runs already.
    bool start(const Request& request);
    bool isRunning() const;

signals:
    // Once per download: error is empty when the file at filePath is the verified package, else
    // "File MD5 validation failed" or "File download failed".
    void finished(const QString& filePath, const QString& error);

private:
    std::unique_ptr<FirmwarePackageDownloadPrivate> d;
};

} // namespace vg::firmware
