/*
 * Checks the manager end to end against a loopback server: what it sends, logs and buffers, and
 * how it behaves as it starts, stops and aborts. Calls return a wrapper at once while the work
 * goes on another thread, so tests either block in waitForFinished() or poll atomics and records
 * with eventually(). Request numbers come from one counter for the whole process, which is why
 * several tests compare neighbouring numbers. Tests that expect exactly one callback wait a little
 * longer after the first, or count only when the callback must already have run.
 */
#include "net/HttpManager.h"
#include "net/HttpManagerReplyWrapper.h"
#include "net/SharedHttpManager.h"
#include "tests/QtPrinters.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/net/NetTestSupport.h"

#include <QBuffer>
#include <QPointer>
#include <atomic>
#include <gtest/gtest.h>
#include <set>
#include <thread>

using nettest::eventually;
using nettest::FinishedRecord;
using nettest::LogCapture;

namespace {

using HttpManagerTest = nettest::ManagerFixture;

TEST_F(HttpManagerTest, refusesWhileNotRunningWithOneFailedCallbackThenServesAfterStart)
{
    // One manager that was never started and one that was stopped again; both have to refuse in
    // the same way.
    HttpManager idle;
    HttpManager stopped;
    stopped.start();
    stopped.stop();
    for (HttpManager* refusing : {&idle, &stopped}) {
        // Made anew for each manager, so lines from one cannot be blamed on the other. The post
        // asks for request logging, and a refused request must still log nothing.
        LogCapture log;
        // Compared again after the post: a refused request does not use up a number.
        const int number = HttpManagerReplyWrapper::nextRequestNumber();
        FinishedRecord record;
        const auto wrapper = refusing->post(server.url("/ok"), QByteArray("{}"), {}, HttpManager::LogRequest);
        ASSERT_TRUE(wrapper);
        wrapper->onFinished(record.callback());
        // No wait comes before this: the refused wrapper is already finished, so the callback runs
        // within onFinished().
        EXPECT_EQ(record.count(), 1);
        EXPECT_EQ(record.lastError(), QNetworkReply::OperationCanceledError);
        EXPECT_EQ(HttpManagerReplyWrapper::nextRequestNumber(), number);
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
    }
    QBuffer device;
    device.open(QIODevice::ReadOnly);
    FinishedRecord multipartRecord;
    idle.post(server.url("/ok"), &device)->onFinished(multipartRecord.callback());
    // The cast picks the multipart overload, which a bare nullptr could not do. A refused call has
    // to cope with a null form as well.
    idle.post(server.url("/ok"), static_cast<QHttpMultiPart*>(nullptr))->onFinished(multipartRecord.callback());
    idle.deleteResource(server.url("/ok"))->onFinished(multipartRecord.callback());
    EXPECT_EQ(multipartRecord.count(), 3);
    EXPECT_EQ(server.requestCount(), 0);

    // The same object that refused above serves once it is started again, so stopping is not
    // final.
    stopped.start();
    const auto served = stopped.get(server.url("/ok"));
    served->waitForFinished();
    EXPECT_EQ(served->reply()->error(), QNetworkReply::NoError);
    EXPECT_EQ(served->data(), "fine");
    EXPECT_EQ(server.requestCount(), 1);
}

TEST(SharedHttpManager, isMadeOnceWithTheFirstParentAndGoesWithIt)
{
    // On the heap, so that it can be deleted in the middle of the test.
    auto* application = new QObject;
    HttpManager* shared = sharedHttpManager(application);
    ASSERT_TRUE(shared);
    QObject other;
    EXPECT_EQ(sharedHttpManager(&other), shared);
    EXPECT_EQ(shared->parent(), application);
    delete application;
    // Once the first parent is gone the function returns null and does not build a second manager.
    // Any later test in the same process that asked for the shared manager would get null too.
    EXPECT_EQ(sharedHttpManager(&other), nullptr);
}

TEST_F(HttpManagerTest, requestNumbersAreSharedByAllManagers)
{
    HttpManager other;
    other.start();
    const auto first = manager.get(server.url("/ok"));
    const auto second = other.get(server.url("/ok"));
    // Holds only while nothing else in the process issues a request between the two calls.
    EXPECT_EQ(second->id(), first->id() + 1);
    EXPECT_EQ(HttpManagerReplyWrapper::nextRequestNumber(), second->id() + 1);
}

TEST_F(HttpManagerTest, bytesPostIsJsonUnlessTheCallerNamesTheContentType)
{
    // The header name is given in two spellings, because a caller's content type must be
    // recognised whatever its letter case.
    const struct
    {
        HttpHeaders headers;
        QByteArray expected;
    } cases[] = {
        {{}, "application/json"},
        {{{"content-type", "text/plain"}}, "text/plain"},
        {{{"Content-Type", "text/csv"}}, "text/csv"},
    };
    for (const auto& c : cases) {
        // Empties the server's record, so the first request found below belongs to this case.
        server.clearRequests();
        manager.post(server.url("/ok"), QByteArray("{\"a\":1}"), c.headers)->waitForFinished();
        ASSERT_EQ(server.requestCount(), 1);
        const fakes::HttpRequest request = server.requests().first();
        EXPECT_EQ(request.header("content-type"), c.expected);
        // The caller's type takes the place of the default; sending both would make this count 2.
        EXPECT_EQ(request.headerCount("content-type"), 1);
        EXPECT_EQ(request.body, "{\"a\":1}");
    }
}

TEST_F(HttpManagerTest, requestLogShowsShortBodiesWholeAndLongOnesBySize)
{
    LogCapture log;
    // The two sizes sit on either side of the limit: 10239 bytes are logged whole, 10240 appear
    // only as a size.
    const QByteArray shortBody(10239, 'x');
    const QByteArray longBody(10240, 'x');
    const auto first = manager.post(server.url("/ok"), shortBody, {{"x-probe", "1"}}, HttpManager::LogRequest);
    const auto second = manager.post(server.url("/ok"), longBody, {}, HttpManager::LogRequest);
    // Posted without LogRequest, so three posts leave only two request lines.
    manager.post(server.url("/ok"), shortBody)->waitForFinished();
    first->waitForFinished();
    second->waitForFinished();

    const QStringList lines = log.linesContaining("[HttpManager::post] - request(");
    ASSERT_EQ(lines.size(), 2) << log.lines().join('\n').toStdString();
    // The address and the body go in through one arg() call, so a percent sign followed by a digit
    // in the address is not taken for a place marker.
    EXPECT_EQ(lines[0], QStringLiteral("[HttpManager::post] - request(%1):\nurl: %2\n     x-probe: 1\nbody: %3\n")
                            .arg(first->id())
                            .arg(server.url("/ok"), QString::fromLatin1(shortBody)));
    EXPECT_TRUE(lines[1].endsWith("body: 10240 bytes\n")) << lines[1].toStdString();
}

TEST_F(HttpManagerTest, logsHideCredentialsInHeadersBodiesAndReplies)
{
    // Each secret travels by its own way: the token in the reply body, the session in the query,
    // the password in the request body and the bearer value in a header. All four have to be
    // missing from the log.
    server.route("/login", fakes::HttpReply{200, R"({"code":1,"data":{"token":"t-secret","name":"ann"}})"});
    LogCapture log;
    manager
        .post(server.url("/login?sessionId=s-secret"), QByteArray(R"({"password":"p-secret","user":"ann"})"),
              {{"Authorization", "Bearer a-secret"}, {"x-trace", "visible"}},
              HttpManager::LogRequest | HttpManager::LogResponse)
        ->waitForFinished();
    const QString text = log.lines().join('\n');
    for (const char* secret : {"t-secret", "s-secret", "p-secret", "a-secret"})
        EXPECT_FALSE(text.contains(secret)) << secret;
    // Hiding must be selective: ordinary fields, headers and the name of the hidden header remain
    // readable.
    for (const char* kept : {"visible", "ann", "\"code\":1", "Authorization: ***"})
        EXPECT_TRUE(text.contains(kept)) << kept;
    // Only the log is masked; the server receives the header unchanged.
    EXPECT_EQ(server.requests().first().header("authorization"), "Bearer a-secret");
}

TEST_F(HttpManagerTest, bodyIsBufferedForGetAndPostButForDeleteAndDevicePostOnlyWhenLogged)
{
    // The device is read while the request is being sent, so it has to live until the waits below
    // are over.
    QBuffer device;
    device.setData("payload");
    device.open(QIODevice::ReadOnly);
    QByteArray readByCaller;
    const auto plainDelete = manager.deleteResource(server.url("/ok"));
    // This delete is not logged, so the manager leaves the body unread: the callback can read it
    // all, and data() stays empty.
    plainDelete->onFinished([&readByCaller](QNetworkReply* reply) { readByCaller = reply->readAll(); });
    const auto loggedDelete = manager.deleteResource(server.url("/ok"), {}, HttpManager::LogResponse);
    const auto devicePost = manager.post(server.url("/ok"), &device);
    const auto get = manager.get(server.url("/ok"));
    for (const auto& wrapper : {plainDelete, loggedDelete, devicePost, get})
        wrapper->waitForFinished();
    EXPECT_EQ(plainDelete->data(), "");
    EXPECT_EQ(readByCaller, "fine");
    EXPECT_EQ(loggedDelete->data(), "fine");
    EXPECT_EQ(devicePost->data(), "");
    EXPECT_EQ(get->data(), "fine");
    // Sent on parallel connections, so the log order is not the order of the calls.
    QMap<QByteArray, QList<QByteArray>> bodiesByMethod;
    // Grouped by method because arrival order is not fixed. The two deletes carry equal bodies, so
    // their order within the group makes no difference.
    for (const fakes::HttpRequest& request : server.requests())
        bodiesByMethod[request.method].append(request.body);
    EXPECT_EQ(bodiesByMethod.value("DELETE"), (QList<QByteArray>{"", ""}));
    EXPECT_EQ(bodiesByMethod.value("POST"), QList<QByteArray>{"payload"});
    EXPECT_EQ(bodiesByMethod.value("GET"), QList<QByteArray>{""});
}

TEST_F(HttpManagerTest, abortAllAndStopCancelEveryPendingRequestOnceAndARestartServes)
{
    // The first round aborts and leaves the manager running, the second stops it. In the first
    // round start() also meets a manager that the fixture has already started, so a repeated start
    // must do no damage.
    for (const bool stopping : {false, true}) {
        manager.start();
        FinishedRecord records[3];
        // The server holds these replies back for 600 seconds, far beyond the 10 seconds
        // eventually() allows, so only a cancellation can end them in time.
        for (FinishedRecord& record : records)
            manager.get(server.url("/silent"))->onFinished(record.callback());
        if (stopping)
            manager.stop();
        else
            manager.abortAll();
        for (const FinishedRecord& record : records) {
            EXPECT_TRUE(eventually([&] { return record.count() > 0; })) << "stop " << stopping;
            EXPECT_EQ(record.lastError(), QNetworkReply::OperationCanceledError);
        }
        // Leaves time for a second callback, which the exact count below would catch.
        QTest::qWait(50);
        for (const FinishedRecord& record : records)
            EXPECT_EQ(record.count(), 1);
        FinishedRecord after;
        manager.get(server.url("/ok"))->onFinished(after.callback());
        EXPECT_TRUE(eventually([&] { return after.count() == 1; }));
        // After abortAll() new requests succeed; after stop() they are refused with the same error
        // a cancelled request gets.
        EXPECT_EQ(after.lastError(), stopping ? QNetworkReply::OperationCanceledError : QNetworkReply::NoError);
    }
    // Started again, the manager makes its network access anew.
    manager.start();
    FinishedRecord again;
    manager.get(server.url("/ok"))->onFinished(again.callback());
    EXPECT_TRUE(eventually([&] { return again.count() == 1; }));
    EXPECT_EQ(again.lastError(), QNetworkReply::NoError);
}

TEST_F(HttpManagerTest, repliesAreReleasedOnceTheirCallbacksHaveRun)
{
    // Atomic, as the reply is destroyed on another thread than the one that polls. The caller
    // drops its wrapper at once, so the callback and the release cannot depend on the caller
    // holding it.
    std::atomic<bool> released{false};
    manager.get(server.url("/ok"))->onFinished([&released](QNetworkReply* reply) {
        QObject::connect(reply, &QObject::destroyed, [&released] { released = true; });
    });
    EXPECT_TRUE(eventually([&] { return released.load(); }));
}

TEST_F(HttpManagerTest, callbacksMayIssueEveryOperationOnTheManagerThread)
{
    // Shows how far the chain got when the wait fails: 0 before the delete has finished, 1 after
    // it succeeded, -1 after it failed, 2 once the last callback has run.
    std::atomic<int> stage{0};
    HttpManager* m = &manager;
    const QString url = server.url("/ok");
    manager.get(url)->onFinished([m, url, &stage](QNetworkReply*) {
        m->deleteResource(url)->onFinished([m, url, &stage](QNetworkReply* reply) {
            stage = reply->error() == QNetworkReply::NoError ? 1 : -1;
            // Aborts from inside a finished callback, where a lock still held or a list being
            // walked would do harm. The get that follows must still reach its callback; its error
            // is not looked at.
            m->abortAll();
            m->get(url)->onFinished([&stage](QNetworkReply*) { stage = 2; });
        });
    });
    EXPECT_TRUE(eventually([&] { return stage.load() == 2; })) << stage.load();
}

TEST_F(HttpManagerTest, servesPostsFromFourThreadsAtOnce)
{
    constexpr int perThread = 25;
    std::mutex idsMutex;
    std::set<int> ids;
    std::atomic<int> succeeded{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The thread index is captured by value, because the loop changes it while the threads are
        // running.
        threads.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                // Every body is different: with i below 25, t * 100 + i runs from 0 to 324 without
                // repeating.
                const auto wrapper = manager.post(server.url("/ok"), QByteArray::number(t * 100 + i));
                wrapper->waitForFinished();
                if (wrapper->reply()->error() == QNetworkReply::NoError && wrapper->data() == "fine")
                    ++succeeded;
                // Guards the set only; the count of successes is atomic and needs no lock.
                std::lock_guard<std::mutex> lock(idsMutex);
                ids.insert(wrapper->id());
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(succeeded.load(), 4 * perThread);
    // A set drops duplicates, so a number given to two requests would leave fewer than 100
    // entries.
    EXPECT_EQ(int(ids.size()), 4 * perThread);
    EXPECT_EQ(server.requestCount(), 4 * perThread);
}

} // namespace
