// Moves of a networked engraver's head to coordinates, against the fake: the jogs computed from
// the reported position, homing first, the checks, and the moves that cannot be confirmed.
#include "NetEngraverFixture.h"

#include "../QtPrinters.h"

#include "device/profiles/DeviceConfig.h"
#include "tests/net/NetTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using vg::device::HttpDevice;

// The fake's head is put at (10, 20) after the connection. Expected distances are therefore target
// minus reported position, and a device that counted from zero would send different ones.
class HttpMove : public NetEngraverFixture
{
protected:
    void SetUp() override
    {
        NetEngraverFixture::SetUp();
        device = connectedDevice();
        state = device->device();
        engraver.updateState([](fakes::NetEngraverState& s) {
            s.x = 10.0;
            s.y = 20.0;
        });
    }

    // (axis, distance, speed) of every jog sent so far.
    QList<QList<double>> jogs() const
    {
        QList<QList<double>> sent;
        for (const fakes::HttpRequest& request : requestsTo("/work/Jog")) {
            // A missing field reads as 0, which is also the number of the X axis, so the distance
            // and speed have to be compared along with it.
            const QJsonObject body = QJsonDocument::fromJson(request.body).object();
            sent.append({body.value(QStringLiteral("axis")).toDouble(), body.value(QStringLiteral("distance")).toDouble(),
                         body.value(QStringLiteral("speed")).toDouble()});
        }
        return sent;
    }

    // The spy must be made before the move. A failed move ends the wait too, so this says that it
    // is over, not that it succeeded. The count is not reset, so a second move needs a new spy.
    bool moveEnds(QSignalSpy& stopWaiting) { return eventually([&] { return stopWaiting.count() >= 1; }); }

    std::unique_ptr<HttpDevice> device;
    Device* state = nullptr;
};

TEST_F(HttpMove, jogsFromTheReportedPositionOneAxisAfterTheOther)
{
    QSignalSpy startWaiting(state, &Device::sigStartWaiting);
    QSignalSpy stopWaiting(state, &Device::sigStopWaiting);
    QSignalSpy failure(state, &Device::sigOperationFailed);
    device->movingCoordinates({"X", "Y"}, {120, 80}, false);
    ASSERT_EQ(startWaiting.count(), 1);
    EXPECT_EQ(startWaiting.at(0).at(0).toInt(), Device::CoordinateMovement);
    ASSERT_TRUE(moveEnds(stopWaiting));
    EXPECT_EQ(engraver.requestPaths(), (QList<QByteArray>{"/work/mpos", "/work/Jog", "/work/Jog"}));
    // X goes from 10 to 120, a jog of 110; Y from 20 to 80, a jog of 60.
    EXPECT_EQ(jogs(), (QList<QList<double>>{{0, 110, 10000}, {1, 60, 10000}}));
    EXPECT_EQ(failure.count(), 0);

    // The move is over: another one starts.
    device->movingCoordinates({"X"}, {0}, false);
    ASSERT_TRUE(eventually([&] { return jogs().size() == 3; }));
    // From 120 back to 0: the second move counts from where the first one ended, not from the 10
    // at the start.
    EXPECT_EQ(jogs().last(), (QList<double>{0, -120, 10000}));
}

// Homing comes before the position request, so the distances start from (5, 7, 0) and not from an
// assumed zero: X 100 - 5 = 95, Z 20 - 15 - 0 = 5.
TEST_F(HttpMove, afterHomingThePositionComesFromTheEngraver)
{
    // This engraver's homing leaves the head off the corner.
    engraver.setEndpoint("/work/home", [](const fakes::HttpRequest&, fakes::NetEngraverState& s) {
        s.x = 5.0;
        s.y = 7.0;
        s.z = 0.0;
        return fakes::NetEngraverAnswer{0, QJsonObject{{"result", 0}}, std::nullopt};
    });
    state->getConfig()->setFocalLength(15.0);
    QSignalSpy stopWaiting(state, &Device::sigStopWaiting);
    // Lower case and surrounding blanks are accepted in axis names.
    device->movingCoordinates({"x", " z "}, {100, 20}, true);
    ASSERT_TRUE(moveEnds(stopWaiting));
    EXPECT_EQ(engraver.requestPaths(), (QList<QByteArray>{"/work/home", "/work/mpos", "/work/Jog", "/work/Jog"}));
    EXPECT_EQ(QJsonDocument::fromJson(requestsTo("/work/home").first().body).object(), (QJsonObject{{"axis", 6}}));
    // Z goes to the value less the focal length.
    EXPECT_EQ(jogs(), (QList<QList<double>>{{0, 95, 10000}, {2, 5, 10000}}));
}

// Both targets equal the reported position, so both distances are 0 and no jog is sent; the wait
// must still end.
TEST_F(HttpMove, aMoveWithNothingToDoEndsAfterThePositionRequest)
{
    QSignalSpy stopWaiting(state, &Device::sigStopWaiting);
    device->movingCoordinates({"X", "Y"}, {10, 20}, false);
    ASSERT_TRUE(moveEnds(stopWaiting));
    EXPECT_EQ(engraver.requestPaths(), QList<QByteArray>{"/work/mpos"});
}

// Empty lists and lists of unequal length are logged and dropped, and a move during a job is
// dropped too, all before a wait is announced.
TEST_F(HttpMove, theRequestIsChecked)
{
    nettest::LogCapture log;
    QSignalSpy startWaiting(state, &Device::sigStartWaiting);
    device->movingCoordinates({}, {}, false);
    device->movingCoordinates({"X"}, {1, 2}, false);
    EXPECT_EQ(log.linesContaining(QStringLiteral("coordinates and values length mismatch!")).size(), 2);
    state->setStatus(Device::TASK);
    device->movingCoordinates({"X"}, {1}, false);
    EXPECT_EQ(startWaiting.count(), 0);
    state->setStatus(Device::READY);

    QSignalSpy stopWaiting(state, &Device::sigStopWaiting);
    // The unknown axis is skipped together with its value, so Y still gets its own 30, and 30 - 20
    // = 10.
    device->movingCoordinates({"B", "Y"}, {1, 30}, false);
    ASSERT_TRUE(moveEnds(stopWaiting));
    EXPECT_EQ(log.linesContaining(QStringLiteral("Unknown axis string: \"B\"")).size(), 1);
    EXPECT_EQ(jogs(), (QList<QList<double>>{{1, 10, 10000}}));
}

TEST_F(HttpMove, aSecondMoveWhileOneRunsSendsNothing)
{
    // Keeps the first jog unanswered for 400 ms, so that the second call meets a move still under
    // way.
    engraver.setDelay("/work/Jog", 400);
    QSignalSpy startWaiting(state, &Device::sigStartWaiting);
    QSignalSpy stopWaiting(state, &Device::sigStopWaiting);
    device->movingCoordinates({"X"}, {50}, false);
    ASSERT_TRUE(eventuallyRequested("/work/Jog"));
    device->movingCoordinates({"Y"}, {50}, false);
    // The second call does announce a wait, though it sends no jog; only the 40 from X 10 to 50 is
    // seen at the end.
    EXPECT_EQ(startWaiting.count(), 2);
    ASSERT_TRUE(moveEnds(stopWaiting));
    QTest::qWait(100);
    EXPECT_EQ(jogs(), (QList<QList<double>>{{0, 40, 10000}}));
}

// Whatever goes wrong, on the position request or on the jog, the move must end with one failure
// and one end of waiting. The A axis is a case of its own: it fails the move, where an unknown
// name such as B is merely skipped.
TEST_F(HttpMove, aMoveThatCannotBeConfirmedEndsWithAnError)
{
    const struct
    {
        const char* name;
        std::function<void(fakes::FakeNetEngraver&)> script;
        QVariantList axes;
    } cases[] = {
        {"no answer to the jog", [](fakes::FakeNetEngraver& e) { e.setDelay("/work/Jog", 60000); }, {"X"}},
        {"jog refused", [](fakes::FakeNetEngraver& e) { e.scriptAnswer("/work/Jog", 3, QJsonValue()); }, {"X"}},
        {"position unreadable", [](fakes::FakeNetEngraver& e) { e.scriptAnswer("/work/mpos", 0, QJsonObject{{"mpos", "?"}}); },
         {"X"}},
        {"position refused", [](fakes::FakeNetEngraver& e) { e.script("/work/mpos", fakes::HttpReply{500, ""}); }, {"X"}},
        {"A axis", [](fakes::FakeNetEngraver&) {}, {"A"}},
    };
    vg::device::HttpDeviceLimits limits = shortLimits();
    // Far below the 60000 ms delay of the first row, so the time limit ends that move and not a
    // late answer.
    limits.moveMs = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fake and device for each row, so a script or an unanswered jog cannot reach the
        // next one. The device is declared later and so is destroyed first.
        fakes::FakeNetEngraver fake;
        ASSERT_TRUE(fake.start());
        c.script(fake);
        const auto mover = makeDevice(fake);
        mover->setLimits(limits);
        ASSERT_TRUE(connectAndWait(*mover, netWaitMs));
        // Delivers what the connection left in the event queue before the spies are made, so they
        // count signals of the move alone.
        QCoreApplication::sendPostedEvents();
        QSignalSpy stopWaiting(mover->device(), &Device::sigStopWaiting);
        QSignalSpy failure(mover->device(), &Device::sigOperationFailed);
        mover->movingCoordinates(c.axes, {50}, false);
        ASSERT_TRUE(eventually([&] { return failure.count() == 1; }));
        EXPECT_EQ(failure.at(0).at(0).toInt(), Device::CoordinateMovement);
        EXPECT_EQ(stopWaiting.count(), 1);
    }
}

TEST(HttpPositions, originCornersAndMachinePositionTexts)
{
    HttpDevice device(nullptr, 3);
    DeviceConfig* config = device.device()->getConfig();
    config->setSize(QSizeF(400, 415));
    const struct
    {
        int corner;
        float x;
        float y;
    } corners[] = {{0, 0, 415}, {1, 400, 415}, {2, 0, 0}, {3, 400, 0}};
    // Corners 1 and 3 take the width as x, and corners 0 and 1 the height as y; the other values
    // are 0.
    for (const auto& c : corners) {
        config->setLaserOriginIndex(c.corner);
        const vg::device::Coordinates origin = device.originOffset();
        EXPECT_EQ(origin.x, c.x) << c.corner;
        EXPECT_EQ(origin.y, c.y) << c.corner;
    }

    // Blanks and a plus sign are tolerated, and the fields are keyed by their place from 0. Four
    // are expected: with three the result is empty, not a partial position.
    const QMap<int, double> position = HttpDevice::parseLaserPos(QStringLiteral("< -1.5, 2,+3.25,0 >"));
    EXPECT_EQ(position, (QMap<int, double>{{0, -1.5}, {1, 2}, {2, 3.25}, {3, 0}}));
    EXPECT_TRUE(HttpDevice::parseLaserPos(QStringLiteral("<1,2,3>")).isEmpty());
}

} // namespace
