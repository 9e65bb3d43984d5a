// The material requests of the application object against the fake application service: the
// scan rules, the languages, the names merged into the project, and the SVG upload.
#include "app/shell/SystemConfigCtl.h"
#include "app/VgApplication.h"
#include "app/VgApplicationMaterials.h"
#include "cloud/CloudAddresses.h"
#include "cloud/VgUser.h"
#include "cloud/WebCommon.h"
#include "document/WkProject.h"
#include "tests/fakes/FakeCloudServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace appcloudtest {

// Drives the process-wide application object against a loopback cloud server and checks both ends:
// the signals and project data that come out, and the requests the server logged. Replies arrive
// through the event loop, so tests set the scripted answer and the signal spy first, make the
// call, then wait. The application object outlives each test while the server does not, so
// addresses, scan state, user and consent are put back by the fixture or the test that changed
// them.
VgApplication* application()
{
    return qobject_cast<VgApplication*>(QCoreApplication::instance());
}

// Keeps the event loop running while it polls, since the replies are handled there, and gives up
// after 10 s with the condition's last value.
bool eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 10000);
}

class ApplicationCloudRequests : public ::testing::Test
{
protected:
    // The server must be running before its base address is read. The addresses in use are kept
    // first, so that TearDown can put them back for tests that know nothing of this server.
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        saved = application()->webCommon()->addresses();
        CloudAddresses addresses = saved;
        addresses.apiBase = server.baseUrl();
        addresses.webBase = server.baseUrl();
        application()->webCommon()->setAddresses(addresses);
        application()->setBtnStatus(0);
        application()->setFlagstatus(1);
        application()->reqMaterialNo();
    }
    void TearDown() override
    {
        application()->webCommon()->setAddresses(saved);
        application()->materials()->setRepeatHold(VgApplicationMaterials::kRepeatHoldMs);
    }

    // Gives the full targets, query included, in the order of the server's log, so one comparison
    // covers the number of fetches, the escaping of the code and the language.
    QStringList requestedCodes()
    {
        QStringList codes;
        for (const fakes::HttpRequest& request : server.requests())
            if (request.path.startsWith("/pc-api/materialUsers/get/"))
                codes.append(QString::fromUtf8(request.target));
        return codes;
    }

    // A new server for each test, because gtest builds a new fixture each time; the log and the
    // scripted answers never carry over.
    fakes::FakeCloudServer server;
    CloudAddresses saved;
};

TEST_F(ApplicationCloudRequests, aScannedCodeIsFetchedOnceUntilTheDialogAnswers)
{
    const QJsonObject material{{"name", "Walnut"}, {"materialCode", "M-7"}, {"thickness", "3"}};
    server.answer("/pc-api/materialUsers/get/17", fakes::cloudReply(1, material));
    // Language 8 shows up in three forms: this fetch asks for lang=en and sends the zone header
    // tur-tur, while the name list asks for lang=tur_TUR.
    application()->systemConfig()->setLanguage(8);
    QSignalSpy scanned(application(), &VgApplication::newQRCode);

    application()->reqMaterialCode("https://m.test/x?code=17");
    application()->reqMaterialCode("https://m.test/x?code=17"); // blocked while the dialog is open
    ASSERT_TRUE(scanned.wait(10000));
    EXPECT_EQ(scanned.first().at(1).toString(), "M-7");
    EXPECT_EQ(scanned.first().at(2).toString(), "Walnut");
    // Comparing the whole list, not just its last entry, proves that the second call above sent
    // nothing.
    EXPECT_EQ(requestedCodes(), QStringList({"/pc-api/materialUsers/get/17?lang=en"}));
    EXPECT_EQ(server.requests().last().header("zone"), "tur-tur");

    // Applied: the same sticker again at once is the same scan; another is fetched at once.
    application()->setBtnStatus(1);
    application()->setFlagstatus(1);
    application()->startTimerqrurl();
    application()->reqMaterialCode("https://m.test/x?code=17");
    // The code is what stands between the first and the second equals sign: a=1&b=2 gives 1&b. Its
    // ampersand has to travel as %26 to stay part of the path.
    application()->reqMaterialCode("https://m.test/x?a=1&b=2");
    ASSERT_TRUE(eventually([&] { return requestedCodes().size() == 2; }));
    EXPECT_EQ(requestedCodes().last(), "/pc-api/materialUsers/get/1%26b?lang=en");

    // The signal's first argument is the material's record as text, and it goes back unchanged.
    // The name is looked up right after the call without a wait, so it has to be merged before the
    // call returns.
    const QString record = scanned.first().at(0).toString();
    application()->updateQRMaterial(record, 0);
    EXPECT_NE(application()->project()->getMapNameIndex("Walnut"), 0);
}

TEST_F(ApplicationCloudRequests, aScanWithoutACodeOrAFailedFetchSaysWhyAndLetsScanningGoOn)
{
    // For material fetches code 1 is success and 0 a refusal; the image upload further down reads
    // the same numbers the other way round.
    server.answer("/pc-api/materialUsers/get/5", fakes::cloudReply(0));
    QSignalSpy told(application(), &VgApplication::showToastMessage);
    application()->reqMaterialCode("no query here");
    // Checked without waiting: text without a code is turned down inside the call, and the request
    // count below confirms that nothing was sent for it.
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.first().first().toString(), "The code on the bed is not a material code.");
    application()->reqMaterialCode("https://m.test/x?code=5");
    ASSERT_TRUE(eventually([&] { return told.count() == 2; }));
    EXPECT_EQ(told.last().first().toString(), "No material is known for the code 5.");
    EXPECT_EQ(requestedCodes().size(), 1);
    // The refused sticker still in sight is the same scan; once out of sight for a while it is
    // taken again.
    application()->materials()->setRepeatHold(300);
    application()->reqMaterialCode("https://m.test/x?code=5");
    QElapsedTimer away;
    away.start();
    // 400 ms without a scan outlasts the hold of 300 ms set above, so the next sighting counts as
    // a new scan.
    ASSERT_TRUE(eventually([&] { return away.elapsed() > 400; }));
    application()->reqMaterialCode("https://m.test/x?code=5");
    EXPECT_TRUE(eventually([&] { return requestedCodes().size() == 2; }));
}

TEST_F(ApplicationCloudRequests, theNameListFillsTheProjectsNameTable)
{
    application()->systemConfig()->setLanguage(8);
    // The key is the name and the value its number as text: "4107" must be found as the integer
    // 4107. The non-ASCII letter checks that the name survives as UTF-8.
    server.answer("/pc-api/materialUsers/materialNameTypeEnum",
                  fakes::cloudReply(1, QJsonArray{QJsonObject{{"key", "Meşe"}, {"value", "4107"}}}));
    QSignalSpy label(application(), &VgApplication::materialStringChanged);
    application()->updateMaterialNameMap();
    ASSERT_TRUE(label.wait(10000));
    EXPECT_EQ(application()->project()->getMapName(4107), "Meşe");
    EXPECT_EQ(server.requests().last().query, "lang=tur_TUR");
}

TEST_F(ApplicationCloudRequests, anSvgGoesToTheUsersImagesWithTheAccessToken)
{
    QTemporaryDir dir;
    QFile svg(dir.path() + "/a.svg");
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg>é</svg>");
    svg.close();
    application()->user()->setUserObjString(R"({"accessToken":"tok","sessionId":"s"})");
    // The replies are used up in order, one for each upload: the first upload is refused, the
    // second accepted.
    server.script("/app-api/member/image/save", {fakes::cloudReply(1), fakes::jsonReply({{"code", 0}})});
    QSignalSpy added(application(), &VgApplication::onSvgAddToMineSuccess);

    application()->uploadSVGData(svg.fileName());
    ASSERT_TRUE(eventually([&] { return server.requestCount("/app-api/member/image/save") == 1; }));
    // The server has logged the request, but its reply may still be on the way; the pause gives a
    // wrong success signal time to show up.
    QTest::qWait(100);
    EXPECT_EQ(added.count(), 0); // "code" 1 is a refusal here
    const fakes::HttpRequest request = server.requests("/app-api/member/image/save").first();
    EXPECT_EQ(request.header("authorization"), "Bearer tok");
    EXPECT_EQ(QJsonDocument::fromJson(request.body).object(),
              QJsonObject({{"file", QJsonObject{{"fileName", "custom_filename.ico"}, {"content", "<svg>é</svg>"}}}}));

    application()->uploadSVGData(svg.fileName());
    EXPECT_TRUE(added.wait(10000));
    // A file that cannot be opened must send nothing, so the count stays at the two uploads made
    // before.
    application()->uploadSVGData(dir.path() + "/missing.svg");
    QTest::qWait(100);
    EXPECT_EQ(server.requestCount("/app-api/member/image/save"), 2);
    // The user belongs to the shared application object, so the token is removed before other
    // tests run.
    application()->user()->setUserObjString(QString());
}

} // namespace appcloudtest

namespace appcloudtest {

// The scripted replies are a 503 and then a success. The call without consent must not reach the
// server; the first call with consent meets the 503 and has to keep the dump, and the second may
// delete it.
TEST_F(ApplicationCloudRequests, aCrashReportLeavesOnlyWithConsentAndDumpsStayUntilItArrived)
{
    const QString appDir = application()->getAppDir();
    QDir().mkpath(appDir + "/CrashDumps");
    QDir().mkpath(appDir + "/Logs");
    for (const QString& name : {QString("/CrashDumps/a.dmp"), QString("/Logs/day.log")}) {
        QFile file(appDir + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    const QByteArray reportPath = "/pc-api/crash/report-logs";
    server.script(reportPath, {fakes::rawReply("busy", 503), fakes::cloudReply(1)});

    application()->systemConfig()->setCrashReportConsent(false);
    application()->sendCrashReport();
    QTest::qWait(200);
    EXPECT_EQ(server.requestCount(reportPath), 0);

    application()->systemConfig()->setCrashReportConsent(true);
    application()->sendCrashReport();
    ASSERT_TRUE(eventually([&] { return server.requestCount(reportPath) == 1; }));
    // Leaves time for the 503 to be handled; a check at the moment of arrival would pass even if
    // the failure then deleted the dump.
    QTest::qWait(200);
    EXPECT_TRUE(QFile::exists(appDir + "/CrashDumps/a.dmp"));
    application()->sendCrashReport();
    EXPECT_TRUE(eventually([&] { return !QFile::exists(appDir + "/CrashDumps/a.dmp"); }));
    application()->systemConfig()->setCrashReportConsent(false);
}

} // namespace appcloudtest
