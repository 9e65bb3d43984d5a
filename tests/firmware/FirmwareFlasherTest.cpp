// The factory provisioning object against the fake engraver and the fake cloud: the refresh and
// its steps per model, the serial-number write, the factory restore, reset, the server choice,
// the scanner and the QML registration.
#include "FactoryFixture.h"

#include "../QtPrinters.h"
#include "device/SerialPortDevice.h"
#include "firmware/FirmwareFlasher.h"
#include "firmware/FirmwareFlasherPrivate.h"

#include <QSignalSpy>

namespace {

// Drives a FirmwareFlasher through refresh, serial-number write, factory restore, reset, server
// choice and scanner detection, with a fake engraver and a fake cloud at the other ends. Refresh,
// write and restore answer through a callback whose arguments land in the fixture's list of calls,
// so a test waits until that list has grown to a given length and then reads its last entry. The
// fakes log what they are asked, which shows the steps taken and their order. The tests of the
// write, the restore and the reset refresh first, so that the flasher holds a filled record.
class FlasherTest : public FactoryFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, because the next line hands the flasher the fixture's environment
        // and manager.
        FactoryFixture::SetUp();
        flasher.setPeers(&environment, &manager);
    }

    // A refresh of the current engraver with the proxy entry replaced by the fake cloud.
    QVariantList refreshed()
    {
        flasher.setServerAddress(cloudAddress());
        // Taken before the refresh, so that the wait is for this refresh's answer and not an
        // earlier one: with 2 answers already there it waits for the third. The wait is checked
        // with EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
        const int before = calls.all().size();
        flasher.refresh(calls.callback());
        EXPECT_TRUE(calls.waitFor(before + 1));
        return calls.last();
    }

    QByteArrayList downloadsAsked() const
    {
        // All downloads go to one path and name their file in the content-disposition header, so
        // the headers, in the order sent, tell which files a refresh asked for.
        QByteArrayList names;
        for (const fakes::HttpRequest& request : engraverRequests("/work/download"))
            names << request.header("content-disposition");
        return names;
    }

    // As a member of the derived class it is destroyed before the base's members, so the
    // environment and manager it points to outlive it.
    FirmwareFlasher flasher;
};

} // namespace

TEST_F(FlasherTest, OnlyANetworkedEngraverCanBeProvisioned)
{
    // No engraver has been made current yet. The third value of the answer is 1 when the
    // connection itself is refused; a refresh that got under way answers 0 there, whether it
    // succeeded or failed.
    flasher.refresh(calls.callback());
    ASSERT_TRUE(calls.waitFor(1));
    EXPECT_EQ(calls.last(), (QVariantList{false, QStringLiteral("Only networked engravers are supported"), 1}));

    vg::device::SerialPortDevice serial(nullptr, 2, vg::device::DeviceInfo());
    manager.setCurrentDevice(&serial);
    flasher.refresh(calls.callback());
    ASSERT_TRUE(calls.waitFor(2));
    EXPECT_EQ(calls.last(), (QVariantList{false, QStringLiteral("Only networked engravers are supported"), 1}));
    EXPECT_EQ(engraver.requestCount(), 0);
    // Moves the manager off the serial device, which is local to this test and is destroyed at its
    // end.
    useEngraver(8);
}

TEST_F(FlasherTest, AQM44RefreshReadsIdentityCameraAutoFocusAndCloud)
{
    useEngraver(8);
    EXPECT_EQ(refreshed(), (QVariantList{true, QString(), 0}));
    // The order matters here: the identity comes first, then two downloads on the same path, told
    // apart by the file names checked next.
    EXPECT_EQ(engraver.requestPaths(), (QList<QByteArray>{"/system/basicInfo", "/work/download", "/work/download"}));
    EXPECT_EQ(downloadsAsked(), (QByteArrayList{"cameraConfig.txt", "calibration"}));
    const QList<fakes::HttpRequest> cloudRequests = cloud.requests();
    ASSERT_EQ(cloudRequests.size(), 2);
    EXPECT_EQ(cloudRequests.at(0).path, QByteArray("/iot-api/iot/device-info/upload/check"));
    // Compared as parsed objects, so the order of the keys in the body does not matter.
    EXPECT_EQ(QJsonDocument::fromJson(cloudRequests.at(0).body).object(),
              (QJsonObject{{"deviceSn", "SN20240001"}, {"deviceDn", "DN20240001"}, {"deviceMac", "AA:BB:CC:DD:EE:01"}}));
    EXPECT_EQ(cloudRequests.at(1).path, QByteArray("/iot-api/iot/get-calibration-value"));

    const QVariantMap info = flasher.deviceInfo();
    EXPECT_EQ(info.value("serialNumber").toString(), QStringLiteral("SN20240001"));
    EXPECT_EQ(info.value("deviceModel").toString(), QStringLiteral("QM44"));
    EXPECT_EQ(info.value("firmwareVersion").toString(), QStringLiteral("V1.2.3"));
    EXPECT_TRUE(info.value("cameraConfigFlashed").toBool());
    EXPECT_FALSE(info.value("focusConfigFlashed").toBool()) << "no focus file step on a QM44";
    EXPECT_TRUE(info.value("ioTConfigUploaded").toBool());
    EXPECT_TRUE(info.value("serverConfigUploaded").toBool());
    EXPECT_TRUE(info.value("serverDownloadDuration").toString().endsWith(QStringLiteral("ms</p>")));
    const QVariantList items = flasher.calibrationItems();
    // A QM44 lists six calibration items, against two for the model 3 engraver in the next test;
    // the auto-focus record is the one at index 1.
    ASSERT_EQ(items.size(), 6);
    EXPECT_TRUE(items.at(1).toMap().value("isCalibrated").toBool()) << "the update time marks the auto-focus record";
}

TEST_F(FlasherTest, OtherModelsCheckTheFocusFileInstead)
{
    useEngraver(3);
    // The fake's files stand in a fixed order that the tests index: 0 is the camera file, 1 the
    // focus file, 2 the QM44 record. Lowering k from 0.55 to 0.5 is enough to make the focus check
    // fail.
    engraver.updateState([](fakes::NetEngraverState& s) { s.files[1].second.replace("k: 0.55", "k: 0.5"); });
    cloud.answer("/iot-api/iot/device-info/upload/check",
                 fakes::cloudReply(1, QJsonObject{{"existFlag", false}}, QStringLiteral("未注册")));
    // A failed check and an absent IoT record are shown, and the refresh goes on to its end.
    EXPECT_EQ(refreshed(), (QVariantList{true, QStringLiteral("The autofocus parameters are not valid\n未注册"), 0}));
    EXPECT_EQ(downloadsAsked(), (QByteArrayList{"cameraConfig.txt", "param_line.yml"}));
    // The calibration value is still asked for after the check said the record is absent, hence
    // two requests.
    EXPECT_EQ(cloud.requestCount(), 2);
    const QVariantMap info = flasher.deviceInfo();
    EXPECT_FALSE(info.value("focusConfigFlashed").toBool());
    EXPECT_FALSE(info.value("ioTConfigUploaded").toBool());
    EXPECT_TRUE(info.value("ioTDownloadDuration").toString().contains(QStringLiteral("未注册")));
    EXPECT_EQ(flasher.calibrationItems().size(), 2);
}

TEST_F(FlasherTest, AFailedStepEndsTheRefreshWithItsMessages)
{
    useEngraver(8);
    engraver.scriptAnswer("/system/basicInfo", 5, QJsonValue());
    EXPECT_EQ(refreshed(), (QVariantList{false, QStringLiteral("Error code: 5"), 0}));
    // One request in all: after the identity step fails, neither file is downloaded.
    EXPECT_EQ(engraver.requestPaths(), QList<QByteArray>{"/system/basicInfo"});
    EXPECT_TRUE(flasher.deviceInfo().value("snDownloadDuration").toString().startsWith(
        QStringLiteral("<span style=\"color: red\">↓ ")));

    // A body that cannot be parsed gives -1 and further text after the slash; the test fixes just
    // the start of the message.
    engraver.script("/system/basicInfo", fakes::HttpReply{200, "not json"});
    const QString message = refreshed().value(1).toString();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Error code: -1/"))) << message.toStdString();

    // A fresh engraver without a serial number stops at the IoT step, which asks nothing.
    engraver.clearScript("/system/basicInfo");
    // The identity step itself succeeds here, so the refresh gets as far as the IoT step and ends
    // there with false and an empty message.
    engraver.updateState([](fakes::NetEngraverState& s) { s.serialNumber.clear(); });
    cloud.clearRequests();
    EXPECT_EQ(refreshed(), (QVariantList{false, QString(), 0}));
    EXPECT_EQ(cloud.requestCount(), 0);
}

TEST_F(FlasherTest, ACameraFileIsFlashedOnlyWhenTheEngraverHandsItOut)
{
    useEngraver(8);
    // Takes away the camera file, the first in the list, so its download is answered with 404.
    engraver.updateState([](fakes::NetEngraverState& s) { s.files.removeFirst(); });
    EXPECT_EQ(refreshed().value(1).toString(), QStringLiteral("Error code: 404"));
    EXPECT_FALSE(flasher.deviceInfo().value("cameraConfigFlashed").toBool());
}

TEST_F(FlasherTest, TheSerialNumberGoesOutAsWrittenOnceBothCalibrationsAreThere)
{
    useEngraver(8);
    // An update time of two spaces counts as none, so the auto-focus record is not taken as
    // calibrated and the write below is refused.
    engraver.updateState([](fakes::NetEngraverState& s) { s.files[2].second = qm44Record(QStringLiteral("  ")); });
    refreshed();
    // On a QM44 the auto-focus record counts, not the focus file.
    flasher.flashSerialNumber(QStringLiteral("X"), calls.callback());
    ASSERT_TRUE(calls.waitFor(2));
    EXPECT_EQ(calls.last(), (QVariantList{0, QStringLiteral("Flashing the SN failed; the focus parameters were not flashed")}));

    engraver.updateState(
        [](fakes::NetEngraverState& s) { s.files[2].second = qm44Record(QStringLiteral("2024-05-01")); });
    refreshed();
    // A fixed 12 ms makes the duration texts below exact instead of dependent on the machine.
    flasher.setElapsedClock([] { return qint64(12); });
    // The number holds a quote and a backslash. Each must be escaped once in the JSON body, and
    // the engraver must end up with the number as it was given.
    const QString number = QStringLiteral("QM\"44\\01");
    flasher.flashSerialNumber(number, calls.callback());
    ASSERT_TRUE(calls.waitFor(4));
    EXPECT_EQ(calls.last(), (QVariantList{true, QString()}));
    const QList<fakes::HttpRequest> writes = engraverRequests("/system/setSN");
    // One write, although flashing was asked for twice: the refused attempt sent nothing to the
    // engraver.
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes.at(0).body, QByteArray("{ \"sn\": \"QM\\\"44\\\\01\" }"));
    EXPECT_EQ(engraver.state().serialNumber, number);
    EXPECT_EQ(flasher.deviceInfo().value("snUploadDuration").toString(),
              QStringLiteral("<span style=\"color: green\">↑ 12ms</span>"));

    engraver.scriptAnswer("/system/setSN", 2, QJsonValue());
    flasher.flashSerialNumber(number, calls.callback());
    ASSERT_TRUE(calls.waitFor(5));
    EXPECT_EQ(calls.last(), (QVariantList{false, QStringLiteral("Flashing failed")}));
    EXPECT_EQ(flasher.deviceInfo().value("snUploadDuration").toString(),
              QStringLiteral("<span style=\"color: red\">↑ 12ms Flashing failed</p>"));
}

TEST_F(FlasherTest, TheCalibrationValueIsAskedForByTheSameSerialNumber)
{
    useEngraver(8);
    // Left unescaped, the ampersand would begin a new query parameter and the hash would cut the
    // query off; they must go out as %26 and %23, and the space as %20.
    engraver.updateState([](fakes::NetEngraverState& s) { s.serialNumber = QStringLiteral("A&B#C d"); });
    refreshed();
    const QList<fakes::HttpRequest> asked = cloud.requests("/iot-api/iot/get-calibration-value");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).query, QByteArray("deviceSn=A%26B%23C%20d&channel=PC"));
}

TEST_F(FlasherTest, RestoreAnswersFalseWhileTheCloudKeepsTheRecord)
{
    useEngraver(8);
    refreshed();
    flasher.restoreFactory(calls.callback());
    ASSERT_TRUE(calls.waitFor(2));
    EXPECT_EQ(calls.last(), (QVariantList{true, QVariantList()}));
    const QList<fakes::HttpRequest> restores = engraverRequests("/system/setDevRestore");
    ASSERT_EQ(restores.size(), 1);
    EXPECT_EQ(restores.at(0).body, QByteArray("{\n    \"clear\": 1,\n    \"faultclear\": true,\n"
                                              "    \"historyclear\": true,\n    \"localclear\": true\n}\n"));
    EXPECT_EQ(QJsonDocument::fromJson(cloud.requests("/iot-api/iot/reset-to-factory").at(0).body).object(),
              (QJsonObject{{"deviceSn", "SN20240001"}, {"deviceDn", "DN20240001"}}));

    // The cloud now refuses while the engraver still accepts. The answer turns false, with the
    // messages as a list rather than one joined text.
    cloud.answer("/iot-api/iot/reset-to-factory", fakes::cloudReply(0, QJsonValue(), QStringLiteral("busy")));
    flasher.restoreFactory(calls.callback());
    ASSERT_TRUE(calls.waitFor(3));
    EXPECT_EQ(calls.last(), (QVariantList{false, QVariantList{QStringLiteral("IoT factory reset failed: busy")}}));
    EXPECT_EQ(engraverRequests("/system/setDevRestore").size(), 2) << "the engraver is restored all the same";

    // With both sides failing, both messages are kept, the cloud's before the engraver's.
    engraver.scriptAnswer("/system/setDevRestore", 1, QJsonValue());
    flasher.restoreFactory(calls.callback());
    ASSERT_TRUE(calls.waitFor(4));
    EXPECT_EQ(calls.last(), (QVariantList{false, QVariantList{QStringLiteral("IoT factory reset failed: busy"),
                                                              QStringLiteral("Factory reset of the device failed")}}));
}

TEST_F(FlasherTest, ResetEndsAPendingRefreshWithoutWritingIntoTheFreshRecord)
{
    useEngraver(8);
    refreshed();
    // The delay is far longer than the steps up to the reset, so the second refresh is still
    // waiting for its reply when the reset comes.
    engraver.setDelay("/system/basicInfo", 2000);
    flasher.refresh(calls.callback());
    // Two identity requests, one from each refresh, mean the second has reached the engraver and
    // is truly pending.
    ASSERT_TRUE(QTest::qWaitFor([&] { return engraverRequests("/system/basicInfo").size() == 2; }, factoryWaitMs));
    QSignalSpy rebuilt(&flasher, &FirmwareFlasher::calibrationItemsChanged);
    flasher.reset();
    EXPECT_EQ(rebuilt.count(), 1);
    ASSERT_TRUE(calls.waitFor(2));
    EXPECT_EQ(calls.last().value(0), QVariant(false));
    EXPECT_TRUE(calls.last().value(1).toString().startsWith(QStringLiteral("Could not get the device information: ")));
    // Gives the event loop time to deliver anything left over from the ended refresh, which would
    // then show up in the record checked below.
    QTest::qWait(50);
    for (const QVariant& value : flasher.deviceInfo())
        EXPECT_TRUE(value.toString().isEmpty() || value == QVariant(false)) << value.toString().toStdString();
    for (const QVariant& item : flasher.calibrationItems())
        EXPECT_FALSE(item.toMap().value("isCalibrated").toBool());
}

TEST_F(FlasherTest, TheServerIsOneOfTheList)
{
    const QVariantList servers = flasher.serverList();
    ASSERT_EQ(servers.size(), 4);
    EXPECT_EQ(servers, flasher.serverList());
    EXPECT_EQ(servers.at(3).toMap().value("name").toString(), QStringLiteral("Production environment (accelerated proxy)"));
    QSignalSpy changed(&flasher, &FirmwareFlasher::serverAddressChanged);
    // An address outside the list is ignored: the choice stays empty and no change is signalled.
    flasher.setServerAddress(QStringLiteral("http://127.0.0.9:80"));
    EXPECT_TRUE(flasher.serverAddress().isEmpty());
    flasher.setServerAddress(servers.at(3).toMap().value("address").toString());
    flasher.setServerAddress(servers.at(3).toMap().value("address").toString());
    // Three calls, one signal: the unknown address was refused and the repeated one changed
    // nothing.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(flasher.serverAddress(), cloudAddress() + QStringLiteral("/proxy"));
}

TEST_F(FlasherTest, TheScannerIsSeenWithinASecond)
{
    QSignalSpy changed(&flasher, &FirmwareFlasher::scanDeviceConnectedChanged);
    // This id differs from the accepted one just in the lower-case d of 4d86, so the match depends
    // on case.
    usbIds = QStringList{QStringLiteral("USB\\VID_0461&PID_4d86\\1")};
    QTest::qWait(1300);
    EXPECT_FALSE(flasher.scanDeviceConnected());
    usbIds = QStringList{QStringLiteral("USB\\VID_0461&PID_4D86\\1")};
    EXPECT_TRUE(QTest::qWaitFor([&] { return flasher.scanDeviceConnected(); }, 3000));
    // Counted from before the first id, so the rejected id gave no signal either.
    EXPECT_EQ(changed.count(), 1);
}

TEST(FirmwareFlasherPrivate, AddressesAreJoinedAsTheyAre)
{
    // Declared before the private object, so it outlives it.
    QObject owner;
    FirmwareFlasherPrivate d(&owner);
    // The host contains %2, which a later QString::arg call would take for a placeholder; the
    // address must come out with it untouched.
    d.deviceHost = QStringLiteral("127.0.0.1:%2");
    EXPECT_EQ(d.deviceUrl(QStringLiteral("/system/setSN")), QStringLiteral("http://127.0.0.1:%2/system/setSN"));
    // No server has been chosen here, so the path comes back with nothing in front.
    EXPECT_EQ(d.serverUrl(QStringLiteral("/iot-api/iot/reset-to-factory")), QStringLiteral("/iot-api/iot/reset-to-factory"));
}
