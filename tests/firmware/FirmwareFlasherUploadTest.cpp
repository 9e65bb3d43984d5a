// The factory upload chain (IoT record, calibration value, calibration file archive and its
// report) and the flashing of the camera and focus configurations.
#include "FactoryFixture.h"

#include "../QtPrinters.h"
#include "firmware/FirmwareFlasher.h"
#include "tests/fakes/MultipartParser.h"

#include <QFile>
#include <zip.h>

namespace {

// Checks what the flasher sends when it uploads an engraver's calibrations to the cloud and when
// it flashes local camera and focus data onto the engraver. The upload runs as a chain of four
// cloud requests: the IoT record, the calibration value, the zipped files and a report. Setup does
// one refresh and then empties the request logs, so the tests see just the traffic they cause
// themselves. The upload tests also compare the focus_files folders in the temporary directory
// before and after, to show that success and failure alike leave none behind.
QStringList workFolders()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("focus_files_*")}, QDir::Dirs);
}

// Opens the archive straight from memory and lists its members in archive order. Bytes that are no
// archive give an empty list, so the caller's comparison fails instead of the program.
QStringList zipMemberNames(const QByteArray& bytes)
{
    QStringList names;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip neither copies nor frees it, so the bytes
    // must stay alive until the archive is closed.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    for (zip_int64_t i = 0; archive && i < zip_get_num_entries(archive, 0); ++i)
        names << QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
    // Once opened, the archive owns the source and closing it frees both. If the opening failed,
    // the source is still ours and has to be freed here.
    if (archive)
        zip_close(archive);
    else if (source)
        zip_source_free(source);
    zip_error_fini(&error);
    return names;
}

class UploadTest : public FactoryFixture
{
protected:
    void SetUp() override
    {
        FactoryFixture::SetUp();
        flasher.setPeers(&environment, &manager);
        useEngraver(8);
        flasher.setServerAddress(cloudAddress());
        flasher.refresh(calls.callback());
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on with
        // an empty record.
        ASSERT_TRUE(calls.waitFor(1));
        // The logs are emptied but the list of answers is not: it already holds the refresh's,
        // which is why the helpers below count from its current length.
        cloud.clearRequests();
        engraver.clearRequests();
    }

    QVariantList uploaded()
    {
        const int before = calls.all().size();
        flasher.uploadConfig(calls.callback());
        EXPECT_TRUE(calls.waitFor(before + 1));
        return calls.last();
    }

    void writeLocalFocusFile(const QByteArray& bytes)
    {
        // The folder is made first, since QFile does not create missing folders. Opening for
        // writing empties an existing file, so a second call replaces the first content, and the
        // file is closed on return, before the flasher reads it.
        QDir(appDir.path()).mkpath(QStringLiteral("conf/camera"));
        QFile file(appDir.filePath(QStringLiteral("conf/camera/offlineAutoFocus.yml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QVariantList flashed()
    {
        // The same counting as for uploads: the answer waited for is the one after those already
        // there.
        const int before = calls.all().size();
        flasher.flashConfig(calls.callback());
        EXPECT_TRUE(calls.waitFor(before + 1));
        return calls.last();
    }

    FirmwareFlasher flasher;
};

} // namespace

TEST_F(UploadTest, TheWholeChainRegistersArchivesAndReports)
{
    const QStringList foldersBefore = workFolders();
    EXPECT_EQ(uploaded(), (QVariantList{true, QString()}));

    const QList<fakes::HttpRequest> requests = cloud.requests();
    QByteArrayList paths;
    for (const fakes::HttpRequest& request : requests)
        paths << request.path;
    EXPECT_EQ(paths, (QByteArrayList{"/iot-api/iot/device-info/upload", "/iot-api/iot/set-calibration-value",
                                     "/file-api/operation/upload", "/pc-api/ota/focusFiles/save"}));

    const QJsonObject registration = QJsonDocument::fromJson(requests.at(0).body).object();
    // QJsonObject gives its keys sorted, so this fixes which fields are sent, not their order.
    EXPECT_EQ(registration.keys(), (QStringList{"deviceDn", "deviceMac", "deviceModel", "deviceName", "deviceSn",
                                                "firmwareVersion", "shippingLocation"}));
    EXPECT_EQ(registration.value("deviceName"), QJsonValue(QString()));
    EXPECT_EQ(registration.value("firmwareVersion"), QJsonValue(QStringLiteral("V1.2.3")));

    // The calibration value travels as Base64 text inside the JSON body; decoded, it must be the
    // station's camera document.
    const QByteArray calibration = QByteArray::fromBase64(
        QJsonDocument::fromJson(requests.at(1).body).object().value("calibrationValue").toString().toLatin1());
    EXPECT_EQ(QJsonDocument::fromJson(calibration), environment.cameraDocument());
    EXPECT_TRUE(calibration.contains("\n    ")) << "indented";

    const QList<fakes::MultipartPart> parts = fakes::parseMultipart(requests.at(2));
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts.at(0).name, QByteArray("module"));
    EXPECT_EQ(parts.at(0).body, QByteArray("ota-focus-files"));
    EXPECT_EQ(parts.at(1).name, QByteArray("file"));
    EXPECT_EQ(parts.at(1).fileName, QByteArray("focus_files.zip"));
    EXPECT_EQ(parts.at(1).contentType, QByteArray("application/zip"));
    // The focus file is in the archive although a QM44's refresh does not look at it.
    EXPECT_EQ(zipMemberNames(parts.at(1).body), (QStringList{"cameraConfig.txt", "param_line.yml"}));

    const QByteArray report = requests.at(3).body;
    EXPECT_EQ(QJsonDocument::fromJson(report).object(),
              (QJsonObject{{"deviceMac", "AA:BB:CC:DD:EE:01"},
                           {"deviceModel", "QM44"},
                           {"deviceSn", "SN20240001"},
                           {"zipFile", "http://127.0.0.1/files/focus.zip"}}));
    // The object comparison above ignores order, so the order of the keys is checked on the raw
    // bytes.
    EXPECT_LT(report.indexOf("deviceMac"), report.indexOf("deviceModel"));
    EXPECT_LT(report.indexOf("deviceSn"), report.indexOf("zipFile"));
    EXPECT_EQ(workFolders(), foldersBefore);

    const QVariantMap info = flasher.deviceInfo();
    EXPECT_TRUE(info.value("ioTUploadDuration").toString().startsWith(QStringLiteral("<span style=\"color: green\">↑")));
    EXPECT_TRUE(info.value("serverUploadDuration").toString().endsWith(QStringLiteral("ms</p>")));
}

TEST_F(UploadTest, EarlierFailuresComeFirstInTheMessage)
{
    // A refused IoT record does not stop the chain. The archive is still sent and the report
    // tried, and the two messages are joined in the order of the steps.
    cloud.answer("/iot-api/iot/device-info/upload", fakes::cloudReply(0, QJsonValue(), QStringLiteral("down")));
    cloud.answer("/pc-api/ota/focusFiles/save", fakes::cloudReply(0, QJsonValue(), QStringLiteral("nope")));
    EXPECT_EQ(uploaded(), (QVariantList{false, QStringLiteral("IoT report failed: down\nReporting the file failed: nope")}));
    EXPECT_TRUE(flasher.deviceInfo().value("ioTUploadDuration").toString().contains(QStringLiteral("down")));
}

TEST_F(UploadTest, AnArchiveStepThatFailsEndsTheChain)
{
    const QStringList foldersBefore = workFolders();
    // The upload is accepted but the reply carries no file address, so there is nothing to report
    // and the chain ends. The next answer refuses the upload itself, with the same end.
    cloud.answer("/file-api/operation/upload", fakes::cloudReply(1, QJsonObject()));
    EXPECT_EQ(uploaded(), (QVariantList{false, QStringLiteral("The file was uploaded but the server gave no address for it")}));
    cloud.answer("/file-api/operation/upload", fakes::cloudReply(0, QJsonValue(), QStringLiteral("full")));
    EXPECT_EQ(uploaded(), (QVariantList{false, QStringLiteral("File upload failed: full")}));
    EXPECT_EQ(cloud.requestCount("/pc-api/ota/focusFiles/save"), 0);
    EXPECT_EQ(workFolders(), foldersBefore);

    // Renaming one key leaves a required parameter missing. No refresh comes in between, so the
    // upload reads the engraver's files anew.
    engraver.updateState([](fakes::NetEngraverState& s) { s.files[1].second.replace("offsetY", "offsetZ"); });
    EXPECT_EQ(uploaded(), (QVariantList{false, QStringLiteral("Autofocus parameters are not calibrated: The YAML file is malformed; not every required parameter could be read")}));

    engraver.updateState([](fakes::NetEngraverState& s) {
        s.files[0].second = QByteArray("{\"errorcode\": 5}");
    });
    // The focus file is still broken at this point, yet the message names just the camera data:
    // that file is judged first and ends the chain before anything is sent.
    const int uploadsBefore = cloud.requestCount("/file-api/operation/upload");
    EXPECT_EQ(uploaded(), (QVariantList{false, QStringLiteral("The camera calibration data has not been uploaded")}));
    EXPECT_EQ(cloud.requestCount("/file-api/operation/upload"), uploadsBefore);
}

TEST_F(UploadTest, FlashingSendsTheCameraRecordsAndACheckedFocusFile)
{
    writeLocalFocusFile(calibratedFocusFile());
    EXPECT_EQ(flashed(), (QVariantList{true, QString()}));
    const QList<fakes::HttpRequest> uploads = engraverRequests("/work/upload");
    // The camera records go first and the focus file second, told apart by the action in the
    // query.
    ASSERT_EQ(uploads.size(), 2);
    EXPECT_EQ(uploads.at(0).query, QByteArray("action=camera"));
    EXPECT_EQ(QJsonDocument::fromJson(uploads.at(0).body), environment.cameraDocument());
    EXPECT_EQ(uploads.at(1).query, QByteArray("action=focus"));
    EXPECT_EQ(uploads.at(1).body, calibratedFocusFile());
    EXPECT_TRUE(flasher.deviceInfo().value("focusConfigUploadDuration").toString().contains(QStringLiteral("green")));

    // A file that fails the test stays here.
    writeLocalFocusFile(QByteArray(calibratedFocusFile()).replace("k: 0.55", "k: 0.65"));
    EXPECT_EQ(flashed().value(0), QVariant(false));
    // Two uploads from the first run and one from this one: the camera records went out again, the
    // focus file with k at 0.65 did not.
    EXPECT_EQ(engraverRequests("/work/upload").size(), 3);

    QFile::remove(appDir.filePath(QStringLiteral("conf/camera/offlineAutoFocus.yml")));
    // The engraver now refuses the camera records and the local focus file is gone. Both messages
    // appear, so a failed camera step does not keep the focus step from being tried.
    engraver.scriptAnswer("/work/upload", 1, QJsonValue());
    EXPECT_EQ(flashed(), (QVariantList{false, QStringLiteral("Flashing the camera calibration failed\nNo offline focus settings were found")}));
}
