// The serial connection against the fake engraver: connecting by model, jog, homing, move and setting texts.
#include "SerialFixture.h"

#include "../QtPrinters.h"
#include "device/DeviceManager.h"
#include "device/HttpDevice.h"
#include "device/SerialPortDevice.h"
#include "gcode/GcodeProgram.h"

using vg::device::DeviceInfo;
using vg::device::SerialAddress;
using vg::device::SerialPortDevice;

namespace {

// Drives serial connections against a fake engraver on a pseudo-terminal and compares the exact
// bytes that go out, the status changes and the signals that come back. A test starts the fake
// first, since the connection is built from its port path, then connects and discards the greeting
// with takeReceived before it looks at commands. Reading the bytes moves a mark forward, so each
// comparison covers only what came since the last one. The final test needs no fake and looks only
// at which kind of connection the manager makes for a model.
class SerialConnection : public SerialFixture
{
protected:
    std::unique_ptr<SerialPortDevice> connection(int type)
    {
        DeviceInfo info;
        info.serialAddress = SerialAddress{port()};
        return std::make_unique<SerialPortDevice>(nullptr, type, info);
    }
};

TEST_F(SerialConnection, ConnectsWithTheGreetingOfItsModel)
{
    startFake();
    struct Case
    {
        int type;
        std::string greeting;
    };
    // The first model answers only the short greeting; the others are read whole.
    const Case cases[] = {{vg::device::BLLaserVektan, "?\n$$\n"}, {vg::device::Vektan2, "?\n$$\n$I\n$$\n"}};
    for (const Case& c : cases) {
        // Each round makes a new connection to the same fake, which keeps running; the disconnect
        // at the end of the round gives up the port for the next one.
        auto serial = connection(c.type);
        EXPECT_EQ(serial->connectionKind(), vg::device::SerialConnection);
        EXPECT_FALSE(serial->isConnected());
        // The greeting is answered later.
        EXPECT_FALSE(serial->tryConnect());
        EXPECT_FALSE(serial->tryConnect()) << "one greeting at a time";
        EXPECT_TRUE(connectAndWait(*serial)) << c.type;
        EXPECT_TRUE(serial->isConnected());
        EXPECT_EQ(serial->device()->status(), Device::READY);
        // The exact match also shows that the second tryConnect above sent no greeting of its own.
        // Bytes sent by the later call on the open connection in the first round would turn up in
        // front of the second round's greeting.
        EXPECT_EQ(takeReceived(), c.greeting) << c.type;
        // Connected already: nothing more is sent.
        EXPECT_TRUE(serial->tryConnect());
        serial->disconnect();
        EXPECT_FALSE(serial->isConnected());
    }
}

TEST_F(SerialConnection, NoPortMeansNoConnection)
{
    // The record has no serial address, so there is no port to open, yet the name and the
    // connection method are already set from the model.
    SerialPortDevice serial(nullptr, vg::device::Vektan2, DeviceInfo());
    EXPECT_EQ(serial.displayName(), QStringLiteral("Brimlode Vektan2"));
    EXPECT_EQ(serial.device()->connectionMethod(), Device::USB);
    EXPECT_FALSE(connectAndWait(serial));
    EXPECT_FALSE(serial.isConnected());
}

TEST_F(SerialConnection, CommandTextsGoOutByteForByte)
{
    startFake();
    auto serial = connection(vg::device::Vektan2);
    ASSERT_TRUE(connectAndWait(*serial));
    takeReceived();
    struct Case
    {
        const char* name;
        std::function<void()> action;
        std::string bytes;
    };
    // The modifiers scale the step: with a step of 2, shift moves 10, five times as far, and ctrl
    // moves 0.4, a fifth. The z moves take no speed and go out at F6000. A jog is relative (G91)
    // and ends by switching back to absolute (G90), so that later coordinates are not taken as
    // offsets.
    const Case cases[] = {
        {"left with shift", [&] { serial->moveLeft(true, false, 2, 1000); }, "$x\nG91\nG21\nG1 X-10 F1000\nG90\n"},
        {"right with ctrl", [&] { serial->moveRight(false, true, 2, 1000); }, "$x\nG91\nG21\nG1 X0.4 F1000\nG90\n"},
        {"up", [&] { serial->moveUp(false, false, 10, 3000); }, "$x\nG91\nG21\nG1 Y10 F3000\nG90\n"},
        {"down", [&] { serial->moveDown(false, false, 0.5, 600); }, "$x\nG91\nG21\nG1 Y-0.5 F600\nG90\n"},
        {"z up", [&] { serial->zUp(1.5); }, "$x\nG91\nG21\nG1 Z1.5 F6000\nG90\n"},
        {"z down", [&] { serial->zDown(2); }, "$x\nG91\nG21\nG1 Z-2 F6000\nG90\n"},
        {"home", [&] { serial->home(); }, "$H\n\n"},
        {"home z", [&] { serial->zReset(); }, "$HZ\n\n"},
        {"move",
         [&] {
             // Axis names are accepted with blanks around them and in lower case, and go out as X
             // and Y. The last argument asks for homing first, which puts "$H" in front of the
             // move.
             serial->movingCoordinates({QStringLiteral(" x "), QStringLiteral("y ")}, {1, 2}, true);
         },
         "$H\nG21 G54\nG90\nG0X1Y2F10000\nM2\n"},
        {"move without reset",
         [&] { serial->movingCoordinates({QStringLiteral("X"), QStringLiteral("Y")}, {120.5, 80}, false); },
         "G21 G54\nG90\nG0X120.5Y80F10000\nM2\n"},
        {"fan delay", [&] { serial->setFanShutdownDelay(30); }, "$152=30\n"},
    };
    for (const Case& c : cases) {
        // The command before may still be running on the fake, and a move asked for while the
        // device is busy is refused, as the end of this test shows.
        ASSERT_TRUE(QTest::qWaitFor([&] { return serial->device()->status() == Device::READY; }, serialWaitMs));
        c.action();
        EXPECT_EQ(commandsUntil(c.bytes.substr(c.bytes.size() - 2)), c.bytes) << c.name;
    }
    EXPECT_EQ(serial->device()->fanShutdownDelay(), 30);

    // Refused moves send nothing: the next command to go out is the one sent after them.
    serial->movingCoordinates({QStringLiteral("z")}, {5}, false);
    // One axis without a value for it is refused as a whole; no partial move goes out.
    serial->movingCoordinates({QStringLiteral("X")}, {}, false);
    // In the TASK status the fan delay and an otherwise valid move are refused as well.
    serial->device()->setStatus(Device::TASK);
    serial->setFanShutdownDelay(10);
    serial->movingCoordinates({QStringLiteral("X")}, {5}, false);
    // A raw request still goes out in this status and serves as the marker: had a refused call
    // sent anything, it would stand in front of "M5".
    serial->device()->req(QStringLiteral("M5"));
    EXPECT_EQ(commandsUntil("M5\n"), "M5\n");
}

TEST_F(SerialConnection, AMoveRefusedAfterAStopInMotionIsToldAndNothingElseIsSent)
{
    fakes::FakeSerialOptions options;
    options.makerErrors = false;
    // At 20 ms a motion line the 200 lines take about four seconds, which leaves time to stop the
    // job while it is still moving.
    options.lineExecutionUs = 20000;
    startFake(options);
    auto serial = connection(vg::device::Vektan2);
    ASSERT_TRUE(connectAndWait(*serial));
    Device* device = serial->device();
    QStringList job;
    for (int i = 0; i < 200; ++i)
        job.append(i % 2 ? QStringLiteral("G1 X0 F600") : QStringLiteral("G1 X10 F600"));
    device->setGCodes(GcodeProgram::fromLines(job));
    device->start();
    // More than five executed motion lines prove that the stop below arrives in motion and not
    // before the job has begun.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->motionLines() > 5; }, serialWaitMs));
    // Stopped in motion, the controller locks G-code out, and this model's stop does not unlock it.
    ASSERT_TRUE(device->stop());
    ASSERT_TRUE(QTest::qWaitFor([&] { return device->status() == Device::READY; }, serialWaitMs));
    // The spy is made only after the stop has settled, so errors from the stopped job are not
    // counted among the four expected below.
    QSignalSpy refused(device, &Device::controllerError);
    takeReceived();

    serial->movingCoordinates({QStringLiteral("X"), QStringLiteral("Y")}, {20, 30}, false);
    // The lock shows only in the replies, so all four lines still go out, and no "$x" is put in
    // front to unlock the controller.
    EXPECT_EQ(commandsUntil("M2\n"), "G21 G54\nG90\nG0X20Y30F10000\nM2\n");
    // Each of its four lines is refused; the user hears why.
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.size() == 4; }, serialWaitMs));
    for (const QList<QVariant>& told : refused) {
        EXPECT_EQ(told.at(0).toInt(), 9);
        EXPECT_TRUE(told.at(1).toString().startsWith(QLatin1String("G-code is locked out"))) << told.at(1).toString().toStdString();
        EXPECT_FALSE(told.at(2).toBool());
    }
}

TEST_F(SerialConnection, JogPositionComesFromTheController)
{
    startFake();
    auto serial = connection(vg::device::Vektan2);
    ASSERT_TRUE(connectAndWait(*serial));
    QSignalSpy reported(serial.get(), &SerialPortDevice::coordinatesChanged);

    serial->moveRight(false, false, 10, 3000);
    // Nothing changes until the controller says where the head is.
    EXPECT_DOUBLE_EQ(serial->device()->posX(), 0.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return serial->device()->posX() == 10.0; }, serialWaitMs));
    ASSERT_FALSE(reported.isEmpty());
    // Coordinates are compared in single precision, while the device's own position is a double.
    EXPECT_FLOAT_EQ(reported.last().first().value<vg::device::Coordinates>().x, 10.0f);

    // The count is taken before the next move, which goes from 10 by 30 to the left and so ends at
    // -20.
    const int reports = reported.size();
    serial->moveLeft(false, false, 30, 3000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return serial->device()->posX() == -20.0; }, serialWaitMs));
    // A negative position is not reported as coordinates.
    EXPECT_EQ(reported.size(), reports);
}

TEST(DeviceManagerSerial, SerialModelsGetASerialConnection)
{
    vg::device::DeviceManager manager;
    // A connection object comes back although no engraver is attached, so a non-null result tells
    // that the model is served, not that a link is up.
    auto* device = manager.tryConnect(vg::device::Vektan2, QStringLiteral("Brimlode Vektan2"));
    ASSERT_NE(device, nullptr);
    EXPECT_NE(qobject_cast<SerialPortDevice*>(device), nullptr);
    EXPECT_EQ(manager.currentDevice(), device);
    // Networked models get a networked connection.
    EXPECT_NE(qobject_cast<vg::device::HttpDevice*>(manager.tryConnect(vg::device::VektanR5, QStringLiteral("Brimlode Vektan R5"))),
              nullptr);
}

} // namespace
