// The online firmware check against a fake firmware service: which answers are offered, and the
// verified package download into the package folder.
#include "FirmwareServiceFixture.h"

#include "../QtPrinters.h"
#include "firmware/OTAHttpController.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

using vg::device::feature::OTAHttpController;
using vg::device::feature::OTAMatch;

// Drives the controller in two stages: the query ends in a stored check result, and only a newer
// version then leads to a download that ends in the upgradable signal. The stages finish
// separately, so a test waits first for the result and then for the signal or for isDownloading()
// to turn false.
class OnlineCheck : public FirmwareServiceFixture
{
protected:
    // The controller gets the raw pointer and a callback returning that same pointer, and owns
    // neither. The device must outlive the controller, so tests declare the device first and it is
    // destroyed last.
    std::unique_ptr<OTAHttpController> makeController(vg::device::IDeviceBase* device,
                                                      const vg::firmware::FirmwareServiceSettings& s)
    {
        return std::make_unique<OTAHttpController>(device, s, [device] { return device; });
    }

    // Runs a check to its stored result.
    static bool checked(OTAHttpController& controller)
    {
        // A refused or unanswered query also stores a result, so true means only that the check
        // ended, not that something newer was found. A download may still be running at that
        // point.
        controller.checkUpgradable();
        return QTest::qWaitFor([&] { return controller.hasCheckResult(); }, serviceWaitMs);
    }

    // Hidden files are listed too, so a partial download left under a dot name would show up in
    // the comparison.
    static QStringList folderFiles(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

TEST_F(OnlineCheck, NewerPackageIsDownloadedVerifiedAndAnnounced)
{
    // The device reports its version without the V; the stored result must carry the normalised
    // "V1.0.5".
    auto device = makeDevice(QStringLiteral("1.0.5"));
    auto controller = makeController(device.get(), settings());
    QSignalSpy upgradable(controller.get(), &OTAHttpController::upgradable);
    ASSERT_TRUE(checked(*controller));
    EXPECT_EQ(service.requests().first().target, "/pc-api/firmware/get?model=QM22-Pro");
    EXPECT_TRUE(controller->checkResult()->newerAvailable);
    EXPECT_EQ(controller->checkResult()->currentVersion, QStringLiteral("V1.0.5"));
    // The signal may already have fired while checked() ran the event loop. QSignalSpy::wait()
    // sees only new emissions, so the count is tested first; otherwise a fast download would end
    // in a timeout.
    ASSERT_TRUE(upgradable.count() == 1 || upgradable.wait(serviceWaitMs));
    const OTAMatch match = upgradable.first().first().value<OTAMatch>();
    EXPECT_EQ(match.filePath, packagePath());
    EXPECT_EQ(match.device, device.get());
    QFile file(packagePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE so that a mismatch does not print the 5015 bytes of the package.
    EXPECT_TRUE(file.readAll() == package);
    EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_EQ(folderFiles(QFileInfo(packagePath()).path()), QStringList{QStringLiteral("fw_1.0.6.bin")});

    // A later request goes straight to the package on disk, nothing asked or fetched. Its digest
    // is read on the pool: announced later, and a second request meanwhile is turned away.
    service.clearRequests();
    controller->checkUpgradable();
    // No event loop has run since the call, so a count still at 1 proves that the announcement is
    // not made from within checkUpgradable().
    EXPECT_EQ(upgradable.count(), 1);
    EXPECT_TRUE(controller->isDownloading());
    ASSERT_TRUE(upgradable.wait(serviceWaitMs));
    EXPECT_EQ(upgradable.count(), 2);
    EXPECT_EQ(service.requestCount(), 0);
}

TEST_F(OnlineCheck, AnswersThatMayNotBeOfferedAreRefused)
{
    struct Case
    {
        const char* what;
        QString key;
        QJsonValue value;
    };
    const QString foreignUrl = QStringLiteral("http://127.0.0.9:%1/files/fw_1.0.6.bin").arg(service.port());
    // Each row spoils one field of an otherwise acceptable answer, so a refusal can be traced to
    // that field. A key starting with "data." names a field of the inner object; any other key
    // replaces a top-level value, as the last row does with the whole data object.
    const Case cases[] = {
        {"msg with a capital", QStringLiteral("msg"), QStringLiteral("Success")},
        {"another model", QStringLiteral("data.model"), QStringLiteral("QM22")},
        {"a parent folder", QStringLiteral("data.fileName"), QStringLiteral("../fw.bin")},
        {"a folder", QStringLiteral("data.fileName"), QStringLiteral("sub/fw.bin")},
        {"a back-slash folder", QStringLiteral("data.fileName"), QStringLiteral("sub\\fw.bin")},
        {"a control character", QStringLiteral("data.fileName"),
         QStringLiteral("fw") + QChar(0) + QStringLiteral(".bin")},
        {"another host", QStringLiteral("data.url"), foreignUrl},
        {"another scheme", QStringLiteral("data.url"), QStringLiteral("file:///etc/passwd")},
        {"too large", QStringLiteral("data.size"), QStringLiteral("999999999")},
        {"no digest", QStringLiteral("data.md5"), QStringLiteral("")},
        {"the same version", QStringLiteral("data.version"), QStringLiteral("V1.0.5")},
        {"an older version", QStringLiteral("data.version"), QStringLiteral("V1.0.4_20240101")},
        {"no version", QStringLiteral("data.version"), QStringLiteral("latest")},
        {"empty data", QStringLiteral("data"), QJsonObject()},
    };
    for (const Case& c : cases) {
        QJsonObject body = reply(QStringLiteral("V1.0.6"));
        if (c.key.startsWith(QLatin1String("data."))) {
            QJsonObject data = body.value(QStringLiteral("data")).toObject();
            // mid(5) cuts off "data.", so "data.model" becomes "model". toObject() returned a
            // copy, so the changed object has to be put back into the body.
            data.insert(c.key.mid(5), c.value);
            body.insert(QStringLiteral("data"), data);
        } else {
            body.insert(c.key, c.value);
        }
        answer(body);
        service.clearRequests();
        // A new device and controller for each row, because a controller keeps its check result
        // and would not show the effect of the next answer.
        auto device = makeDevice();
        auto controller = makeController(device.get(), settings());
        QSignalSpy upgradable(controller.get(), &OTAHttpController::upgradable);
        ASSERT_TRUE(checked(*controller)) << c.what;
        EXPECT_FALSE(controller->checkResult()->newerAvailable) << c.what;
        // Runs the event loop a little longer, so that a download or signal wrongly started after
        // the result has a chance to appear.
        QTest::qWait(20);
        EXPECT_EQ(upgradable.count(), 0) << c.what;
        // The one request is the query itself; a second one would be the package.
        EXPECT_EQ(service.requestCount(), 1) << c.what << ": nothing fetched";
    }
}

TEST_F(OnlineCheck, VersionsTheServiceWritesWithADotAfterTheVAreRead)
{
    answer(reply(QStringLiteral("V.1.2.4")));
    auto device = makeDevice(QStringLiteral("V1.2.3"));
    auto controller = makeController(device.get(), settings());
    ASSERT_TRUE(checked(*controller));
    EXPECT_TRUE(controller->checkResult()->newerAvailable);
}

TEST_F(OnlineCheck, PackageOnDiskIsReusedOnlyWithTheRightDigest)
{
    // A lower-case digest matches too.
    QJsonObject body = reply(QStringLiteral("V1.0.6"));
    QJsonObject data = body.value(QStringLiteral("data")).toObject();
    // md5Of() gives upper-case hex, so the digest is lowered here to prove that case does not
    // matter.
    data.insert(QStringLiteral("md5"), md5Of(package).toLower());
    body.insert(QStringLiteral("data"), data);
    answer(body);
    // Nothing has been downloaded yet, so the model's folder must be made before a file can be
    // placed in it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(packagePath()).path()));
    QFile good(packagePath());
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(package);
    good.close();

    auto device = makeDevice();
    auto controller = makeController(device.get(), settings());
    QSignalSpy upgradable(controller.get(), &OTAHttpController::upgradable);
    ASSERT_TRUE(checked(*controller));
    ASSERT_TRUE(upgradable.count() == 1 || upgradable.wait(serviceWaitMs));
    EXPECT_EQ(requestsTo("/files/fw_1.0.6.bin"), 0);

    // A damaged copy is fetched again and replaced.
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    // WriteOnly truncates the file, so these 7 bytes are all that is left of the package.
    good.write("damaged");
    good.close();
    controller->downloadPackage();
    ASSERT_TRUE(upgradable.wait(serviceWaitMs));
    // The count was 0 before the damage and was not cleared, so 1 means exactly one fetch.
    EXPECT_EQ(requestsTo("/files/fw_1.0.6.bin"), 1);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    EXPECT_TRUE(good.readAll() == package);
}

TEST_F(OnlineCheck, FailedDownloadsLeaveNoPartAndKeepTheVerifiedPackage)
{
    // The older package stands for one verified earlier. It must survive every failure below, and
    // it is the only file the folder may hold afterwards.
    const QString folder = QFileInfo(packagePath()).path();
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile older(packagePath(QStringLiteral("fw_1.0.5.bin")));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("verified older package");
    older.close();

    struct Case
    {
        const char* what;
        fakes::HttpReply reply;
    };
    fakes::HttpReply silent{200, package, {}};
    // This reply stops partway, so its download ends through the 300 ms downloadSilenceMs of
    // settings(), well inside serviceWaitMs.
    silent.stallAfter = 100;
    const Case cases[] = {
        {"silent", silent},
        {"other bytes", fakes::HttpReply{200, QByteArray("not the package"), {}}},
        {"not found", fakes::HttpReply{404, QByteArray("missing"), {}}},
    };
    for (const Case& c : cases) {
        service.route("/files/fw_1.0.6.bin", c.reply);
        auto device = makeDevice();
        auto controller = makeController(device.get(), settings());
        QSignalSpy upgradable(controller.get(), &OTAHttpController::upgradable);
        ASSERT_TRUE(checked(*controller)) << c.what;
        // Without this the wait below could pass at once on a download that never began, and the
        // row would prove nothing.
        ASSERT_TRUE(controller->isDownloading()) << c.what;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !controller->isDownloading(); }, serviceWaitMs)) << c.what;
        EXPECT_EQ(upgradable.count(), 0) << c.what;
        EXPECT_EQ(folderFiles(folder), QStringList{QStringLiteral("fw_1.0.5.bin")}) << c.what;
    }
}

TEST_F(OnlineCheck, AServiceThatDoesNotAnswerInTimeIsAskedOncePerController)
{
    answer(reply(QStringLiteral("V1.0.6")), 1500);
    vg::firmware::FirmwareServiceSettings s = settings();
    // The answer takes 1500 ms against a limit of 200 ms, so the check must end by the timeout.
    s.queryTimeoutMs = 200;
    auto device = makeDevice();
    auto controller = makeController(device.get(), s);
    ASSERT_TRUE(checked(*controller));
    EXPECT_FALSE(controller->checkResult()->newerAvailable);
    // No answer arrived, so the model in the result can only come from the device side.
    EXPECT_EQ(controller->checkResult()->model, QStringLiteral("QM22-Pro"));
    // With no answer there is no package to fetch, and this call must not trigger another query
    // either: the request count stays at 1.
    controller->downloadPackage();
    QTest::qWait(50);
    EXPECT_EQ(service.requestCount(), 1);
}

TEST(FirmwareReply, SizeCountsOnlyAsDecimalText)
{
    const auto sized = [](const QJsonValue& size) {
        const QJsonObject body{{QStringLiteral("code"), 0}, {QStringLiteral("msg"), QStringLiteral("success")},
                               {QStringLiteral("data"), QJsonObject{{QStringLiteral("size"), size}}}};
        // The optional is dereferenced unchecked, so a reply whose data holds nothing but a size
        // must still parse. A size that is a JSON number reads as 0 instead of failing the parse.
        return vg::firmware::parseFirmwareReply(QJsonDocument(body).toJson())->size;
    };
    EXPECT_EQ(sized(1048576), 0);
    EXPECT_EQ(sized(QStringLiteral("1048576")), 1048576);
    EXPECT_FALSE(vg::firmware::parseFirmwareReply("not json").has_value());
    // The old query is replaced, not extended. The space and the "&" in the value are
    // percent-encoded, since a bare "&" would start a second parameter.
    EXPECT_EQ(vg::firmware::urlWithQuery(QStringLiteral("http://127.0.0.1/pc-api/firmware/get?old=1"),
                                         QStringLiteral("model"), QStringLiteral("QM 22&x"))
                  .toString(QUrl::FullyEncoded),
              QStringLiteral("http://127.0.0.1/pc-api/firmware/get?model=QM%2022%26x"));
}
