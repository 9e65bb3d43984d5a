/*
 * Runs the usage reporter against a fake server on loopback and compares the JSON it posts.
 * Reported events are kept by type until a delay has passed, then each pending type goes out as
 * one request with an items array. Nothing is sent before the reporter has an application folder,
 * and its own start event is then waiting too. Most tests therefore shorten the delay, queue
 * events and call flush, which sets the folder on first use and returns one items array per
 * request.
 */
#include "cloud/AnalyticsReporter.h"
#include "tests/cloud/CloudTestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

using namespace cloudtest;

namespace cloudtest {

const QByteArray reportPath = "/stat-api/event/report";

class AnalyticsReporterRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(appDir.isValid());
        server.answer(reportPath, fakes::cloudReply(1));
        reporter.setBaseUrl(server.baseUrl().chopped(1));
    }

    // Sends what is queued (the start event included) and waits for the requests.
    QList<QJsonArray> flush(int expected)
    {
        // Events reported just before are not lost here: they wait for the delay, which can run
        // out only while eventually runs the event loop.
        server.clearRequests();
        if (reporter.appDir().isEmpty())
            reporter.setAppDir(appDir.path());
        EXPECT_TRUE(eventually([&] { return server.requestCount(reportPath) == expected; }));
        QList<QJsonArray> items;
        for (const fakes::HttpRequest& request : server.requests(reportPath))
            items.append(jsonOf(request.body).value("items").toArray());
        return items;
    }
    // A batch is known by its first item, so each must hold at least one. An empty object means
    // that no batch starts with this event.
    static QJsonObject firstItemOf(const QList<QJsonArray>& batches, const QString& eventId)
    {
        for (const QJsonArray& items : batches)
            if (items.first().toObject().value("eventId").toString() == eventId)
                return items.first().toObject();
        return {};
    }

    // Members are destroyed in reverse order, so the reporter goes while the server and the folder
    // still exist.
    fakes::FakeCloudServer server;
    QTemporaryDir appDir;
    AnalyticsReporter reporter;
};

} // namespace cloudtest

// One request per type with the client's headers; the client id is made once and kept.
TEST_F(AnalyticsReporterRun, postsEachTypeWithTheClientHeaders)
{
    reporter.setBatchDelayMs(50);
    reporter.setSessionId("S");
    reporter.reportCommonEvent(AnalyticsReporter::ImportEvent, AnalyticsReporter::ReasonNone, "svg");
    const QList<QJsonArray> batches = flush(2);
    const fakes::HttpRequest request = server.requests(reportPath).first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("reqEndPoint"), "windowsClient");
    EXPECT_EQ(request.header("version"), "1.8.1");
    EXPECT_EQ(request.header("versionCode"), "67585");
    EXPECT_EQ(request.header("sessionId"), "S");
    EXPECT_EQ(request.header("content-type"), "application/json");
    // The four spaces show that the JSON is sent indented, not compact.
    EXPECT_TRUE(request.body.contains("\n    \"items\""));
    const QString clientId = QString::fromUtf8(request.header("clientId"));
    EXPECT_TRUE(clientId.contains(QRegularExpression("^\\{[0-9a-f-]{36}\\}$"))) << clientId.toStdString();
    EXPECT_EQ(QSettings(appDir.path() + "/reporter.ini", QSettings::IniFormat).value("clientId").toString(), clientId);
    EXPECT_EQ(firstItemOf(batches, "buttonClickCanvasImportFile").value("eventContent").toString(), "svg");
    EXPECT_FALSE(firstItemOf(batches, "softwareStart").isEmpty());

    // A second reporter on the same folder takes the id from reporter.ini and makes no new one.
    AnalyticsReporter later;
    later.setAppDir(appDir.path());
    EXPECT_EQ(later.clientId(), clientId);
}

TEST_F(AnalyticsReporterRun, itemsCarryTheEventsValues)
{
    reporter.setBatchDelayMs(50);
    struct Case
    {
        AnalyticsReporter::EventType type;
        AnalyticsReporter::TriggerReason reason;
        QVariant parameter;
        QJsonObject item;
    };
    // Sizes come in bytes and are reported in units of 1048576, cut to two decimals: 1572864 gives
    // 1.5, while 1048575 gives 0.99 and not 1. A missing size counts as 0 and a missing connect
    // result as a failure. The number 12 as materialId turns into text, and a type without a name
    // still posts, with an empty eventId.
    const QList<Case> cases{
        {AnalyticsReporter::ProcessingSizeEvent, AnalyticsReporter::ReasonNone, 1572864,
         {{"eventId", "buttonClickCarryProcessingFileSize"}, {"eventValue", 1.5}}},
        {AnalyticsReporter::ProcessingSizeEvent, AnalyticsReporter::ReasonNone, 1048575,
         {{"eventId", "buttonClickCarryProcessingFileSize"}, {"eventValue", 0.99}}},
        {AnalyticsReporter::ProcessingSizeEvent, AnalyticsReporter::ReasonNone, {},
         {{"eventId", "buttonClickCarryProcessingFileSize"}, {"eventValue", 0}}},
        {AnalyticsReporter::DeviceConnectEvent, AnalyticsReporter::ReasonNone, {},
         {{"eventId", "deviceConnect"}, {"eventContent", "fail"}}},
        {AnalyticsReporter::TriggerLoginEvent, AnalyticsReporter::TriggerLoginReasonAiMatting, {},
         {{"eventId", "triggerUserLogin"}, {"eventOrigin", "triggerUserLoginByClickAIImageCutout"}}},
        {AnalyticsReporter::MaterialLinkEvent, AnalyticsReporter::MaterialLinkReasonWorkSpaceMaterial,
         QVariantMap{{"url", "https://shop.test/m"}, {"materialId", 12}},
         {{"eventId", "buttonClickMaterialLink"},
          {"eventOrigin", "buttonClickMaterialLinkByWorkSpaceMaterial"},
          {"eventContent", "https://shop.test/m"},
          {"bizType", "material"},
          {"bizId", "12"}}},
        {AnalyticsReporter::EventType(25), AnalyticsReporter::ReasonNone, {}, {{"eventId", ""}}},
    };
    // Sends the start event on its own, so that each later flush holds one case.
    flush(1);
    for (const Case& c : cases) {
        reporter.reportCommonEvent(c.type, c.reason, c.parameter);
        const QList<QJsonArray> batches = flush(1);
        ASSERT_EQ(batches.size(), 1);
        EXPECT_EQ(batches.first().first().toObject(), c.item) << c.item.value("eventId").toString().toStdString();
    }
    // Later reports of a pending type replace the earlier ones, reason included.
    reporter.reportCommonEvent(AnalyticsReporter::DeviceConnectEvent, AnalyticsReporter::TriggerLoginReasonLogin, false);
    reporter.reportCommonEvent(AnalyticsReporter::DeviceConnectEvent, AnalyticsReporter::ReasonNone, true);
    // The login reason of the first call would show as eventOrigin; its absence proves that the
    // second call replaced the whole entry.
    EXPECT_EQ(flush(1).first().first().toObject(),
              QJsonObject({{"eventId", "deviceConnect"}, {"eventContent", "success"}}));
}

TEST_F(AnalyticsReporterRun, processingCarriesTheKitLayersMaterialsAndEarlierTools)
{
    reporter.setBatchDelayMs(50);
    reporter.setProcessingFacts([] {
        AnalyticsReporter::ProcessingFacts facts;
        // The kit adds the honeycomb item. Modes 0, 1, 0 give one line and one fill item, as
        // repeats are dropped. Materials come out by ascending key, 3, 5, 7; the id keeps its JSON
        // type, and the material without an id has no bizId.
        facts.engraveKit = 1;
        facts.layerModes = {0, 1, 0};
        facts.materials = {{5, QJsonObject{{"id", 12}}}, {3, QJsonObject{{"id", "x"}}}, {7, QJsonObject()}};
        return facts;
    });
    flush(1);
    // Already sent by the next flush, yet it still adds the trace item at the end of the
    // processing batch: the reporter remembers the types it has sent.
    reporter.reportCommonEvent(AnalyticsReporter::ContourTracingEvent);
    flush(1);
    reporter.reportCommonEvent(AnalyticsReporter::ProcessingEvent, AnalyticsReporter::ProcessingReasonLocalProject);
    const QJsonArray items = flush(1).first();
    const QJsonObject material{{"eventId", "buttonClickCarryProcessingMaterial"}, {"bizType", "material"}};
    QJsonObject withText = material, withNumber = material;
    withText.insert("bizId", "x");
    withNumber.insert("bizId", 12);
    EXPECT_EQ(items, QJsonArray({QJsonObject{{"eventId", "buttonClickProcessing"},
                                             {"eventOrigin", "buttonClickProcessingByLocalProject"}},
                                 QJsonObject{{"eventId", "buttonClickCarryPlaneProcessingHoneycombPlate"}},
                                 QJsonObject{{"eventId", "buttonClickCarryProcessingTypeLineEngraving"}},
                                 QJsonObject{{"eventId", "buttonClickCarryProcessingTypeFillEngraving"}},
                                 withText, withNumber, material,
                                 QJsonObject{{"eventId", "buttonClickCarryTrace"}}}));
}

// Five types queued close together go out as five requests, in type order, a second after the
// last of them.
TEST_F(AnalyticsReporterRun, aBatchLeavesOneSecondAfterTheLastEventInTypeOrder)
{
    reporter.setAppDir(appDir.path());
    ASSERT_TRUE(eventually([&] { return server.requestCount(reportPath) == 1; }));
    server.clearRequests();
    nettest::LogCapture log;
    const AnalyticsReporter::EventType types[] = {AnalyticsReporter::SaveCloudEvent, AnalyticsReporter::ImportEvent,
                                                  AnalyticsReporter::ShowHomeEvent, AnalyticsReporter::NewShapeEvent,
                                                  AnalyticsReporter::TriggerLoginEvent};
    for (AnalyticsReporter::EventType type : types) {
        reporter.reportCommonEvent(type);
        QTest::qWait(100);
    }
    QElapsedTimer sinceLast;
    sinceLast.start();
    ASSERT_TRUE(eventually([&] { return server.requestCount(reportPath) == 5; }));
    // The clock starts about 100 ms after the last event and 500 ms after the first. A delay
    // counted from the last ends at about 900, one counted from the first at about 500, so 600
    // tells them apart.
    EXPECT_GE(sinceLast.elapsed(), 600);
    QStringList sent;
    const QRegularExpression firstEvent(R"re("eventId": "(\w*)")re");
    // The order is taken from the log lines, as parallel requests may reach the server in another
    // order.
    for (const QString& line : log.linesContaining("stat-api/event/report"))
        sent.append(firstEvent.match(line).captured(1));
    EXPECT_EQ(sent, QStringList({"triggerUserLogin", "pageShowHome", "buttonClickCanvasImportFile",
                                 "buttonClickCanvasShape", "buttonClickSaveCloudFile"}));
}

TEST_F(AnalyticsReporterRun, theActiveTimeIsReportedInWholeSecondsWhenTheWindowGoesInactive)
{
    reporter.setBatchDelayMs(50);
    flush(1);
    reporter.setWindowActive(true);
    QTest::qWait(1100);
    // Going inactive reports the time by itself: 1100 ms are cut to 1 whole second.
    reporter.setWindowActive(false);
    EXPECT_EQ(flush(1).first().first().toObject(), QJsonObject({{"eventId", "userStayTime"}, {"eventValue", 1}}));
    // Inactive: nothing is measured any more.
    server.clearRequests();
    reporter.reportDuration();
    QTest::qWait(200);
    EXPECT_EQ(server.requestCount(reportPath), 0);
}

TEST_F(AnalyticsReporterRun, nothingLeavesWithoutAnAppDirAndShortStaysAreNotReported)
{
    reporter.setBatchDelayMs(50);
    // Active for far less than a second, so the stay comes to 0 whole seconds and is not queued.
    reporter.setWindowActive(true);
    reporter.setWindowActive(false);
    reporter.reportDuration();
    EXPECT_FALSE(reporter.wasReported(AnalyticsReporter::UserStayTimeEvent));
    QTest::qWait(300);
    // Without a path the count covers every request. The start event is held back too, as no
    // folder was set.
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_FALSE(QFile::exists(appDir.path() + "/reporter.ini"));
}
