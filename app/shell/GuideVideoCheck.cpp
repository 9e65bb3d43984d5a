/*
 * Brings the video at a given path to the expected MD5, hashing what is there and downloading when
 * that fails. start() stores the request and hashes an existing file first; a mismatch or a
 * missing file leads to download(). From there the reply's signals drive the work: arriving bytes
 * go to the temporary file, onProgress() turns byte counts into percent, and onFinished() closes
 * the file, hashes it and moves it into place. Hashing runs on the thread pool, but its result
 * comes back on this object's thread, so the members need no lock.
 */
#include "app/shell/GuideVideoCheck.h"

#include "app/shell/PrivateFiles.h"
#include "app/shell/Utils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtConcurrent>

namespace {
// The largest guide video taken; a bigger answer is not the video.
constexpr qint64 maxVideoBytes = qint64(2) * 1024 * 1024 * 1024;
// What Qt holds of the video before it is written to the file.
constexpr qint64 readBufferBytes = 256 * 1024;
} // namespace

GuideVideoCheck::GuideVideoCheck(QObject* parent)
    : QObject(parent)
{
}

GuideVideoCheck::~GuideVideoCheck()
{
    if (reply) {
        // Disconnected first because abort() emits finished at once, which would run onFinished()
        // and start a digest on an object being destroyed.
        reply->disconnect(this);
        reply->abort();
    }
    delete temporary;
}

void GuideVideoCheck::digestOf(const QString& path, std::function<void(const QString&)> then)
{
    // A video of a few hundred megabytes takes seconds to read: never on the calling thread.
    auto* watcher = new QFutureWatcher<QString>(this);
    // Connected before setFuture() so that a quick result is not missed. With this object as
    // context, the callback runs on its thread and is dropped once it is gone.
    connect(watcher, &QFutureWatcher<QString>::finished, this, [watcher, then = std::move(then)] {
        watcher->deleteLater();
        then(watcher->result().toLower());
    });
    watcher->setFuture(QtConcurrent::run([path] { return Utils::fileMd5(path); }));
}

void GuideVideoCheck::setPercent(int value)
{
    // Many progress signals fall within the same percent; listeners hear of it once.
    if (value == currentPercent)
        return;
    currentPercent = value;
    emit percentChanged(value);
}

void GuideVideoCheck::fail()
{
    // Set without setPercent(), so that a second failure in a row is still announced although the
    // value stays -1.
    currentPercent = -1;
    emit percentChanged(-1);
}

// The arguments are kept in members because download() may run later, from the digest callback;
// the manager must still be alive then.
void GuideVideoCheck::start(QNetworkAccessManager* manager, const QString& path, const QString& address, const QString& md5)
{
    network = manager;
    videoPath = path;
    url = address;
    expectedMd5 = md5.toLower();
    // Without a digest nothing could be verified, so neither an existing file nor a download is
    // accepted.
    if (expectedMd5.isEmpty()) {
        qWarning() << "no guide video is published with this build";
        fail();
        return;
    }
    if (QFile::exists(videoPath)) {
        digestOf(videoPath, [this](const QString& digest) {
            if (digest == expectedMd5) {
                currentPercent = 100;
                emit percentChanged(100);
                return;
            }
            if (digest.isEmpty())
                qInfo() << "cannot open" << videoPath;
            else
                qInfo() << "MD5 check failed" << digest;
            download();
        });
        return;
    }
    if (!vg::util::makePrivateFolder(QFileInfo(videoPath).absolutePath())) {
        qWarning() << "cannot make the folder" << QFileInfo(videoPath).absolutePath();
        fail();
        return;
    }
    download();
}

void GuideVideoCheck::download()
{
    delete temporary;
    // It lies in the video's own folder, so the final step is a rename there. Truncate drops what
    // an earlier attempt left behind.
    temporary = new QFile(videoPath + QStringLiteral(".tmp"));
    if (!temporary->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "cannot open the file" << videoPath;
        fail();
        return;
    }
    vg::util::makeFilePrivate(*temporary);
    qInfo().noquote() << "download started \nsave:" << videoPath << "\ndownload:" << url;
    QNetworkRequest request{QUrl(url)};
    // Redirects are followed, except from https to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    reply = network->get(request);
    // Taken by Qt's network thread only once the request is under way there: given again with the headers.
    reply->setReadBufferSize(readBufferBytes);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { reply->setReadBufferSize(readBufferBytes); });
    connect(reply, &QNetworkReply::readyRead, this, [this] {
        if (reply->error() != QNetworkReply::NoError)
            return;
        // Reading everything empties the bounded buffer, which lets the transfer go on. An abort
        // for size ends in onFinished() with an error, so the oversized file is never hashed or
        // moved.
        temporary->write(reply->readAll());
        if (temporary->size() > maxVideoBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, &GuideVideoCheck::onProgress);
    connect(reply, &QNetworkReply::finished, this, &GuideVideoCheck::onFinished);
}

// 50 of 200 bytes gives 25, while 200 of 200 gives 100 and is held at 99. An unknown total arrives
// as -1 and leaves the percent as it was.
void GuideVideoCheck::onProgress(qint64 received, qint64 total)
{
    if (total <= 0)
        return;
    // 100 waits for the digest of the whole file.
    setPercent(int(qMin<qint64>(received * 100 / total, 99)));
}

void GuideVideoCheck::onFinished()
{
    QNetworkReply* finished = reply;
    finished->deleteLater();
    const QNetworkReply::NetworkError error = finished->error();
    // Takes the bytes still buffered in the reply before the file is closed.
    if (error == QNetworkReply::NoError)
        temporary->write(finished->readAll());
    // Closing flushes the file, which the pool thread then opens by its path.
    temporary->close();
    if (error != QNetworkReply::NoError) {
        qWarning() << "download failed" << error;
        fail();
        return;
    }
    const QString temporaryPath = temporary->fileName();
    digestOf(temporaryPath, [this, temporaryPath](const QString& digest) {
        if (digest != expectedMd5) {
            // A damaged or wrong download never replaces the video.
            qWarning() << "download failed: MD5 check failed" << digest;
            QFile::remove(temporaryPath);
            fail();
            return;
        }
        // QFile::rename() does not overwrite, so the old video has to go first, and does so only
        // after the digest has matched.
        QFile::remove(videoPath);
        if (!QFile::rename(temporaryPath, videoPath)) {
            qWarning() << "download failed: cannot move the video to" << videoPath;
            fail();
            return;
        }
        qInfo() << "download finished";
        setPercent(100);
    });
}
