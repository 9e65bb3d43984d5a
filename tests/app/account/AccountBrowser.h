#pragma once
// Stands in for the system browser while the window's account tests run: every address the
// program opens is kept, and the cloud's login page is followed to the program's link, which is
// handed to the running program over its single-instance socket, as the system's second start of
// the program does with a "vektan://" link.
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class AccountBrowser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY openedUrlsChanged)
    // Off: the login page is opened but left, as a user who does not log in leaves it.
    Q_PROPERTY(bool followsLogin MEMBER followsLogin)
public:
    AccountBrowser(const QString& loginPage, const QString& programSocket, QObject* parent = nullptr);

    QStringList openedUrls() const { return opened; }
    // Hands a link to the running program the way a second start of the program does.
    Q_INVOKABLE void handOver(const QString& link);
    // Hands the message of a link whose file the second start has fetched already.
    Q_INVOKABLE void handOverMessage(const QVariantMap& message);
    Q_INVOKABLE void forget();

public slots:
    // The handler of QDesktopServices::openUrl for web addresses.
    void open(const QUrl& url);

signals:
    void openedUrlsChanged();

private:
    QString loginPage;
    QString programSocket;
    bool followsLogin = true;
    QStringList opened;
    QNetworkAccessManager network;
};
