// The calibration document through a serial engraver's record store, over a pseudo-terminal.
#include "TransferResults.h"
#include "camera/DeviceRecordStore.h"
#include "camera/VgCamera.h"
#include "device/DeviceCtl.h"
#include "tests/device/SerialFixture.h"

#include <QTemporaryDir>

namespace {

// Records differ only in their height range: from 0 covers 0 to 2.5 and from 3 covers 3 to 5.5, so
// a comparison can tell which one came back.
VgCameraConfig lineRecord(double from)
{
    VgCameraConfig record;
    record.CameraMatrix = (cv::Mat_<double>(3, 3) << 1210.5, 0, 960, 0, 1209.25, 540, 0, 0, 1);
    record.DistCoeffs = (cv::Mat_<double>(1, 5) << -0.21, 0.07, 0.001, -0.002, 0.0);
    record.NewCameraMatrix = record.CameraMatrix.clone();
    record.WorldMatrix = cv::Mat::eye(3, 3, CV_64F);
    record.From = from;
    record.To = from + 2.5;
    record.IsSave = true;
    record.IsCalibration = true;
    return record;
}

} // namespace

// Joins the fake engraver of the base fixture to cameras that hold a small calibration tree. Each
// test starts the fake, connects the device and makes it current in ctl before preparing a camera,
// then runs transfers and looks at the records the fake holds.
class SerialLine : public DeviceFixture
{
protected:
    // Gives the camera two records for one plate, then its machine, folder, device controller and
    // camera name, and creates the firmware strategy last, once all of these are set. "Honeycomb
    // Plate" is in the plate order without having records.
    void prepare(VgCamera& camera, const QByteArray& machine = "M")
    {
        DeviceConfigMap tree;
        tree[machine]["Cam"]["Standard Plate"] = {lineRecord(0), lineRecord(3)};
        PlateOrderMap order;
        order[machine]["Cam"] = QStringList{"Standard Plate", "Honeycomb Plate"};
        camera.setConfigTree(tree, order);
        camera.setCrrMachineId(machine);
        camera.setAppDir(dir.path());
        camera.setDeviceCtl(&ctl);
        camera.setCrrDeviceName("Cam");
        camera.createFirmwareStrategy();
    }

    QTemporaryDir dir;
    // Lives in the fixture because cameras keep working with its address until the test body ends.
    DeviceCtl ctl;
};

TEST_F(SerialLine, DocumentRoundTripOverTheLine)
{
    startFake();
    connectDevice();
    ctl.setCurrDevice(&device);
    VgCamera writer;
    prepare(writer);
    // The result codes differ by direction: a completed write reports 1, while a completed read
    // below reports 0.
    ASSERT_EQ(transfer::setFirmware(writer), 1);
    const auto records = fake->records();
    ASSERT_TRUE(records.count("99"));
    // Record 99 is the header and opens with the format mark; rfind with position 0 is a plain
    // starts-with test.
    EXPECT_EQ(records.at("99").rfind("#1.7.9#", 0), 0u);

    VgCamera reader;
    prepare(reader, "Other");
    ASSERT_EQ(transfer::getFirmwareAll(reader, "Reader", "Cam"), 0);
    const CameraConfigList back = reader.findConfigs(reader.getCrrMachineId(), "Cam", "Standard Plate");
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[1].recordToJson(), lineRecord(3).recordToJson());
}

TEST_F(SerialLine, RefusedRecordStopsTheWrite)
{
    fakes::FakeSerialOptions options;
    options.recordScript = [](const std::string& command) -> std::optional<std::vector<std::string>> {
        // Only the second record is refused; the empty optional leaves every other command to the
        // fake's normal answer.
        if (command.rfind("WRITE02", 0) == 0)
            return std::vector<std::string>{"ERROR"};
        return std::nullopt;
    };
    startFake(options);
    connectDevice();
    ctl.setCurrDevice(&device);
    VgCamera writer;
    prepare(writer);
    DeviceConfigMap tree;
    tree["M"]["Cam"]["Standard Plate"] = {lineRecord(0), lineRecord(3), lineRecord(6)};
    PlateOrderMap order;
    order["M"]["Cam"] = QStringList{"Standard Plate"};
    // Replaces the tree from prepare with a longer one of three records, and the machine is
    // selected again afterwards.
    writer.setConfigTree(tree, order);
    writer.setCrrMachineId("M");
    EXPECT_EQ(transfer::setFirmware(writer), 0);
    const auto records = fake->records();
    // Record 01 went out before the refusal, so an incomplete document can remain on the engraver;
    // the absent header is what marks it as not usable.
    EXPECT_TRUE(records.count("01"));
    EXPECT_FALSE(records.count("99")) << "no header announces a document that is not all there";
}

TEST_F(SerialLine, TheCallerRunsOnWhileTheRecordsGoOut)
{
    startFake();
    connectDevice();
    ctl.setCurrDevice(&device);
    VgCamera writer;
    prepare(writer);
    // The spy has to exist before the transfer starts, or a quick result could be missed.
    QSignalSpy finished(&writer, &VgCamera::setFirmwareFinished);
    writer.setFirmware();
    EXPECT_TRUE(finished.isEmpty()) << "the call returns before the engraver answered";
    ASSERT_TRUE(finished.wait(serialWaitMs));
    EXPECT_EQ(finished.first().first().toInt(), 1);
    EXPECT_TRUE(fake->records().count("99"));
}

TEST_F(SerialLine, AControllerGoneMidTransferLeavesTheLineWorking)
{
    startFake();
    connectDevice();
    ctl.setCurrDevice(&device);
    auto writer = std::make_unique<VgCamera>();
    prepare(*writer);
    writer->setFirmware();
    // Waits for the second write to reach the fake, so the camera is destroyed with a transfer
    // under way.
    receivedContaining("WRITE02");
    writer.reset();

    QObject caller;
    std::optional<vg::device::ExchangeReply> reply;
    // Uses the device directly, without a camera. The answer must begin with READ01:, so a late
    // reply to the abandoned write cannot pass for it.
    device.exchange("READ01:", serialWaitMs, &caller, [&](const vg::device::ExchangeReply& r) { reply = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply.has_value(); }, serialWaitMs));
    EXPECT_EQ(reply->outcome, vg::device::ExchangeReply::Answered);
    EXPECT_TRUE(reply->lines.first().startsWith("READ01:"));
    EXPECT_FALSE(fake->records().count("99")) << "nothing was written after the controller went";
}
