/*
 * Fetches the list of drawings with one POST, compares each entry's md5 with the local record and
 * queues what is missing or changed. The queue then runs as a chain: nextStep() sends one request,
 * onSvgDownloadFinished() writes the drawing and calls nextStep() again, and the last step hands
 * the list to the model. Trouble with the list or with a drawing leads to fallBack(), which works
 * from the stored list and then from the installed copy. The counters, queues and md5 map belong
 * to the worker's thread and need no lock; the model is reached only through onModel(). Settings
 * must be in place before startDownload().
 */
#include "cloud/ImageDownloadWorker.h"

#include "app/shell/LogRedaction.h"
#include "app/shell/ThreadHandOver.h"
#include "app/shell/Logger.h"
#include "cloud/CloudPaths.h"
#include "cloud/ImageDataManager.h"
#include "net/ReplyLimits.h"
#include "net/UncompressedNetworkAccessManager.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QVariantList>
#include <functional>

namespace imageWorkerDetail {

// Far above any of the library's drawings; a peer that sends more is cut off. The list is JSON
// and has the cap of every JSON answer.
constexpr qint64 maxSvgBytes = qint64(32) * 1024 * 1024;

// A missing file, broken JSON and a document that is not an object all come back as an empty
// object, so callers need only one check for "nothing usable".
QJsonObject readJsonObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "ImageDownloadWorker: Failed to open JSON file:" << path;
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "ImageDownloadWorker: JSON parse error:" << error.errorString();
        return {};
    }
    return document.object();
}

bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and puts it in place of the target on commit(). If the
    // open, the write or the commit fails, the earlier file stays as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Ends a hand-off wait when the posted call has run or its event was dropped.
struct HandOffState
{
    // Guards loop, which the waiting thread clears while the guard may be reading it on the
    // model's thread.
    QMutex mutex;
    // Points into the stack frame of onModel() and is null once that frame has stopped waiting.
    QEventLoop* loop = nullptr;
};

// Shared by the posted call and, for a moment, by the waiting frame. The destructor runs when the
// last owner lets go, so the wait ends whether the call was run or thrown away unrun.
struct HandOffGuard
{
    std::shared_ptr<HandOffState> state;
    ~HandOffGuard()
    {
        vg::VisibleMutexLocker lock(&state->mutex);
        // Queued because the guard may die before the waiting thread has entered exec(): a direct
        // quit() would then be lost and the wait would not end, while a queued one is delivered as
        // soon as the loop runs.
        if (state->loop)
            QMetaObject::invokeMethod(state->loop, "quit", Qt::QueuedConnection);
    }
};

} // namespace imageWorkerDetail

class ImageDownloadWorkerPrivate
{
public:
    explicit ImageDownloadWorkerPrivate(ImageDownloadWorker* owner) : q(owner) {}

    QString svgFolder() const { return vg::util::svgLibraryFolder(settings.appDir); }
    // The id is the decimal text of the number in the list, so entry 42 lies in 42.svg.
    // copyFromInstall() relies on the same naming to get from a file back to its id.
    QString svgPath(const QString& id) const { return svgFolder() + QLatin1Char('/') + id + QStringLiteral(".svg"); }
    QString md5Path() const { return svgFolder() + QStringLiteral("/images_md5.json"); }
    QString listPath() const { return svgFolder() + QStringLiteral("/images.json"); }
    bool ensureSvgFolder() const { return QDir(svgFolder()).exists() || QDir().mkpath(svgFolder()); }

    // A request of the run: one at a time, under the run's limit, cut off above maxBytes.
    QNetworkReply* send(QNetworkReply* reply, qint64 maxBytes, std::function<void()> onTimeout);
    void stopTimer();

    void loadMd5();
    void saveMd5();
    bool isStale(const QString& id, const QString& md5) const;
    void writeList();
    void startQueue();
    void nextStep();
    void fallBack();
    void loadStoredList();
    bool localFilesComplete();
    void copyFromInstall();

    // Runs call with the model on the model's thread and waits for it.
    void onModel(std::function<void(ImageDataManager*)> call);
    QVariantList modelImages();

    ImageDownloadWorker* q;
    ImageDownloadWorker::Settings settings;
    // Created in startDownload() and not in the constructor, so that it belongs to the thread that
    // runs the download.
    QNetworkAccessManager* network = nullptr;
    // The timer of the request under way, null between requests.
    QTimer* timer = nullptr;
    QJsonObject imageList;
    // Parallel to idQueue: the same index in both names one drawing.
    QStringList urlQueue;
    QStringList idQueue;
    // Maps an id to the md5 of the drawing that lies on disk. An entry changes only after its file
    // was written or copied.
    QJsonObject md5Map;
    // The md5 values the fresh list announces for the queued drawings. They move to md5Map one by
    // one, as each file is stored.
    QHash<QString, QString> pendingMd5;
    // Length of the queue. succeeded + failed is the number of finished entries and so also the
    // index of the next one.
    int total = 0;
    int succeeded = 0;
    int failed = 0;
};

ImageDownloadWorker::ImageDownloadWorker(QObject* parent)
    : QObject(parent), d(std::make_unique<ImageDownloadWorkerPrivate>(this))
{
}

ImageDownloadWorker::~ImageDownloadWorker() = default;

void ImageDownloadWorker::setSettings(const Settings& settings)
{
    d->settings = settings;
}

QNetworkReply* ImageDownloadWorkerPrivate::send(QNetworkReply* reply, qint64 maxBytes, std::function<void()> onTimeout)
{
    timer = new QTimer(q);
    timer->setSingleShot(true);
    // With the reply as context the connection ends when the reply is deleted, so a late timeout
    // cannot touch a dead reply. abort() makes the reply emit finished, so a timeout goes through
    // the same slot as any other network error.
    QObject::connect(timer, &QTimer::timeout, reply, [reply, onTimeout] {
        onTimeout();
        reply->abort();
    });
    vg::util::limitReply(reply, {maxBytes, -1, vg::util::ReplyLimits::Gathered});
    // Started once and not restarted by arriving data: the limit covers the whole request. With
    // 5000 ms, a drawing that needs 6 seconds fails even if its bytes keep coming.
    timer->start(settings.timeoutMs);
    return reply;
}

// Both finished slots call this first, so the limit of one request cannot run into the next.
// Calling it without a timer does nothing.
void ImageDownloadWorkerPrivate::stopTimer()
{
    if (!timer)
        return;
    timer->stop();
    // Not a plain delete: after a timeout this runs inside the timer's own signal, by way of
    // abort() and the finished slot.
    timer->deleteLater();
    timer = nullptr;
}

void ImageDownloadWorker::startDownload()
{
    qInfo() << "ImageDownloadWorker: Starting download in background thread..." << "subthreadID:"
            << QThread::currentThreadId();
    // The manager is made a child of the worker, which requires both to live in the same thread;
    // this slot must therefore run on the worker's own thread.
    d->network = new vg::util::UncompressedNetworkAccessManager(this);
    d->total = d->succeeded = d->failed = 0;
    d->urlQueue.clear();
    d->idQueue.clear();
    // Must come before the list arrives, because isStale() compares against this map.
    d->loadMd5();

    const QString address = d->settings.apiBase + QStringLiteral("pc-api/images/pageList");
    const QUrl url = QUrl::fromUserInput(address);
    // fromUserInput() is lenient and makes a valid URL out of many texts, so validity alone does
    // not show that the result is a web address.
    if (!url.isValid() || !vg::util::isWebAddress(url.toString())) {
        qDebug() << "Invalid API URL:" << address;
        emit downloadFailed(QStringLiteral("Invalid API URL"));
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("category", "1");
    QNetworkReply* reply = d->send(d->network->post(request, QByteArray("{}")), vg::util::ReplyLimits::jsonBytes,
                                   [] { qWarning() << "ImageDownloadWorker: JSON download timeout"; });
    // Only logs. What happens next is decided in onJsonDownloadFinished(), since finished follows
    // an error as well.
    connect(reply, &QNetworkReply::errorOccurred, this, [](QNetworkReply::NetworkError code) {
        qWarning() << "ImageDownloadWorker: JSON download network error:" << code;
    });
    connect(reply, &QNetworkReply::finished, this, &ImageDownloadWorker::onJsonDownloadFinished);
}

void ImageDownloadWorker::onJsonDownloadFinished()
{
    // Stopped before anything else, so the timeout cannot abort a reply that is already being
    // read.
    d->stopTimer();
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply) {
        emit downloadFailed(QStringLiteral("Invalid reply object"));
        return;
    }
    // Deferred, because the reply is still emitting the signal that called this slot.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "ImageDownloadWorker: JSON download failed:" << redactUrlQueries(vg::util::replyErrorText(reply));
        d->fallBack();
        return;
    }
    const QByteArray body = vg::util::replyBody(reply);
    if (body.isEmpty()) {
        qWarning() << "ImageDownloadWorker: Empty JSON response";
        d->fallBack();
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "ImageDownloadWorker: JSON parse error:" << error.errorString();
        d->fallBack();
        return;
    }
    const QJsonObject object = document.object();
    // A well-formed answer without "data" carries no list, so the stored one must not be replaced
    // by it.
    if (!object.contains(QStringLiteral("data"))) {
        qWarning() << "ImageDownloadWorker: JSON missing 'data' field";
        d->fallBack();
        return;
    }
    // Set before writeList() and nextStep(), which store this object and hand it to the model as
    // it was received.
    d->imageList = object;
    d->pendingMd5.clear();
    const QJsonArray data = object.value(QStringLiteral("data")).toArray();
    for (const QJsonValue& value : data) {
        const QJsonObject image = value.toObject();
        // Entries that lack one of the three fields, or have an empty url or md5, are passed over:
        // they are neither queued nor counted, so they cannot make the run fail.
        if (!image.contains(QStringLiteral("imageUrl")) || !image.contains(QStringLiteral("id")) ||
            !image.contains(QStringLiteral("md5")))
            continue;
        const QString url = image.value(QStringLiteral("imageUrl")).toString();
        const QString id = QString::number(image.value(QStringLiteral("id")).toInt());
        const QString md5 = image.value(QStringLiteral("md5")).toString();
        if (url.isEmpty() || md5.isEmpty())
            continue;
        if (d->isStale(id, md5)) {
            d->urlQueue.append(url);
            d->idQueue.append(id);
            d->pendingMd5.insert(id, md5);
            qDebug() << "ImageDownloadWorker: Need to download image ID:" << id << "MD5:" << md5;
        } else {
            qDebug() << "ImageDownloadWorker: Skip download for image ID:" << id << "(MD5 unchanged)";
        }
    }
    d->total = d->urlQueue.size();
    // The fresh list is kept whether or not a drawing changed: it carries the names, categories
    // and counts the model shows.
    if (d->ensureSvgFolder())
        d->writeList();
    // Also the ordinary way out when every drawing is up to date. fallBack() then reads the list
    // that was stored a moment ago, finds the drawings on disk and ends with
    // downloadFinished(false), so the list has to be written before this point.
    if (d->total == 0) {
        qWarning() << "ImageDownloadWorker: No SVG files to download";
        d->fallBack();
        return;
    }
    d->startQueue();
}

// True when there is no record, when the md5 differs or when the file is gone. With "a1" on record
// and "b2" in the list the drawing is fetched; with "a1" in both it is fetched only if its file
// has been deleted.
bool ImageDownloadWorkerPrivate::isStale(const QString& id, const QString& md5) const
{
    if (!md5Map.contains(id)) {
        qDebug() << "ImageDownloadWorker: no local MD5 record, downloading ID:" << id;
        return true;
    }
    const QString stored = md5Map.value(id).toString();
    if (stored != md5) {
        qDebug() << "ImageDownloadWorker: MD5 differs, downloading ID:" << id << "local:" << stored << "remote:" << md5;
        return true;
    }
    if (!QFileInfo::exists(svgPath(id))) {
        qDebug() << "ImageDownloadWorker: no local file, downloading ID:" << id;
        return true;
    }
    return false;
}

// A failed write is only logged: the run goes on with the list in memory.
void ImageDownloadWorkerPrivate::writeList()
{
    const QString path = listPath();
    if (imageWorkerDetail::writeWholeFile(path, QJsonDocument(imageList).toJson(QJsonDocument::Compact)))
        qInfo() << "ImageDownloadWorker: JSON saved to:" << path;
    else
        qWarning() << "ImageDownloadWorker: Failed to save JSON to:" << path;
}

void ImageDownloadWorkerPrivate::startQueue()
{
    if (urlQueue.isEmpty()) {
        qWarning() << "ImageDownloadWorker: No SVG files to download";
        fallBack();
        return;
    }
    if (!ensureSvgFolder()) {
        qWarning() << "ImageDownloadWorker: Failed to create offline data directory";
        fallBack();
        return;
    }
    succeeded = failed = 0;
    nextStep();
}

// Does one entry and returns; the reply's finished slot calls it again. With 3 succeeded and 1
// failed the index is 4, the fifth entry. An entry must therefore be counted exactly once, or the
// queue would skip or repeat a drawing.
void ImageDownloadWorkerPrivate::nextStep()
{
    const int index = succeeded + failed;
    if (index < total) {
        const QString id = idQueue.at(index);
        const QString url = urlQueue.at(index);
        if (!vg::util::isWebAddress(url)) {
            qDebug() << "ImageDownloadWorker: SVG download failed for ID" << id << ":" << "not a web address";
            // Counted before the next step is posted, as the index moves on only through the
            // counters.
            ++failed;
            // From the event loop: a long list of refused addresses does not nest.
            QMetaObject::invokeMethod(q, [this] { nextStep(); }, Qt::QueuedConnection);
            return;
        }
        QNetworkReply* reply = send(network->get(QNetworkRequest(QUrl::fromUserInput(url))),
                                    imageWorkerDetail::maxSvgBytes,
                                    [id] { qInfo() << "ImageDownloadWorker: SVG download timeout for ID:" << id; });
        // The id and md5 travel on the reply, so the slot needs no look into the queues.
        reply->setProperty("svgId", id);
        reply->setProperty("md5", pendingMd5.value(id));
        QObject::connect(reply, &QNetworkReply::finished, q, &ImageDownloadWorker::onSvgDownloadFinished);
        return;
    }
    if (failed == 0) {
        qInfo() << "ImageDownloadWorker: All SVG files downloaded successfully";
        saveMd5();
        // The call runs on another thread and may outlast this function if the wait is cut short,
        // so it takes its own copy instead of reaching into the worker.
        const QJsonObject list = imageList;
        // Waits for the model, so receivers of downloadFinished normally find the new list already
        // there.
        onModel([list](ImageDataManager* model) { model->loadImagesFromJsonObject(list); });
        emit q->downloadFinished(true);
        return;
    }
    qInfo() << "ImageDownloadWorker: Some SVG downloads failed:" << failed << "out of" << total;
    fallBack();
}

// Each way through adds one to either failed or succeeded and then calls nextStep(), which keeps
// the queue moving after an error.
void ImageDownloadWorker::onSvgDownloadFinished()
{
    d->stopTimer();
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply) {
        ++d->failed;
        d->nextStep();
        return;
    }
    reply->deleteLater();
    const QString id = reply->property("svgId").toString();
    const QByteArray body = reply->error() == QNetworkReply::NoError ? vg::util::replyBody(reply) : QByteArray();
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "ImageDownloadWorker: SVG download failed for ID" << id << ":"
                 << redactUrlQueries(vg::util::replyErrorText(reply));
        ++d->failed;
    } else if (body.isEmpty()) {
        qWarning() << "ImageDownloadWorker: Empty SVG data for ID:" << id;
        ++d->failed;
    } else if (!imageWorkerDetail::writeWholeFile(d->svgPath(id), body)) {
        // The old drawing stays until a new one is written whole.
        qWarning() << "ImageDownloadWorker: Failed to save SVG file:" << d->svgPath(id);
        ++d->failed;
    } else {
        ++d->succeeded;
        const QString md5 = reply->property("md5").toString();
        if (!md5.isEmpty()) {
            // Recorded only now that the file is stored. An earlier entry would make isStale()
            // take the old drawing for the new one.
            d->md5Map.insert(id, md5);
            qDebug() << "ImageDownloadWorker: Updated MD5 for image ID:" << id << "MD5:" << md5;
        }
    }
    d->nextStep();
}

// Tries the stored list first and turns to the installed copy only if the model is empty or a
// listed drawing is missing. The result depends on whether the model ends up with images, not on
// whether all their files exist.
void ImageDownloadWorkerPrivate::fallBack()
{
    qInfo() << "ImageDownloadWorker: Download failed, checking local files...";
    loadStoredList();
    if (!localFilesComplete()) {
        qWarning() << "ImageDownloadWorker: Local files validation failed, copying from install directory...";
        copyFromInstall();
        // The copy may have replaced the list file, so the model has to be filled again from it.
        loadStoredList();
    }
    if (modelImages().isEmpty()) {
        qInfo() << "ImageDownloadWorker: All fallback methods failed";
        emit q->downloadFailed(QStringLiteral("All download and fallback methods failed"));
        return;
    }
    qInfo() << "ImageDownloadWorker: Using local/install directory data";
    emit q->downloadFinished(false);
}

void ImageDownloadWorkerPrivate::loadStoredList()
{
    const QJsonObject list = imageWorkerDetail::readJsonObject(listPath());
    // With no usable list the model is left untouched, so what it already shows stays.
    if (list.isEmpty()) {
        qInfo() << "ImageDownloadWorker: Failed to load local images database";
        return;
    }
    onModel([list](ImageDataManager* model) {
        qDebug() << "invokeMethod loadImagesFromJsonObject";
        model->loadImagesFromJsonObject(list);
    });
    qInfo() << "ImageDownloadWorker: Loaded images database from local file";
}

// Every image the model lists must have its file: with 120 images and 119 files the answer is
// false. An image without an id counts as missing, and an empty list as incomplete.
bool ImageDownloadWorkerPrivate::localFilesComplete()
{
    const QVariantList images = modelImages();
    if (images.isEmpty())
        return false;
    int found = 0;
    for (const QVariant& image : images) {
        const QVariantMap map = image.toMap();
        if (map.contains(QStringLiteral("id")) &&
            QFileInfo::exists(svgPath(QString::number(map.value(QStringLiteral("id")).toInt()))))
            ++found;
    }
    qInfo() << "ImageDownloadWorker: Found" << found << "valid SVG files out of" << images.size();
    return found == images.size();
}

void ImageDownloadWorkerPrivate::copyFromInstall()
{
    const QString install = settings.installFolder;
    qInfo() << "ImageDownloadWorker: Copying from install directory:" << install << "to" << svgFolder();
    if (!ensureSvgFolder()) {
        qDebug() << "ImageDownloadWorker: Failed to create offline data directory";
        return;
    }
    const QString installedList = install + QStringLiteral("/images.json");
    // The stored list is removed only if there is an installed one to take its place.
    if (QFileInfo::exists(installedList)) {
        // QFile::copy() does not overwrite, so the target has to go first; the same holds for each
        // drawing below.
        QFile::remove(listPath());
        if (QFile::copy(installedList, listPath()))
            qDebug() << "ImageDownloadWorker: JSON file copied successfully";
    }
    // The md5 record follows the copied drawings, so the next run compares against what lies on
    // disk: the installed list's value, or none (downloaded again).
    QHash<QString, QString> installedMd5;
    // Read from the installed list and not from the stored one, which may describe newer drawings
    // than those being copied.
    const QJsonArray installed = imageWorkerDetail::readJsonObject(installedList).value(QStringLiteral("data")).toArray();
    for (const QJsonValue& value : installed) {
        const QJsonObject image = value.toObject();
        installedMd5.insert(QString::number(image.value(QStringLiteral("id")).toInt()),
                            image.value(QStringLiteral("md5")).toString());
    }
    bool md5Changed = false;
    const QStringList files = QDir(install).entryList({QStringLiteral("*.svg")}, QDir::Files);
    for (const QString& name : files) {
        const QString target = svgFolder() + QLatin1Char('/') + name;
        QFile::remove(target);
        if (!QFile::copy(install + QLatin1Char('/') + name, target))
            continue;
        // Turns "42.svg" back into "42", the key used in both md5 maps.
        const QString id = QFileInfo(name).completeBaseName();
        const QString md5 = installedMd5.value(id);
        // With "a1" installed and "a1" on record nothing changes; with "b2" on record the entry
        // becomes "a1". If the installed list gives no md5, the record is right only when it has
        // no entry.
        const bool unchanged = md5.isEmpty() ? !md5Map.contains(id) : md5Map.value(id).toString() == md5;
        if (unchanged)
            continue;
        // Without an entry isStale() returns true, so the next run fetches this drawing again.
        if (md5.isEmpty())
            md5Map.remove(id);
        else
            md5Map.insert(id, md5);
        md5Changed = true;
    }
    // Written once after the loop, not after each drawing.
    if (md5Changed)
        saveMd5();
    qInfo() << "ImageDownloadWorker: Install directory copy completed";
}

void ImageDownloadWorkerPrivate::loadMd5()
{
    // Cleared first, so every early return below leaves an empty map. All listed drawings then
    // count as stale and are downloaded again.
    md5Map = QJsonObject();
    const QString path = md5Path();
    QFile file(path);
    if (!file.exists()) {
        qDebug() << "ImageDownloadWorker: MD5 file does not exist, starting fresh:" << path;
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "ImageDownloadWorker: cannot read the MD5 file:" << path << "error:" << file.errorString();
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "ImageDownloadWorker: MD5 file parse error:" << error.errorString();
        return;
    }
    md5Map = document.object();
    qDebug() << "ImageDownloadWorker: MD5 data loaded, count" << md5Map.size() << "records";
}

void ImageDownloadWorkerPrivate::saveMd5()
{
    const QString path = md5Path();
    if (imageWorkerDetail::writeWholeFile(path, QJsonDocument(md5Map).toJson(QJsonDocument::Indented)))
        qDebug() << "ImageDownloadWorker: MD5 data saved to:" << path;
    else
        qWarning() << "ImageDownloadWorker: cannot save the MD5 file:" << path;
}

// Posts the call to the model's thread and runs a local event loop until it has been dealt with.
// Other events of this thread are still delivered meanwhile. Without a model it returns at once
// and call is not run.
void ImageDownloadWorkerPrivate::onModel(std::function<void(ImageDataManager*)> call)
{
    const QPointer<ImageDataManager> model = settings.model;
    if (!model)
        return;
    // Shared, because the guard may be destroyed on the model's thread after this function has
    // returned.
    auto state = std::make_shared<imageWorkerDetail::HandOffState>();
    QEventLoop loop;
    state->loop = &loop;
    auto guard = std::make_shared<imageWorkerDetail::HandOffGuard>();
    guard->state = state;
    QMetaObject::invokeMethod(
        model.data(),
        vg::handedOver([model, call, guard] {
            // Checked again on the model's own thread, since the model may have been deleted while
            // the event waited.
            if (model)
                call(model);
        }),
        Qt::QueuedConnection);
    // Leaves the posted call as the guard's only owner. If this frame kept its share, the guard
    // would outlive the call, nothing would quit the loop and exec() would wait on.
    guard.reset();
    // Returns at once once this thread was told to quit: the run then goes on without the
    // model's answer.
    loop.exec();
    // A guard that dies later finds null and leaves the loop alone; one that is posting its quit
    // right now holds the lock, and the loop is not destroyed until it is done.
    vg::VisibleMutexLocker lock(&state->mutex);
    state->loop = nullptr;
}

// Gives an empty list when there is no model or the wait ended before the answer came; callers
// treat that like a model without images.
QVariantList ImageDownloadWorkerPrivate::modelImages()
{
    // Written on the model's thread, possibly after a quit ended the wait: read under the lock.
    struct Answer
    {
        QMutex mutex;
        QVariantList images;
    };
    // Shared with the posted call, so a late answer is written to memory that still exists.
    auto answer = std::make_shared<Answer>();
    onModel([answer](ImageDataManager* model) {
        const QVariantList images = model->getImagesList();
        vg::VisibleMutexLocker lock(&answer->mutex);
        answer->images = images;
    });
    vg::VisibleMutexLocker lock(&answer->mutex);
    return answer->images;
}
