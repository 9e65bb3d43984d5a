/*
 * Checks how VgCamera sends its camera records to an engraver and reads them back, over two
 * routes. The serial tests write numbered keys into a store held in memory, where the header at
 * key "99" tells a reader how many pieces to join. The HTTP tests send the same document as a file
 * to a fake networked engraver. In both, one camera or strategy writes or is served data and a
 * second one reads it, and a failed transfer must leave earlier records in place.
 */
#include "MemoryRecordStore.h"
#include "TransferResults.h"
#include "camera/DeviceRecordStore.h"
#include "camera/EngraverConfigDocument.h"
#include "camera/HttpFirmwareUploadStrategy.h"
#include "camera/VgCamera.h"
#include "camera/VgCameraConfigModel.h"
#include "device/DeviceManager.h"
#include "tests/device/NetEngraverFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>

namespace {

// The seed changes one matrix element, so two records can differ in more than their range. To is 2
// above From.
VgCameraConfig savedRecord(double from, double seed = 1.0)
{
    VgCameraConfig record;
    record.CameraMatrix = (cv::Mat_<double>(3, 3) << 1000 * seed, 0, 640, 0, 1001, 480, 0, 0, 1);
    record.DistCoeffs = (cv::Mat_<double>(1, 5) << -0.1, 0.05, 0.001, 0, 0.002);
    record.NewCameraMatrix = record.CameraMatrix.clone();
    record.WorldMatrix = (cv::Mat_<double>(3, 3) << 1.1, 0.01, -40, 0.02, 1.2, -30, 0, 0, 1);
    record.From = from;
    record.To = from + 2;
    record.IsSave = true;
    record.IsCalibration = true;
    record.thickness = 5;
    return record;
}

// Honeycomb Plate is present but empty, so a test can tell which plate a read has filled.
DeviceConfigMap treeOf(const QByteArray& machine, const CameraConfigList& records)
{
    DeviceConfigMap tree;
    tree[machine]["Brimlode Vektan Camera"]["Standard Plate"] = records;
    tree[machine]["Brimlode Vektan Camera"]["Honeycomb Plate"] = {};
    return tree;
}

// Plates enter the document by this order, so it must name the ones treeOf() creates.
PlateOrderMap orderOf(const QByteArray& machine)
{
    PlateOrderMap order;
    order[machine]["Brimlode Vektan Camera"] = QStringList{"Standard Plate", "Honeycomb Plate"};
    return order;
}

} // namespace

// A controller whose record store is held in memory, on machine M and the default camera.
class SerialTransfer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        prepare(camera);
        camera.setConfigTree(treeOf("M", {savedRecord(0), savedRecord(3, 1.01)}), orderOf("M"));
        camera.setCrrMachineId("M");
    }

    // Also sets up a second VgCamera as reader. Both link to the same store, so the reader sees
    // what the first one wrote.
    void prepare(VgCamera& target)
    {
        target.setAppDir(dir.path());
        target.setRecordLink(store.link());
        target.setCrrDeviceName("Brimlode Vektan Camera");
        target.createFirmwareStrategy();
    }

    QTemporaryDir dir;
    // Declared before the camera and so destroyed after it: the camera's link refers to this
    // store.
    MemoryRecordStore store;
    VgCamera camera;
};

TEST_F(SerialTransfer, RecordsRoundTripThroughTheStore)
{
    ASSERT_EQ(transfer::setFirmware(camera), 1);
    const QStringList keys = store.writtenKeys();
    ASSERT_GE(keys.size(), 2);
    EXPECT_EQ(keys.last(), "99") << "the header is written after the pieces";
    // One key is the header, the rest are pieces.
    const int pieces = keys.size() - 1;
    EXPECT_EQ(store.values["99"], DeviceRecordStore::padDeviceValue(EngraverConfigDocument::header(pieces)));
    EXPECT_EQ(keys.first(), "01");

    VgCamera reader;
    prepare(reader);
    // The records were written for machine M but are read for Other, and they must be filed under
    // the id given to the read.
    ASSERT_EQ(transfer::getFirmwareAll(reader, "Other", "Brimlode Vektan Camera"), 0);
    EXPECT_EQ(reader.getCrrMachineId(), "Other");
    const CameraConfigList back = reader.findConfigs("Other", "Brimlode Vektan Camera", "Standard Plate");
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[1].recordToJson(), savedRecord(3, 1.01).recordToJson());
    EXPECT_TRUE(QFile::exists(reader.localConfigPath())) << "a successful read is saved locally";
}

TEST_F(SerialTransfer, FailedWritesLeaveTheHeaderAlone)
{
    // Stands for an earlier upload. Its header must survive a failed one, which works because the
    // header is written last.
    store.values["99"] = DeviceRecordStore::padDeviceValue("#1.7.9#4#");
    const std::pair<const char*, const char*> failures[] = {{"WRITE02", "ERROR"}, {"WRITE03", ""}};
    for (const auto& [prefix, reply] : failures) {
        // Without this, the keys written in the previous round would still be counted.
        store.commands.clear();
        // The strings are copied into the function because the store keeps it beyond this round of
        // the loop. The empty optional leaves other commands to the store.
        store.script = [prefix = QString(prefix), reply = QString(reply)](const QString& command) -> std::optional<QString> {
            if (command.startsWith(prefix))
                return reply;
            return std::nullopt;
        };
        EXPECT_EQ(transfer::setFirmware(camera), 0) << prefix;
        EXPECT_FALSE(store.writtenKeys().contains("99"));
        EXPECT_EQ(store.values["99"], DeviceRecordStore::padDeviceValue("#1.7.9#4#"));
    }
}

TEST_F(SerialTransfer, TooLargeADocumentWritesNothing)
{
    CameraConfigList many;
    for (int i = 0; i < 40; ++i) {
        VgCameraConfig record = savedRecord(i);
        // Random numbers hardly compress. Forty such records exceed the 98 pieces there is room
        // for, while regular values might still fit.
        cv::randu(record.WorldMatrix, -1000, 1000);
        cv::randu(record.DistCoeffs, -1, 1);
        many.append(record);
    }
    camera.setConfigTree(treeOf("M", many), orderOf("M"));
    EXPECT_EQ(transfer::setFirmware(camera), 0);
    // The size is checked before the first command, so a store that holds an older document isn't
    // partly overwritten.
    EXPECT_TRUE(store.commands.isEmpty());
}

TEST_F(SerialTransfer, BrokenStoredTextReadsAsFailure)
{
    ASSERT_EQ(transfer::setFirmware(camera), 1);
    const DeviceConfigMap before = treeOf("Other", {savedRecord(7)});
    // The three damages are a missing second piece, a header that claims one piece and so cuts the
    // text short, and a first piece with other content of the right length.
    const QList<std::function<void(MemoryRecordStore&)>> damages = {
        [](MemoryRecordStore& s) { s.values.remove("02"); },
        [](MemoryRecordStore& s) { s.values["99"] = DeviceRecordStore::padDeviceValue("#1.7.9#1#"); },
        [](MemoryRecordStore& s) { s.values["01"] = QString(32, 'A'); },
    };
    for (const auto& damage : damages) {
        // Each damage is done to a fresh copy, so the cases don't add up.
        MemoryRecordStore copy = store;
        damage(copy);
        VgCamera reader;
        reader.setRecordLink(copy.link());
        reader.setConfigTree(before);
        reader.setCrrMachineId("Other");
        // readAll() gives 0 for success and 1 for failure. After a failure the one record set
        // beforehand must still be there.
        EXPECT_EQ(transfer::readAll(reader, "Other", "Brimlode Vektan Camera"), 1);
        EXPECT_EQ(reader.findConfigs("Other", "Brimlode Vektan Camera", "Standard Plate").size(), 1);
    }
}

TEST_F(SerialTransfer, InitialReadDecidesByTheHeader)
{
    ASSERT_EQ(transfer::setFirmware(camera), 1);
    QList<int> statuses;
    VgCamera reader;
    prepare(reader);
    QObject::connect(&reader, &VgCamera::onReadStatusChanged, [&] { statuses.append(reader.getReadStatus()); });
    EXPECT_EQ(transfer::initGetFirmwareAll(reader, "N", "Brimlode Vektan Camera"), 0);
    // -1 is reported while the read runs, then 0 for its success.
    EXPECT_EQ(statuses, (QList<int>{-1, 0}));
    EXPECT_EQ(reader.findConfigs("N", "Brimlode Vektan Camera", "Standard Plate").size(), 2);
    statuses.clear();
    EXPECT_EQ(transfer::initGetFirmwareAll(reader, "N", "Brimlode Vektan Camera"), 0);
    // The call still returns 0, but status 2 tells that records for this machine were already
    // present.
    EXPECT_EQ(statuses, (QList<int>{-1, 2})) << "records already here";

    // Without a header only the older layout's count (0 to 6 at key "02") lets the read go on.
    store.values.remove("99");
    // The key that held the second piece is now looked at as a count, and 7 is out of range. The
    // status goes straight to 1 without -1, so no read was begun.
    store.values["02"] = DeviceRecordStore::padDeviceValue("7abcdefgh");
    statuses.clear();
    EXPECT_EQ(transfer::initGetFirmwareAll(reader, "P", "Brimlode Vektan Camera"), 1);
    EXPECT_EQ(statuses, QList<int>{1});
}

TEST_F(SerialTransfer, LegacyPairLayoutIsRead)
{
    DeviceRecordStore writer(store.sender());
    QString key = "01";
    writer.writeDeviceValue("legacy", key);
    key = "02";
    // Number and pair writes move the key on by themselves, while writeDeviceValue() leaves it,
    // which is why the key is advanced by hand after those.
    writer.writeDeviceNumber(1, key);
    const VgCameraConfig source = savedRecord(0);
    // The old layout stores plain numbers two by two: 9 + 9 matrix values, 6 from the world matrix
    // and 4 distortion values make 28, or 14 pairs.
    std::vector<double> values;
    for (const cv::Mat& m : {source.CameraMatrix, source.NewCameraMatrix})
        values.insert(values.end(), m.begin<double>(), m.end<double>());
    // Only the first two rows of the world matrix are stored; i / 3 is the row and i % 3 the
    // column.
    for (int i = 0; i < 6; ++i)
        values.push_back(source.WorldMatrix.at<double>(i / 3, i % 3));
    for (int i = 0; i < 4; ++i)
        values.push_back(source.DistCoeffs.at<double>(0, i));
    for (size_t i = 0; i < values.size(); i += 2)
        writer.writeDevicePair(values[i], values[i + 1], key);
    // The fifth distortion value didn't fit the pairs and opens this text in a field of 16. With 3
    // + 3 + 5 + 5 characters after it, the value is 32 long. 4.0 is read back as To and -2.00 as
    // OffsetY.
    writer.writeDeviceValue(DeviceRecordStore::padDeviceValue("0.002", 16) + "2.0" + "4.0" + "1.500" + "-2.00", key);
    key = DeviceRecordStore::nextDeviceKey(key);
    // Again 32 characters: 12 for the save time, 4 zeros and a field of 16.
    writer.writeDeviceValue("202401020304" "0000" + DeviceRecordStore::padDeviceValue("1.", 16), key);

    VgCamera reader;
    reader.setRecordLink(store.link());
    reader.setConfigTree(treeOf("L", {}));
    ASSERT_EQ(transfer::readAll(reader, "L", "Brimlode Vektan Camera"), 0);
    // The old layout names no plate; its record is expected under Honeycomb Plate.
    const CameraConfigList honeycomb = reader.findConfigs("L", "Brimlode Vektan Camera", "Honeycomb Plate");
    ASSERT_EQ(honeycomb.size(), 1);
    EXPECT_EQ(honeycomb[0].CameraMatrix.at<double>(0, 2), 640);
    EXPECT_EQ(honeycomb[0].WorldMatrix.at<double>(1, 2), -30);
    EXPECT_EQ(honeycomb[0].DistCoeffs.at<double>(0, 4), 0.002);
    EXPECT_EQ(honeycomb[0].To, 4);
    EXPECT_EQ(honeycomb[0].OffsetY, -2);
    EXPECT_EQ(honeycomb[0].SaveTime, "202401020304");
    EXPECT_EQ(reader.getCrrConfig().recordToJson(), honeycomb[0].recordToJson());

    // A count of 0 leaves nothing to read, so readAll() reports failure and creates no entries.
    store.values["02"] = DeviceRecordStore::padDeviceValue("0.");
    VgCamera refused;
    refused.setRecordLink(store.link());
    EXPECT_EQ(transfer::readAll(refused, "L", "Brimlode Vektan Camera"), 1);
    EXPECT_TRUE(refused.configTree().isEmpty());
}

TEST_F(SerialTransfer, FactoryLayoutFillsThreeSlots)
{
    VgCameraConfigModel model;
    // Model and camera are linked both ways, since setFirmwareAll() takes its records from the
    // model.
    model.setCamera(&camera);
    camera.setConfigModel(&model);
    VgCameraConfig unsaved = savedRecord(3);
    unsaved.IsSave = false;
    model.setConfigs({savedRecord(0), unsaved, unsaved, savedRecord(9)});
    // The result is the number of saved records. The two unsaved ones are skipped and take up no
    // slot, so the record from 9 to 11 lands in the second.
    EXPECT_EQ(transfer::setFirmwareAll(camera), 2);
    EXPECT_EQ(store.values["01"], DeviceRecordStore::padDeviceValue("^000000000000^"));
    EXPECT_EQ(store.values["33"], DeviceRecordStore::halfValueNumber(0) + DeviceRecordStore::halfValueNumber(2));
    EXPECT_EQ(store.values["64"], DeviceRecordStore::halfValueNumber(9) + DeviceRecordStore::halfValueNumber(11));
    // The range keys lie 31 apart: 33, 64 and 95. The third slot has no record of its own, yet it
    // is still written, with 100 and 2 as its range.
    EXPECT_EQ(store.values["95"], DeviceRecordStore::halfValueNumber(100) + DeviceRecordStore::halfValueNumber(2));
    EXPECT_FALSE(store.values.contains("96"));

    model.setConfigs({unsaved});
    // -1 means that there are records but none is saved; -2 below means that the model is empty.
    EXPECT_EQ(transfer::setFirmwareAll(camera), -1);
    model.setConfigs({});
    store.commands.clear();
    EXPECT_EQ(transfer::setFirmwareAll(camera), -2);
    EXPECT_EQ(store.writtenKeys(), (QStringList{"01", "02"}));
}

TEST_F(SerialTransfer, StringDataOfTheCurrentRecord)
{
    VgCameraConfig record = savedRecord(0);
    record.OffsetX = 2.5;
    camera.setCrrConfig(record);
    // The number selects the value: 4 gives the X offset and 1 the five distortion values, one to
    // a line. An unknown number such as 9 gives the heading alone.
    EXPECT_EQ(camera.getStringData("", 4), "data:\n2.5\n");
    EXPECT_EQ(camera.getStringData("", 1), "data:\n-0.1\n0.05\n0.001\n0\n0.002\n");
    EXPECT_EQ(camera.getStringData("", 9), "data:\n");
}

// A networked engraver that keeps the camera file it is sent and hands it back on download.
class HttpTransfer : public NetEngraverFixture
{
protected:
    void SetUp() override
    {
        // The override replaces the base version, so that one has to be called for its own setup
        // to happen.
        NetEngraverFixture::SetUp();
        engraver.setEndpoint("/work/upload", [](const fakes::HttpRequest& request, fakes::NetEngraverState& state) {
            // Uploads for another action get the same answer but aren't kept, so a wrong query
            // shows up as a failed download.
            if (request.query.contains("action=camera"))
                state.files = {{"cameraConfig.txt", request.body}};
            return fakes::NetEngraverAnswer{};
        });
        device = makeDevice(engraver);
        // The manager gets a plain pointer; the fixture keeps ownership of the device.
        devices.setCurrentDevice(device.get());
    }

    void serve(const QByteArray& body)
    {
        engraver.updateState([body](fakes::NetEngraverState& state) { state.files = {{"cameraConfig.txt", body}}; });
    }

    vg::device::DeviceManager devices;
    std::unique_ptr<vg::device::HttpDevice> device;
};

TEST_F(HttpTransfer, CalibrationFileRoundTrip)
{
    QTemporaryDir dir;
    VgCamera camera;
    camera.setAppDir(dir.path());
    camera.setDeviceManager(&devices);
    camera.createFirmwareStrategy();
    camera.setConfigTree(treeOf("M", {savedRecord(0)}), orderOf("M"));
    camera.setCrrMachineId("M");
    camera.setCrrDeviceName("Brimlode Vektan Camera");
    ASSERT_EQ(transfer::setFirmware(camera), 1);
    ASSERT_EQ(requestsTo("/work/upload").size(), 1);
    EXPECT_TRUE(requestsTo("/work/upload")[0].query.startsWith("action=camera"));

    VgCamera reader;
    reader.setAppDir(dir.path());
    reader.setDeviceManager(&devices);
    reader.createFirmwareStrategy();
    ASSERT_EQ(transfer::getFirmwareAll(reader, "Reader", "Brimlode Vektan Camera"), 0);
    // The id is asked from the reader and not taken to be the one passed in, so the test holds
    // whichever id the records were filed under.
    const QString machine = reader.getCrrMachineId();
    const CameraConfigList back = reader.findConfigs(machine, "Brimlode Vektan Camera", "Standard Plate");
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].recordToJson(), savedRecord(0).recordToJson());
}

TEST_F(HttpTransfer, DownloadsThatFailTheCheckReplaceNothing)
{
    QObject context;
    HttpFirmwareUploadStrategy strategy(&devices, &context);
    const QJsonObject good = EngraverConfigDocument::build(treeOf("M", {savedRecord(0)}), orderOf("M"), "M",
                                                           "Brimlode Vektan Camera").object();
    // Well-formed and complete, but its single camera isn't the one in use, so it must be refused.
    QJsonObject otherCamera = EngraverConfigDocument::build([] {
        DeviceConfigMap tree;
        tree["M"]["Other Camera"]["Standard Plate"] = {savedRecord(0)};
        return tree;
    }(), [] {
        PlateOrderMap order;
        order["M"]["Other Camera"] = QStringList{"Standard Plate"};
        return order;
    }(), "M", "Other Camera").object();
    // A version of the wrong type is accepted, while an empty text is refused.
    QJsonObject numericVersion = good;
    numericVersion["version"] = 0;
    QJsonObject emptyVersion = good;
    emptyVersion["version"] = "";
    const std::pair<QByteArray, int> cases[] = {
        {QJsonDocument(good).toJson(), 1},
        {QJsonDocument(numericVersion).toJson(), 1},
        {QJsonDocument(emptyVersion).toJson(), 0},
        {QJsonDocument(otherCamera).toJson(), 0},
        {R"({"CameraConfig":[],"version":"1.7.9"})", 0},
        {"not json", 0},
    };
    for (const auto& [body, result] : cases) {
        serve(body);
        int calls = 0;
        bool null = false;
        // The document callback must come exactly once for each download, with a null document
        // when the check fails.
        const auto onConfig = [&](QJsonDocument document) {
            ++calls;
            null = document.isNull();
        };
        EXPECT_EQ(transfer::byCallback([&](FirmwareStrategy::Completion done) {
                      strategy.downloadFirmware("", "", "", onConfig, done);
                  }),
                  result)
            << body.left(60).toStdString();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(null, result == 0);
    }

    engraver.scriptAnswer("/work/download", 5, QJsonValue());
    // The document callback may be left empty; the completion still reports the failure.
    EXPECT_EQ(transfer::byCallback([&](FirmwareStrategy::Completion done) {
                  strategy.downloadFirmware("", "", "", {}, done);
              }),
              0);
}

TEST_F(HttpTransfer, StrategyWithoutANetworkedEngraverSendsNothing)
{
    QObject context;
    devices.setCurrentDevice(nullptr);
    // This manager never had a device. A download then ends with -1, unlike the 0 of a failed
    // check, and the document callback isn't called. An upload ends with 0.
    vg::device::DeviceManager none;
    HttpFirmwareUploadStrategy orphan(&none, &context);
    bool called = false;
    EXPECT_EQ(transfer::byCallback([&](FirmwareStrategy::Completion done) {
                  orphan.downloadFirmware("", "", "", [&](QJsonDocument) { called = true; }, done);
              }),
              -1);
    EXPECT_EQ(transfer::byCallback([&](FirmwareStrategy::Completion done) {
                  orphan.uploadFirmware("", "", QJsonDocument(QJsonObject()), done);
              }),
              0);
    EXPECT_FALSE(called);
    EXPECT_TRUE(engraver.requests().isEmpty());
}

TEST_F(HttpTransfer, AGoneCallerHearsNothing)
{
    serve(QJsonDocument(EngraverConfigDocument::build(treeOf("M", {savedRecord(0)}), orderOf("M"), "M",
                                                      "Brimlode Vektan Camera"))
              .toJson());
    auto context = std::make_unique<QObject>();
    HttpFirmwareUploadStrategy strategy(&devices, context.get());
    bool heard = false;
    strategy.downloadFirmware("", "", "", [&](QJsonDocument) { heard = true; }, [&](int) { heard = true; });
    // The context goes away while the request is under way. Its answer still arrives, but neither
    // callback may run, since both could refer to things that died with the caller.
    context.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo("/work/download").size() == 1; }, transfer::waitMs));
    // The request has reached the engraver; this leaves time for the answer to come back.
    QTest::qWait(200);
    EXPECT_FALSE(heard);
}

TEST_F(HttpTransfer, PlateCheckNeedsFourNonZeroMatrices)
{
    QJsonObject complete = savedRecord(0).recordToJson();
    QJsonObject noWorld = complete;
    noWorld.remove("WorldMatrix");
    QJsonObject zeroCamera = complete;
    // A matrix whose single value is 1e-13 counts as zero, so being present isn't enough.
    zeroCamera["CameraMatrix"] = QJsonObject{{"0", 1e-13}};
    // One complete record is enough for the plate, even behind an incomplete one. A list without
    // any, or an empty list, fails.
    EXPECT_TRUE(HttpFirmwareUploadStrategy::validatePlateConfigs({noWorld, complete}, "M", "Standard Plate"));
    EXPECT_FALSE(HttpFirmwareUploadStrategy::validatePlateConfigs({noWorld, zeroCamera}, "M", "Standard Plate"));
    EXPECT_FALSE(HttpFirmwareUploadStrategy::validatePlateConfigs({}, "M", "Standard Plate"));
}
