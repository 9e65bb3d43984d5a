// The firmware link of Device: the transfer on its own thread over the serial line (against the
// fake engraver) or through a networked engraver's HTTP interface, its outcomes, and the lookup.
#include "SerialFixture.h"

#include "../QtPrinters.h"
#include "firmware/OTAOnlineMatch.h"
#include "firmware/TaskOtaUpdate.h"

#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>

namespace {

using DeviceFirmwareLink = DeviceFixture;

// A transfer that only records how it was driven (on its own thread) and reports what it is told.
class ScriptedTransfer : public TaskOtaUpdate
{
public:
    void startUpload(const QString& filePath, const QString& deviceID) override
    {
        record(QStringLiteral("startUpload:%1,%2").arg(filePath, deviceID));
    }
    void httpUpload(const QString& filePath) override
    {
        record(QStringLiteral("httpUpload:") + filePath + QStringLiteral(" on ") + QThread::currentThread()->objectName());
        emit sigSendProgress(99.9f);
    }

    static QStringList calls()
    {
        QMutexLocker lock(&mutex());
        return log();
    }

private:
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList& log()
    {
        static QStringList l;
        return l;
    }
    static void record(const QString& call)
    {
        QMutexLocker lock(&mutex());
        log() << call;
    }
};

class RecordingMatch : public OTAOnlineMatch
{
public:
    bool match(const QString& model, const QString& currentVersion) override
    {
        asked << model + QLatin1Char('|') + currentVersion;
        return true;
    }
    void downloadFirmware() override { emit matchSuccess(QStringLiteral("/downloads/fw.bin")); }

    QStringList asked;
};

QList<int> intsOf(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& call : spy)
        values << call.at(0).toInt();
    return values;
}

QString writeFirmware(const QTemporaryDir& dir, int bytes)
{
    const QString path = dir.filePath(QStringLiteral("fw.bin"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(bytes, 'F'));
    return path;
}

} // namespace

TEST(DeviceFirmwareLinkHttp, NetworkedModelsUploadThroughHttpAndFollowTheStatusChannel)
{
    DeviceConfig profile;
    profile.setDisplayName(QStringLiteral("Brimlode Vektan R5"));
    Device device;
    device.setConfig(&profile);
    device.setFirmwareTransferFactory([] { return new ScriptedTransfer; });
    device.setNewFirmwareFile(QStringLiteral("/firmware/r5.bin"));
    QSignalSpy progress(&device, &Device::sigUploadFirmwareProgress);
    QSignalSpy failed(&device, &Device::sigFirmwareUpdateFailed);

    device.updateFirmware();
    EXPECT_EQ(device.status(), Device::UPGRADE);
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress.count() >= 2; }, serialWaitMs));
    EXPECT_EQ(ScriptedTransfer::calls(), QStringList{QStringLiteral("httpUpload:/firmware/r5.bin on FirmwareTransfer")});
    emit device.sigOtaStatus(1, 40);
    EXPECT_EQ(intsOf(progress), (QList<int>{0, 99, 40}));
    emit device.sigOtaStatus(3, 0);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(device.status(), Device::READY);

    // A second update handles each status once, and the first one's handler is gone.
    device.updateFirmware();
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress.count() >= 5; }, serialWaitMs));
    emit device.sigOtaStatus(1, 70);
    EXPECT_EQ(intsOf(progress).mid(3), (QList<int>{0, 99, 70}));
    // A failure after someone else changed the status leaves the status alone.
    device.setStatus(Device::READY);
    device.setStatus(Device::BUSY);
    emit device.sigOtaStatus(3, 0);
    EXPECT_EQ(failed.count(), 2);
    EXPECT_EQ(device.status(), Device::BUSY);
    device.setStatus(Device::DISCONNECT);
}

TEST_F(DeviceFirmwareLink, SerialTransferOwnsTheLineUntilItEnds)
{
    startFake();
    connectDevice();
    QTemporaryDir dir;
    const QString file = writeFirmware(dir, 200);
    device.setNewFirmwareFile(file);
    QSignalSpy progress(&device, &Device::sigUploadFirmwareProgress);
    QSignalSpy finished(&device, &Device::sigFirmwareUpdateFinished);
    QSignalSpy replies(&device, &Device::onNewRsp);

    device.updateFirmware();
    EXPECT_EQ(device.status(), Device::UPGRADE);
    ASSERT_TRUE(finished.wait(serialWaitMs));
    EXPECT_EQ(device.status(), Device::READY);
    EXPECT_FALSE(device.hasNewFirmware());
    // The start frame, 48-byte frames and the end, each answered before the next.
    const std::string sent = takeReceived();
    EXPECT_EQ(sent.rfind("@fw-start:200,1A2B3C4D,V1.2.3\n", 0), 0u) << sent;
    EXPECT_EQ(fake->firmwareFrames(), 1 + 5 + 1);
    EXPECT_EQ(intsOf(progress).first(), 0);
    EXPECT_EQ(intsOf(progress).last(), 100);
    // The engraver's replies went to the transfer, not to the dispatcher.
    EXPECT_EQ(replies.count(), 0);

    // Afterwards they are the dispatcher's again.
    EXPECT_EQ(device.sendCommand(QStringLiteral("$$,170\n")), QStringLiteral("$170=0<br>ok"));
}

TEST_F(DeviceFirmwareLink, FailuresAndCancelReturnToReady)
{
    startFake();
    connectDevice();
    QTemporaryDir dir;
    QSignalSpy failed(&device, &Device::sigFirmwareUpdateFailed);
    QSignalSpy cancelled(&device, &Device::sigFirmwareUpdateCancel);

    device.cancelUpdateFirmware();
    EXPECT_EQ(device.status(), Device::READY) << "nothing to cancel";

    device.setNewFirmwareFile(dir.filePath(QStringLiteral("missing.bin")));
    device.updateFirmware();
    ASSERT_TRUE(failed.wait(serialWaitMs));
    EXPECT_EQ(device.status(), Device::READY);

    // Large enough to be running when the cancel arrives.
    device.setNewFirmwareFile(writeFirmware(dir, 2 * 1024 * 1024));
    device.updateFirmware();
    device.cancelUpdateFirmware();
    ASSERT_TRUE(cancelled.wait(serialWaitMs));
    EXPECT_EQ(device.status(), Device::READY);
    // The answer to the frame that was out when it was cancelled went to the transfer.
    EXPECT_EQ(device.sendCommand(QStringLiteral("$$,170\n")), QStringLiteral("$170=0<br>ok"));

    // Closing the line fails a transfer that runs.
    takeReceived();
    device.updateFirmware();
    ASSERT_TRUE(receivedContaining("@fw-data:").size() > 0);
    device.disconnect();
    ASSERT_TRUE(failed.count() == 2 || failed.wait(serialWaitMs));
    EXPECT_EQ(device.status(), Device::DISCONNECT);
}

TEST(DeviceFirmwareMatch, AsksTheServiceForTheProfilesModelCode)
{
    struct Case
    {
        const char* pattern;
        const char* asked; // nullptr: the profile has no model code
    };
    const Case cases[] = {{"QM22-MASTER.*$", "QM22|V1.0.7"}, {"QM33-S-MASTER.*$", "QM33-S|V1.0.7"}, {"ACME.*$", nullptr}};
    for (const Case& c : cases) {
        DeviceConfig profile;
        profile.setPatternStr(QString::fromLatin1(c.pattern));
        Device device;
        device.setConfig(&profile);
        device.setFirmwareVersion(QStringLiteral("V1.0.7"));
        auto* match = new RecordingMatch;
        device.setFirmwareMatch(match);
        device.setFirmwareMatchDelay(0);
        QSignalSpy shown(&device, &Device::sigFirmwareUpdateShow);
        device.matchFirmware();
        device.matchFirmware();
        QTest::qWait(20);
        if (!c.asked) {
            EXPECT_TRUE(match->asked.isEmpty()) << c.pattern;
            continue;
        }
        EXPECT_EQ(match->asked, (QStringList{QString::fromLatin1(c.asked), QString::fromLatin1(c.asked)})) << c.pattern;
        // Each answer announces the file once, however often the lookup was asked for.
        EXPECT_EQ(shown.count(), 2) << c.pattern;
        EXPECT_TRUE(device.hasNewFirmware());
    }
}
