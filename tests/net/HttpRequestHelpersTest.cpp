/*
 * Checks the free functions that send a GET or POST through a plain QNetworkAccessManager and
 * report by one of two text callbacks. With the flag before the codec name set to false a call
 * returns after its callback has run; with true it returns first and the event loop delivers the
 * callback later. The server's routes give a good, a failing and an unknown address, and Outcome
 * collects what each callback was handed.
 */
#include "net/HttpRequestHelpers.h"
#include "tests/QtPrinters.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/net/NetTestSupport.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QUrl>
#include <gtest/gtest.h>

using nettest::eventually;

namespace {

// The callbacks hold a pointer to this object, so it must stay in place and outlive the request it
// records.
struct Outcome
{
    QStringList successes;
    QStringList errors;
    HttpTextCallback onSuccess() { return [this](const QString& text) { successes.append(text); }; }
    HttpTextCallback onError() { return [this](const QString& text) { errors.append(text); }; }
};

class RequestHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        server.route("/lines", fakes::HttpReply{200, "a\nb\r\nc"});
        server.route("/broken", fakes::HttpReply{500, "trace"});
    }

    QNetworkRequest request(const QString& path) const { return QNetworkRequest(QUrl(server.url(path))); }

    fakes::FakeHttpServer server;
    QNetworkAccessManager manager;
};

TEST_F(RequestHelpersTest, eachRequestEndsInExactlyOneCallback)
{
    // Listening and closing again yields a port on which nothing answers, so the connection itself
    // fails and no HTTP status comes back.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString unreachable = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    const struct
    {
        bool post;
        QString url;
        QString success;
        bool fails;
    } cases[] = {
        {false, server.url("/lines"), "abc", false},
        {true, server.url("/lines"), "abc", false},
        {false, server.url("/missing"), "", true},
        {true, server.url("/broken"), "", true},
        {true, unreachable, "", true},
    };
    for (const auto& c : cases) {
        Outcome outcome;
        const QNetworkRequest request{QUrl(c.url)};
        if (c.post)
            httpPostRequest(&manager, request, "{}", outcome.onSuccess(), outcome.onError(), false, "UTF-8");
        else
            httpGetRequest(&manager, request, outcome.onSuccess(), outcome.onError(), false, "UTF-8");
        // The call has already reported by now; these 20 ms of event loop would let a second
        // callback in.
        QTest::qWait(20);
        SCOPED_TRACE(c.url.toStdString());
        EXPECT_EQ(outcome.successes, c.fails ? QStringList() : QStringList{c.success});
        EXPECT_EQ(outcome.errors.size(), c.fails ? 1 : 0);
    }
}

TEST_F(RequestHelpersTest, asyncReturnsBeforeTheCallbacksAndEmptyCallbacksAreSkipped)
{
    Outcome outcome;
    httpGetRequest(&manager, request("/lines"), outcome.onSuccess(), outcome.onError(), true, "UTF-8");
    // No event loop has run since the call, so nothing can have been delivered yet.
    EXPECT_TRUE(outcome.successes.isEmpty());
    EXPECT_TRUE(eventually([&] { return outcome.successes == QStringList{"abc"}; }));

    httpGetRequest(&manager, request("/missing"), {}, {}, false, "UTF-8");
    httpPostRequest(&manager, request("/lines"), "x", {}, {}, false, "UTF-8");
    // The two calls with empty callbacks were really sent: together with the asynchronous one they
    // make three.
    EXPECT_EQ(server.requestCount(), 3);
}

TEST_F(RequestHelpersTest, readsTheBodyWithTheNamedCodec)
{
    // The byte 0xE9 is a whole letter in ISO-8859-1 but an incomplete sequence in UTF-8, so the
    // text comes out right only if the named codec is used.
    server.route("/latin", fakes::HttpReply{200, "caf\xe9"});
    Outcome outcome;
    httpGetRequest(&manager, request("/latin"), outcome.onSuccess(), outcome.onError(), false, "ISO-8859-1");
    EXPECT_EQ(outcome.successes, QStringList{QStringLiteral("caf\u00e9")});
}

} // namespace
