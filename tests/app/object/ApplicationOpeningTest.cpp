// Opening requests reaching the running instance: a forwarded cloud file is announced before it
// is opened, and the platform's file-open event for a URL-scheme request fetches the file first.
#include "app/VgApplication.h"
#include "cloud/CloudAddresses.h"
#include "cloud/WebCommon.h"
#include "document/WkProject.h"
#include "tests/fakes/FakeCloudServer.h"

#include <QCoreApplication>
#include <QFileOpenEvent>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace appopeningtest {

// Delivers opening requests the two ways they can arrive, over the local socket and as a platform
// file-open event, and records which announcements the application makes and in what order. The
// application must already be listening as the single instance before a message is sent.
// Announcements come through its signals, and the project id is read afterwards to see that it was
// taken over.
VgApplication* application()
{
    return qobject_cast<VgApplication*>(QCoreApplication::instance());
}

// Records the order in which the two announcements arrive.
struct Announcements
{
    Announcements()
    {
        QObject::connect(application(), &VgApplication::cloudFileInfoReady, &context,
                         [this](const QVariantMap& info) { seen.append("info:" + info.value("fileUrl").toString()); });
        QObject::connect(application(), &VgApplication::pathChanged, &context,
                         [this](const QString& path) { seen.append("path:" + path); });
    }
    // Both connections are bound to this object, so they end with the struct and cannot call into
    // a destroyed one.
    QObject context;
    QStringList seen;
};

// Plays the part of a second program instance handing over its request. A failed assertion leaves
// just this helper, and the caller's wait then fails.
void send(const QByteArray& message)
{
    QLocalSocket socket;
    socket.connectToServer(application()->serverName());
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(message);
    ASSERT_TRUE(socket.waitForBytesWritten(5000));
    socket.disconnectFromServer();
}

TEST(ApplicationOpening, aForwardedCloudProjectIsAnnouncedBeforeItOpens)
{
    application()->checkSingleInstance();
    ASSERT_FALSE(application()->isAnotherInstanceRunning());
    QSignalSpy raised(application(), &VgApplication::activateWindow);
    Announcements announcements;
    const QJsonObject message{{"type", "openFile"}, {"projectId", "p9"}, {"fileUrl", "file:///tmp/cloud.vnx"},
                              {"fileId", 41}, {"fileName", "cloud"}, {"vnxPath", "v"}, {"vnxImage", "i"},
                              {"gcodePath", "g"}, {"deviceType", "d"}, {"targetDraftFileId", 7}, {"sourceType", 1}};
    send(QJsonDocument(message).toJson(QJsonDocument::Compact));
    // The request to raise the window serves as the end mark: both announcements must have come by
    // then. The spy is never cleared, so the later messages wait for counts 2 and 3.
    ASSERT_TRUE(QTest::qWaitFor([&] { return raised.count() == 1; }, 10000));
    EXPECT_EQ(announcements.seen, QStringList({"info:file:///tmp/cloud.vnx", "path:file:///tmp/cloud.vnx"}));
    EXPECT_EQ(application()->project()->getProjectId(), "p9");

    QJsonObject plain = message;
    // With sourceType 0 the same message must open the file without announcing any cloud
    // information.
    plain.insert("sourceType", 0);
    announcements.seen.clear();
    send(QJsonDocument(plain).toJson(QJsonDocument::Compact));
    ASSERT_TRUE(QTest::qWaitFor([&] { return raised.count() == 2; }, 10000));
    EXPECT_EQ(announcements.seen, QStringList({"path:file:///tmp/cloud.vnx"}));

    announcements.seen.clear();
    // Bytes that are not JSON are taken as the path itself, read as UTF-8.
    send("file:///tmp/plain é.vnx");
    ASSERT_TRUE(QTest::qWaitFor([&] { return raised.count() == 3; }, 10000));
    EXPECT_EQ(announcements.seen, QStringList({"path:file:///tmp/plain é.vnx"}));
}

TEST(ApplicationOpening, aUrlSchemeFileOpenFetchesTheCloudFileFirst)
{
    fakes::FakeCloudServer server;
    ASSERT_TRUE(server.start());
    server.answer("/files/x", fakes::rawReply("{}"));
    WebCommon* web = application()->webCommon();
    const CloudAddresses saved = web->addresses();
    CloudAddresses addresses = saved;
    addresses.fileHost = "localhost";
    web->setAddresses(addresses);

    Announcements announcements;
    // The address is percent-encoded inside the JSON, and the JSON is turned into base64 and
    // percent-encoded again, because base64 may contain plus and equals signs that mean something
    // else in a query.
    const QJsonObject data{{"u", QString(QUrl::toPercentEncoding(server.baseUrl() + "files/x"))},
                           {"fileName", "shared.vnx"}, {"id", "p3"}, {"sourceType", 1}, {"fileId", 5}};
    QUrl url("vektan://open");
    url.setQuery("data=" + QUrl::toPercentEncoding(QJsonDocument(data).toJson(QJsonDocument::Compact).toBase64())
                 + "&sessionId=ignored");
    QFileOpenEvent open(url);
    QCoreApplication::sendEvent(application(), &open);
    // The event is handled to its end inside sendEvent, download included, so the addresses can go
    // back at once; doing it before the assertions restores them even when one fails.
    web->setAddresses(saved);
    ASSERT_EQ(announcements.seen.size(), 2);
    EXPECT_TRUE(announcements.seen.at(0).startsWith("info:file://"));
    // The announced path is the downloaded copy, named after fileName, and not the address it came
    // from.
    EXPECT_TRUE(announcements.seen.at(1).endsWith("/tmp/shared.vnx"));
    EXPECT_EQ(application()->project()->getProjectId(), "p3");
}

} // namespace appopeningtest
