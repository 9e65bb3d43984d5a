/*
 * Fetches cloud files to disk, converts and tests local paths and file URLs, and makes and removes
 * the copies used for uploads. Both makeIt() overloads go through fetchIntoTmp(), which checks the
 * address and the name, and then downloadFile(), which holds its caller in a nested event loop
 * until the reply or a timer ends the wait. The body reaches the file piece by piece through a
 * shared DownloadState, so callbacks that outlive the call still find valid state. A copy from
 * createUniqueFileForUpload() stays on disk until cleanupUploadTempFile() is called for it.
 */
#include "cloud/WebCommon.h"

#include "app/shell/LogRedaction.h"
#include "app/shell/PrivateFiles.h"
#include "app/shell/ThreadHandOver.h"
#include "cloud/WebCommonPrivate.h"
#include "net/HttpManagerReplyWrapper.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <algorithm>

namespace {

// Far above any project file; a peer that sends more is cut off.
constexpr qint64 maxDownloadBytes = qint64(512) * 1024 * 1024;

// One download in flight. The transport's thread writes the body as it arrives; the waiting
// thread commits or drops the file once the request has ended.
struct DownloadState
{
    // Guards file, written and tooLarge, which the arriving pieces and the waiting thread both
    // use.
    QMutex mutex;
    std::unique_ptr<QSaveFile> file;
    qint64 written = 0;
    bool tooLarge = false;
    bool finished = false;
    CloudReply reply;
    // Points at a local variable of downloadFile(), so it has to be null again before that
    // function returns.
    QEventLoop* loop = nullptr;

    // Under the lock.
    void append(const QByteArray& bytes)
    {
        if (!file || tooLarge)
            return;
        // The count grows before the write, so the piece that crosses the limit is not written:
        // exactly 536870912 bytes pass, one more sets tooLarge. The result of write() needs no
        // test here, because QSaveFile remembers a write error and commit() then fails.
        written += bytes.size();
        if (written > maxDownloadBytes)
            tooLarge = true;
        else
            file->write(bytes);
    }
};

// Gives what follows the last dot of the decoded path, in lower case: "/a/Plan.VNX" yields "vnx",
// and a path without a dot yields an empty string. The query part is not looked at.
QString urlSuffix(const QUrl& url)
{
    if (!url.isValid())
        return {};
    const QString path = url.path(QUrl::FullyDecoded);
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1).toLower();
}

// Separators and the two dot names are refused so that the name, joined to a folder, stays an
// entry directly inside it.
bool isPlainFileName(const QString& name)
{
    // A control character would go into the saved name and could forge a line of the log.
    const bool hasControl =
        std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !hasControl;
}

QString localPathOf(const QString& urlOrPath)
{
    if (urlOrPath.startsWith(QLatin1String("file:")))
        return QUrl(urlOrPath).toLocalFile();
    // A relative path such as "docs/a.svg" is read here as a web address, so text that does not
    // come out as local is handed back unchanged.
    const QUrl url = QUrl::fromUserInput(urlOrPath);
    return url.isLocalFile() ? url.toLocalFile() : urlOrPath;
}

// Downloads url into name in the temporary folder; only http(s) addresses of the cloud file host
// are fetched, and only a plain file name is written.
QString fetchIntoTmp(WebCommon* client, const QString& fileHost, const QString& tmpFolder, const QUrl& source,
                     const QString& name)
{
    const QString scheme = source.scheme().toLower();
    if (!source.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        source.host().compare(fileHost, Qt::CaseInsensitive) != 0) {
        qWarning() << "[makeIt] - refused download from" << source.host();
        return {};
    }
    // An address that ends in a slash has an empty file name and is refused here too.
    if (!isPlainFileName(name)) {
        qWarning() << "[makeIt] - refused file name" << name;
        return {};
    }
    // downloadFile() expects its target as a file URL, and this same text is what makeIt() returns
    // on success.
    const QString target = QUrl::fromLocalFile(tmpFolder + QLatin1Char('/') + name).toString();
    return client->downloadFile(source.toString(), target) ? target : QString();
}

} // namespace

// Returns true only after the complete body has been committed. Events are still handled during
// the wait, so other slots may run before this returns. downloadBegin and downloadEnd come as a
// pair, and neither is emitted when the file cannot be opened.
bool WebCommon::downloadFile(const QString& url, const QString& localFilePath)
{
    // A plain path is not a file URL: it leaves path empty and ends in the refusal below, before
    // any request.
    const QUrl target(localFilePath);
    const QString path = target.isLocalFile() ? target.toLocalFile() : QString();
    auto state = std::make_shared<DownloadState>();
    // The program's own folder is kept private; a folder the user chose is left as it is.
    const bool intoTmp = !path.isEmpty() && QFileInfo(path).absolutePath() == QFileInfo(d->tmpFolder()).absoluteFilePath();
    if (!path.isEmpty()) {
        if (intoTmp)
            vg::util::makePrivateFolder(d->tmpFolder());
        else
            QDir().mkpath(QFileInfo(path).absolutePath());
        state->file = std::make_unique<QSaveFile>(path);
    }
    // Nothing is requested for a file that cannot be written.
    if (!state->file || !state->file->open(QIODevice::WriteOnly) ||
        (intoTmp && !vg::util::makeFilePrivate(*state->file))) {
        qWarning() << "cannot open the file for writing:" << localFilePath << (state->file ? state->file->errorString() : QString());
        return false;
    }

    const WebCommonPrivate::Wrapper wrapper =
        d->transport->get(url, {}, 0, vg::util::ReplyLimits::file(maxDownloadBytes, vg::util::ReplyLimits::Streamed));
    wrapper->onReadyRead([state](QNetworkReply* reply) {
        const QByteArray bytes = reply->readAll();
        vg::VisibleMutexLocker lock(&state->mutex);
        state->append(bytes);
        // Queued, so the abort runs after this handler has returned and released the lock.
        if (state->tooLarge)
            QMetaObject::invokeMethod(reply, "abort", Qt::QueuedConnection);
    });
    QEventLoop loop;
    state->loop = &loop;
    d->track(wrapper, [state](const CloudReply& reply) {
        state->finished = true;
        state->reply = reply;
        if (state->loop)
            state->loop->quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(d->downloadTimeoutMs);
    emit downloadBegin();
    // If the reply is already in, its quit() came before exec() and had no effect; waiting now
    // would last until the timer fires.
    if (!state->finished)
        loop.exec();
    emit downloadEnd();
    // A reply that comes after the timeout must not touch the loop, which dies with this call.
    state->loop = nullptr;

    vg::VisibleMutexLocker lock(&state->mutex);
    if (!state->finished) {
        qDebug() << "request timed out";
        wrapper->abort();
    } else {
        // What the transport kept back after the last readyRead.
        state->append(state->reply.body);
        const int status = state->reply.httpStatus;
        // A status outside 200 to 299 counts as a failure even when the transfer itself ended
        // well, so an error page is not saved as the file.
        const bool complete = !state->reply.failed() && !state->tooLarge && status >= 200 && status < 300;
        if (complete && state->file->commit()) {
            qDebug() << "file downloaded and saved to:" << path;
            return true;
        }
        qWarning() << "error while downloading the file:"
                   << (state->reply.failed() ? state->reply.errorText
                       : state->tooLarge     ? QStringLiteral("more than %1 bytes").arg(maxDownloadBytes)
                       : complete            ? QStringLiteral("not saved: %1").arg(state->file->errorString())
                                             : QStringLiteral("HTTP status %1").arg(status));
    }
    // A failed download leaves nothing behind, and a file it would have replaced stays.
    state->file->cancelWriting();
    // With file null, append() drops a piece that still arrives after this point.
    state->file.reset();
    return false;
}

// Takes the name from the address. A suffix that is not accepted gives an empty string before
// anything is requested.
QString WebCommon::makeIt(const QString& url)
{
    const QUrl source(url);
    if (!d->acceptedSuffixes.contains(urlSuffix(source)))
        return {};
    return fetchIntoTmp(this, d->addresses.fileHost, d->tmpFolder(), source, source.fileName(QUrl::FullyDecoded));
}

// A given name without an accepted suffix gets ".vnx" added, so "plan" becomes "plan.vnx". An
// empty name is replaced by the one in the address, and that one is used as it stands.
QString WebCommon::makeIt(const QString& urL, const QString& clouddFileName)
{
    const QUrl source(urL);
    QString name = clouddFileName;
    if (name.isEmpty())
        name = source.fileName(QUrl::FullyDecoded);
    else if (!d->acceptedSuffixes.contains(urlSuffix(QUrl(name))))
        name += QStringLiteral(".vnx");
    return fetchIntoTmp(this, d->addresses.fileHost, d->tmpFolder(), source, name);
}

// Each call overwrites the same file. It is closed before the importer runs so that buffered text
// has reached the file by then; without an importer the result is false.
bool WebCommon::saveSvg(const QString& content)
{
    const QString path = d->tmpFolder() + QStringLiteral("/_tmp_.svg");
    vg::util::makePrivateFolder(d->tmpFolder());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "cannot open the file for writing:" << QUrl::fromLocalFile(path).toString();
        return false;
    }
    file.write(content.toUtf8());
    file.close();
    return d->importer ? d->importer(path) : false;
}

bool WebCommon::fileExists(const QString& urlOrPath) const
{
    const QString path = localPathOf(urlOrPath);
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // An empty file counts as absent, and so does a folder.
    return info.isFile() && info.size() > 0;
}

QString WebCommon::normalizeLocalFileUrl(const QString& urlOrPath) const
{
    if (urlOrPath.startsWith(QLatin1String("file:")))
        return QUrl(urlOrPath).toString(QUrl::FullyEncoded);
    const QUrl url = QUrl::fromUserInput(urlOrPath);
    if (url.isLocalFile())
        return url.toString(QUrl::FullyEncoded);
    return QUrl::fromLocalFile(urlOrPath).toString(QUrl::FullyEncoded);
}

// The copy's name is "upload_", 32 hex digits and the last suffix of the source, so "logo.svg"
// keeps ".svg". An empty result means there is no usable copy; otherwise the caller has to hand
// the path to cleanupUploadTempFile() when done.
QString WebCommon::createUniqueFileForUpload(const QString& sourcePath)
{
    qDebug() << "WebCommon::createUniqueFileForUpload: originalPath =" << sourcePath;
    const QString folder = d->tmpFolder();
    if (!QDir(folder).exists()) {
        if (!vg::util::makePrivateFolder(folder)) {
            qWarning() << "cannot create the temporary folder:" << folder;
            return {};
        }
        qDebug() << "temporary folder created:" << folder;
    }
    const QString id = QUuid::createUuid().toString().remove(QRegularExpression(QStringLiteral("[{}\\-]")));
    const QString name = QStringLiteral("upload_%1.%2").arg(id, QFileInfo(sourcePath).suffix());
    const QString path = folder + QLatin1Char('/') + name;
    qDebug() << "unique file path:" << path;
    // QFile::copy() does not overwrite, so a target in the way is removed before the single retry.
    // With no target there, removing it cannot help and the call gives up.
    if (!QFile::copy(sourcePath, path)) {
        qWarning() << "file copy failed: from" << sourcePath << "to" << path;
        if (!QFile::exists(path))
            return {};
        qDebug() << "target file exists, removing it and copying again";
        QFile::remove(path);
        if (!QFile::copy(sourcePath, path)) {
            qWarning() << "copying again failed too";
            return {};
        }
    }
    qDebug() << "file copied:" << path;
    return path;
}

void WebCommon::cleanupUploadTempFile(const QString& path)
{
    if (path.isEmpty())
        return;
    // Only the prefix set by createUniqueFileForUpload() is accepted, so a path to "logo.svg" is
    // left alone.
    if (!QFileInfo(path).fileName().startsWith(QLatin1String("upload_"))) {
        qDebug() << "not an upload temporary file, not cleaned:" << path;
        return;
    }
    if (!QFile::exists(path)) {
        qDebug() << "temporary file absent, nothing to clean:" << path;
        return;
    }
    if (QFile::remove(path))
        qDebug() << "temporary file removed:" << path;
    else
        qWarning() << "temporary file cleanup failed:" << path;
}
