// The interface's engraver commands through the device manager's current connection, against the
// serial fake on a pseudo-terminal and the networked fake on loopback.
#include "SerialFixture.h"
#include "tests/fakes/netengraver/FakeNetEngraver.h"

#include "device/DeviceManager.h"
#include "device/HttpDevice.h"
#include "device/SerialPortDevice.h"
#include "device/discovery/UsbWatcherPlatform.h"
#include "device/controller/DeviceController.h"
#include "net/HttpManager.h"
#include "net/SharedHttpManager.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using vg::device::Coordinates;
using vg::device::DeviceController;
using vg::device::DeviceInfo;
using vg::device::DeviceManager;
using vg::device::DeviceManagerSettings;
using vg::device::DeviceModel;
using vg::device::IDeviceBase;

namespace {

// Long enough for a loaded two-core machine; a passing test never waits this long.
constexpr int controllerWaitMs = 10000;

// Runs the event loop while it waits, so signals, timers and sockets of the test's thread go on
// working. It returns as soon as the condition holds and gives false after the time limit without
// failing the test, so the caller has to check the result wherever it matters.
bool eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, controllerWaitMs);
}

// Gives each test a manager and a controller of its own, with a serial and a networked fake that
// stay idle until a test asks for a current engraver. The helpers connect first and clear the
// fake's log last, so a test sees just the traffic that its own commands cause.
class DeviceControllerTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite and needs the application object to exist by
    // then, as the shared HTTP manager is tied to it.
    static void SetUpTestSuite() { sharedHttpManager(QCoreApplication::instance())->start(); }

    void SetUp() override
    {
        // The history goes to a temporary directory and the addresses are loopback ones, so a run
        // neither reads nor changes what the user's own program has stored and does not depend on
        // the network around it.
        DeviceManagerSettings settings;
        settings.historyPath = dir.filePath(QStringLiteral("NetConnectHistory.json"));
        settings.discovery.usbNetworkAddress = QStringLiteral("127.0.0.1");
        settings.discovery.udpPort = 0;
        settings.discovery.udpListenAddress = QHostAddress(QHostAddress::LocalHost);
        settings.usbPlatform = std::make_shared<vg::device::UsbWatcherPlatform>();
        manager = std::make_unique<DeviceManager>(settings);
        controller = std::make_unique<DeviceController>(manager.get());
    }
    // Shuts the manager down while the controller and both fakes still exist; they are destroyed
    // after this.
    void TearDown() override { manager->shutDown(); }

    // A serial engraver of the default model on the fake, connected and made current.
    IDeviceBase* currentSerialEngraver()
    {
        // EXPECT is used in these helpers because GoogleTest's ASSERT macros return without a
        // value and so do not compile in a function that returns one.
        EXPECT_TRUE(serialFake.start());
        DeviceInfo info;
        info.serialAddress = vg::device::SerialAddress{QString::fromStdString(serialFake.portPath())};
        auto* device = new vg::device::SerialPortDevice(manager.get(), vg::device::Vektan2, info);
        EXPECT_TRUE(connectAndWait(*device));
        manager->setCurrentDevice(device);
        // Drops what the connecting itself sent, which would otherwise stand in front of the first
        // command's bytes in serialReceived().
        serialFake.clearLogs();
        return device;
    }

    // What the serial fake received since the last call, once it holds needle; the status polls
    // ("?") that the connection sends meanwhile are left out.
    std::string serialReceived(const std::string& needle)
    {
        // A poll is a single byte that can fall between any two others, even inside a line, so the
        // question marks are removed before the search and not afterwards.
        const auto withoutPolls = [this] {
            std::string bytes = serialFake.receivedBytes();
            bytes.erase(std::remove(bytes.begin(), bytes.end(), '?'), bytes.end());
            return bytes;
        };
        // The result is not checked: after a timeout the bytes that did come are returned, and the
        // caller's comparison shows them. The needle should be the end of what is expected. For an
        // origin move, "G90\n" would already match before "G0X0Y0F10000" has come, so the tests
        // wait for "M2\n".
        eventually([&] { return withoutPolls().find(needle) != std::string::npos; });
        const std::string bytes = withoutPolls();
        serialFake.clearLogs();
        return bytes;
    }

    // The networked fake on 127.0.0.1, reached by the manager as it reaches a chosen engraver.
    IDeviceBase* currentNetworkedEngraver()
    {
        EXPECT_TRUE(netFake.start(QHostAddress(QStringLiteral("127.0.0.1"))));
        DeviceInfo info;
        info.type = vg::device::VektanQ7Pro;
        info.connectionKind = vg::device::HttpConnection;
        // The ports are asked from the fake after its start, so the address always matches the
        // ports it really listens on.
        info.networkAddress = vg::device::NetworkAddress{QStringLiteral("127.0.0.1"), QString::number(netFake.httpPort()),
                                                         QString(), QStringLiteral("127.0.0.1"),
                                                         QString::number(netFake.webSocketPort())};
        manager->connectDevice(info);
        // connectDevice() hands back no connection, so the wait is for the manager to have a
        // current device and for that device to be connected.
        EXPECT_TRUE(eventually([&] { return manager->currentDevice() && manager->currentDevice()->isConnected(); }));
        // Events that the connecting left in the queue are delivered before the log is cleared and
        // before the caller looks at the state.
        QCoreApplication::sendPostedEvents();
        netFake.clearRequests();
        return manager->currentDevice();
    }

    // Gives one entry for each request to the path. A body that is not a JSON object yields an
    // empty object and is still counted, so the size of the list is the number of requests.
    QList<QJsonObject> bodiesTo(const QByteArray& path) const
    {
        QList<QJsonObject> bodies;
        for (const fakes::HttpRequest& request : netFake.requests())
            if (request.path == path)
                bodies.append(QJsonDocument::fromJson(request.body).object());
        return bodies;
    }

    QTemporaryDir dir;
    std::unique_ptr<DeviceManager> manager;
    std::unique_ptr<DeviceController> controller;
    fakes::FakeSerialEngraver serialFake;
    fakes::FakeNetEngraver netFake;
};

TEST_F(DeviceControllerTest, TheSerialEngraverGetsTheInterfacesCommandsWithTheirDefaults)
{
    IDeviceBase* device = currentSerialEngraver();
    ASSERT_EQ(device->device()->status(), Device::READY);

    controller->ZUpButton();
    // The step of 1 is the default. The move is relative (G91), and the closing G90 returns to
    // absolute positions, without which a later "X10" would be taken as a distance.
    EXPECT_EQ(serialReceived("G90\n"), "$x\nG91\nG21\nG1 Z1 F6000\nG90\n");
    controller->ZDownButton(2.5f);
    EXPECT_EQ(serialReceived("G90\n"), "$x\nG91\nG21\nG1 Z-2.5 F6000\nG90\n");

    // The default profile's origin is the corner at (0, 0): the move goes there all the same.
    ASSERT_EQ(device->originOffset().x, 0.0f);
    ASSERT_EQ(device->originOffset().y, 0.0f);
    // The engraver may still be busy with the Z moves; waiting for READY keeps the next command
    // from depending on how far they have got.
    ASSERT_TRUE(eventually([&] { return device->device()->status() == Device::READY; }));
    controller->originToolButton();
    EXPECT_EQ(serialReceived("M2\n"), "$H\nG21 G54\nG90\nG0X0Y0F10000\nM2\n");
    ASSERT_TRUE(eventually([&] { return device->device()->status() == Device::READY; }));
    controller->originToolButton(false);
    const std::string homing = serialReceived("$H\n");
    // Just the start is compared, since more bytes may follow the homing command; the next check
    // rules out G-code among them.
    EXPECT_EQ(homing.substr(0, 3), "$H\n");
    EXPECT_EQ(homing.find('G'), std::string::npos) << "no move after the homing run";

    ASSERT_TRUE(eventually([&] { return device->device()->status() == Device::READY; }));
    // startEngrave() takes no job of its own, so the program has to be set on the connection's
    // device first.
    device->device()->setGCodes(
        GcodeProgram::fromLines({QStringLiteral("G1 X1 F600"), QStringLiteral("G1 Y1"), QStringLiteral("M2")}));
    controller->startEngrave();
    EXPECT_TRUE(eventually([&] { return serialFake.motionLines() >= 3; }));
}

TEST_F(DeviceControllerTest, PositionReportsAreRelayedOncePerConnection)
{
    IDeviceBase* device = currentSerialEngraver();
    // Both signals are counted because the connection may report positions by itself during the
    // moves. The test therefore compares the two counts and expects no fixed number.
    QSignalSpy fromDevice(device, &IDeviceBase::coordinatesChanged);
    QSignalSpy relayed(controller.get(), &DeviceController::coordinatesChanged);
    controller->movingCoordinates({QStringLiteral("X"), QStringLiteral("Y")}, {10, 20});
    EXPECT_EQ(serialReceived("M2\n"), "$H\nG21 G54\nG90\nG0X10Y20F10000\nM2\n") << "needResetting defaults to true";
    ASSERT_TRUE(eventually([&] { return device->device()->status() == Device::READY; }));
    // A second command on the same connection: if every command hooked up the relay again, the
    // report below would reach the controller's listeners twice.
    controller->movingCoordinates({QStringLiteral("X")}, {5}, false);
    // Called for its side effects: it waits for the end of the move and empties the log.
    serialReceived("M2\n");

    Coordinates at;
    at.x = 3.0f;
    at.y = 4.0f;
    emit device->coordinatesChanged(at);
    // Leaves time for a surplus report that comes through the event queue; compared at once, the
    // counts could agree too early.
    QTest::qWait(100);
    EXPECT_EQ(relayed.size(), fromDevice.size()) << "one controller report for each of the connection's";
    ASSERT_FALSE(relayed.isEmpty());
    EXPECT_EQ(relayed.last().at(0).value<Coordinates>().x, 3.0f);
}

TEST_F(DeviceControllerTest, TheNetworkedEngraverRunsTheJobAndItsSerialNumberIsShown)
{
    // Set up before the connecting, so that the one change from no number to the engraver's number
    // is counted.
    QSignalSpy numbers(controller->model(), &DeviceModel::SNChanged);
    IDeviceBase* device = currentNetworkedEngraver();
    ASSERT_TRUE(device);
    EXPECT_EQ(controller->model()->SN(), QStringLiteral("SN20240001"));
    EXPECT_EQ(numbers.size(), 1);

    controller->ZUpButton();
    ASSERT_TRUE(eventually([&] { return !bodiesTo("/work/Jog").isEmpty(); }));
    // The same button that sends "G1 Z1" to a serial engraver becomes a jog request here, with Z
    // as axis 2 and the default distance of 1.
    EXPECT_EQ(bodiesTo("/work/Jog").first().value(QStringLiteral("axis")).toInt(), 2);
    EXPECT_DOUBLE_EQ(bodiesTo("/work/Jog").first().value(QStringLiteral("distance")).toDouble(), 1.0);

    // Levels outside the three the engraver knows are not sent.
    controller->setFireDetectLevel(3);
    controller->setFireDetectLevel(-1);
    controller->setFireDetectLevel(Device::High);
    ASSERT_TRUE(eventually([&] { return !bodiesTo("/media/setFireDetect").isEmpty(); }));
    // The valid level was set last, and the pause gives a request for 3 or -1 time to arrive as
    // well; a count taken straight away could miss it.
    QTest::qWait(100);
    EXPECT_EQ(bodiesTo("/media/setFireDetect").size(), 1);

    // Removes the jog and fire detection requests, so the first two paths below belong to the job.
    netFake.clearRequests();
    device->device()->setGCodes(GcodeProgram::fromLines({QStringLiteral("G1 X10 F600"), QStringLiteral("G0")}));
    controller->startEngrave();
    ASSERT_TRUE(eventually([&] { return netFake.requestPaths().size() >= 2; }));
    // The job has to be uploaded before it can be started. Just the first two requests are
    // compared, because others may follow while the job runs.
    EXPECT_EQ(netFake.requestPaths().mid(0, 2), (QList<QByteArray>{"/work/upload", "/work/start"}));

    // A serial engraver taking its place has no number to show.
    manager->tryConnect(vg::device::Vektan2, QStringLiteral("Brimlode Vektan2"));
    EXPECT_EQ(controller->model()->SN(), QString());
    // News of the released engraver no longer reaches the model.
    emit static_cast<vg::device::HttpDevice*>(device)->serialNumberChanged(QStringLiteral("SN-OLD"));
    EXPECT_EQ(controller->model()->SN(), QString());
}

TEST_F(DeviceControllerTest, WithoutAConnectionEveryCommandDoesNothing)
{
    // Covers both ways of having no connection: a controller without a manager, and one whose
    // manager has no current device. The commands return nothing to check, so getting through the
    // list without a crash is the test.
    DeviceController unmanaged(nullptr);
    for (DeviceController* c : {controller.get(), &unmanaged}) {
        c->startEngrave();
        c->pauseEngrave(true);
        c->stopEngrave();
        c->upToolButton(false, false, 1, 100);
        c->leftToolButton(false, false, 1, 100);
        c->rightToolButton(false, false, 1, 100);
        c->downToolButton(false, false, 1, 100);
        c->originToolButton();
        c->originToolButton(false);
        c->ZUpButton();
        c->ZDownButton();
        c->zReset();
        c->workframeReset();
        c->startBorder(true);
        c->stopBorder();
        c->restartBorder();
        c->fire(true, 10);
        c->setFireDetectLevel(Device::High);
        c->setAssistLight(0, true);
        c->movingCoordinates({QStringLiteral("X")}, {1});
        c->setFanShutdownDelay(10);
        c->coordinateRequest(true);
        // The getters still answer, with a zero position and an empty serial number.
        EXPECT_EQ(c->coordinates().x, 0.0f);
        EXPECT_EQ(c->model()->SN(), QString());
    }
}

TEST_F(DeviceControllerTest, EqualWritesChangeNothing)
{
    QSignalSpy models(controller.get(), &DeviceController::modelChanged);
    controller->setModel(controller->model());
    EXPECT_EQ(models.size(), 0);
    DeviceModel other;
    controller->setModel(&other);
    ASSERT_EQ(models.size(), 1);

    QSignalSpy numbers(&other, &DeviceModel::SNChanged);
    QSignalSpy lists(&other, &DeviceModel::deviceListChanged);
    // The first pass changes both values and the second writes the same ones again, so one signal
    // of each kind is right and two would mean that an equal write was announced.
    for (int i = 0; i < 2; ++i) {
        other.setSN(QStringLiteral("SN1"));
        other.setDeviceList({QStringLiteral("a")});
    }
    EXPECT_EQ(numbers.size(), 1);
    EXPECT_EQ(lists.size(), 1);
}

} // namespace
