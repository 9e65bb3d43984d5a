#include "cloud/WebCommon.h"

#include "app/Logger.h"
#include "app/PrivateFiles.h"

#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {
QString configuredFileHost = QStringLiteral(SCORVANE_CLOUD_FILE_HOST);
int downloadTimeoutMs = 60000;

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString localFileName(const QUrl& url, const QString& fileName)
{
    QString name = fileName.isEmpty() ? url.fileName() : fileName;
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix != QLatin1String("vnx") && suffix != QLatin1String("dxf") && suffix != QLatin1String("svg"))
        name += QLatin1String(".vnx");
    return name;
}
} // namespace

WebCommon::WebCommon(QObject* parent)
    : QObject(parent)
{
}

QString WebCommon::fileHost()
{
    return configuredFileHost;
}

void WebCommon::setFileHost(const QString& host)
{
    configuredFileHost = host;
}

void WebCommon::setDownloadTimeoutMs(int milliseconds)
{
    downloadTimeoutMs = milliseconds;
}

QString WebCommon::makeIt(const QString& url, const QString& fileName)
{
    const QUrl source(url);
    const QString scheme = source.scheme().toLower();
    if (!source.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        source.host().compare(configuredFileHost, Qt::CaseInsensitive) != 0) {
        qWarning() << "[makeIt] - refused download from" << source.host();
        return {};
    }
    const QString name = localFileName(source, fileName);
    if (!isPlainFileName(fileName.isEmpty() ? name : fileName)) {
        qWarning() << "[makeIt] - refused file name" << fileName;
        return {};
    }

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1String("/tmp");
    vg::util::makePrivateFolder(folder);
    const QString path = folder + QLatin1Char('/') + name;

    QNetworkAccessManager manager;
    QNetworkRequest request(source);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(downloadTimeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(downloadTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();

    QString result;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError &&
        reply->url().host().compare(configuredFileHost, Qt::CaseInsensitive) == 0) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && vg::util::makeFilePrivate(file) && file.write(reply->readAll()) >= 0
            && file.commit())
            result = QUrl::fromLocalFile(path).toString();
    } else {
        qWarning().noquote() << "[makeIt] - download failed:" << redactUrlQueries(reply->errorString());
    }
    reply->abort();
    reply->deleteLater();
    return result;
}
