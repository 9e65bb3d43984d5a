/*
 * Records the addresses it is asked to open and carries a login through to the running program.
 * For a login page, open() requests it and passes the link in the reply's Location header to
 * handOver(), which decodes it for handOverMessage() to write as JSON to the local socket.
 * Requests and socket work finish in the event loop, after the calls have returned.
 */
#include "tests/app/account/AccountBrowser.h"

#include "app/shell/StartupArguments.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QNetworkReply>
#include <QNetworkRequest>

AccountBrowser::AccountBrowser(const QString& loginPage, const QString& programSocket, QObject* parent)
    : QObject(parent), loginPage(loginPage), programSocket(programSocket)
{
}

void AccountBrowser::forget()
{
    opened.clear();
    emit openedUrlsChanged();
}

void AccountBrowser::open(const QUrl& url)
{
    opened.append(url.toString());
    emit openedUrlsChanged();
    if (!followsLogin || !url.toString().startsWith(loginPage))
        return;
    // The page answers with a redirect to the program's link, which a browser hands to the system.
    QNetworkRequest request(url);
    // Keeps the reply at the redirect, whose target is a link for the program and not a page to
    // fetch.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // Without a Location header this is empty, fails the prefix test and nothing is handed
        // over.
        const QString link = QString::fromUtf8(reply->rawHeader("Location"));
        if (link.startsWith(QLatin1String("vektan://")))
            handOver(link);
    });
}

void AccountBrowser::handOver(const QString& link)
{
    // A login link carries no file: nothing is fetched.
    const vg::util::UrlSchemeRequest request =
        vg::util::decodeUrlScheme(link, [](const QString&, const QString&) { return QString(); });
    handOverMessage(request.message.toVariantMap());
}

void AccountBrowser::handOverMessage(const QVariantMap& fields)
{
    const QByteArray message = QJsonDocument(QJsonObject::fromVariantMap(fields)).toJson(QJsonDocument::Compact);
    auto* socket = new QLocalSocket(this);
    connect(socket, &QLocalSocket::connected, socket, [socket, message] {
        socket->write(message);
        socket->flush();
        // Closes after pending bytes are written; the disconnected signal then deletes the socket.
        socket->disconnectFromServer();
    });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    socket->connectToServer(programSocket);
}
