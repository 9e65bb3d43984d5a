#include "cloud/WebCommon.h"
#include "tests/FileModes.h"
#include "tests/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Serves one fixed body to every request, on loopback.
class FileHost : public QTcpServer
{
public:
    explicit FileHost(QByteArray body, QByteArray status = "200 OK")
        : body(std::move(body)), status(std::move(status))
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                ++requests;
                socket->readAll();
                socket->write("HTTP/1.1 " + this->status + "\r\nContent-Length: " + QByteArray::number(this->body.size()) +
                              "\r\nConnection: close\r\n\r\n" + this->body);
                socket->disconnectFromHost();
            });
        });
    }
    QString url(const QString& path) const { return QString("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path); }

    QByteArray body;
    QByteArray status;
    int requests = 0;
};

QString tmpFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/tmp";
}

} // namespace

TEST(WebCommonMakeIt, downloadsIntoTheTmpFolderWithTheProjectSuffix)
{
    QCoreApplication::setApplicationName("Scorvane");
    FileHost host("payload");
    const QString result = WebCommon::makeIt(host.url("files/drawing"), QString());
    const QString expectedPath = tmpFolder() + "/drawing.vnx";
    EXPECT_EQ(result, QUrl::fromLocalFile(expectedPath).toString());
    QFile file(expectedPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "payload");

    EXPECT_EQ(WebCommon::makeIt(host.url("x"), "Plan.DXF"), QUrl::fromLocalFile(tmpFolder() + "/Plan.DXF").toString());
}

TEST(WebCommonMakeIt, refusesForeignHostsAndUnsafeNames)
{
    FileHost host("payload");
    const QString foreign = QString("http://localhost:%1/a.vnx").arg(host.serverPort());
    EXPECT_EQ(WebCommon::makeIt(foreign, "a.vnx"), "");
    EXPECT_EQ(WebCommon::makeIt("file:///etc/passwd", "a.vnx"), "");
    for (const char* name : {"../escape.vnx", "/tmp/abs.vnx", "sub/dir.vnx", ".."})
        EXPECT_EQ(WebCommon::makeIt(host.url("a.vnx"), name), "") << name;
    EXPECT_EQ(host.requests, 0);
    EXPECT_FALSE(QFile::exists(tmpFolder() + "/../escape.vnx"));
}

TEST(WebCommonMakeIt, failedDownloadGivesEmptyText)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    EXPECT_EQ(WebCommon::makeIt(QString("http://127.0.0.1:%1/a.vnx").arg(port), "gone.vnx"), "");
    EXPECT_FALSE(QFile::exists(tmpFolder() + "/gone.vnx"));
}

QStringList loggedMessages;

TEST(WebCommonMakeIt, failedDownloadLogsNoQuery)
{
    // The server names the whole address in its error; a token in the query stays out of the log.
    FileHost host("gone", "404 Not Found");
    loggedMessages.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { loggedMessages << text; });
    EXPECT_EQ(WebCommon::makeIt(host.url("a.vnx?token=t0ken-s3cret"), "gone.vnx"), "");
    qInstallMessageHandler(previous);
    ASSERT_FALSE(loggedMessages.isEmpty());
    EXPECT_TRUE(loggedMessages.join('\n').contains("/a.vnx")) << loggedMessages.join('\n').toStdString();
    EXPECT_FALSE(loggedMessages.join('\n').contains("t0ken-s3cret")) << loggedMessages.join('\n').toStdString();
}

TEST(WebCommonMakeIt, downloadsIntoAPrivateFolder)
{
    FileHost host("{}");
    ASSERT_FALSE(WebCommon::makeIt(host.url("p.vnx"), "p.vnx").isEmpty());
    EXPECT_EQ(fileModeBits(tmpFolder()), 0700);
    EXPECT_EQ(fileModeBits(tmpFolder() + "/p.vnx"), 0600);
}
