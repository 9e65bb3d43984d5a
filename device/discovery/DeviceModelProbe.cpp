#include "device/discovery/DeviceModelProbe.h"

#include "net/ReplyLimits.h"
#include "net/UncompressedNetworkAccessManager.h"

#include <QDebug>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QUrl>

namespace vg::device {

namespace {

// The model reply is a few dozen bytes.
constexpr qint64 maxModelReplyBytes = 64 * 1024;

} // namespace

QString deviceModelFromReply(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QString();
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("errorcode")).toInt(0) != 0)
        return QString();
    const QJsonValue payload = object.value(QStringLiteral("payload"));
    if (!payload.isObject())
        return QString();
    return payload.toObject().value(QStringLiteral("deviceModel")).toString();
}

QString requestDeviceModel(const QString& host, quint16 port, int timeoutMs, const ScanCancellationPtr& cancellation)
{
    // Built part by part so that text which is no host cannot reach another path or server.
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host, QUrl::StrictMode);
    url.setPort(port);
    url.setPath(QStringLiteral("/system/getDeviceModel"));
    qDebug() << "urlStr:" << url.toString();
    if (host.isEmpty() || !url.isValid() || url.host().isEmpty())
        return QString();

    vg::util::UncompressedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    // The reply is the manager's child and goes with it; a request still running is abandoned.
    QNetworkReply* reply = manager.get(QNetworkRequest(url));
    // Anything longer is no model answer: it is cut off as it comes, not kept for the wait's end.
    vg::util::limitReply(reply, {maxModelReplyBytes, -1, vg::util::ReplyLimits::Gathered});
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        waitInLoop(cancellation, loop, timeoutMs);

    QString model;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError)
        model = deviceModelFromReply(vg::util::replyBody(reply));
    if (reply->error() != QNetworkReply::NoError)
        qDebug() << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error())
                 << vg::util::cutOffReason(reply);
    return model;
}

bool isTcpReachable(const QString& host, quint16 port, int timeoutMs, const ScanCancellationPtr& cancellation)
{
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    socket.connectToHost(host, port);
    if (socket.state() != QAbstractSocket::ConnectedState && socket.state() != QAbstractSocket::UnconnectedState)
        waitInLoop(cancellation, loop, timeoutMs);
    const bool reached = socket.state() == QAbstractSocket::ConnectedState;
    socket.abort();
    return reached;
}

} // namespace vg::device
