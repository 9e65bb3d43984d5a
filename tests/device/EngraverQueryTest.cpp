// The queries a caller asks of a networked engraver, against the fake: what each answers, what a
// failure or silence gives, that none waits for the engraver, and that a gone caller hears nothing.
#include "NetEngraverFixture.h"

#include "../QtPrinters.h"

#include "device/http/EngraverQuery.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <optional>

namespace {

using vg::device::HttpDevice;

// What the four queries answered, and how many answers came.
struct Answers
{
    // Empty optionals mean that no answer has come yet, which keeps silence apart from an answer
    // that carries a default such as an empty list or false.
    std::optional<QList<QSize>> sizes;
    std::optional<int> exposure;
    std::optional<bool> allowed;
    std::optional<QPair<QString, QString>> identity;
    // A second answer would overwrite its optional unnoticed; the count is what reveals it.
    int count = 0;

    bool complete() const { return sizes && exposure && allowed && identity; }
};

// The callbacks write through a reference, so the answers must live until all four have come or
// the context is gone.
void askAll(HttpDevice& device, QObject* context, Answers& answers)
{
    device.requestCameraFrameSizes(context, [&answers](const QList<QSize>& sizes) {
        answers.sizes = sizes;
        ++answers.count;
    });
    device.requestCameraExposure(context, [&answers](int exposure) {
        answers.exposure = exposure;
        ++answers.count;
    });
    device.requestOtaAllowed(context, [&answers](bool allowed) {
        answers.allowed = allowed;
        ++answers.count;
    });
    device.requestIdentity(context, [&answers](const QString& sn, const QString& dn) {
        answers.identity = qMakePair(sn, dn);
        ++answers.count;
    });
}

class EngraverQueries : public NetEngraverFixture
{
};

TEST_F(EngraverQueries, answerLaterWithoutWaitingForTheEngraver)
{
    const auto device = connectedDevice();
    // The identity needs no delay: its numbers are held since the connection and no request is
    // made for them.
    for (const char* path : {"/media/getFramsizes", "/media/getExposure", "/upgrade/queryOTA"})
        engraver.setDelay(path, 1500);
    QObject context;
    Answers answers;
    QElapsedTimer clock;
    clock.start();
    askAll(*device, &context, answers);
    // Each slowed reply takes 1500 ms, so waiting for even one of them inside the calls would
    // break this limit.
    EXPECT_LT(clock.elapsed(), 1000);
    // The identity is known already, yet it too is delivered later and not from inside the call.
    EXPECT_EQ(answers.count, 0);
    ASSERT_TRUE(eventually([&] { return answers.complete(); }));
    EXPECT_EQ(*answers.sizes, (QList<QSize>{QSize(1920, 1080), QSize(1280, 720)}));
    EXPECT_EQ(*answers.exposure, 50);
    EXPECT_TRUE(*answers.allowed);
    // Read at connection: not asked again.
    EXPECT_EQ(*answers.identity, qMakePair(QStringLiteral("SN20240001"), QStringLiteral("DN20240001")));
    // The set-up does ask for the serial number, so this list covers what was requested after the
    // connection.
    EXPECT_FALSE(engraver.requestPaths().contains("/system/getSN"));
    // The extra time gives a duplicate answer the chance to show up in the count.
    QTest::qWait(200);
    EXPECT_EQ(answers.count, 4);
}

TEST_F(EngraverQueries, failuresSilenceAndNoConnectionGiveTheDefaults)
{
    const auto offline = makeDevice(engraver);
    Answers unconnected;
    QObject context;
    askAll(*offline, &context, unconnected);
    ASSERT_TRUE(eventually([&] { return unconnected.complete(); }));
    EXPECT_TRUE(unconnected.sizes->isEmpty());
    EXPECT_EQ(*unconnected.exposure, 333);
    EXPECT_FALSE(*unconnected.allowed);
    EXPECT_EQ(*unconnected.identity, qMakePair(QString(), QString()));
    // Without a connection the defaults are given locally; nothing is sent to the engraver at all.
    EXPECT_EQ(engraver.requestCount(), 0);

    const auto device = connectedDevice();
    // The refusals carry well-formed values on purpose. Getting the defaults back shows that the
    // result code decides, and not whether the data can be read.
    engraver.scriptAnswer("/media/getFramsizes", 4, QJsonObject{{"framSizesList", QJsonArray{"640x480"}}});
    engraver.scriptAnswer("/media/getExposure", 4, QJsonObject{{"exposureValue", 9}});
    engraver.scriptAnswer("/upgrade/queryOTA", 1, QJsonObject{{"isAllow", true}});
    Answers refused;
    askAll(*device, &context, refused);
    ASSERT_TRUE(eventually([&] { return refused.complete(); }));
    EXPECT_TRUE(refused.sizes->isEmpty());
    EXPECT_EQ(*refused.exposure, 333);
    EXPECT_FALSE(*refused.allowed);

    // An engraver that never answers: each ends at the query limit, once.
    fakes::HttpReply never;
    never.delayMs = 60000;
    for (const char* path : {"/media/getFramsizes", "/media/getExposure", "/upgrade/queryOTA"})
        engraver.script(path, never);
    vg::device::HttpDeviceLimits limits = shortLimits();
    // The replies are 60 s away, so the 300 ms limit is what ends each query. It is set after
    // connecting and applies to the queries that follow.
    limits.queryMs = 300;
    device->setLimits(limits);
    Answers silent;
    askAll(*device, &context, silent);
    ASSERT_TRUE(eventually([&] { return silent.complete(); }));
    EXPECT_TRUE(silent.sizes->isEmpty());
    EXPECT_EQ(*silent.exposure, 333);
    EXPECT_FALSE(*silent.allowed);
    // Ending a query at its limit must not lead to a second answer for it, so the count is checked
    // once more after a pause.
    QTest::qWait(200);
    EXPECT_EQ(silent.count, 4);
}

TEST_F(EngraverQueries, aGoneCallerHearsNothing)
{
    const auto device = connectedDevice();
    engraver.setDelay("/media/getExposure", 300);
    // Declared outside the block so that a stray callback would still find a live object and be
    // counted.
    Answers answers;
    {
        QObject context;
        askAll(*device, &context, answers);
    }
    // The caller's end does not withdraw the question: the request still reaches the engraver, and
    // just the answer is dropped.
    ASSERT_TRUE(eventually([&] { return engraver.requestPaths().contains("/media/getExposure"); }));
    // Twice the 300 ms delay, so that the reply has arrived by the time the count is checked.
    QTest::qWait(600);
    EXPECT_EQ(answers.count, 0);
}

TEST_F(EngraverQueries, numbersMissedAtConnectionAreAskedAgain)
{
    // A refused serial number query does not fail the connection; the numbers simply stay empty.
    engraver.scriptAnswer("/system/getSN", 1, QJsonObject());
    const auto device = connectedDevice();
    QSignalSpy changed(device.get(), &HttpDevice::serialNumberChanged);
    engraver.clearScript("/system/getSN");

    // A getter does not wait: it starts one background ask and tells its answer by signal.
    EXPECT_TRUE(device->SN().isEmpty());
    // The ask begun by SN() is still under way and serves DN() as well: a single request is
    // counted below.
    EXPECT_TRUE(device->DN().isEmpty());
    ASSERT_TRUE(eventually([&] { return changed.count() == 1; }));
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("SN20240001"));
    EXPECT_EQ(device->DN(), QStringLiteral("DN20240001"));
    EXPECT_EQ(engraver.requestPaths().count("/system/getSN"), 1);

    Answers answers;
    QObject context;
    // The numbers are held by now, so this answer comes without a further request.
    device->requestIdentity(&context, [&answers](const QString& sn, const QString& dn) {
        answers.identity = qMakePair(sn, dn);
    });
    ASSERT_TRUE(eventually([&] { return answers.identity.has_value(); }));
    EXPECT_EQ(*answers.identity, qMakePair(QStringLiteral("SN20240001"), QStringLiteral("DN20240001")));
    EXPECT_EQ(engraver.requestPaths().count("/system/getSN"), 1);
}

TEST(FrameSizes, entriesThatSplitInTwo)
{
    namespace detail = vg::device::detail;
    // "wide" has no x to split at and gives one part, so it is dropped without affecting the
    // others.
    EXPECT_EQ(detail::parseFrameSizes({"1920x1080", "1280x720", "wide"}), (QList<QSize>{QSize(1920, 1080), QSize(1280, 720)}));
    // Two parts are enough for an entry, and a part that is no number counts as 0: "640x" becomes
    // 640 by 0 and "axb" 0 by 0. "1x2x3" has three parts and is dropped.
    EXPECT_EQ(detail::parseFrameSizes({"640x", "axb", "1x2x3"}), (QList<QSize>{QSize(640, 0), QSize(0, 0)}));
}

} // namespace
