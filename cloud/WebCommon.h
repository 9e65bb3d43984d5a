#pragma once
// Client of the cloud services; for now the file download the URL scheme uses.
#include <QObject>
#include <QString>

class WebCommon : public QObject
{
    Q_OBJECT
public:
    explicit WebCommon(QObject* parent = nullptr);

    // Downloads the URL (60 s limit) into the "tmp" folder of the application data directory and
    // gives "file:///" plus the local path, or "" on failure. Blocks the calling thread.
    // Only the configured cloud file host is fetched from, and only a plain file name is written.
    static QString makeIt(const QString& url, const QString& fileName);

    static QString fileHost();
    static void setFileHost(const QString& host);
    static void setDownloadTimeoutMs(int milliseconds);
};
