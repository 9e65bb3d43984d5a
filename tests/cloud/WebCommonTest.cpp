#include "cloud/WebCommon.h"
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
    explicit FileHost(QByteArray body)
        : body(std::move(body))
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                ++requests;
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(this->body.size()) +
                              "\r\nConnection: close\r\n\r\n" + this->body);
                socket->disconnectFromHost();
            });
        });
    }
    QString url(const QString& path) const { return QString("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path); }

    QByteArray body;
    int requests = 0;
};

QString tmpFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/tmp";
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
