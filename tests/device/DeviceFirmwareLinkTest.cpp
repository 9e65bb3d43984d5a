// The firmware link of Device: the transfer on its own thread over the serial line (against the
// fake engraver) or through a networked engraver's HTTP interface, its outcomes, and the lookup.
#include "NetEngraverFixture.h"
#include "SerialFixture.h"

#include "../QtPrinters.h"
#include "app/shell/ThreadHandOver.h"
#include "firmware/FirmwareService.h"
#include "firmware/OTAOnlineMatch.h"
#include "firmware/TaskOtaUpdate.h"

#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/MultipartParser.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>

namespace {

// The firmware update hands each engraver its transfer; here the tests do.
class DeviceFirmwareLink : public DeviceFixture
{
protected:
    // Set before any test body runs, because an update without a factory fails at once.
    DeviceFirmwareLink() { device.setFirmwareTransferFactory([] { return new TaskOtaUpdate; }); }
};

class DeviceFirmwareHttp : public NetEngraverFixture
{
protected:
    // Adds the transfer factory to the device the base fixture connects. A test that needs other
    // timings sets its own factory afterwards, which replaces this one.
    std::unique_ptr<vg::device::HttpDevice> connectedDevice()
    {
        auto engraver = NetEngraverFixture::connectedDevice();
        if (engraver && engraver->device())
            engraver->device()->setFirmwareTransferFactory([] { return new TaskOtaUpdate; });
        return engraver;
    }
};

// A transfer that only records how it was driven (on its own thread) and reports what it is told.
class ScriptedTransfer : public TaskOtaUpdate
{
public:
    // Sends no signal. It is here so that an update taking the serial way would show in the call
    // log.
    void startUpload(const QString& filePath, const QString& deviceID) override
    {
        record(QStringLiteral("startUpload:%1,%2").arg(filePath, deviceID));
    }
    void httpUpload(const QString& filePath) override
    {
        // The thread's name goes into the log, so a test can tell that the upload ran on the
        // transfer thread and not on the caller's.
        record(QStringLiteral("httpUpload:") + filePath + QStringLiteral(" on ") + QThread::currentThread()->objectName());
        // The device passes progress on as whole numbers, and 99.9 has to come out as 99: it is
        // cut, not rounded, so it never shows 100 early.
        emit sigSendProgress(99.9f);
    }
    // What the engraver pushes reaches the transfer, which tells its progress and end.
    void engraverOtaStatus(int state, int progress) override
    {
        if (state == 1)
            emit sigSendProgress(static_cast<float>(progress));
        else if (state == 3)
            emit sigUpdateFailed();
    }

    // Static because the device gets its transfer from the factory and the test holds no pointer
    // to it. The list is returned as a copy made under the lock, since the transfer thread may be
    // adding to it.
    static QStringList calls()
    {
        vg::VisibleMutexLocker lock(&mutex());
        return log();
    }

private:
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    // Shared by all instances and never cleared, so a second test using this class would also see
    // the calls of the first. Take the mutex before touching it.
    static QStringList& log()
    {
        static QStringList l;
        return l;
    }
    static void record(const QString& call)
    {
        vg::VisibleMutexLocker lock(&mutex());
        log() << call;
    }
};

class RecordingMatch : public OTAOnlineMatch
{
public:
    // Answers inside the call, without any network. The path it names is only announced and never
    // opened.
    void match(const QString& model, const QString& currentVersion) override
    {
        asked << model + QLatin1Char('|') + currentVersion;
        emit matchSuccess(QStringLiteral("/downloads/fw.bin"), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    }

    QStringList asked;
};

// Reads the first argument of each recorded signal, in the order they were sent.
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
    QByteArray data(bytes, '\0');
    // 256 * 31 is a multiple of 256, so the product alone would repeat every 256 bytes and swapped
    // blocks would go unnoticed. Mixing in i >> 8 tells the blocks apart: byte 0 is 0x00, byte 256
    // is 0x01.
    for (int i = 0; i < bytes; ++i)
        data[i] = static_cast<char>((i * 31) ^ (i >> 8));
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
    return path;
}

// Gives upper-case hex, or an empty string when the file cannot be read. An empty digest counts as
// never verified, so an update with it is not sent.
QString md5Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace

TEST(DeviceFirmwareLinkHttp, WithoutATransferHandedInAnUpdateFailsAtOnce)
{
    Device device;
    device.setNewFirmwareFile(QStringLiteral("/nonexistent/fw.bin"), QStringLiteral("00"));
    QSignalSpy failed(&device, &Device::sigFirmwareUpdateFailed);
    device.updateFirmware();
    // No event loop has run since the call, so the failure must have been reported from within
    // updateFirmware().
    EXPECT_EQ(failed.count(), 1);
    EXPECT_NE(device.status(), Device::UPGRADE);
}

TEST(DeviceFirmwareLinkHttp, NetworkedModelsUploadThroughHttpAndFollowTheStatusChannel)
{
    // Declared before the device, which is given a pointer to it, so that it is destroyed after
    // the device.
    DeviceConfig profile;
    profile.setDisplayName(QStringLiteral("Brimlode Vektan R5"));
    Device device;
    device.setConfig(&profile);
    device.setFirmwareTransferFactory([] { return new ScriptedTransfer; });
    device.setNewFirmwareFile(QStringLiteral("/firmware/r5.bin"), QString());
    QSignalSpy progress(&device, &Device::sigUploadFirmwareProgress);
    QSignalSpy failed(&device, &Device::sigFirmwareUpdateFailed);

    device.updateFirmware();
    EXPECT_EQ(device.status(), Device::UPGRADE);
    // Two values come without the engraver saying anything: the 0 at the start and the 99 from the
    // scripted upload.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress.count() >= 2; }, serialWaitMs));
    EXPECT_EQ(ScriptedTransfer::calls(), QStringList{QStringLiteral("httpUpload:/firmware/r5.bin on FirmwareTransfer")});
    // Nothing is connected in this test. Emitting the device's own signal takes the place of a
    // push on the status channel.
    emit device.sigOtaStatus(1, 40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress.count() >= 3; }, serialWaitMs));
    EXPECT_EQ(intsOf(progress), (QList<int>{0, 99, 40}));
    emit device.sigOtaStatus(3, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() == 1; }, serialWaitMs));
    EXPECT_EQ(device.status(), Device::READY);

    // A second update handles each status once, and the first one's handler is gone.
    device.updateFirmware();
    // The spy keeps counting over both updates: three values from the first, then 0 and 99 again
    // make five.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress.count() >= 5; }, serialWaitMs));
    emit device.sigOtaStatus(1, 70);
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress.count() >= 6; }, serialWaitMs));
    // mid(3) skips the first update's values. If its handler were still connected, the 70 could
    // appear twice.
    EXPECT_EQ(intsOf(progress).mid(3), (QList<int>{0, 99, 70}));
    // A failure after someone else changed the status leaves the status alone.
    device.setStatus(Device::READY);
    device.setStatus(Device::BUSY);
    emit device.sigOtaStatus(3, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() == 2; }, serialWaitMs));
    EXPECT_EQ(device.status(), Device::BUSY);
    device.setStatus(Device::DISCONNECT);
}

TEST_F(DeviceFirmwareLink, SerialTransferDeliversTheImageToTheBootLoader)
{
    fakes::FakeBootloaderOptions loader;
    // The same ID the fake controller gives in its reply to $I.
    loader.deviceId = "1A2B3C4D";
    // The fake's banner says V1.2.3: newer than V1.0.3, so the file name goes first.
    loader.expectsFileName = true;
    // One packet is turned down once, so the transfer has to repeat it. The image must still
    // arrive whole, with exactly one rejection counted.
    loader.rejectPacketOnce = 3;
    fakes::FakeSerialOptions options;
    // Held by a shared pointer, so the test can look into the boot loader that the fake is using.
    options.bootloader = std::make_shared<fakes::FakeBootloader>(loader);
    startFake(options);
    connectDevice();
    QTemporaryDir dir;
    const QString file = writeFirmware(dir, 1000);
    // The digest has to match the file, as a package whose digest is wrong or missing is refused
    // before anything is sent.
    device.setNewFirmwareFile(file, md5Of(file));
    QSignalSpy progress(&device, &Device::sigUploadFirmwareProgress);
    QSignalSpy finished(&device, &Device::sigFirmwareUpdateFinished);
    QSignalSpy failed(&device, &Device::sigFirmwareUpdateFailed);
    QSignalSpy replies(&device, &Device::onNewRsp);

    device.updateFirmware();
    EXPECT_EQ(device.status(), Device::UPGRADE);
    ASSERT_TRUE(finished.wait(serialWaitMs));
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(device.status(), Device::READY);
    // A finished update uses up the offer.
    EXPECT_FALSE(device.hasNewFirmware());
    const auto& bootloader = *options.bootloader;
    EXPECT_EQ(bootloader.deviceId(), "1A2B3C4D");
    EXPECT_EQ(bootloader.announcedSize(), 1000);
    EXPECT_EQ(bootloader.fileName(), "fw.bin");
    EXPECT_EQ(bootloader.sumErrors(), 0);
    EXPECT_EQ(bootloader.rejections(), 1);
    EXPECT_EQ(bootloader.packets(), 17);
    QFile image(file);
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bootloader.image() == image.readAll().toStdString()) << "the image arrived byte for byte";
    EXPECT_EQ(intsOf(progress).first(), 0);
    // The bar has to start at 0 and end at 100. The steps between depend on the packets and are
    // left open.
    EXPECT_EQ(intsOf(progress).last(), 100);
    // The boot loader's replies went to the transfer, not to the dispatcher.
    EXPECT_EQ(replies.count(), 0);

    // Afterwards the controller's replies are the dispatcher's again.
    EXPECT_EQ(exchanged(device, QStringLiteral("$$,170\n")), QStringLiteral("$170=0<br>ok"));
}

TEST_F(DeviceFirmwareLink, FailuresAndCancelReturnToReady)
{
    fakes::FakeBootloaderOptions loader;
    loader.expectsFileName = true;
    // How long the boot loader waits for further packets before it gives up. It is kept short
    // because the test waits for this after the cancel.
    loader.abandonMs = 300;
    fakes::FakeSerialOptions options;
    options.bootloader = std::make_shared<fakes::FakeBootloader>(loader);
    startFake(options);
    connectDevice();
    QTemporaryDir dir;
    QSignalSpy failed(&device, &Device::sigFirmwareUpdateFailed);
    QSignalSpy cancelled(&device, &Device::sigFirmwareUpdateCancel);

    device.cancelUpdateFirmware();
    EXPECT_EQ(device.status(), Device::READY) << "nothing to cancel";

    device.setNewFirmwareFile(dir.filePath(QStringLiteral("missing.bin")), QString());
    device.updateFirmware();
    // A file that cannot be read is reported as a failure, not as a refused package, although it
    // has no digest either.
    ASSERT_TRUE(failed.wait(serialWaitMs));
    EXPECT_EQ(device.status(), Device::READY);

    // Large enough to be running when the cancel arrives.
    const QString large = writeFirmware(dir, 4 * 1024 * 1024);
    device.setNewFirmwareFile(large, md5Of(large));
    device.updateFirmware();
    ASSERT_TRUE(QTest::qWaitFor([&] { return options.bootloader->packets() > 5; }, serialWaitMs));
    // Cancelling keeps the offered file: the update further down starts again without a new
    // setNewFirmwareFile().
    device.cancelUpdateFirmware();
    ASSERT_TRUE(cancelled.wait(serialWaitMs));
    EXPECT_EQ(device.status(), Device::READY);
    // Leaves time for a stray failure signal to arrive before the count is checked.
    QTest::qWait(100);
    EXPECT_EQ(failed.count(), 1) << "a cancel is no failure";
    // The abandoned boot loader gives the line back to the controller.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !options.bootloader->active(); }, serialWaitMs));
    EXPECT_EQ(exchanged(device, QStringLiteral("$$,170\n")), QStringLiteral("$170=0<br>ok"));

    // Closing the line fails a transfer that runs.
    device.updateFirmware();
    ASSERT_TRUE(QTest::qWaitFor([&] { return options.bootloader->packets() > 5; }, serialWaitMs));
    device.disconnect();
    // The failure may already have been reported inside disconnect(). wait() only notices signals
    // that come after it starts, so the count is looked at first.
    ASSERT_TRUE(failed.count() == 2 || failed.wait(serialWaitMs));
    // Here the status must not go back to READY, since there is no line left.
    EXPECT_EQ(device.status(), Device::DISCONNECT);
}

// A package downloaded and verified, then changed on disk before the user starts the update: it
// is read once, found not to be the verified one and not sent; the offer is withdrawn.
TEST_F(DeviceFirmwareLink, APackageChangedOnDiskAfterItsDownloadIsNotSent)
{
    fakes::FakeSerialOptions options;
    options.bootloader = std::make_shared<fakes::FakeBootloader>(fakes::FakeBootloaderOptions{});
    startFake(options);
    connectDevice();
    // The lookup takes the model code from this pattern, here QM22. Without a code the service
    // would not be asked.
    config.setPatternStr(QStringLiteral("QM22-MASTER.*$"));
    fakes::FakeHttpServer service;
    ASSERT_TRUE(service.start());
    const QByteArray package = QByteArray("firmware image ") + QByteArray(3000, 'x');
    service.route("/files/fw.bin", fakes::HttpReply{200, package, {}});
    // Version V1.2.4 is one above the V1.2.3 in the fake's banner. Digest and size are worked out
    // from the very bytes served (15 + 3000 = 3015), so the download itself passes its checks.
    const QJsonObject data{{"model", "QM22"},
                           {"fileName", "fw.bin"},
                           {"version", "V1.2.4"},
                           {"md5", QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Md5).toHex().toUpper())},
                           {"size", QString::number(package.size())},
                           {"url", service.url(QStringLiteral("/files/fw.bin"))}};
    const QJsonObject answer{{"code", 0}, {"msg", "success"}, {"data", data}};
    service.route("/pc-api/firmware/get", fakes::HttpReply{200, QJsonDocument(answer).toJson(), {}});
    QTemporaryDir dir;
    vg::firmware::FirmwareServiceSettings settings;
    settings.serviceUrl = service.url(QStringLiteral("/pc-api/firmware/get"));
    settings.packageDir = dir.filePath(QStringLiteral("FirmwarePackage"));
    // The package is served from this machine, so its address has to be among the hosts a download
    // may come from.
    settings.downloadHosts = QStringList{QStringLiteral("127.0.0.1")};
    auto* match = new OTAOnlineMatch;
    match->setSettings(settings);
    QString downloaded;
    // Keeps the path of the downloaded file, because the test has to change exactly that file.
    QObject::connect(match, &OTAOnlineMatch::matchSuccess, [&](const QString& path, const QString&) { downloaded = path; });
    device.setFirmwareMatch(match);
    device.setFirmwareMatchDelay(0);
    device.matchFirmware();
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.hasNewFirmware(); }, serialWaitMs));

    QFile changed(downloaded);
    // One byte more, 3016 instead of 3015, is enough to change the digest.
    ASSERT_TRUE(changed.open(QIODevice::Append));
    changed.write("!");
    // Closing writes the buffered byte to disk. Without it the update could still read the
    // unchanged file.
    changed.close();
    QSignalSpy refused(&device, &Device::sigFirmwarePackageRefused);
    QSignalSpy failed(&device, &Device::sigFirmwareUpdateFailed);
    device.updateFirmware();
    ASSERT_TRUE(refused.wait(serialWaitMs));
    // A refused package has its own signal and must not be reported as a failed update as well.
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(device.status(), Device::READY);
    EXPECT_FALSE(device.hasNewFirmware()) << "the changed package is not offered again";
    // The check comes before the transfer, so not a single frame may have reached the engraver and
    // its boot loader was never entered.
    EXPECT_EQ(fake->firmwareFrames(), 0);
    EXPECT_FALSE(options.bootloader->active());
    EXPECT_EQ(exchanged(device, QStringLiteral("$$,170\n")), QStringLiteral("$170=0<br>ok")) << "the line is the controller's";
}

TEST_F(DeviceFirmwareHttp, NetworkedEngraverTakesTheFileThroughItsInterface)
{
    auto engraverDevice = connectedDevice();
    Device* device = engraverDevice->device();
    QTemporaryDir dir;
    const QString file = writeFirmware(dir, 3000);
    QFile image(file);
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    device->setNewFirmwareFile(file, md5Of(file));
    QSignalSpy progress(device, &Device::sigUploadFirmwareProgress);
    QSignalSpy finished(device, &Device::sigFirmwareUpdateFinished);
    QSignalSpy failed(device, &Device::sigFirmwareUpdateFailed);

    device->updateFirmware();
    // The start request follows the upload, so once it is here the upload can be examined in full.
    ASSERT_TRUE(eventuallyRequested("/upgrade/startOTA"));
    const QList<QByteArray> paths = engraver.requestPaths();
    // indexOf() gives -1 for a path that was never requested, which would pass this comparison
    // too. The count on the next line rules that out.
    EXPECT_LT(paths.indexOf("/work/upload"), paths.indexOf("/upgrade/startOTA"));
    EXPECT_EQ(paths.count("/work/upload"), 1);
    const QList<fakes::MultipartPart> parts = fakes::parseMultipart(requestsTo("/work/upload").first());
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts.first().name, "file");
    EXPECT_EQ(parts.first().fileName, "fw.bin");
    EXPECT_TRUE(parts.first().body == image.readAll());
    EXPECT_EQ(QJsonDocument::fromJson(requestsTo("/upgrade/startOTA").first().body).object(),
              (QJsonObject{{QStringLiteral("type"), 1}}));
    // The engraver reports the rest on its status channel.
    engraver.push(R"({"module":"ota","status":1,"progress":40})");
    // Other values may come before or after, so only the presence of 40 is asked for.
    ASSERT_TRUE(eventually([&] { return intsOf(progress).contains(40); }));
    // Status 2 is the successful end, where status 3 would be a failure.
    engraver.push(R"({"module":"ota","status":2,"progress":100})");
    ASSERT_TRUE(eventually([&] { return finished.count() == 1; }));
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(DeviceFirmwareHttp, RefusedUploadOrStartFailsTheUpdate)
{
    auto engraverDevice = connectedDevice();
    Device* device = engraverDevice->device();
    QTemporaryDir dir;
    QSignalSpy failed(device, &Device::sigFirmwareUpdateFailed);

    // A missing file is never sent: the driver drops the request, and that ends the wait.
    device->setNewFirmwareFile(dir.filePath(QStringLiteral("missing.bin")), QString());
    device->updateFirmware();
    ASSERT_TRUE(failed.wait(netWaitMs));
    EXPECT_EQ(device->status(), Device::READY);

    const QString small = writeFirmware(dir, 100);
    device->setNewFirmwareFile(small, md5Of(small));
    // Code 1 instead of 0 makes the engraver turn down the start, after it has accepted the
    // upload.
    engraver.scriptAnswer("/upgrade/startOTA", 1, QJsonObject());
    device->updateFirmware();
    // wait() needs a new signal, so the failure of the missing file above cannot satisfy it.
    ASSERT_TRUE(failed.wait(netWaitMs));
    EXPECT_EQ(device->status(), Device::READY);
    // The only upload is that of the small file. The missing one left no request behind.
    EXPECT_EQ(requestsTo("/work/upload").size(), 1);
    EXPECT_EQ(requestsTo("/upgrade/startOTA").size(), 1);
}

TEST_F(DeviceFirmwareHttp, APackageWithoutItsVerifiedDigestIsNotUploaded)
{
    auto engraverDevice = connectedDevice();
    Device* device = engraverDevice->device();
    QTemporaryDir dir;
    const QString file = writeFirmware(dir, 2000);
    const QString verified = md5Of(file);
    QFile changed(file);
    // ReadWrite keeps the contents, whereas WriteOnly alone would empty the file.
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    // Overwrites one byte in the middle, 0x1B by the pattern of writeFirmware(), with 'X' (0x58).
    // The size stays 2000, so only the digest can reveal the change.
    changed.seek(1000);
    changed.write("X");
    changed.close();
    // Changed since it was verified, or never verified at all.
    for (const QString& digest : {verified, QString()}) {
        // Needed in each pass, because the refusal before it has withdrawn the offer.
        device->setNewFirmwareFile(file, digest);
        QSignalSpy refused(device, &Device::sigFirmwarePackageRefused);
        device->updateFirmware();
        ASSERT_TRUE(refused.wait(netWaitMs)) << digest.toStdString();
        EXPECT_EQ(device->status(), Device::READY);
        EXPECT_FALSE(device->hasNewFirmware());
    }
    // The verified digest of the package as it is now, in either case, lets it through.
    device->setNewFirmwareFile(file, md5Of(file).toLower());
    device->updateFirmware();
    ASSERT_TRUE(eventuallyRequested("/upgrade/startOTA"));
    // Counts over the whole test: the two refused packages were never uploaded.
    EXPECT_EQ(requestsTo("/work/upload").size(), 1);
}

// A transfer that asks the engraver for its progress often and gives up on a short silence.
TaskOtaUpdate* quickTransfer(int silenceMs)
{
    auto* task = new TaskOtaUpdate;
    // Has to stay well below the silence limit, so that several questions fit in before the
    // transfer gives up.
    task->setProgressPollInterval(20);
    task->setFlashSilenceLimit(silenceMs);
    return task;
}

TEST_F(DeviceFirmwareHttp, TheEngraverIsAskedForItsProgressUntilItHasTheNewFirmware)
{
    auto engraverDevice = connectedDevice();
    Device* device = engraverDevice->device();
    // The silence limit is as long as the test's own wait, so it does not cut the update short.
    device->setFirmwareTransferFactory([] { return quickTransfer(netWaitMs); });
    // The progress grows by 30 with each question: 30, 60, 90, and the fourth one finds the end.
    // Hence at least four requests below.
    engraver.updateState([](fakes::NetEngraverState& s) { s.otaStep = 30; });
    QTemporaryDir dir;
    const QString file = writeFirmware(dir, 500);
    device->setNewFirmwareFile(file, md5Of(file));
    QSignalSpy progress(device, &Device::sigUploadFirmwareProgress);
    QSignalSpy finished(device, &Device::sigFirmwareUpdateFinished);

    device->updateFirmware();
    // Nothing is pushed on the status channel here, so the end can only be learned by asking.
    ASSERT_TRUE(eventually([&] { return finished.count() == 1; }));
    const QList<int> shown = intsOf(progress);
    for (int percent : {30, 60, 90})
        EXPECT_TRUE(shown.contains(percent)) << percent;
    EXPECT_GE(requestsTo("/upgrade/getOtaProgress").size(), 4);
    EXPECT_FALSE(device->hasNewFirmware());
    EXPECT_NE(device->status(), Device::UPGRADE);
}

TEST_F(DeviceFirmwareHttp, CancelStopsTheUploadButNotTheFlashingWhichASilenceEnds)
{
    auto engraverDevice = connectedDevice();
    Device* device = engraverDevice->device();
    device->setFirmwareTransferFactory([] { return quickTransfer(300); });
    QTemporaryDir dir;
    const QString file = writeFirmware(dir, 500);
    QSignalSpy cancelled(device, &Device::sigFirmwareUpdateCancel);
    QSignalSpy refused(device, &Device::sigFirmwareUpdateCannotCancel);
    QSignalSpy silent(device, &Device::sigFirmwareUpdateNoAnswer);
    QSignalSpy finished(device, &Device::sigFirmwareUpdateFinished);

    // During the upload the engraver has not begun: the update stops there.
    engraver.setDelay("/work/upload", 400);
    device->setNewFirmwareFile(file, md5Of(file));
    device->updateFirmware();
    ASSERT_TRUE(eventuallyRequested("/work/upload"));
    device->cancelUpdateFirmware();
    ASSERT_TRUE(eventually([&] { return cancelled.count() == 1; }));
    EXPECT_EQ(device->status(), Device::READY);

    // Writing its flash it cannot stop, and an engraver that then falls silent fails the update.
    engraver.setDelay("/work/upload", 0);
    // The engraver still answers, but with an error code and no progress. Such answers count as
    // silence and do not restart the limit.
    engraver.scriptAnswer("/upgrade/getOtaProgress", 1, QJsonObject());
    device->setNewFirmwareFile(file, md5Of(file));
    device->updateFirmware();
    ASSERT_TRUE(eventuallyRequested("/upgrade/getOtaProgress"));
    device->cancelUpdateFirmware();
    ASSERT_TRUE(eventually([&] { return refused.count() == 1; }));
    // A refused cancel changes nothing: the update goes on until the 300 ms of silence end it.
    EXPECT_EQ(device->status(), Device::UPGRADE);
    // Silence while flashing has a signal of its own, since the engraver may have been writing its
    // flash all along.
    ASSERT_TRUE(eventually([&] { return silent.count() == 1; }));
    EXPECT_EQ(device->status(), Device::READY);
    EXPECT_EQ(requestsTo("/upgrade/startOTA").size(), 1) << "the cancelled upload never started the flashing";
    // Still the one from the upload. The second cancel was refused and must not be reported as
    // done.
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(finished.count(), 0);
}

TEST(DeviceFirmwareMatch, AsksTheServiceForTheProfilesModelCode)
{
    struct Case
    {
        const char* pattern;
        const char* asked; // nullptr: the profile has no model code
    };
    // The model code is what stands before "-MASTER", so QM33-S keeps its own hyphen. ACME has no
    // "-MASTER" and thus no code.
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
        // Even with a delay of 0 the lookup needs the event loop to run. For the profile without a
        // code this is also the time in which a wrong question would show.
        QTest::qWait(20);
        if (!c.asked) {
            EXPECT_TRUE(match->asked.isEmpty()) << c.pattern;
            continue;
        }
        // Two calls ask twice; they are not merged into one.
        EXPECT_EQ(match->asked, (QStringList{QString::fromLatin1(c.asked), QString::fromLatin1(c.asked)})) << c.pattern;
        // Each answer announces the file once, however often the lookup was asked for.
        EXPECT_EQ(shown.count(), 2) << c.pattern;
        EXPECT_TRUE(device.hasNewFirmware());
    }
}
