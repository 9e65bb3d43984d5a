// The blocking queries of a networked engraver against the fake: what each reads, what a failure
// gives, and that every wait ends at its limit.
#include "NetEngraverFixture.h"

#include "../QtPrinters.h"

#include "device/BlockingDeviceRequests.h"

#include <QElapsedTimer>
#include <QJsonObject>

namespace {

namespace detail = vg::device::detail;

// Keeps one driver pointed at the fake engraver. The queries take it as a shared pointer, which is
// why a null one can be passed too.
class BlockingRequests : public NetEngraverFixture
{
protected:
    void SetUp() override
    {
        NetEngraverFixture::SetUp();
        // The fake's port is asked for after the base set-up has run, so the two lines must keep
        // this order.
        driver->setHost(QStringLiteral("127.0.0.1:%1").arg(engraver.httpPort()));
    }

    std::shared_ptr<vgd::HttpDeviceDriver> driver = std::make_shared<vgd::HttpDeviceDriver>();
};

// Nothing is scripted for the first queries: their expected values are the fake's own standard
// answers and must change along with them.
TEST_F(BlockingRequests, readTheirKeys)
{
    EXPECT_EQ(detail::GetSNSync(driver), QStringLiteral("SN20240001"));
    EXPECT_EQ(detail::GetDNSync(driver), QStringLiteral("DN20240001"));
    EXPECT_EQ(detail::GetLayerTypeSync(driver), qMakePair(QStringLiteral("X-10W-Diode"), QStringLiteral("4")));
    EXPECT_EQ(detail::GetWorkStatusSync(driver), 2);
    EXPECT_EQ(detail::GetExposureSync(driver), 50);
    EXPECT_EQ(detail::GetUsedCamSize(driver), (QList<QSize>{QSize(1920, 1080), QSize(1280, 720)}));
    EXPECT_EQ(detail::IsOtaAllowedSync(driver), true);
    // No "result" in the reply counts as accepted.
    engraver.scriptAnswer("/device/setLight", 0, QJsonObject());
    EXPECT_TRUE(detail::SetLightSync(driver, 100));
    engraver.scriptAnswer("/work/stop", 0, QJsonObject{{"result", 2}});
    // The reply's code is 0, yet a "result" of 2 still counts as refused.
    EXPECT_FALSE(detail::StopBorderSync(driver));
}

TEST_F(BlockingRequests, failuresGiveNothing)
{
    // The failing replies carry usable values on purpose: a query that ignored the code 1 would
    // return "x", 32 or 9 instead of nothing.
    for (const char* path : {"/system/getSN", "/work/state", "/media/getExposure", "/media/getFramsizes", "/device/setLight"})
        engraver.scriptAnswer(path, 1, QJsonObject{{"SN", "x"}, {"state", 32}, {"exposureValue", 9}, {"result", 0}});
    EXPECT_FALSE(detail::GetSNSync(driver));
    EXPECT_FALSE(detail::GetWorkStatusSync(driver));
    EXPECT_FALSE(detail::GetExposureSync(driver));
    EXPECT_TRUE(detail::GetUsedCamSize(driver).isEmpty());
    EXPECT_FALSE(detail::SetLightSync(driver, 0));
    // A reply that succeeded without the key reads as the empty value.
    engraver.scriptAnswer("/work/state", 0, QJsonObject());
    EXPECT_EQ(detail::GetWorkStatusSync(driver), 0);

    // Cleared so that the count below shows that a null driver sends no request at all.
    engraver.clearRequests();
    EXPECT_FALSE(detail::GetSNSync(nullptr));
    EXPECT_FALSE(detail::GetDNSync(nullptr));
    EXPECT_FALSE(detail::GetWorkStatusSync(nullptr));
    EXPECT_EQ(engraver.requestCount(), 0);
}

TEST_F(BlockingRequests, everyWaitEndsAtItsLimit)
{
    fakes::HttpReply never;
    // A minute's delay is far beyond the 200 ms limits, so only the limit can end either wait.
    never.delayMs = 60000;
    engraver.script("/work/state", never);
    engraver.script("/media/getExposure", never);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(detail::GetWorkStatusSync(driver, 200));
    EXPECT_FALSE(detail::GetExposureSync(driver, 200));
    // The two limits add up to about 400 ms; the bound leaves room for a slow machine and is still
    // far below the delay.
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(FrameSizes, entriesThatSplitInTwo)
{
    // "wide" has no "x" to split at and is dropped.
    EXPECT_EQ(detail::parseFrameSizes({"1920x1080", "1280x720", "wide"}), (QList<QSize>{QSize(1920, 1080), QSize(1280, 720)}));
    // "640x" splits into "640" and an empty part, which reads as 0. "axb" gives two parts that are
    // no numbers, so 0 by 0 is kept. "1x2x3" gives three parts and is dropped.
    EXPECT_EQ(detail::parseFrameSizes({"640x", "axb", "1x2x3"}), (QList<QSize>{QSize(640, 0), QSize(0, 0)}));
}

} // namespace
