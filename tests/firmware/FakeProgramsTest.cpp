// The fakes as a newcomer starts them by hand, each with one command: the fake cloud's firmware
// service offers a newer, verifiable package, and the networked fake's camera gives real photos
// of the size asked for and its firmware update runs to the end when asked for its progress.
#include "firmware/FirmwareService.h"
#include "device/http/HttpDeviceDriver.h"
#include "firmware/OTAOnlineMatch.h"
#include "net/HttpManager.h"
#include "net/SharedHttpManager.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>

namespace fakeProgramsTest {

constexpr int programWaitMs = 20000;

// A fake program started on free ports; the first line it prints names them.
class FakeProgram
{
public:
    FakeProgram(const QString& path, const QStringList& arguments)
    {
        process.setProgram(path);
        process.setArguments(arguments);
        process.start();
    }
    ~FakeProgram()
    {
        process.kill();
        process.waitForFinished(5000);
    }
    QString firstLine()
    {
        if (!QTest::qWaitFor([&] { return process.canReadLine(); }, programWaitMs))
            return QStringLiteral("<nothing printed>");
        return QString::fromUtf8(process.readLine()).trimmed();
    }

private:
    QProcess process;
};

QString portIn(const QString& line, const QString& pattern)
{
    return QRegularExpression(pattern).match(line).captured(1);
}

} // namespace fakeProgramsTest

using fakeProgramsTest::FakeProgram;
using fakeProgramsTest::portIn;
using fakeProgramsTest::programWaitMs;

TEST(FakePrograms, TheFakeCloudOffersANewerFirmwareThatPassesItsCheck)
{
    FakeProgram cloud(QStringLiteral(SCORVANE_BINARY_DIR "/tests/fakes/cloud/scorvane-fake-cloud"),
                      {QStringLiteral("--api-port"), QStringLiteral("0"), QStringLiteral("--account-port"), QStringLiteral("0"),
                       QStringLiteral("--file-port"), QStringLiteral("0")});
    const QString line = cloud.firstLine();
    const QString port = portIn(line, QStringLiteral("127\\.0\\.0\\.1:(\\d+)/"));
    ASSERT_FALSE(port.isEmpty()) << line.toStdString();

    QTemporaryDir dir;
    vg::firmware::FirmwareServiceSettings settings;
    settings.serviceUrl = QStringLiteral("http://127.0.0.1:%1/pc-api/firmware/get").arg(port);
    settings.packageDir = dir.filePath(QStringLiteral("FirmwarePackage"));
    settings.downloadHosts = QStringList{QStringLiteral("127.0.0.1")};
    OTAOnlineMatch check;
    check.setSettings(settings);
    QSignalSpy found(&check, &OTAOnlineMatch::matchSuccess);
    QSignalSpy failed(&check, &OTAOnlineMatch::matchFail);
    check.match(QStringLiteral("QM22-Pro"), QStringLiteral("V1.2.3"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return found.count() + failed.count() > 0; }, programWaitMs));
    ASSERT_EQ(found.count(), 1) << (failed.isEmpty() ? std::string() : failed.first().first().toString().toStdString());
    EXPECT_EQ(check.offeredVersion(), QStringLiteral("V1.3.0"));
}

TEST(FakePrograms, TheNetworkedFakesCameraAndFirmwareUpdateWorkByHand)
{
    sharedHttpManager(QCoreApplication::instance())->start();
    FakeProgram engraver(QStringLiteral(SCORVANE_BINARY_DIR "/tests/fakes/netengraver/scorvane-fake-net-engraver"),
                         {QStringLiteral("--http-port"), QStringLiteral("0"), QStringLiteral("--ws-port"), QStringLiteral("0")});
    const QString line = engraver.firstLine();
    const QString port = portIn(line, QStringLiteral("^http://127\\.0\\.0\\.2:(\\d+)"));
    ASSERT_FALSE(port.isEmpty()) << "away from the cloud's 127.0.0.1: " << line.toStdString();
    vgd::HttpDeviceDriver driver;
    driver.setHost(QStringLiteral("127.0.0.2:") + port);

    // Ten photos: the card in its nine places, then the bed, each a picture of the size asked for.
    // The driver answers on the manager's thread: each flag is set after what it guards.
    for (int i = 0; i < 10; ++i) {
        QImage photo;
        std::atomic<bool> answered{false};
        driver.mediaGetCapturePhoto(1280, 720, [&](bool failed, const vgd::HttpResponse&, QByteArray body) {
            if (!failed)
                photo = QImage::fromData(body, "JPG");
            answered = true;
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered.load(); }, programWaitMs));
        EXPECT_EQ(photo.size(), QSize(1280, 720)) << i;
    }

    std::atomic<bool> started{false};
    driver.upgradeStartOTA([&](bool failed, const vgd::HttpResponse& r) { started = vgd::succeeded(failed, r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, programWaitMs));
    int status = 0;
    for (int asked = 0; asked < 10 && status != 2; ++asked) {
        std::atomic<bool> answered{false};
        driver.getOtaProgress([&](bool failed, const vgd::HttpResponse& r) {
            status = failed ? -1 : r.payload.toMap().value(QStringLiteral("status")).toInt();
            answered = true;
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered.load(); }, programWaitMs));
    }
    EXPECT_EQ(status, 2);
    QString version;
    std::atomic<bool> versionAnswered{false};
    driver.systemGetCurVersion([&](bool failed, const vgd::HttpResponse& r) {
        version = failed ? QStringLiteral("failed") : r.payload.toMap().value(QStringLiteral("curversion")).toString();
        versionAnswered = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return versionAnswered.load(); }, programWaitMs));
    EXPECT_EQ(version, QStringLiteral("V1.3.0")) << "the version the fake cloud offers";
}
