/*
 * Gives each test its own station, whose traffic stays on the local machine. SetUp redirects the
 * temp folder, starts the two fakes, fills the engraver and the environment, and listens for
 * objects made by QML to give them their peers. The fakes have to start before the server list is
 * built, because the cloud's port is known only then. A test then usually picks a model with
 * useEngraver, passes JsCalls callbacks to the code it drives, and checks the recorded arguments
 * and the requests the engraver saw.
 */
#pragma once
// The factory station on loopback: a fake networked engraver holding calibration files, the fake
// cloud behind the station's server list, a device manager whose current connection points at
// the engraver, and JavaScript callbacks that record what they are called with.
#include "../device/EngraverRecords.h"

#include "app/shell/FactoryMode.h"
#include "app/shell/ItemAnnouncer.h"
#include "device/DeviceManager.h"
#include "device/HttpDevice.h"
#include "firmware/FactoryEnvironment.h"
#include "firmware/FirmwareFlasher.h"
#include "firmware/QM44Calib.h"
#include "firmware/UserFirmwareFlasher.h"
#include "net/HttpManager.h"
#include "net/SharedHttpManager.h"
#include "tests/fakes/FakeCloudServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// An upper limit for waits in milliseconds; a wait returns as soon as its condition holds.
constexpr int factoryWaitMs = 10000;

// Holds all eleven parameters that FocusConfigCheck asks for, so checking it does not end in the
// format error.
inline QByteArray calibratedFocusFile()
{
    return "%YAML:1.0\n---\nk: 0.55\nb: -0.1\ninitialX: 1500\ninitialY: 1400\nscale: 0.166\ndist: 260\n"
           "initZ: -37\nfocusD: 7.0\nRoI: [1200, 1300, 300, 250]\noffsetX: 3\noffsetY: -2\n";
}

// For the time "T" this gives {"configQM44AF110":{"updateTime":"T"},"errorcode":0}; QJsonObject
// sorts its keys, so the order is stable.
inline QByteArray qm44Record(const QString& updateTime)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("errorcode"), 0},
                                     {QStringLiteral("configQM44AF110"),
                                      QJsonObject{{QStringLiteral("updateTime"), updateTime}}}})
        .toJson(QJsonDocument::Compact);
}

// JavaScript functions that keep the arguments of every call.
class JsCalls
{
public:
    JsCalls() { engine.evaluate(QStringLiteral("var calls = [];")); }
    QJSValue callback()
    {
        // Copies the array-like arguments object into a real array, so one call adds one list.
        // Functions from several callback() calls share the same array, which keeps their calls in
        // the order they happened. The functions belong to this engine, so the JsCalls object must
        // outlive their use.
        return engine.evaluate(QStringLiteral("(function() { calls.push(Array.prototype.slice.call(arguments)); })"));
    }
    // After f(1, "a") and f() this is [[1, "a"], []]. It is a fresh snapshot each time and does
    // not grow with later calls.
    QVariantList all() const { return engine.globalObject().property(QStringLiteral("calls")).toVariant().toList(); }
    bool waitFor(int count) const
    {
        // qWaitFor keeps the event loop running, so network replies can arrive meanwhile. It stops
        // at count calls or more, so a test that wants an exact number has to check the size
        // itself.
        return QTest::qWaitFor([&] { return all().size() >= count; }, factoryWaitMs);
    }
    // Empty both when there was no call and when the last call had no arguments.
    QVariantList last() const { return all().isEmpty() ? QVariantList() : all().last().toList(); }

private:
    mutable QJSEngine engine;
};

class FactoryFixture : public ::testing::Test
{
protected:
    // Runs once per test suite, not per test. factoryMode is a process-wide switch that nothing
    // here sets back.
    static void SetUpTestSuite()
    {
        factoryMode = true;
        sharedHttpManager(QCoreApplication::instance())->start();
    }

    void SetUp() override
    {
        // The work folders of test programs running side by side stay apart.
        previousTempFolder = qgetenv("TMPDIR");
        // On Unix, Qt takes its temp path from this variable. tempFolder is a member and so
        // already exists, created under the previous value.
        qputenv("TMPDIR", QFile::encodeName(tempFolder.path()));
        ASSERT_TRUE(engraver.start(QHostAddress(QStringLiteral("127.0.0.1"))));
        ASSERT_TRUE(cloud.start());
        engraver.updateState([](fakes::NetEngraverState& s) {
            s.files = {{QStringLiteral("cameraConfig.txt"), QByteArray("{\"CameraConfig\":[1,2,3],\"version\":2}")},
                       {QStringLiteral("param_line.yml"), calibratedFocusFile()},
                       {QStringLiteral("calibration"), qm44Record(QStringLiteral("2024-05-01 10:00"))}};
        });
        const QString cloudAddress = QStringLiteral("http://127.0.0.1:%1").arg(cloud.port());
        // The first two addresses lead to ports other than the cloud's, so a request to the wrong
        // server does not reach the fake. The "/proxy" path sets the last entry apart from the
        // third, which has the same host and port.
        environment.setServers({{QStringLiteral("Test environment"), QStringLiteral("http://127.0.0.1:1")},
                                {QStringLiteral("Pre-release environment"), QStringLiteral("https://127.0.0.1:2")},
                                {QStringLiteral("Production environment"), cloudAddress},
                                {QStringLiteral("Production environment (accelerated proxy)"), cloudAddress + QStringLiteral("/proxy")}});
        // Differs from the engraver's cameraConfig.txt in content and version (3 against 2), so a
        // test can tell which of the two was used.
        environment.setCameraDocumentSource([] {
            return QJsonDocument(QJsonObject{{QStringLiteral("CameraConfig"), QJsonArray{QStringLiteral("record")}},
                                             {QStringLiteral("version"), 3}});
        });
        environment.setAppDir(appDir.path());
        // The list is read at each call, so a test can plug a device in by changing usbIds after
        // SetUp.
        environment.setUsbIdSource([this] { return usbIds; });
        // As the application does: the station's objects that QML makes get their peers here.
        QObject::connect(&ItemAnnouncer::instance(), &ItemAnnouncer::announced, &announcements, [this](QObject* item) {
            // qobject_cast gives null for other types, so announced items that are none of these
            // three are passed over.
            if (auto* flasher = qobject_cast<FirmwareFlasher*>(item))
                flasher->setPeers(&environment, &manager);
            else if (auto* tool = qobject_cast<UserFirmwareFlasher*>(item))
                tool->setPeers(&environment, &manager);
            else if (auto* calibration = qobject_cast<QM44Calib*>(item))
                calibration->setDeviceManager(&manager);
        });
        answerEveryCloudRequest();
    }

    void TearDown() override
    {
        // A null value means that TMPDIR was not set; putting it back with qputenv would leave it
        // set but empty.
        if (previousTempFolder.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previousTempFolder);
    }

    // Gives each of these paths a default reply, so a test can go through an upload or a reset
    // without setting up the cloud itself.
    void answerEveryCloudRequest()
    {
        cloud.answer("/iot-api/iot/device-info/upload/check", fakes::cloudReply(1, QJsonObject{{"existFlag", true}}));
        cloud.answer("/iot-api/iot/get-calibration-value",
                     fakes::cloudReply(1, QJsonObject{{"calibrationValue", "c3RvcmVk"}}));
        cloud.answer("/iot-api/iot/device-info/upload", fakes::cloudReply(1));
        cloud.answer("/iot-api/iot/set-calibration-value", fakes::cloudReply(1));
        cloud.answer("/iot-api/iot/reset-to-factory", fakes::cloudReply(1));
        cloud.answer("/file-api/operation/upload",
                     fakes::cloudReply(1, QJsonObject{{"fileUrl", "http://127.0.0.1/files/focus.zip"}}));
        cloud.answer("/pc-api/ota/focusFiles/save", fakes::cloudReply(1));
    }

    // Makes a connection to the fake of this model the current one (not connected: the station
    // only needs its address).
    vg::device::HttpDevice* useEngraver(int type, fakes::FakeNetEngraver& fake)
    {
        // The fixture owns the connection and the manager only gets a pointer. Earlier connections
        // stay in the list, so pointers from previous calls remain valid until the test ends.
        devices.push_back(std::make_unique<vg::device::HttpDevice>(nullptr, type, networkRecordOf(fake)));
        manager.setCurrentDevice(devices.back().get());
        return devices.back().get();
    }
    vg::device::HttpDevice* useEngraver(int type) { return useEngraver(type, engraver); }

    QString cloudAddress() const { return QStringLiteral("http://127.0.0.1:%1").arg(cloud.port()); }

    // Finds requests whose path matches in full, in the order of the fake's own log. It looks only
    // at the fixture's engraver, not at another fake given to useEngraver.
    QList<fakes::HttpRequest> engraverRequests(const QByteArray& path) const
    {
        QList<fakes::HttpRequest> found;
        for (const fakes::HttpRequest& request : engraver.requests())
            if (request.path == path)
                found.append(request);
        return found;
    }

    // Declared first: the manager forgets its current connection before the connections go.
    std::vector<std::unique_ptr<vg::device::HttpDevice>> devices;
    vg::device::DeviceManager manager;
    fakes::FakeNetEngraver engraver;
    fakes::FakeCloudServer cloud;
    FactoryEnvironment environment;
    QTemporaryDir appDir;
    QTemporaryDir tempFolder;
    QByteArray previousTempFolder;
    QStringList usbIds;
    JsCalls calls;
    // Ends the hand-over above with the test.
    QObject announcements;
};
