#pragma once
// Brings the shared image library to the disk once per program start, on a thread of its own:
// the list from the cloud, then each new or changed drawing one after the other, with the stored
// copy and then the copy installed with the program as fall-backs. It reaches the library model
// only by a blocking hand-off to the model's thread, which a quit of its own thread ends at once.
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class ImageDataManager;
class ImageDownloadWorkerPrivate;

class ImageDownloadWorker : public QObject
{
    Q_OBJECT
public:
    // What a run reads, copied in before the thread starts.
    struct Settings
    {
        QString appDir;
        // Ends with "/".
        QString apiBase;
        // The library copy installed with the program.
        QString installFolder;
        QPointer<ImageDataManager> model;
        // The limit of the list request and of each drawing.
        int timeoutMs = 5000;
    };

    explicit ImageDownloadWorker(QObject* parent = nullptr);
    ~ImageDownloadWorker() override;

    void setSettings(const Settings& settings);

signals:
    // The run is over and the model has data: true after a complete download, false when the
    // stored or installed copy served.
    void downloadFinished(bool success);
    // The run is over without data for the model.
    void downloadFailed(const QString& error);

public slots:
    void startDownload();

private slots:
    void onJsonDownloadFinished();
    void onSvgDownloadFinished();

private:
    friend class ImageDownloadWorkerPrivate;
    std::unique_ptr<ImageDownloadWorkerPrivate> d;
};
