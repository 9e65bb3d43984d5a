// A stock GRBL controller refusing lines with "error:N", against the fake engraver: refused job
// lines are counted and the job ends with their number; a refused command is told unless an
// exchange waits for its reply. Nothing more is sent for either.
#include "SerialFixture.h"

#include "../QtPrinters.h"

#include "device/GrblErrors.h"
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

TEST(GrblErrorTable, OnlyTheStockLowerCaseFormIsAGrblRefusal)
{
    EXPECT_EQ(vg::device::grblErrorNumber(QStringLiteral("error:9")), 9);
    EXPECT_EQ(vg::device::grblErrorNumber(QStringLiteral("error:38")), 38);
    // The maker's upper-case numbers mean other things (ERROR:09 is its flame sensor).
    for (const char* other : {"ERROR:09", "error:", "error:x", "ok", "error:9 extra", "[MSG:error:9]"})
        EXPECT_FALSE(vg::device::grblErrorNumber(QString::fromLatin1(other)).has_value()) << other;
}

} // namespace
