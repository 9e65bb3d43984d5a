#include "cloud/WebCommon.h"

#include "cloud/ImageDataManager.h"
#include "cloud/ImageDownloadWorker.h"
#include "cloud/WebCommonPrivate.h"

#include <QDebug>
#include <QThread>

void WebCommon::initImagesDatabase()
{
    qDebug() << "Initializing images database with background worker..." << "mainthreadID:"
             << QThread::currentThreadId();
    // One library download at a time: a second would write the same files.
    if (isImageWorkerRunning()) {
        qWarning() << "WebCommon: the image library download already runs";
        return;
    }
    auto* thread = new QThread;
    d->imageWorkerThread = thread;
    auto* worker = new ImageDownloadWorker;
    ImageDownloadWorker::Settings settings;
    settings.appDir = d->appDir;
    settings.apiBase = d->addresses.apiBase;
    settings.installFolder = d->svgInstallFolder;
    settings.model = d->imageLibrary;
    settings.timeoutMs = d->imageWorkerTimeoutMs;
    worker->setSettings(settings);
    worker->moveToThread(thread);

    connect(thread, &QThread::started, worker, &ImageDownloadWorker::startDownload);
    connect(worker, &ImageDownloadWorker::downloadFinished, [](bool success) {
        qInfo() << "WebCommon: Image download finished, success:" << success;
        if (success)
            qInfo() << "WebCommon: Images database successfully downloaded and updated";
        else
            qInfo() << "WebCommon: Images database updated using fallback data";
    });
    connect(worker, &ImageDownloadWorker::downloadFailed,
            [](const QString& error) { qInfo() << "WebCommon: Image download failed:" << error; });
    connect(worker, &ImageDownloadWorker::downloadFinished, thread, &QThread::quit);
    connect(worker, &ImageDownloadWorker::downloadFailed, thread, &QThread::quit);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
    qDebug() << "Background image download thread started";
}

bool WebCommon::isImageWorkerRunning() const
{
    return d->imageWorkerThread && d->imageWorkerThread->isRunning();
}

void WebCommon::stopImageWorker()
{
    QThread* thread = d->imageWorkerThread;
    if (!thread || !thread->isRunning())
        return;
    // A quit also ends a wait of the worker for the model, so the thread ends promptly.
    thread->quit();
    if (!thread->wait(3000)) {
        qWarning() << "Image worker thread quit timeout";
        // It reads the model and the folders of this client: it ends before they may go.
        thread->wait();
    }
}
