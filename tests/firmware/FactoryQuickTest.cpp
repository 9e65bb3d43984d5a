// The focus calibration dialogs of the factory station and the user's repair wizard in Qt Quick
// Test tables (tests/firmware/quick), on loopback against the fake networked engraver and the fake
// cloud: the dialogs' own objects talk to them as in the program.
#include "../device/EngraverRecords.h"
#include "../focus/SpotPhotos.h"

#include "app/shell/FactoryMode.h"
#include "app/shell/ItemAnnouncer.h"
#include "device/DeviceManager.h"
#include "device/HttpDevice.h"
#include "firmware/FactoryEnvironment.h"
#include "firmware/FirmwareFlasher.h"
#include "firmware/FirmwareQmlRegistrar.h"
#include "firmware/QM44Calib.h"
#include "firmware/UserFirmwareFlasher.h"
#include "focus/FocusCalibController.h"
#include "focus/OfflineFocusFile.h"
#include "focus/Q7ProFocusCalib.h"
#include "focus/UserQ7ProFocusCalib.h"
#include "net/HttpManager.h"
#include "net/SharedHttpManager.h"
#include "tests/fakes/FakeCloudServer.h"
#include "tests/qml/CameraQmlStandIns.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml>
#include <QtQuickTest/quicktest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace factoryQuickTest {

const QByteArray fittedFocusFile = "%YAML:1.0\n---\nk: 0.55\nb: 0.1\ninitialX: 1500.\ninitialY: 1300.\nscale: 0.166\n"
                                   "dist: 260.\ninitZ: -37.\nfocusD: 7.\nRoI: [ 1453, 1265, 344, 258 ]\noffsetX: 0.\n"
                                   "offsetY: 0.\n";

// The engraver, the cloud and the station's services, with what the tables ask of them.
class FactoryStation : public QObject
{
    Q_OBJECT
public:
    bool start()
    {
        if (!appDir.isValid() || !engraver.start(QHostAddress(QStringLiteral("127.0.0.1"))) || !cloud.start())
            return false;
        const QString cloudAddress = QStringLiteral("http://127.0.0.1:%1").arg(cloud.port());
        environment.setServers({{QStringLiteral("Test environment"), QStringLiteral("http://127.0.0.1:1")},
                                {QStringLiteral("Pre-release environment"), QStringLiteral("https://127.0.0.1:2")},
                                {QStringLiteral("Production environment"), cloudAddress},
                                {QStringLiteral("Production environment (accelerated proxy)"), cloudAddress}});
        environment.setAppDir(appDir.path());
        environment.setUsbIdSource([] { return QStringList(); });
        // The dialogs' objects reach the engraver, the station's servers and the data folder as the
        // application hands them.
        connect(&ItemAnnouncer::instance(), &ItemAnnouncer::announced, this, [this](QObject* item) {
            if (auto* calibration = qobject_cast<FocusCalibController*>(item))
                calibration->setPeers(appDir.path(), &manager);
            else if (auto* flasher = qobject_cast<FirmwareFlasher*>(item))
                flasher->setPeers(&environment, &manager);
            else if (auto* tool = qobject_cast<UserFirmwareFlasher*>(item))
                tool->setPeers(&environment, &manager);
            else if (auto* qm44 = qobject_cast<QM44Calib*>(item))
                qm44->setDeviceManager(&manager);
        });
        reset();
        return true;
    }

    // The state every test starts from: a model 3 engraver with its calibration files, a cloud
    // that takes every upload.
    Q_INVOKABLE void reset()
    {
        engraver.updateState([](fakes::NetEngraverState& s) {
            s = fakes::NetEngraverState();
            s.files = {{QStringLiteral("cameraConfig.txt"), QByteArray("{\"CameraConfig\":[1,2,3],\"version\":2}")},
                       {QStringLiteral("param_line.yml"), fittedFocusFile}};
        });
        engraver.clearRequests();
        answerUploads(true);
        cloud.answer("/pc-api/ota/focusFiles/save", fakes::cloudReply(1));
        // What the provisioning dialog's refresh asks of the IoT service.
        cloud.answer("/iot-api/iot/device-info/upload/check", fakes::cloudReply(1, QJsonObject{{"existFlag", true}}));
        cloud.answer("/iot-api/iot/get-calibration-value",
                     fakes::cloudReply(1, QJsonObject{{"calibrationValue", "c3RvcmVk"}}));
        cloud.clearRequests();
        useEngraver(3);
    }

    Q_INVOKABLE void useEngraver(int type)
    {
        devices.push_back(std::make_unique<vg::device::HttpDevice>(nullptr, type, networkRecordOf(engraver)));
        manager.setCurrentDevice(devices.back().get());
    }

    Q_INVOKABLE int engraverRequests(const QString& path) const
    {
        int count = 0;
        for (const fakes::HttpRequest& request : engraver.requests())
            count += request.path == path.toUtf8() ? 1 : 0;
        return count;
    }
    Q_INVOKABLE int cloudRequests(const QString& path) const { return cloud.requestCount(path.toUtf8()); }
    Q_INVOKABLE int exposure() const { return engraver.state().exposure; }
    Q_INVOKABLE int lightDuty() const { return engraver.state().lightDuty; }
    // The actions of the files the engraver was sent ("focus", "camera"), in order.
    Q_INVOKABLE QStringList uploads() const
    {
        QStringList actions;
        for (const auto& upload : engraver.state().uploads)
            actions.append(upload.first);
        return actions;
    }

    // The next photo shows the laser's spot where a board of this thickness puts it.
    Q_INVOKABLE void serveSpotPhoto(double thickness)
    {
        const QByteArray photo = focustest::spotPhoto(focustest::modelSpot(thickness));
        engraver.updateState([photo](fakes::NetEngraverState& s) { s.photo = photo; });
    }

    // A fitted focus file in the data folder, or one missing most of its values.
    Q_INVOKABLE void writeFocusFile(bool fitted)
    {
        QFile file(vg::focus::offlineFocusFilePath(appDir.path()));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(fitted ? fittedFocusFile : QByteArray("%YAML:1.0\n---\nk: 0.55\n"));
    }

    // The file service answers with a file address, or with something that is not JSON.
    Q_INVOKABLE void answerUploads(bool ok)
    {
        cloud.answer("/file-api/operation/upload",
                     ok ? fakes::cloudReply(1, QJsonObject{{"fileUrl", "http://127.0.0.1/files/calibration.zip"}})
                        : fakes::rawReply("not json"));
    }

private:
    // Declared first: the manager forgets its current connection before the connections go.
    std::vector<std::unique_ptr<vg::device::HttpDevice>> devices;
    vg::device::DeviceManager manager;
    fakes::FakeNetEngraver engraver;
    fakes::FakeCloudServer cloud;
    FactoryEnvironment environment;
    QTemporaryDir appDir;
};

class Setup : public QObject
{
    Q_OBJECT
public:
    explicit Setup(FactoryStation* station) : station(station) {}

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) { engine->rootContext()->setContextProperty(QStringLiteral("station"), station); }

private:
    FactoryStation* station;
};

} // namespace factoryQuickTest

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    factoryMode = true;
    sharedHttpManager(&app)->start();
    // Registration is process-wide; the registrar only asks that an engine exists.
    {
        QQmlApplicationEngine engine;
        FirmwareQmlRegistrar().registerTypes(&engine);
    }
    qmlRegisterType<Q7ProFocusCalib>("org.Vg.qml", 1, 0, "Q7ProFocusCalib");
    qmlRegisterType<UserQ7ProFocusCalib>("org.Vg.qml", 1, 0, "UserQ7ProFocusCalib");
    // The camera calibration the provisioning dialog opens runs on scripted camera objects.
    cameraQml::registerStandIns(QStringLiteral(SCORVANE_CAMERA_QML_DIR));

    factoryQuickTest::FactoryStation station;
    if (!station.start()) {
        std::fprintf(stderr, "the fake engraver or cloud did not start\n");
        return 1;
    }
    factoryQuickTest::Setup setup(&station);
    return quick_test_main_with_setup(argc, argv, "factory_dialogs", SCORVANE_QUICK_TEST_DIR, &setup);
}

#include "FactoryQuickTest.moc"
