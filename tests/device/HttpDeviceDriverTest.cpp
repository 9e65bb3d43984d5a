// The HTTP driver of networked engravers against the fake: every endpoint's wire form, the
// argument checks, the reply parsing and the time limits of the long requests.
#include "NetEngraverFixture.h"

#include "../QtPrinters.h"

#include "app/shell/ThreadHandOver.h"
#include "device/http/HttpDeviceDriver.h"
#include "tests/net/NetTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QTemporaryDir>

namespace {

using vgd::HttpDeviceDriver;
using vgd::HttpResponse;

// What the callbacks of one request saw; they run on the HTTP manager's thread, possibly after the
// test, so they hold the record's state themselves.
class CallbackRecord
{
public:
    // Serves the requests that hand back only a parsed response; the body is stored as empty, so
    // body() says nothing about them. Each function obtained from one record counts into the same
    // state, which lets a single record show that a whole series of calls stayed silent.
    vgd::HttpFinishedFunc func()
    {
        return [s = state](bool failed, const HttpResponse& response) { s->store(failed, response, {}); };
    }
    // For the requests that also deliver the bytes of the reply, such as getLog, workDownload and
    // the photo; these end up in body().
    vgd::HttpFinishedFunc2 func2()
    {
        return [s = state](bool failed, const HttpResponse& response, QByteArray body) { s->store(failed, response, body); };
    }
    int count() const
    {
        vg::VisibleMutexLocker lock(&state->mutex);
        return state->runs;
    }
    // Polls count() and gives false when the wait runs out, so callers assert on it before reading
    // a result. It asks for at least one run, so a second run goes unnoticed here and has to be
    // checked with count().
    bool waitForOne() const
    {
        return eventually([this] { return count() >= 1; });
    }
    // False is also the value before any callback has run, so it means success only after
    // waitForOne() has returned true.
    bool failed() const
    {
        vg::VisibleMutexLocker lock(&state->mutex);
        return state->failed;
    }
    // Returns a copy that is made while the mutex is still held; the caller can keep it whatever a
    // later callback stores.
    HttpResponse response() const
    {
        vg::VisibleMutexLocker lock(&state->mutex);
        return state->response;
    }
    QByteArray body() const
    {
        vg::VisibleMutexLocker lock(&state->mutex);
        return state->body;
    }

private:
    // Kept apart from the record so that the callbacks can share ownership of it: the last holder,
    // test or callback, frees it.
    struct State
    {
        void store(bool wasFailed, const HttpResponse& with, const QByteArray& bytes)
        {
            // The counter and the result change under one lock, so a reader that has seen a run
            // counted finds the result belonging to it. A further run overwrites the result and
            // only the counter keeps a trace of the earlier one.
            vg::VisibleMutexLocker lock(&mutex);
            ++runs;
            failed = wasFailed;
            response = with;
            body = bytes;
        }
        QMutex mutex;
        int runs = 0;
        bool failed = false;
        HttpResponse response;
        QByteArray body;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

class DriverTest : public NetEngraverFixture
{
protected:
    void SetUp() override
    {
        // The fixture is set up before its engraver is asked for the port.
        NetEngraverFixture::SetUp();
        driver.setHost(QStringLiteral("127.0.0.1:%1").arg(engraver.httpPort()));
    }

    // Waits until the fake has read n requests and returns the last.
    fakes::HttpRequest lastRequest(int n)
    {
        // An EXPECT, since the ASSERT macros cannot be used in a function that returns a value.
        // After a timeout the function therefore goes on, and the empty request returned for an
        // empty list makes the caller's comparisons fail instead of last() being called on
        // nothing.
        EXPECT_TRUE(eventually([&] { return engraver.requestCount() >= n; }));
        const QList<fakes::HttpRequest> all = engraver.requests();
        return all.isEmpty() ? fakes::HttpRequest() : all.last();
    }

    HttpDeviceDriver driver;
};

// One driver call and the request it must cause. The fields json and rawBody are alternatives:
// when json is set, rawBody is not looked at.
struct WireRow
{
    const char* name;
    std::function<void(HttpDeviceDriver&)> call;
    QByteArray method;
    // Path and query as sent.
    QByteArray target;
    // The JSON object of a JSON body; none for the other kinds.
    std::optional<QJsonObject> json;
    // Empty means that the header must be absent, not merely blank.
    QByteArray contentType;
    // Compared whenever json is not set, so its empty value in the GET rows demands that those
    // requests carry no body.
    QByteArray rawBody;
};

// The order of the members does not matter, because QJsonObject keeps its keys sorted; a key given
// twice would keep its last value.
QJsonObject object(std::initializer_list<QPair<QString, QJsonValue>> members)
{
    QJsonObject result;
    for (const auto& member : members)
        result.insert(member.first, member.second);
    return result;
}

// Appends the query itself, so the path must come without one: "/work/start" becomes
// "/work/start?from=vektan". The result is compared byte for byte, which is why a path has to be
// given in its encoded form, as with "/work/unlock%20".
WireRow get(const char* name, std::function<void(HttpDeviceDriver&)> call, const QByteArray& path)
{
    return {name, std::move(call), "GET", path + "?from=vektan", std::nullopt, QByteArray(), QByteArray()};
}

// Takes the path without a query, as get() does, and expects the object as the whole body.
WireRow json(const char* name, std::function<void(HttpDeviceDriver&)> call, const QByteArray& path, QJsonObject body)
{
    return {name, std::move(call), "POST", path + "?from=vektan", body, "application/json", QByteArray()};
}

// Takes the complete target instead of a path, because uploads have a query item of their own in
// front of the common one, as in "/work/upload?action=focus&from=vektan".
WireRow raw(const char* name, std::function<void(HttpDeviceDriver&)> call, const QByteArray& target,
            const QByteArray& body)
{
    return {name, std::move(call), "POST", target, std::nullopt, "application/octet-stream", body};
}

TEST_F(DriverTest, everyEndpointGoesOutAsItsRowSays)
{
    // Default-constructed callbacks: the rows are judged by what the engraver received, not by
    // what comes back to the driver.
    const auto none = vgd::HttpFinishedFunc();
    const auto none2 = vgd::HttpFinishedFunc2();
    // Several rows share a path and differ in method or body only: workHome is a GET without an
    // axis and a POST with one, and "/work/probe" stands for four different requests. JSON types
    // matter as well: lightval and falltime are strings, fanDelay and dutyCycle are numbers, and a
    // switch is "on", 1 or "high" depending on the endpoint. The distances -0.5 and 2.5 are exact
    // in binary, so widening the float to a double leaves the expected text unchanged; 0.1f would
    // not have that property.
    const QList<WireRow> rows{
        get("workStart", [=](HttpDeviceDriver& d) { d.workStart(none); }, "/work/start"),
        get("workPause", [=](HttpDeviceDriver& d) { d.workPause(none); }, "/work/pause"),
        get("workRestart", [=](HttpDeviceDriver& d) { d.workRestart(none); }, "/work/restart"),
        get("workStop", [=](HttpDeviceDriver& d) { d.workStop(none); }, "/work/stop"),
        get("workReset", [=](HttpDeviceDriver& d) { d.workReset(none); }, "/work/reset"),
        get("workState", [=](HttpDeviceDriver& d) { d.workState(none); }, "/work/state"),
        get("workProgress", [=](HttpDeviceDriver& d) { d.workProgress(none); }, "/work/progress"),
        get("workPreview", [=](HttpDeviceDriver& d) { d.workPreview(none); }, "/work/preview"),
        json("workFire", [=](HttpDeviceDriver& d) { d.workFire(40, none); }, "/work/fire", object({{"power", 40}})),
        get("workUnfire", [=](HttpDeviceDriver& d) { d.workUnfire(none); }, "/work/unfire"),
        get("workUnlock", [=](HttpDeviceDriver& d) { d.workUnlock(none); }, "/work/unlock%20"),
        json("workHome(axis)", [=](HttpDeviceDriver& d) { d.workHome(6, none); }, "/work/home", object({{"axis", 6}})),
        get("workHome", [=](HttpDeviceDriver& d) { d.workHome(none); }, "/work/home"),
        json("workSetJog", [=](HttpDeviceDriver& d) { d.workSetJog(1, -0.5f, 600, none); }, "/work/Jog",
             object({{"axis", 1}, {"distance", -0.5}, {"speed", 600}})),
        json("workSetFocus", [=](HttpDeviceDriver& d) { d.workSetFocus(1, 2.5f, none); }, "/work/setFocus",
             object({{"focus", 1}, {"distance", 2.5}})),
        get("workProbe", [=](HttpDeviceDriver& d) { d.workProbe(none); }, "/work/probe"),
        json("workProbeCalibration", [=](HttpDeviceDriver& d) { d.workProbeCalibration(none); }, "/work/probe",
             object({{"updateFocus", 1}})),
        json("QM44FucusCalib", [=](HttpDeviceDriver& d) { d.QM44FucusCalib(none); }, "/work/probe",
             object({{"focusType", 1}})),
        json("laserHeadCalib", [=](HttpDeviceDriver& d) { d.laserHeadCalib(3, none); }, "/work/probe",
             object({{"focusType", 2}, {"step", 3}})),
        get("workMpos", [=](HttpDeviceDriver& d) { d.workMpos(true, none); }, "/work/mpos"),
        get("workGetLayerType", [=](HttpDeviceDriver& d) { d.workGetLayerType(none); }, "/work/getLayerType"),
        get("workGetWorkArea", [=](HttpDeviceDriver& d) { d.workGetWorkArea(none); }, "/work/getWorkArea"),
        get("workEstimatedTime", [=](HttpDeviceDriver& d) { d.workEstimatedTime(none); }, "/work/estimatedTime"),
        get("workElapsedTime", [=](HttpDeviceDriver& d) { d.workElapsedTime(none); }, "/work/elapsedTime"),
        get("workRemainingTime", [=](HttpDeviceDriver& d) { d.workRemainingTime(none); }, "/work/RemainingTime"),
        raw("workUpload", [=](HttpDeviceDriver& d) { d.workUpload("G0 X1\nG1 Y2", none); },
            "/work/upload?action=upload&from=vektan", "G0 X1\nG1 Y2"),
        raw("workUploadFile(focus)",
            [=](HttpDeviceDriver& d) { d.workUploadFile("focus", vgd::FocusCalibrationFile, none); },
            "/work/upload?action=focus&from=vektan", "focus"),
        raw("workUploadFile(camera)",
            [=](HttpDeviceDriver& d) { d.workUploadFile("camera", vgd::CameraConfigurationFile, none); },
            "/work/upload?action=camera&from=vektan", "camera"),
        json("upgradeStartOTA", [=](HttpDeviceDriver& d) { EXPECT_EQ(d.upgradeStartOTA(none), 0); },
             "/upgrade/startOTA", object({{"type", 1}})),
        get("getOtaProgress", [=](HttpDeviceDriver& d) { d.getOtaProgress(none); }, "/upgrade/getOtaProgress"),
        get("queryOTA", [=](HttpDeviceDriver& d) { d.queryOTA(none); }, "/upgrade/queryOTA"),
        get("systemGetSN", [=](HttpDeviceDriver& d) { d.systemGetSN(none); }, "/system/getSN"),
        get("systemGetCurVersion", [=](HttpDeviceDriver& d) { d.systemGetCurVersion(none); }, "/system/getCurVersion"),
        get("getDeviceModel", [=](HttpDeviceDriver& d) { d.getDeviceModel(none); }, "/system/getDeviceModel"),
        get("systemGetDeviceModel", [=](HttpDeviceDriver& d) { d.systemGetDeviceModel(none); }, "/system/getDeviceModel"),
        get("systemGetAirAssist", [=](HttpDeviceDriver& d) { d.systemGetAirAssist(none); }, "/system/getAirAssist"),
        json("systemSetAirAssist", [=](HttpDeviceDriver& d) { d.systemSetAirAssist(2, none); }, "/system/setAirAssist",
             object({{"level", 2}})),
        get("systemGetCurrTimeZone", [=](HttpDeviceDriver& d) { d.systemGetCurrTimeZone(none); },
            "/system/getCurrTimeZone"),
        json("systemSetCurrTimeZone", [=](HttpDeviceDriver& d) { d.systemSetCurrTimeZone(QStringLiteral("UTC+8"), none); },
             "/system/setCurrTimeZone", object({{"zone", "UTC+8"}})),
        get("systemGetFanConfig", [=](HttpDeviceDriver& d) { d.systemGetFanConfig(none); }, "/system/getFanConfig"),
        json("systemSetFanConfig", [=](HttpDeviceDriver& d) { d.systemSetFanConfig(1, none); }, "/system/setFanConfig",
             object({{"manner", 1}})),
        get("systemGetFileAuth", [=](HttpDeviceDriver& d) { d.systemGetFileAuth(none); }, "/system/getFileAuth"),
        get("systemGetOpenCoverStop", [=](HttpDeviceDriver& d) { d.systemGetOpenCoverStop(none); },
            "/system/getOpenCoverStop"),
        json("systemSetOpenCoverStop", [=](HttpDeviceDriver& d) { d.systemSetOpenCoverStop(true, none); },
             "/system/setOpenCoverStop", object({{"switch", "on"}})),
        get("systemGetScreenLightVal", [=](HttpDeviceDriver& d) { d.systemGetScreenLightVal(none); },
            "/system/getScreenLightVal"),
        json("systemSetScreenLightVal", [=](HttpDeviceDriver& d) { d.systemSetScreenLightVal(100, none); },
             "/system/setScreenLightVal", object({{"lightval", "100"}})),
        get("systemGetScreenOff", [=](HttpDeviceDriver& d) { d.systemGetScreenOff(none); }, "/system/getScreenOff"),
        json("systemSetScreenOff", [=](HttpDeviceDriver& d) { d.systemSetScreenOff(30, none); }, "/system/setScreenOff",
             object({{"falltime", "30"}})),
        get("systemGetStorSpace", [=](HttpDeviceDriver& d) { d.systemGetStorSpace(none); }, "/system/getStorSpace"),
        get("systemGetworkSub", [=](HttpDeviceDriver& d) { d.systemGetworkSub(none); }, "/system/getworkSub"),
        json("systemSetDevRestore", [=](HttpDeviceDriver& d) { d.systemSetDevRestore({true, false, true}, none); },
             "/system/setDevRestore", object({{"localclear", true}, {"historyclear", false}, {"faultclear", true}})),
        get("getLog", [=](HttpDeviceDriver& d) { d.getLog(none2); }, "/system/log"),
        get("getFanDelay", [=](HttpDeviceDriver& d) { d.getFanDelay(none); }, "/device/getFanDelay"),
        json("setFanDelay", [=](HttpDeviceDriver& d) { d.setFanDelay(45, none); }, "/device/setFanDelay",
             object({{"fanDelay", 45}})),
        json("setLight", [=](HttpDeviceDriver& d) { d.setLight(100, none); }, "/device/setLight",
             object({{"dutyCycle", 100}})),
        json("setBeeper", [=](HttpDeviceDriver& d) { d.setBeeper(1, none); }, "/device/setBeeper", object({{"beeper", 1}})),
        json("setAssistLight", [=](HttpDeviceDriver& d) { d.setAssistLight(true, none2); }, "/device/assistLight",
             object({{"switch", 1}})),
        json("mediaGetCapturePhoto", [=](HttpDeviceDriver& d) { d.mediaGetCapturePhoto(); }, "/media/getCapturePhoto",
             object({{"width", 1920}, {"height", 1080}})),
        json("mediaGetCapturePhoto(path)",
             [=](HttpDeviceDriver& d) { d.mediaGetCapturePhoto(QStringLiteral("p.jpg"), 3280, 2460, none2); },
             "/media/getCapturePhoto", object({{"width", 3280}, {"height", 2460}})),
        get("mediaGetExposure", [=](HttpDeviceDriver& d) { d.mediaGetExposure(none); }, "/media/getExposure"),
        json("setExposure", [=](HttpDeviceDriver& d) { d.setExposure(60, none); }, "/media/setExposure",
             object({{"exposureValue", 60}})),
        get("mediaGetFramsizes", [=](HttpDeviceDriver& d) { d.mediaGetFramsizes(none); }, "/media/getFramsizes"),
        get("mediaGetVersion", [=](HttpDeviceDriver& d) { d.mediaGetVersion(none); }, "/media/cameraVersion"),
        get("getfireDetectLevel", [=](HttpDeviceDriver& d) { d.getfireDetectLevel(none); }, "/media/getFireDetect"),
        json("setfireDetectLevel", [=](HttpDeviceDriver& d) { d.setfireDetectLevel(Device::High, none); },
             "/media/setFireDetect", object({{"switch", "high"}})),
        json("setfireDetectLevel(unknown)",
             [=](HttpDeviceDriver& d) { d.setfireDetectLevel(static_cast<Device::FireDetectLevel>(7), none); },
             "/media/setFireDetect", object({{"switch", ""}})),
    };
    int sent = 0;
    // Runs the rows strictly one after the other: the third row waits until three requests have
    // arrived before its own is compared. A row that sends nothing lets that wait run out, and the
    // numbering then stays ahead of the engraver for the rows after it.
    for (const WireRow& row : rows) {
        row.call(driver);
        const fakes::HttpRequest request = lastRequest(++sent);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(request.method, row.method);
        EXPECT_EQ(request.target, row.target);
        EXPECT_EQ(request.header("content-type"), row.contentType);
        // The value compared above does not tell how often the header was sent; a row with a
        // content type needs it exactly once.
        EXPECT_EQ(request.headerCount("content-type"), row.contentType.isEmpty() ? 0 : 1);
        if (row.json) {
            // One indented object, keys in ascending order, numbers as numbers.
            EXPECT_EQ(request.body, QJsonDocument(*row.json).toJson(QJsonDocument::Indented));
        } else {
            EXPECT_EQ(request.body, row.rawBody);
        }
    }
}

TEST_F(DriverTest, fileTransfersCarryTheNameInTheirHeaders)
{
    CallbackRecord upload;
    driver.otaFileUpload("firmware bytes", QStringLiteral("/packages/fw \"v2\".bin"), upload.func());
    ASSERT_TRUE(upload.waitForOne());
    const fakes::HttpRequest request = engraver.requests().last();
    // Shares its path with workUpload, but goes without an action item in the query.
    EXPECT_EQ(request.target, "/work/upload?from=vektan");
    // Only the beginning is compared, since the boundary is chosen by the sender and not known
    // here.
    EXPECT_TRUE(request.header("content-type").startsWith("multipart/form-data; boundary="));
    // Only the last path component, with the quotes that would end the parameter replaced.
    EXPECT_TRUE(request.body.contains("Content-Disposition: form-data; name=\"file\"; filename=\"fw _v2_.bin\"\r\n"));
    // The empty line ends the headers of the part, and the line break after the bytes belongs to
    // the boundary that follows, not to the file.
    EXPECT_TRUE(request.body.contains("Content-Type: application/octet-stream\r\n\r\nfirmware bytes\r\n"));

    // The file has to be in the engraver's state before the download asks for it.
    engraver.updateState([](fakes::NetEngraverState& s) { s.files.append({QStringLiteral("cameraConfig.txt"), "cfg"}); });
    CallbackRecord download;
    QByteArray unused;
    driver.workDownload(unused, 0, QStringLiteral("cameraConfig.txt"), download.func2());
    ASSERT_TRUE(download.waitForOne());
    // The name of the wanted file travels in a header of the request, bare and without any
    // parameter syntax.
    EXPECT_EQ(engraver.requests().last().header("content-disposition"), "cameraConfig.txt");
    EXPECT_EQ(download.body(), "cfg");
    EXPECT_FALSE(download.failed());

    // A line break in the name would have started a header of its own.
    driver.workDownload(unused, 0, QStringLiteral("a.txt\r\nX-Injected: 1"), {});
    // Upload, download and this request make three. It has no callback to wait for, so the arrival
    // at the engraver is awaited instead.
    EXPECT_TRUE(eventually([&] { return engraver.requestCount() == 3; }));
    EXPECT_EQ(engraver.requests().last().headerCount("x-injected"), 0);
    // Carriage return and line feed are replaced one by one, hence two underscores; the colon and
    // the space stay, as they do no harm inside a value.
    EXPECT_EQ(engraver.requests().last().header("content-disposition"), "a.txt__X-Injected: 1");
}

// Each call breaks one limit. The same record is passed to eight of them, so one count of zero
// covers them together; the final download has no callback and is covered by the list of request
// paths alone.
TEST_F(DriverTest, argumentsOutsideTheirLimitsSendNothingAndNeverCallBack)
{
    CallbackRecord record;
    // Has to exist before the calls, as their log lines are checked at the end.
    nettest::LogCapture log;
    driver.workSetJog(3, 1.0f, 1000, record.func());
    driver.workSetJog(-1, 1.0f, 1000, record.func());
    // 0 and 101 lie directly outside the accepted range; the endpoint table shows 100 going out.
    driver.systemSetScreenLightVal(0, record.func());
    driver.systemSetScreenLightVal(101, record.func());
    driver.systemSetScreenLightVal(-5, record.func());
    // A value cast into the enum which the driver must refuse; the calibration and camera types
    // are accepted in the endpoint table.
    driver.workUploadFile("x", static_cast<vgd::FileType>(2), record.func());
    driver.otaFileUpload("image", QString(), record.func());
    // Here the name is valid and only the content is empty; the call before has it the other way
    // round.
    driver.otaFileUpload(QByteArray(), QStringLiteral("empty.bin"), record.func());
    QByteArray unused;
    driver.workDownload(unused, 0, QString(), {});
    // A request sent afterwards is the first the engraver sees.
    CallbackRecord sentinel;
    // That nothing was sent cannot be waited for. This valid request serves as a marker: once it
    // has been answered, the engraver's list can be compared as a whole, and a request from any
    // call above would show up in it.
    driver.workState(sentinel.func());
    ASSERT_TRUE(sentinel.waitForOne());
    EXPECT_EQ(engraver.requestPaths(), QList<QByteArray>{"/work/state"});
    EXPECT_EQ(record.count(), 0);
    EXPECT_EQ(log.linesContaining(QStringLiteral("[vgd::HttpDeviceDriver::workSetJog] - invalid location value: ")),
              (QStringList{QStringLiteral("[vgd::HttpDeviceDriver::workSetJog] - invalid location value: 3"),
                           QStringLiteral("[vgd::HttpDeviceDriver::workSetJog] - invalid location value: -1")}));
    // One line each for 0, 101 and -5.
    EXPECT_EQ(log.linesContaining(QStringLiteral("invalid lightval value: ")).size(), 3);
}

TEST_F(DriverTest, replyParsing)
{
    // The failed flag and the errorcode are independent. An engraver error inside a 200 reply
    // leaves failed false and sets errorcode 3, while a 500 reply sets failed and still has its
    // JSON read, giving errorcode 7. A body that is not a JSON object, be it an array, empty or a
    // page of HTML, yields errorcode 0 and an invalid payload.
    const struct
    {
        const char* name;
        fakes::HttpReply reply;
        bool failed;
        int errorcode;
        QVariant payload;
    } cases[] = {
        {"engraver error", {200, R"({"errorcode":3,"payload":{"result":1}})"}, false, 3,
         QVariantMap{{QStringLiteral("result"), 1}}},
        {"no errorcode", {200, R"({"payload":"text"})"}, false, 0, QStringLiteral("text")},
        {"array body", {200, "[1,2]"}, false, 0, QVariant()},
        {"empty body", {200, ""}, false, 0, QVariant()},
        {"HTTP error with JSON", {500, R"({"errorcode":7,"payload":{"why":"busy"}})"}, true, 7,
         QVariantMap{{QStringLiteral("why"), QStringLiteral("busy")}}},
        {"HTTP error page", {404, "<html>missing</html>"}, true, 0, QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the request goes out, and replaced for each case, as all of them use the same
        // endpoint.
        engraver.script("/work/state", c.reply);
        // A new record per case: the counter of a used one would already satisfy waitForOne(), and
        // the old result would be compared.
        CallbackRecord record;
        driver.workState(record.func());
        ASSERT_TRUE(record.waitForOne());
        EXPECT_EQ(record.failed(), c.failed);
        EXPECT_EQ(record.response().errorcode, c.errorcode);
        // QVariant compares numbers by value, so the int 1 in the table matches whichever number
        // type the parser stored.
        EXPECT_EQ(record.response().payload, c.payload);
    }
}

TEST_F(DriverTest, rawBodiesComeBackUnchanged)
{
    CallbackRecord photo;
    driver.mediaGetCapturePhoto(1920, 1080, photo.func2());
    ASSERT_TRUE(photo.waitForOne());
    EXPECT_FALSE(photo.failed());
    EXPECT_EQ(photo.body(), engraver.state().photo);
    // Bytes that are not JSON must not count as an engraver error, so the response keeps errorcode
    // 0 and no payload.
    EXPECT_EQ(photo.response().errorcode, 0);
    EXPECT_FALSE(photo.response().payload.isValid());

    // In pieces, so that progress comes after the callback is registered.
    fakes::HttpReply slowLog{200, QByteArray(2000, 'l')};
    slowLog.dripBytes = 500;
    slowLog.dripIntervalMs = 20;
    engraver.script("/system/log", slowLog);
    CallbackRecord log;
    QList<qint64> progress;
    QMutex progressMutex;
    // Unlike the finished callbacks of the record, this function refers to local variables of the
    // test, so they have to outlive the transfer. The mutex is needed because progress is reported
    // while the test's own thread is waiting.
    driver.getLog(log.func2(), [&](qint64 received, qint64) {
        vg::VisibleMutexLocker lock(&progressMutex);
        progress.append(received);
    });
    ASSERT_TRUE(log.waitForOne());
    EXPECT_EQ(log.body(), slowLog.body);
    // Taken only after the wait: holding it earlier would block the progress function and with it
    // the transfer being waited for.
    vg::VisibleMutexLocker lock(&progressMutex);
    ASSERT_FALSE(progress.isEmpty());
    // Only the final value is checked, 2000 here, because pieces may arrive joined together and
    // the steps in between are not fixed.
    EXPECT_EQ(progress.last(), slowLog.body.size());
}

TEST_F(DriverTest, longRequestsGetTheirOwnIdleLimit)
{
    // A fresh object pins the built-in values, three minutes for calibration and one minute for
    // the log, before the test shortens its own driver's limits.
    const vgd::DriverIdleLimits defaults;
    EXPECT_EQ(defaults.calibrationMs, 180000);
    EXPECT_EQ(defaults.logMs, 60000);

    // Every body stalls after its first byte; the shortened limits end the long requests while
    // the probe without a limit of its own still waits on the manager's 20 s.
    fakes::HttpReply stall{200, R"({"errorcode":0})"};
    stall.stallAfter = 1;
    engraver.script("/work/probe", stall);
    engraver.script("/system/log", stall);
    // Must precede the requests that are to use the limits. One second for both keeps the test
    // short and remains far below the manager's limit.
    driver.setIdleLimits({1000, 1000});
    CallbackRecord calibration, step, log, probe;
    // Uses the same path as the two calibration requests, so the limit must follow from the method
    // called and not from the URL. It is issued first: had it been given the short limit too, it
    // would be due no later than the others.
    driver.workProbe(probe.func());
    driver.QM44FucusCalib(calibration.func());
    driver.laserHeadCalib(1, step.func());
    driver.getLog(log.func2());
    // The sum reaches 3 when each of the three requests has reported once.
    ASSERT_TRUE(eventually([&] { return calibration.count() + step.count() + log.count() == 3; }));
    EXPECT_TRUE(calibration.failed());
    EXPECT_TRUE(step.failed());
    EXPECT_TRUE(log.failed());
    // Its callback may still come after the test has ended, which the shared state of the record
    // allows for.
    EXPECT_EQ(probe.count(), 0);
}

TEST_F(DriverTest, callbacksRunOnceWhateverHappensToTheDriverOrTheManager)
{
    // A driver destroyed while its request is in flight: the callback still comes.
    engraver.setDelay("/work/state", 300);
    CallbackRecord inFlight;
    {
        HttpDeviceDriver shortLived;
        shortLived.setHost(driver.host());
        shortLived.workState(inFlight.func());
    }
    ASSERT_TRUE(inFlight.waitForOne());
    EXPECT_FALSE(inFlight.failed());

    // A stopped manager sends nothing and reports the request failed, once.
    HttpManager stopped;
    HttpDeviceDriver idle(&stopped);
    idle.setHost(driver.host());
    // The request of the first half is still in the engraver's list; without clearing it the final
    // count could not be 0.
    engraver.clearRequests();
    CallbackRecord refused;
    idle.workStart(refused.func());
    ASSERT_TRUE(refused.waitForOne());
    EXPECT_TRUE(refused.failed());
    // A second callback cannot be waited for, so it is given 100 ms to appear before the count is
    // checked again.
    QTest::qWait(100);
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(engraver.requestCount(), 0);
}

// Needs neither fixture nor engraver, because only the URL text is built and the host is never
// contacted.
TEST(DriverUrl, fromVektanIsTheLastQueryItem)
{
    HttpDeviceDriver driver;
    driver.setHost(QStringLiteral("10.0.0.5:8080"));
    // Without a query in the path the item is introduced by a question mark; with one, as in the
    // next check, it is joined by an ampersand after the existing items.
    EXPECT_EQ(driver.buildUrl(QStringLiteral("/work/start")), QStringLiteral("http://10.0.0.5:8080/work/start?from=vektan"));
    EXPECT_EQ(driver.buildUrl(QStringLiteral("/work/upload?action=camera")),
              QStringLiteral("http://10.0.0.5:8080/work/upload?action=camera&from=vektan"));
}

} // namespace
