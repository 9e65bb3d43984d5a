// A controller refusing lines, with GRBL's "error:N" or the maker's "ERROR:NN", against the fake
// engraver: refused job lines are counted and the job ends with their number; a refused command
// is told unless an exchange waits for its reply. Nothing more is sent for either.
#include "SerialFixture.h"

#include "../QtPrinters.h"

#include "device/serial/GrblErrors.h"
#include "gcode/GcodeProgram.h"

namespace {

class ControllerRefusal : public DeviceFixture
{
protected:
    // A stock controller with homing switched off ($22=0): "$H" is refused with error 5.
    void connectStockController()
    {
        fakes::FakeSerialOptions options;
        options.makerErrors = false;
        options.settings[22] = "0";
        startFake(options);
        connectDevice();
    }
};

TEST_F(ControllerRefusal, RefusedJobLinesAreCountedAndTheJobEndsWithTheirNumber)
{
    connectStockController();
    QSignalSpy refused(&device, &Device::controllerError);
    QSignalSpy finished(&device, &Device::jobFinished);
    const QStringList job{QStringLiteral("$H"), QStringLiteral("G1 X1 F600"), QStringLiteral("G1 X2 Q"),
                          QStringLiteral("G1 X3"), QStringLiteral("M2")};
    device.setGCodes(GcodeProgram::fromLines(job));

    device.start();
    ASSERT_TRUE(finished.wait(serialWaitMs));
    EXPECT_EQ(finished.at(0).at(0).toInt(), 2);
    // Only the first refusal is told while the job runs: its number and GRBL's meaning of it.
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toInt(), 5);
    EXPECT_EQ(refused.at(0).at(1).toString(), QStringLiteral("Homing is not enabled in the controller's settings."));
    EXPECT_TRUE(refused.at(0).at(2).toBool());
    EXPECT_TRUE(device.bufferReqRsp().contains(QStringLiteral("Task finished with 2 errors ")));
    EXPECT_FALSE(device.bufferReqRsp().contains(QStringLiteral("Task End ")));
    // The job went on past its refused lines, and nothing was sent in their place.
    EXPECT_EQ(commandsUntil("M2\n"), "$x\n$H\nG1 X1 F600\nG1 X2 Q\nG1 X3\nM2\n");
    EXPECT_EQ(device.status(), Device::READY);

    // The count is the job's own: the next one starts again from none.
    device.setGCodes(GcodeProgram::fromLines({QStringLiteral("G1 X4 F600"), QStringLiteral("M2")}));
    device.start();
    ASSERT_TRUE(finished.wait(serialWaitMs));
    EXPECT_EQ(finished.at(1).at(0).toInt(), 0);
    EXPECT_EQ(refused.count(), 1);
    EXPECT_TRUE(device.bufferReqRsp().contains(QStringLiteral("Task End ")));
}

TEST_F(ControllerRefusal, ARefusedCommandIsToldUnlessAnExchangeWaitsForItsReply)
{
    connectStockController();
    QSignalSpy refused(&device, &Device::controllerError);
    QSignalSpy replies(&device, &Device::onNewRsp);

    // The exchange's caller reads the refusal in its reply.
    EXPECT_EQ(exchanged(device, QStringLiteral("$H\n")), QStringLiteral("error:5"));
    EXPECT_EQ(refused.count(), 0);

    device.req(QStringLiteral("$H"));
    ASSERT_TRUE(refused.wait(serialWaitMs));
    EXPECT_EQ(refused.at(0).at(0).toInt(), 5);
    EXPECT_FALSE(refused.at(0).at(2).toBool());
    EXPECT_TRUE(device.bufferReqRsp().contains(QStringLiteral("error:5 Homing is not enabled")));
    // The refused reply ended there: the next reply holds only its own lines.
    device.req(QStringLiteral("$$,130"));
    ASSERT_TRUE(replies.wait(serialWaitMs));
    EXPECT_EQ(replies.last().at(0).toString(), QStringLiteral("$130=400<br>ok"));
    EXPECT_EQ(refused.count(), 1);
}

TEST_F(ControllerRefusal, JobRefusalsOfEitherFormAreCountedAndTold)
{
    struct Case
    {
        bool makerErrors;
        const char* consoleLine;
    };
    for (const Case& c : {Case{true, "ERROR:3"}, Case{false, "error:3 "}}) {
        SCOPED_TRACE(c.makerErrors ? "maker's form" : "stock form");
        fakes::FakeSerialOptions options;
        options.makerErrors = c.makerErrors;
        options.refuseEvery = 2;
        startFake(options);
        connectDevice();
        QSignalSpy makerErrors(&device, &Device::happenError);
        QSignalSpy refused(&device, &Device::controllerError);
        QSignalSpy finished(&device, &Device::jobFinished);
        device.setGCodes(GcodeProgram::fromLines({QStringLiteral("G1 X1 F600"), QStringLiteral("G1 X2"),
                                                  QStringLiteral("G1 X3"), QStringLiteral("G1 X4"), QStringLiteral("M2")}));

        device.start();
        ASSERT_TRUE(finished.wait(serialWaitMs));
        EXPECT_EQ(finished.at(0).at(0).toInt(), 2);
        // A number the maker's table lacks is told all the same; the window gives its number.
        EXPECT_EQ(makerErrors.count(), c.makerErrors ? 2 : 0);
        EXPECT_EQ(refused.count(), c.makerErrors ? 0 : 1);
        if (c.makerErrors)
            EXPECT_EQ(makerErrors.at(0).at(0).toInt(), 3);
        EXPECT_TRUE(device.bufferReqRsp().contains(QString::fromLatin1(c.consoleLine)));
        EXPECT_TRUE(device.bufferReqRsp().contains(QStringLiteral("Task finished with 2 errors ")));
        device.disconnect();
        fake->stop();
    }
}

TEST_F(ControllerRefusal, AMakersRefusedCommandIsToldUnlessAnExchangeWaitsForItsReply)
{
    startFake();
    connectDevice();
    QSignalSpy errors(&device, &Device::happenError);

    EXPECT_EQ(exchanged(device, QStringLiteral("$Q\n")), QStringLiteral("ERROR:03"));
    EXPECT_EQ(errors.count(), 0);

    device.req(QStringLiteral("$Q"));
    ASSERT_TRUE(errors.wait(serialWaitMs));
    EXPECT_EQ(errors.at(0).at(0).toInt(), 3);
    EXPECT_TRUE(device.bufferReqRsp().contains(QStringLiteral("ERROR:3")));
}

TEST(GrblErrorTable, OnlyTheStockLowerCaseFormIsAGrblRefusal)
{
    EXPECT_EQ(vg::device::grblErrorNumber(QStringLiteral("error:9")), 9);
    EXPECT_EQ(vg::device::grblErrorNumber(QStringLiteral("error:38")), 38);
    // The maker's upper-case numbers mean other things (ERROR:09 is its flame sensor).
    for (const char* other : {"ERROR:09", "error:", "error:x", "ok", "error:9 extra", "[MSG:error:9]"})
        EXPECT_FALSE(vg::device::grblErrorNumber(QString::fromLatin1(other)).has_value()) << other;
}

TEST(GrblErrorTable, TheMakersUpperCaseFormHasItsOwnNumbers)
{
    EXPECT_EQ(vg::device::makerErrorNumber(QStringLiteral("ERROR:03")), 3);
    EXPECT_EQ(vg::device::makerErrorNumber(QStringLiteral("ERROR:25")), 25);
    EXPECT_EQ(vg::device::makerErrorNumber(QStringLiteral("[MSG:ERROR:24]")), 24);
    for (const char* other : {"error:3", "ERROR", "ERROR:", "ERROR:1234", "ok"})
        EXPECT_FALSE(vg::device::makerErrorNumber(QString::fromLatin1(other)).has_value()) << other;
}

} // namespace
