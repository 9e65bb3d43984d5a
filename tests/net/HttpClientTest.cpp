/*
 * Drives HttpClient against a local fake server and checks both ends: what the server received,
 * and which handlers ran in which order. The fixture gives each test its own server and temporary
 * folder, with /q and /file answering and /missing left without a route. Asynchronous calls are
 * followed by eventually(), which waits for the handlers to leave their mark, while the sync_
 * calls and failures on local files are checked right after they return.
 */
#include "net/HttpClient.h"
#include "tests/QtPrinters.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/net/NetTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using nettest::eventually;
using nettest::LogCapture;

namespace {

// The order in which a request's handlers ran, with what they got.
struct Calls
{
    QStringList seen;
    // The handlers write into this object, so it has to exist until the last of them has run.
    // Returning the client lets a test go on chaining parameters and the request itself.
    HttpClient& attach(HttpClient& client)
    {
        return client.on_success([this](const QString& text) { seen.append("success:" + text); })
            .on_fail([this](const QString& message, int code) {
                seen.append(QStringLiteral("fail:%1:%2").arg(code).arg(message));
            })
            .on_complete([this] { seen.append("complete"); });
    }
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // The marker text tells a file that cannot be opened from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class HttpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(folder.isValid());
        // The line break in the reply is there on purpose: success handlers receive "abcd" without
        // it, while sync_post returns the bytes unchanged.
        server.route("/q", fakes::HttpReply{200, "ab\ncd"});
        server.route("/file", fakes::HttpReply{200, "file bytes"});
    }

    // Needs at least one recorded request, because last() may not be called on an empty list.
    fakes::HttpRequest lastRequest() const { return server.requests().last(); }
    QString path(const QString& name) const { return folder.filePath(name); }

    fakes::FakeHttpServer server;
    QTemporaryDir folder;
};

TEST_F(HttpClientTest, getPutsTheParametersInTheAddressEveryTimeOnce)
{
    HttpClient client(server.url("/q"));
    Calls calls;
    calls.attach(client).add_param("a", 1).add_param("b", "x y");
    // Two requests from one client, started without waiting in between. If get() added the
    // parameters to the stored address, the second target would carry them twice.
    client.get();
    client.get();
    ASSERT_TRUE(eventually([&] { return calls.seen.size() == 4; }));
    EXPECT_EQ(calls.seen, (QStringList{"success:abcd", "complete", "success:abcd", "complete"}));
    for (const fakes::HttpRequest& request : server.requests()) {
        // The space must arrive as %20 and not as a plus sign.
        EXPECT_EQ(request.target, "/q?a=1&b=x%20y");
        EXPECT_EQ(request.headerCount("content-type"), 0);
    }
}

TEST_F(HttpClientTest, bodyMethodsSendFormOrJsonWithItsContentType)
{
    const struct
    {
        // Form parameters are set in every row. With json true the JSON text takes their place in
        // the body, and DELETE sends an empty body but keeps the JSON content type.
        bool json;
        void (HttpClient::*operation)();
        QByteArray method;
        QByteArray body;
        QByteArray contentType;
    } cases[] = {
        {false, &HttpClient::post, "POST", "a=1&b=x%20y", "application/x-www-form-urlencoded"},
        {false, &HttpClient::put, "PUT", "a=1&b=x%20y", "application/x-www-form-urlencoded"},
        {true, &HttpClient::post, "POST", "{\"k\":2}", "application/json; charset=utf-8"},
        {true, &HttpClient::delete_resource, "DELETE", "", "application/json; charset=utf-8"},
    };
    for (const auto& c : cases) {
        bool done = false;
        HttpClient client(server.url("/q"));
        client.add_param("a", 1).add_param("b", "x y").on_complete([&done] { done = true; });
        if (c.json)
            client.set_json(QStringLiteral("{\"k\":2}"));
        (client.*c.operation)();
        ASSERT_TRUE(eventually([&] { return done; }));
        const fakes::HttpRequest request = lastRequest();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.target, "/q");
        EXPECT_EQ(request.body, c.body);
        EXPECT_EQ(request.header("content-type"), c.contentType);
    }
}

TEST_F(HttpClientTest, networkFailureCallsFailThenCompleteButNeverSuccess)
{
    Calls calls;
    HttpClient client(server.url("/missing"));
    calls.attach(client).get();
    ASSERT_TRUE(eventually([&] { return calls.seen.size() == 2; }));
    // The code given to the fail handler is the QNetworkReply error and not the HTTP status: 203
    // for content not found, where HTTP says 404. The text after it is left open.
    EXPECT_TRUE(calls.seen[0].startsWith(QStringLiteral("fail:%1:").arg(int(QNetworkReply::ContentNotFoundError))))
        << calls.seen[0].toStdString();
    EXPECT_EQ(calls.seen[1], "complete");
}

TEST_F(HttpClientTest, handedInManagerIsUsedAndOnlyReleasedOnRequest)
{
    auto* manager = new QNetworkAccessManager;
    // A QPointer turns null when its object is deleted, so it shows whether the manager is still
    // alive without touching it.
    QPointer<QNetworkAccessManager> watch(manager);
    // The client is a temporary and is gone after this statement; the manager it was given has to
    // outlive it.
    QByteArray body = HttpClient(server.url("/q")).set_manager(manager).sync_post();
    EXPECT_EQ(body, "ab\ncd");
    // Deferred deletes wait for the event loop, so they are delivered by hand. Otherwise a manager
    // already marked for deletion would still look alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watch.isNull());
    // Also called on a client that was handed no manager. The next line hands ours in and asks for
    // its release, after which it must be gone.
    HttpClient(server.url("/q")).release_manager();
    HttpClient(server.url("/q")).set_manager(manager).release_manager();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
}

TEST_F(HttpClientTest, uploadNamesItsPartsByTheirCount)
{
    const QString one = path("one.txt");
    const QString two = path("two.txt");
    for (const QString& file : {one, two}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("content of " + file.toUtf8());
    }
    // One file goes in a part named "file", several go in parts that are all named "files", and
    // raw bytes count as one file called "no-name". The ordinary parameter comes before them.
    const struct
    {
        QStringList paths;
        QStringList dispositions;
    } cases[] = {
        {{}, {R"(form-data; name="p")", R"(form-data; name="file"; filename="no-name")"}},
        {{one}, {R"(form-data; name="p")", R"(form-data; name="file"; filename="one.txt")"}},
        {{one, two},
         {R"(form-data; name="p")", R"(form-data; name="files"; filename="one.txt")",
          R"(form-data; name="files"; filename="two.txt")"}},
    };
    // Captures up to the carriage return, so the value comes without its line end. Header names
    // ignore case, hence the option.
    const QRegularExpression disposition(QStringLiteral("content-disposition: ([^\r]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (const auto& c : cases) {
        Calls calls;
        HttpClient client(server.url("/q"));
        calls.attach(client).add_param("p", "v");
        if (c.paths.isEmpty())
            client.upload(QByteArray("raw bytes"));
        else
            client.upload(c.paths);
        ASSERT_TRUE(eventually([&] { return calls.seen.size() == 2; }));
        EXPECT_EQ(calls.seen.first(), "success:abcd");
        const fakes::HttpRequest request = lastRequest();
        EXPECT_TRUE(request.header("content-type").startsWith("multipart/form-data"));
        QStringList found;
        auto matches = disposition.globalMatch(QString::fromUtf8(request.body));
        while (matches.hasNext())
            found.append(matches.next().captured(1));
        EXPECT_EQ(found, c.dispositions);
        EXPECT_TRUE(request.body.contains(c.paths.isEmpty() ? "raw bytes" : "content of " + one.toUtf8()));
    }
}

TEST_F(HttpClientTest, localFilesThatCannotBeOpenedFailWithMinusOneAndSendNothing)
{
    const QString missing = path("missing.txt");
    const QString intoMissingFolder = path("no/such/folder/out.bin");
    Calls upload;
    HttpClient uploading(server.url("/q"));
    upload.attach(uploading).upload(missing);
    // No waiting here: the failure is reported before upload() returns, and as the one entry, so
    // complete does not follow it.
    ASSERT_EQ(upload.seen.size(), 1);
    // The part between the brackets is left unchecked, so just the start of the message and the
    // path at its end are compared.
    EXPECT_TRUE(upload.seen[0].startsWith(QStringLiteral("fail:-1:cannot open the file [")));
    EXPECT_TRUE(upload.seen[0].endsWith("]: " + missing));

    Calls download;
    HttpClient downloading(server.url("/file"));
    download.attach(downloading);
    EXPECT_FALSE(downloading.sync_download(intoMissingFolder));
    downloading.get_download(intoMissingFolder);
    const QString expected = QStringLiteral("fail:-1:[error] cannot open the file: %1").arg(intoMissingFolder);
    // The synchronous and the asynchronous call report the same message, both before returning and
    // without a complete. The exact list would show any further handler.
    EXPECT_EQ(download.seen, (QStringList{expected, expected}));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(HttpClientTest, synchronousDownloadsReportTheOutcomeWithTheFileClosedBeforeTheHandlers)
{
    const struct
    {
        QString url;
        bool byGet;
        bool ok;
        QString firstCall;
    } cases[] = {
        {server.url("/file"), true, true, "success:download done."},
        {server.url("/file"), false, true, "success:download done."},
        {server.url("/missing"), true, false, "fail:203:"},
        {server.url("/missing"), false, false, "fail:203:"},
    };
    // The rows share one target file, so each download must replace what the last one left: the
    // third row finds "file bytes" there and has to end with "not found".
    for (const auto& c : cases) {
        const QString target = path("out.bin");
        // The body of a failed reply is written to the file too.
        const QByteArray expected = c.ok ? "file bytes" : "not found";
        QStringList seen;
        HttpClient client(c.url);
        // The handlers read the file themselves. Content still held in an open file's buffer would
        // be missing from what they note, so the full text shows that it was closed first. A good
        // row notes "success:download done.file bytes" and then "complete:file bytes".
        client.on_success([&](const QString& text) { seen.append("success:" + text + fileBytes(target)); })
            .on_fail([&](const QString&, int code) { seen.append(QStringLiteral("fail:%1:").arg(code) + fileBytes(target)); })
            .on_complete([&] { seen.append("complete:" + fileBytes(target)); });
        // The two calls differ in method: sync_get_download sends GET and sync_download sends
        // POST, which the last check of the loop confirms.
        const bool result = c.byGet ? client.sync_get_download(target) : client.sync_download(target);
        SCOPED_TRACE(c.url.toStdString() + (c.byGet ? " GET" : " POST"));
        EXPECT_EQ(result, c.ok);
        EXPECT_EQ(seen, (QStringList{c.firstCall + expected, "complete:" + expected}));
        EXPECT_EQ(fileBytes(target), expected);
        EXPECT_EQ(lastRequest().method, c.byGet ? "GET" : "POST");
    }
}

TEST_F(HttpClientTest, twoStageDownloadFollowsOnlyHttpAddressesOfItsOwnHost)
{
    const QString fileUrl = server.url("/file");
    // Differs from the server's address in the host alone, with the same port and path, so a
    // refusal can come from nothing but the host.
    const QString otherHost = QString(fileUrl).replace("127.0.0.1", "127.0.0.2");
    const struct
    {
        QByteArray reply;
        bool followed;
    } cases[] = {
        {"{\"data\":\"" + fileUrl.toUtf8() + "\"}", true},
        {"{\"data\":\"" + otherHost.toUtf8() + "\"}", false},
        {R"({"data":"file:///etc/passwd"})", false},
        {R"({"data":7})", false},
        {"not json", false},
    };
    for (const auto& c : cases) {
        server.route("/ask", fakes::HttpReply{200, c.reply});
        // Starts the count at 0 for each row: a followed address makes 2 requests, the question
        // and the download, and a refused one stops at 1.
        server.clearRequests();
        const QString target = path("two-stage.bin");
        // Without this the file from the first row would still exist and the refused rows would
        // seem to have downloaded it.
        QFile::remove(target);
        int done = 0;
        QStringList failures;
        LogCapture log;
        const bool result = HttpClient(server.url("/ask"))
                                .on_fail([&](const QString& message, int) { failures.append(message); })
                                .sync_temp_download(target, [&done] { ++done; });
        SCOPED_TRACE(c.reply.toStdString());
        EXPECT_EQ(result, c.followed);
        EXPECT_EQ(done, c.followed ? 1 : 0);
        EXPECT_EQ(server.requestCount(), c.followed ? 2 : 1);
        EXPECT_EQ(QFile::exists(target), c.followed);
        // A reply that cannot be parsed is looked for in the log; the other refusals must reach
        // the fail handler once.
        if (c.reply == "not json")
            EXPECT_EQ(log.linesContaining("Json Format error").size(), 1);
        else if (!c.followed)
            EXPECT_EQ(failures.size(), 1);
    }

    server.route("/ask", fakes::HttpReply{200, "{\"data\":\"" + fileUrl.toUtf8() + "\"}"});
    bool done = false;
    const QString target = path("async.bin");
    // The client is a temporary that ends with this statement, so the download has to finish
    // without it. The callback sets done if the file already holds its full content, and both done
    // and target live through the wait below.
    HttpClient(server.url("/ask")).temp_download(target, [&] { done = fileBytes(target) == "file bytes"; });
    EXPECT_TRUE(eventually([&] { return done; }));
}

} // namespace
