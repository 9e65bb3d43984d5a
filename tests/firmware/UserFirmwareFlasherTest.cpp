// The end user's calibration-file tool: identity, archive upload and report under its own
// server address, and the engraver it reads from.
#include "FactoryFixture.h"

#include "../QtPrinters.h"
#include "firmware/UserFirmwareFlasher.h"
#include "tests/fakes/MultipartParser.h"

namespace {

// The base fixture gives the environment, the manager, the faked cloud and the recorded callbacks;
// this class adds the tool under test. The tool is a member here, so it is destroyed before the
// peers it was given.
class UserToolTest : public FactoryFixture
{
protected:
    void SetUp() override
    {
        FactoryFixture::SetUp();
        tool = std::make_unique<UserFirmwareFlasher>();
        tool->setPeers(&environment, &manager);
    }

    QVariantList uploaded()
    {
        // Callbacks add up over a test, so this waits for one more than were there before and
        // returns the newest. EXPECT is used because ASSERT needs a void function.
        const int before = calls.all().size();
        tool->uploadFiles(calls.callback());
        EXPECT_TRUE(calls.waitFor(before + 1));
        return calls.last();
    }

    std::unique_ptr<UserFirmwareFlasher> tool;
};

} // namespace

TEST_F(UserToolTest, SendsTheArchiveToTheProductionServerAndReportsIt)
{
    useEngraver(3);
    EXPECT_EQ(tool->serverAddress(), cloudAddress());
    tool->refresh(calls.callback());
    ASSERT_TRUE(calls.waitFor(1));
    EXPECT_EQ(calls.last(), (QVariantList{true, QString()}));
    EXPECT_EQ(tool->deviceInfo().size(), 11);
    EXPECT_EQ(tool->deviceInfo().value("mac").toString(), QStringLiteral("AA:BB:CC:DD:EE:01"));

    EXPECT_EQ(uploaded(), (QVariantList{true, QString()}));
    const QList<fakes::HttpRequest> uploads = cloud.requests("/file-api/operation/upload");
    ASSERT_EQ(uploads.size(), 1);
    const QList<fakes::MultipartPart> parts = fakes::parseMultipart(uploads.at(0));
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts.at(0).body, QByteArray("ota-focus-files"));
    EXPECT_EQ(parts.at(1).fileName, QByteArray("calibration_files.zip"));
    EXPECT_TRUE(parts.at(1).body.startsWith("PK\x03\x04"));
    const QJsonObject report =
        QJsonDocument::fromJson(cloud.requests("/pc-api/ota/focusFiles/save").at(0).body).object();
    // keys() is sorted and complete, so this also shows that the report has no further fields.
    EXPECT_EQ(report.keys(), (QStringList{"deviceMac", "deviceModel", "deviceSn", "zipFile"}));
    EXPECT_EQ(report.value("zipFile").toString(), QStringLiteral("http://127.0.0.1/files/focus.zip"));
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("calibration_files_*")}, QDir::Dirs).isEmpty());
}

TEST_F(UserToolTest, TheUploadCountsOnlyWithCodeOneAndAnAddress)
{
    useEngraver(3);
    // Three answers that must each stop before the report: code 0 even though it carries an
    // address, code 1 with an empty address, and a body that is not JSON.
    cloud.answer("/file-api/operation/upload",
                 fakes::cloudReply(0, QJsonObject{{"fileUrl", "http://127.0.0.1/f.zip"}}, QStringLiteral("quota")));
    EXPECT_EQ(uploaded(), (QVariantList{false, QStringLiteral("File upload failed: quota")}));
    cloud.answer("/file-api/operation/upload", fakes::cloudReply(1, QJsonObject{{"fileUrl", ""}}));
    EXPECT_EQ(uploaded(), (QVariantList{false, QStringLiteral("The upload answer has no address")}));
    cloud.answer("/file-api/operation/upload", fakes::rawReply("<html>"));
    EXPECT_EQ(uploaded(), (QVariantList{false, QStringLiteral("The upload answer is not valid JSON")}));
    EXPECT_EQ(cloud.requestCount("/pc-api/ota/focusFiles/save"), 0);

    // Puts good answers back, since the upload is still set to the broken one. The report's answer
    // is replaced after that, so only the second step fails.
    answerEveryCloudRequest();
    cloud.answer("/pc-api/ota/focusFiles/save", fakes::cloudReply(0, QJsonValue(), QStringLiteral("later")));
    EXPECT_EQ(uploaded(), (QVariantList{false, QStringLiteral("Reporting the file failed: later")}));
}

TEST_F(UserToolTest, EachUploadReadsFromTheEngraverConnectedNow)
{
    EXPECT_EQ(uploaded(), (QVariantList{false, QStringLiteral("The device has no address")}));
    useEngraver(3);
    EXPECT_EQ(uploaded().value(0), QVariant(true));

    fakes::FakeNetEngraver second;
    // A loopback address of its own tells this engraver from the fixture's, so the link checked
    // below can only come from the one connected last.
    ASSERT_TRUE(second.start(QHostAddress(QStringLiteral("127.0.0.2"))));
    useEngraver(3, second);
    EXPECT_EQ(uploaded(), (QVariantList{false, QStringLiteral("The camera calibration data has not been uploaded")})) << "the second one holds no files";
    // The first refused download ends the run: no other file is asked for.
    EXPECT_EQ(second.requestPaths(), QList<QByteArray>{"/work/download"});
    EXPECT_EQ(tool->deviceUrl(QStringLiteral("/system/setSN")),
              QStringLiteral("http://127.0.0.2:%1/system/setSN").arg(second.httpPort()));
    // second ends with this test, so the fixture's own engraver is made current again before the
    // teardown.
    useEngraver(3);
}

TEST_F(UserToolTest, WithoutANetworkedEngraverRefreshRefuses)
{
    tool->refresh(calls.callback());
    ASSERT_TRUE(calls.waitFor(1));
    // A refusal here carries a third value, 1, which the success answer of true and an empty text
    // does not have.
    EXPECT_EQ(calls.last(), (QVariantList{false, QStringLiteral("Only networked engravers are supported"), 1}));
}
