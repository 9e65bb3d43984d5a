/*
 * Drives the wrapper that each manager call hands back through its limits, its callbacks and its
 * request number. The fixture tests issue a request to a loopback server, set limits or callbacks
 * on the wrapper and in most cases block in waitForFinished() before looking at the result. A
 * callback registered before the reply finishes runs on the manager's thread, one registered
 * afterwards runs on the calling thread, so order of registration matters here. The last test
 * needs no server and builds wrappers around replies that have already failed.
 */
#include "app/shell/ThreadHandOver.h"
#include "net/FailedNetworkReply.h"
#include "net/HttpManager.h"
#include "net/HttpManagerReplyWrapper.h"
#include "tests/QtPrinters.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/net/NetTestSupport.h"

#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <atomic>
#include <gtest/gtest.h>

using nettest::eventually;
using nettest::FinishedRecord;
using nettest::LogCapture;

namespace {

using ReplyWrapperTest = nettest::ManagerFixture;

// A form with one file part of `bytes` letters 'u'; whoever posts it takes it over.
QHttpMultiPart* fileForm(int bytes)
{
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"file\""));
    part.setBody(QByteArray(bytes, 'u'));
    multipart->append(part);
    return multipart;
}

TEST_F(ReplyWrapperTest, limitsDefaultToTwentySeconds)
{
    const auto wrapper = manager.get(server.url("/ok"));
    EXPECT_EQ(wrapper->connectTimeout(), 20000);
    EXPECT_EQ(wrapper->idleTimeout(), 20000);
}

TEST_F(ReplyWrapperTest, idleLimitSparesATransferThatKeepsMoving)
{
    // Eight pieces of 64 bytes, 300 ms apart, take more than two seconds. Each pause is a quarter
    // of the 1200 ms limit, so only a limit counted from the start of the request would cut this
    // reply short.
    fakes::HttpReply drip;
    drip.body = QByteArray(8 * 64, 'd');
    drip.dripBytes = 64;
    drip.dripIntervalMs = 300;
    server.route("/drip", drip);
    const auto wrapper = manager.get(server.url("/drip"));
    // Shorter than the whole transfer, longer than any pause in it.
    wrapper->setIdleTimeout(1200);
    wrapper->waitForFinished();
    EXPECT_EQ(wrapper->reply()->error(), QNetworkReply::NoError);
    EXPECT_EQ(wrapper->data(), drip.body);
}

TEST_F(ReplyWrapperTest, idleLimitAbortsAStalledTransferSoonAfterTheLimit)
{
    // Only the first 10 of 1000 bytes arrive, so the reply has begun but cannot finish by itself.
    fakes::HttpReply stall;
    stall.body = QByteArray(1000, 's');
    stall.stallAfter = 10;
    server.route("/stall", stall);
    constexpr int limit = 1000;
    // Started before the request is made, so the measured time cannot come out shorter than the
    // limit the wrapper waited for.
    QElapsedTimer clock;
    clock.start();
    const auto wrapper = manager.get(server.url("/stall"));
    // Both limits get the same value, so the bounds below hold whichever of them ends the request.
    wrapper->setConnectTimeout(limit);
    wrapper->setIdleTimeout(limit);
    FinishedRecord record;
    wrapper->onFinished(record.callback());
    wrapper->waitForFinished();
    const qint64 elapsed = clock.elapsed();
    EXPECT_EQ(record.count(), 1);
    EXPECT_EQ(record.lastError(), QNetworkReply::OperationCanceledError);
    EXPECT_GE(elapsed, limit);
    // Checked once a second; the rest is room for a loaded machine.
    EXPECT_LT(elapsed, limit + 1000 + 3000);
}

TEST_F(ReplyWrapperTest, noLimitNeverAborts)
{
    fakes::HttpReply stall;
    stall.body = QByteArray(1000, 's');
    stall.stallAfter = 10;
    server.route("/stall", stall);
    const auto wrapper = manager.get(server.url("/stall"));
    wrapper->setConnectTimeout(-1);
    wrapper->setIdleTimeout(-1);
    // Long enough for two of the once-a-second checks, so a limit of -1 taken for one that has
    // already run out would show here.
    QTest::qWait(2300);
    EXPECT_FALSE(wrapper->isFinished());
    // Nothing else ends the stalled reply; without this the wait below would not return.
    wrapper->abort();
    wrapper->waitForFinished();
    EXPECT_EQ(wrapper->reply()->error(), QNetworkReply::OperationCanceledError);
}

TEST_F(ReplyWrapperTest, finishedWrapperRunsANewCallbackAtOnceOnTheCallingThread)
{
    // The reply waits, so that the first callback is in place before it finishes.
    fakes::HttpReply late;
    late.delayMs = 300;
    server.route("/late", late);
    FinishedRecord earlier;
    const auto wrapper = manager.get(server.url("/late"));
    wrapper->onFinished(earlier.callback());
    wrapper->waitForFinished();
    ASSERT_EQ(earlier.count(), 1);
    EXPECT_EQ(earlier.lastThread()->objectName(), "HttpManager");
    FinishedRecord after;
    wrapper->onFinished(after.callback());
    // Checked without any wait: on a finished wrapper the callback has to run inside onFinished()
    // itself.
    EXPECT_EQ(after.count(), 1);
    EXPECT_EQ(after.lastThread(), QThread::currentThread());
    EXPECT_EQ(after.lastStatus(), 200);
    // Waiting again on a finished wrapper must return instead of blocking for a signal that has
    // already passed.
    wrapper->waitForFinished();
}

TEST_F(ReplyWrapperTest, callbacksRegisteredWhileRepliesFinishRunExactlyOnce)
{
    constexpr int requests = 200;
    // The total alone could hide a fault: one lost callback and one doubled one still add up to
    // 200. The second counter goes up only when the same request calls back again.
    std::atomic<int> runs{0};
    std::atomic<int> doubled{0};
    for (int i = 0; i < requests; ++i) {
        // Held by the callback through a shared pointer, because the callback can run after this
        // turn of the loop is over.
        auto seen = std::make_shared<std::atomic<int>>(0);
        manager.get(server.url("/ok"))->onFinished([seen, &runs, &doubled](QNetworkReply*) {
            ++runs;
            if (++*seen > 1)
                ++doubled;
        });
    }
    EXPECT_TRUE(eventually([&] { return runs.load() >= requests; })) << runs.load();
    // The wait above ends at the 200th run; this pause gives a surplus run time to be counted.
    QTest::qWait(50);
    EXPECT_EQ(runs.load(), requests);
    EXPECT_EQ(doubled.load(), 0);
}

TEST_F(ReplyWrapperTest, multipartUploadReportsItsProgressAndLogsIt)
{
    LogCapture log;
    QMutex mutex;
    QList<QPair<qint64, qint64>> progress;
    const auto wrapper = manager.post(server.url("/ok"), fileForm(512 * 1024));
    wrapper->onUploadProgress([&](qint64 sent, qint64 total) {
        vg::VisibleMutexLocker lock(&mutex);
        progress.append({sent, total});
    });
    wrapper->waitForFinished();
    EXPECT_EQ(wrapper->data(), "fine");
    // The list is read under the same mutex the callback appends under, as that callback can run
    // on the manager's thread.
    vg::VisibleMutexLocker lock(&mutex);
    // Qt closes with (0, 0) once the upload is over; the last step with a size is the whole body.
    const auto sized = std::find_if(progress.crbegin(), progress.crend(), [](const auto& p) { return p.second > 0; });
    ASSERT_NE(sized, progress.crend());
    // Strictly more than the file's 524288 bytes, since the boundaries and part headers count
    // towards the body.
    EXPECT_GT(sized->second, 512 * 1024);
    EXPECT_EQ(sized->first, sized->second);
    const QStringList lines = log.linesContaining("[HttpManager::post] - upload progress: ");
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().startsWith("[HttpManager::post] - upload progress: 100% (")) << lines.last().toStdString();
    // A lower bound, not an exact count: the boundary or the part headers may hold the letter 'u'
    // too.
    EXPECT_GT(server.requests().first().body.count('u'), 512 * 1024 - 1);
}

TEST_F(ReplyWrapperTest, progressCallbackRegisteredAfterAWholeUploadHearsItsLastStep)
{
    // The request starts as it is made: a small upload can be whole before its caller registers.
    const auto wrapper = manager.post(server.url("/ok"), fileForm(64 * 1024));
    wrapper->waitForFinished();
    QList<QPair<qint64, qint64>> progress;
    wrapper->onUploadProgress([&](qint64 sent, qint64 total) { progress.append({sent, total}); });
    // One call with the final step, made before onUploadProgress() returns, so the unguarded list
    // is touched by this thread alone.
    ASSERT_EQ(progress.size(), 1);
    EXPECT_GT(progress.first().second, 64 * 1024);
    EXPECT_EQ(progress.first().first, progress.first().second);
}

TEST(ReplyWrapperNumbers, wrapperTakesTheNextNumberOnlyWhenAskedTo)
{
    // Each wrapper releases its reply when it goes.
    const int next = HttpManagerReplyWrapper::nextRequestNumber();
    // An id of -1 asks for the next number, any other is kept as given. If next is 7, the two
    // wrappers get 7 and 4242 and the counter then stands at 8; reading it with
    // nextRequestNumber() uses no number up.
    HttpManagerReplyWrapper numbered(new FailedNetworkReply(QNetworkReply::UnknownNetworkError, "none"), -1, 100, 100);
    EXPECT_EQ(numbered.id(), next);
    HttpManagerReplyWrapper fixed(new FailedNetworkReply(QNetworkReply::UnknownNetworkError, "none"), 4242, 100, 100);
    EXPECT_EQ(fixed.id(), 4242);
    EXPECT_EQ(HttpManagerReplyWrapper::nextRequestNumber(), next + 1);
}

} // namespace
