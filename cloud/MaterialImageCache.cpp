/*
 * Keeps a local picture for each material and refreshes it when the md5 in the material data
 * changes. initMaterialImageCache() walks the materials and starts a download for each stale one;
 * finishDownload() stores the picture, then records it, then removes its predecessor.
 * getLocalImagePath() answers from that record and may be called from another thread, so the
 * record is guarded by a mutex. The lists of running downloads have no lock and belong to the
 * cache's thread. stop() ends the work for the lifetime of the object.
 */
#include "cloud/MaterialImageCache.h"

#include "app/shell/LogRedaction.h"
#include "app/shell/PrivateFiles.h"
#include "app/shell/ThreadHandOver.h"
#include "cloud/CloudReplyGate.h"
#include "net/HttpManager.h"
#include "net/HttpManagerReplyWrapper.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <exception>

namespace {

// Far above any material picture; a peer that sends more is cut off.
constexpr qint64 maxCachedPictureBytes = qint64(32) * 1024 * 1024;

// Names the md5 field both in the incoming material data and in the stored record.
const QString md5Key = QStringLiteral("md5");
const QString fileNameKey = QStringLiteral("fileName");

} // namespace

class MaterialImageCachePrivate
{
public:
    using Wrapper = std::shared_ptr<HttpManagerReplyWrapper>;
    // What finishDownload() needs to know about a request. The file name is chosen at the start,
    // so that downloads running side by side cannot pick the same one.
    struct Download
    {
        QString name;
        QString md5;
        QString fileName;
    };

    explicit MaterialImageCachePrivate(MaterialImageCache* owner)
        : q(owner), gate(owner)
    {
    }

    void loadBookkeeping();
    void saveBookkeeping() const;
    bool isStale(const QString& name, const QString& md5) const;
    void startDownload(const QString& name, const QString& url, const QString& md5);
    void finishDownload(HttpManagerReplyWrapper* raw, const CloudReply& reply);

    MaterialImageCache* q;
    HttpManager* transport = nullptr;
    CloudReplyGate gate;
    // Written on the cache's thread, read from the interface's: every access holds the lock.
    mutable QMutex mutex;
    // Maps a material name to its md5, file name and download time; saved as JSON at
    // bookkeepingPath.
    QJsonObject bookkeeping;
    QString offlineFolder;
    QString imageFolder;
    QString bookkeepingPath;
    // Set by stop() and not cleared again. Atomic, so the loops can test it without the mutex.
    std::atomic<bool> stopped{false};
    // Keyed by the bare pointer, which is only compared here; pendingList holds the shared
    // pointers that keep the wrappers alive.
    QHash<HttpManagerReplyWrapper*, Download> pending;
    QList<Wrapper> pendingList;
};

// If the file is missing or unreadable the record stays empty, so every material counts as stale
// and is downloaded again.
void MaterialImageCachePrivate::loadBookkeeping()
{
    QFile file(bookkeepingPath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "cannot read the MD5 file:" << bookkeepingPath << "error:" << file.errorString();
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "MD5 file unreadable:" << error.errorString();
        return;
    }
    // Taken only after reading and parsing, so a reader on another thread does not wait for the
    // disk.
    vg::VisibleMutexLocker lock(&mutex);
    bookkeeping = document.object();
    qDebug() << "local MD5 data loaded, materials:" << bookkeeping.size();
}

void MaterialImageCachePrivate::saveBookkeeping() const
{
    // Held during the whole write. The mutex is not recursive, so callers must have released it
    // before they call this.
    vg::VisibleMutexLocker lock(&mutex);
    // Replaced whole, so that an interrupted write never leaves half a file.
    QSaveFile file(bookkeepingPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(bookkeeping).toJson(QJsonDocument::Indented)) < 0 ||
        !file.commit()) {
        qWarning() << "cannot save the MD5 file:" << bookkeepingPath << "error:" << file.errorString();
        return;
    }
    qDebug() << "MD5 data saved to:" << bookkeepingPath;
}

// With md5 "a1" on record, "b2" in the data makes the picture stale; with "a1" in both it is stale
// only if its file has gone.
bool MaterialImageCachePrivate::isStale(const QString& name, const QString& md5) const
{
    vg::VisibleMutexLocker lock(&mutex);
    if (!bookkeeping.contains(name))
        return true;
    const QJsonObject record = bookkeeping.value(name).toObject();
    return record.value(md5Key).toString() != md5 ||
           !QFileInfo::exists(imageFolder + QLatin1Char('/') + record.value(fileNameKey).toString());
}

void MaterialImageCachePrivate::startDownload(const QString& name, const QString& url, const QString& md5)
{
    if (stopped)
        return;
    const QUrl source(url, QUrl::TolerantMode);
    const QString scheme = source.scheme().toLower();
    // Tolerant parsing accepts nearly any text, so the scheme is checked too: a relative path or a
    // file URL is refused here.
    if (!source.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qWarning() << "invalid picture URL:" << url;
        return;
    }
    // Collects the file names of other materials, both recorded and still downloading. The
    // material's own name is left out, so that a refreshed picture can take over its old file.
    QStringList takenByOthers;
    {
        // The block ends the lock before the request is started.
        vg::VisibleMutexLocker lock(&mutex);
        for (auto it = bookkeeping.constBegin(); it != bookkeeping.constEnd(); ++it)
            if (it.key() != name)
                takenByOthers.append(it.value().toObject().value(fileNameKey).toString());
    }
    for (const Download& download : qAsConst(pending))
        if (download.name != name)
            takenByOthers.append(download.fileName);
    const QString fileName =
        MaterialImageCache::pictureFileName(name, MaterialImageCache::pictureExtension(url), takenByOthers);

    HttpHeaders headers;
    headers.insert("User-Agent", "BrimlodeLaser/1.0");
    const Wrapper wrapper =
        transport->get(source.toString(), headers, 0, vg::util::ReplyLimits::file(maxCachedPictureBytes));
    HttpManagerReplyWrapper* raw = wrapper.get();
    // Registered before the gate may deliver, as finishDownload() ignores a reply it cannot find
    // in pending.
    pendingList.append(wrapper);
    pending.insert(raw, Download{name, md5, fileName});
    gate.deliver(wrapper, [this, raw](const CloudReply& reply) { finishDownload(raw, reply); });
    qDebug().noquote() << "downloading material picture:" << name << "URL:" << vg::util::loggedUrl(source.toString());
}

void MaterialImageCachePrivate::finishDownload(HttpManagerReplyWrapper* raw, const CloudReply& reply)
{
    // Done for every reply, before the checks below, so that the wrapper is released even when its
    // result is ignored.
    for (int i = 0; i < pendingList.size(); ++i) {
        if (pendingList.at(i).get() == raw) {
            pendingList.removeAt(i);
            break;
        }
    }
    // stop() empties pending, so a reply that ends afterwards writes nothing.
    if (!pending.contains(raw) || stopped)
        return;
    const Download download = pending.take(raw);
    // The status is checked as well as the transport error: a 404 with an error page as its body
    // would otherwise be stored as a picture.
    if (reply.failed() || reply.httpStatus < 200 || reply.httpStatus >= 300) {
        qWarning() << "material picture download failed:" << download.name << "error:"
                   << (reply.failed() ? reply.errorText : QStringLiteral("HTTP status %1").arg(reply.httpStatus));
        return;
    }
    if (reply.body.isEmpty()) {
        qWarning() << "downloaded picture data empty:" << download.name;
        return;
    }
    const QString path = imageFolder + QLatin1Char('/') + download.fileName;
    // The file takes its final name only on commit(), so a failed write leaves an existing picture
    // of that name usable.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(reply.body) != reply.body.size() || !file.commit()) {
        qWarning() << "cannot create the picture file:" << path << "error:" << file.errorString();
        return;
    }
    // The old name is read and the new record put in under one lock, so a reader sees either the
    // old entry or the new one. The block also frees the mutex for saveBookkeeping().
    QString previous;
    {
        vg::VisibleMutexLocker lock(&mutex);
        previous = bookkeeping.value(download.name).toObject().value(fileNameKey).toString();
        bookkeeping.insert(download.name,
                           QJsonObject{{md5Key, download.md5},
                                       {fileNameKey, download.fileName},
                                       {QStringLiteral("downloadTime"),
                                        QDateTime::currentDateTime().toString(Qt::ISODate)}});
    }
    saveBookkeeping();
    qDebug() << "material picture downloaded:" << download.name << "saved to:" << path;
    // The old picture goes only now that its successor is on disk.
    if (!previous.isEmpty() && previous != download.fileName) {
        const QString oldPath = imageFolder + QLatin1Char('/') + previous;
        if (!QFile::exists(oldPath))
            return;
        if (QFile::remove(oldPath))
            qDebug() << "old picture file removed:" << oldPath;
        else
            qWarning() << "cannot remove the old picture file:" << oldPath;
    }
}

MaterialImageCache::MaterialImageCache(const QString& appDir, QObject* parent)
    : QObject(parent), d(std::make_unique<MaterialImageCachePrivate>(this))
{
    d->transport = new HttpManager(this);
    d->transport->start();
    // Without an application folder the cache goes under the user's home folder. The paths must be
    // set before loadBookkeeping(), which reads from one of them.
    d->offlineFolder = (appDir.isEmpty() ? QDir::homePath() : appDir) + QStringLiteral("/offline-data");
    d->imageFolder = d->offlineFolder + QStringLiteral("/material-images");
    d->bookkeepingPath = d->offlineFolder + QStringLiteral("/material_images_md5.json");
    vg::util::makePrivateFolder(d->offlineFolder);
    vg::util::makePrivateFolder(d->imageFolder);
    d->loadBookkeeping();
}

MaterialImageCache::~MaterialImageCache()
{
    // The loop walks pendingList itself, not a copy as stop() does, so finishDownload() must not
    // shorten it meanwhile; the gate is therefore closed before the aborts.
    d->gate.close();
    for (const MaterialImageCachePrivate::Wrapper& wrapper : qAsConst(d->pendingList))
        wrapper->abort();
    d->saveBookkeeping();
}

// Expects an array of groups, each with its own "materials" array. The stop flag is tested before
// each group and each material, so a stop request takes effect between two of them.
void MaterialImageCache::initMaterialImageCache(const QJsonArray& materialsData)
{
    if (d->stopped)
        return;
    try {
        qDebug() << "material picture cache starting, materials:" << materialsData.size();
        qDebug() << "subThread ID:" << QThread::currentThreadId();
        QSet<QString> seen;
        for (const QJsonValue& type : materialsData) {
            if (d->stopped) {
                qDebug() << "MaterialImageCache: Initialization stopped by user request";
                return;
            }
            for (const QJsonValue& value : type.toObject().value(QStringLiteral("materials")).toArray()) {
                if (d->stopped) {
                    qDebug() << "MaterialImageCache: Initialization stopped by user request";
                    return;
                }
                const QJsonObject material = value.toObject();
                const QString id = material.value(QStringLiteral("id")).toString();
                const QString name = material.value(QStringLiteral("nameCn")).toString();
                const QString thumbnail = material.value(QStringLiteral("thumbnail")).toString();
                const QString md5 = material.value(md5Key).toString();
                // The name is the key of the record, so of several materials with one name only
                // the first complete entry counts; a second one would start another download for
                // the same record.
                if (id.isEmpty() || name.isEmpty() || thumbnail.isEmpty() || md5.isEmpty() || seen.contains(name))
                    continue;
                seen.insert(name);
                if (d->isStale(name, md5)) {
                    qDebug() << "material picture to download:" << name;
                    d->startDownload(name, thumbnail, md5);
                }
            }
        }
        if (d->stopped)
            return;
        qDebug() << "MaterialImageCache: Material image cache initialization completed";
        // Tells that all materials were looked at, not that their pictures have arrived: the
        // downloads started above may still be running.
        emit cacheInitialized();
    } catch (const std::exception& error) {
        qWarning() << "MaterialImageCache: Initialization failed:" << error.what();
        emit cacheInitializationFailed(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        qWarning() << "MaterialImageCache: Initialization failed with unknown error";
        emit cacheInitializationFailed(QStringLiteral("Unknown error occurred during initialization"));
    }
}

// Returns a file URL, or an empty string when the material is unknown or its file is gone. During
// a refresh it keeps returning the old picture, because the record changes only once the new one
// is stored.
QString MaterialImageCache::getLocalImagePath(const QString& materialChineseName) const
{
    vg::VisibleMutexLocker lock(&d->mutex);
    const QString fileName = d->bookkeeping.value(materialChineseName).toObject().value(fileNameKey).toString();
    if (fileName.isEmpty())
        return {};
    const QFileInfo file(d->imageFolder + QLatin1Char('/') + fileName);
    return file.exists() ? QUrl::fromLocalFile(file.absoluteFilePath()).toString() : QString();
}

void MaterialImageCache::stop()
{
    // Set before the aborts, so that a finishDownload() they trigger returns without storing
    // anything and no new download begins.
    d->stopped = true;
    // Aborting ends a reply at once and its end takes it off the list: work on a copy.
    const QList<MaterialImageCachePrivate::Wrapper> running = d->pendingList;
    for (const MaterialImageCachePrivate::Wrapper& wrapper : running)
        wrapper->abort();
    d->pendingList.clear();
    d->pending.clear();
    qDebug() << "MaterialImageCache: Stop requested, all downloads cancelled";
}

// Replaces characters that file names may not contain, then adds a number until the name is free.
// "A/B" and "A:B" both become "A_B_.png"; whichever comes second gets "A_B_2_.png", and a third
// "A_B_3_.png".
QString MaterialImageCache::pictureFileName(const QString& materialName, const QString& extension,
                                            const QStringList& takenByOthers)
{
    QString base = materialName;
    for (const QChar forbidden : QStringLiteral("<>:\"/\\|?*"))
        base.replace(forbidden, QLatin1Char('_'));
    QString name = base + QStringLiteral("_.") + extension;
    for (int number = 2; takenByOthers.contains(name); ++number)
        name = QStringLiteral("%1_%2_.%3").arg(base).arg(number).arg(extension);
    return name;
}

// Judges by the name in the URL, not by the content. "oak.PNG?v=3" gives "png", since the query is
// not part of the file name; "oak" and "oak.tiff" both give "jpg", the default for a missing or
// unlisted suffix.
QString MaterialImageCache::pictureExtension(const QString& url)
{
    static const QStringList known{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                   QStringLiteral("gif"), QStringLiteral("bmp"),  QStringLiteral("svg"),
                                   QStringLiteral("webp")};
    const QString fileName = QUrl(url, QUrl::TolerantMode).fileName(QUrl::FullyDecoded);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
    return known.contains(suffix) ? suffix : QStringLiteral("jpg");
}
