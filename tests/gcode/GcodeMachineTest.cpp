#include "GcodeTestSupport.h"

#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "document/VgJobItem.h"
#include "document/VgLayer.h"
#include "gcode/GcodeAdapter.h"
#include "gcode/MachineSetup.h"
#include "gcode/WkGCode.h"

#include <atomic>
#include <thread>

using GcodeMachineTest = GcodeGlobalsTest;

namespace {

// A relative program on the rotary axis: every Y move is scaled by the kit in use.
QList<VgJobItem> rotaryJob(VgLayer* layer)
{
    layer->setMaterial(0, 3.0, QString(), QString(), {});
    layer->setMode(VgLayer::Line);
    layer->setSpeed(1200);
    layer->setPower(40);
    VgJobItem item;
    item.outline = true;
    item.layer = layer;
    item.path.addRect(QRectF(5, 5, 30, 20));
    return {item};
}

} // namespace

TEST_F(GcodeMachineTest, WriterKeepsTheMachineItStartedWith)
{
    useDevice(3); // the model that turns the rotary on the A axis
    setKit(2);
    const MachineSetup roller = machine();
    setKit(0);
    GcodeAdapter adapter(roller, true, false, true);
    adapter.setFeed(100);
    EXPECT_EQ(adapter.cutTo(QPointF(0, 10)), "G1X0A67.323S0F100") << "A axis, $103 = 8.9 steps, 17 mm roller";
    EXPECT_EQ(GcodeAdapter(machine(), true, false, true).cutTo(QPointF(0, 10)), "G1Y10S0F0") << "the machine now is flat";
}

// The calibration once set the process-wide kit to the flat bed while it wrote its header: a job
// generated meanwhile on another thread lost its rotary scaling.
TEST_F(GcodeMachineTest, JobAndCalibrationOnTwoThreadsWriteWhatEachWritesAlone)
{
    useDevice(3);
    useConnection(2, 3);
    setKit(2);
    VgLayer layer;
    const QList<VgJobItem> jobs = rotaryJob(&layer);
    WkGCode writer;
    followMachine(writer);
    const QStringList job = writer.genGCodes(jobs, true, 0);
    const QStringList calibration = writer.genCalibationPathGcodes(400, 400, 1.0, 10, false);
    ASSERT_TRUE(job.filter("A").size() > 2) << "the job turns the rotary";
    EXPECT_GRBL_WITH_A(job);
    EXPECT_GRBL(calibration);

    std::atomic<bool> calibrating{true};
    std::atomic<int> jobDiffers{0};
    std::atomic<int> calibrationDiffers{0};
    std::thread calibrator([&] {
        WkGCode gcode;
        followMachine(gcode);
        for (int i = 0; i < 20; ++i) {
            if (gcode.genCalibationPathGcodes(400, 400, 1.0, 10, false) != calibration)
                ++calibrationDiffers;
        }
        calibrating = false;
    });
    WkGCode gcode;
    followMachine(gcode);
    int rounds = 0;
    while (calibrating || rounds < 20) {
        if (gcode.genGCodes(jobs, true, 0) != job)
            ++jobDiffers;
        ++rounds;
    }
    calibrator.join();
    EXPECT_EQ(jobDiffers, 0) << "of " << rounds;
    EXPECT_EQ(calibrationDiffers, 0);
}
