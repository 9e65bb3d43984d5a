// The serial engraver's own firmware check against the fake firmware service.
#include "FirmwareServiceFixture.h"

#include "../QtPrinters.h"
#include "firmware/OTAOnlineMatch.h"

#include <QFile>
#include <QSignalSpy>

// One checker lives through all outcome() calls of a test, so an answer kept by one call is there
// for the next. The order of the calls therefore matters, and so does the running request count.
class SerialFirmwareCheck : public FirmwareServiceFixture
{
protected:
    void SetUp() override
    {
        FirmwareServiceFixture::SetUp();
        check.setSettings(settings());
    }

    // The text of the one outcome of a check.
    QString outcome(const QString& model, const QString& version)
    {
        // The spies are set up before match(), which can report a failure before it returns.
        QSignalSpy success(&check, &OTAOnlineMatch::matchSuccess);
        QSignalSpy fail(&check, &OTAOnlineMatch::matchFail);
        check.match(model, version);
        if (!QTest::qWaitFor([&] { return success.count() + fail.count() > 0; }, serviceWaitMs))
            return QStringLiteral("no outcome");
        // Keeps the event loop running after the first outcome, so a second signal for the same
        // check is caught.
        QTest::qWait(20);
        if (success.count() + fail.count() != 1)
            return QStringLiteral("more than one outcome");
        return success.isEmpty() ? fail.first().first().toString() : QStringLiteral("success: ") + success.first().first().toString();
    }

    OTAOnlineMatch check;
};

TEST_F(SerialFirmwareCheck, NewerFirmwareIsFetchedOnceAndTheAnswerReused)
{
    EXPECT_EQ(outcome(QStringLiteral("QM22-Pro"), QStringLiteral("1.0.5")), QStringLiteral("success: ") + packagePath());
    QFile file(packagePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == package);
    // One request for the query and one for the package.
    EXPECT_EQ(service.requestCount(), 2);

    // The same model again: the kept answer and the package on disk, nothing asked or fetched.
    EXPECT_EQ(outcome(QStringLiteral("QM22-Pro"), QStringLiteral("V1.0.5")), QStringLiteral("success: ") + packagePath());
    // The kept answer offers V1.0.6, which is not newer than the same version on the engraver.
    EXPECT_EQ(outcome(QStringLiteral("QM22-Pro"), QStringLiteral("V1.0.6")), QStringLiteral("The current version is the latest"));
    EXPECT_EQ(outcome(QStringLiteral("QM22-Pro"), QString()), QStringLiteral("cur version is empty"));
    EXPECT_EQ(service.requestCount(), 2);
}

TEST_F(SerialFirmwareCheck, RefusedOrMissingAnswersEndInAFailure)
{
    // An answer for another model is refused, and asked again for the next check.
    EXPECT_EQ(outcome(QStringLiteral("QM22"), QStringLiteral("V1.0.5")), QStringLiteral("current model inconsistencies"));
    QJsonObject body = reply(QStringLiteral("V1.0.6"));
    body.insert(QStringLiteral("msg"), QStringLiteral("Success"));
    answer(body);
    // The body is valid JSON; the capital in msg alone makes the answer count as unreadable. It is
    // not kept, so the corrected answer is fetched by the next check.
    EXPECT_EQ(outcome(QStringLiteral("QM22-Pro"), QStringLiteral("V1.0.5")), QStringLiteral("OTAOnlineInfo parse json error"));
    answer(reply(QStringLiteral("V1.0.6")));
    // The answer still carries the digest of the real package, so only the downloaded bytes are
    // wrong.
    service.route("/files/fw_1.0.6.bin", fakes::HttpReply{200, QByteArray("other bytes"), {}});
    EXPECT_EQ(outcome(QStringLiteral("QM22-Pro"), QStringLiteral("V1.0.5")), QStringLiteral("File MD5 validation failed"));
    // No earlier check here got as far as a download, so a file at this path could only be the
    // rejected one.
    EXPECT_FALSE(QFile::exists(packagePath()));
}
