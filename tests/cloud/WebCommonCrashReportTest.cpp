/*
 * Checks the crash report upload and the log copy it relies on for a log that is still being
 * written. Report tests write small dump and log files, call uploadDump() and compare the
 * multipart request the fake service received, or make sure that none was sent. The callback tells
 * the outcome: the reply's body on success, an empty one on failure, and no call at all when a
 * file is missing. The copy is tested alone, on a device that grows with every read.
 */
#include "cloud/LogSnapshot.h"
#include "tests/cloud/CloudTestSupport.h"

#include <QBuffer>
#include <QFile>

using namespace cloudtest;

namespace cloudtest {

class WebCommonCrashReport : public CloudFixture
{
protected:
    QString file(const QString& name, const QByteArray& bytes) const { return writeFile(appDir.path() + "/" + name, bytes); }
};

// A log that the program keeps writing to while it is read.
class GrowingLog : public QBuffer
{
public:
    // The data is set before opening, since QBuffer ignores setData() while it is open.
    explicit GrowingLog(const QByteArray& start)
    {
        setData(start);
        open(QIODevice::ReadOnly);
    }

protected:
    // Each read first adds ten bytes at the end, so a copy that reads until the end of the data
    // would never stop.
    qint64 readData(char* data, qint64 maxSize) override
    {
        buffer().append("late line\n");
        return QBuffer::readData(data, maxSize);
    }
};

} // namespace cloudtest

// Parts info, dump and log in this order, the client key and no session; a logged-in account
// changes nothing about it.
TEST_F(WebCommonCrashReport, sendsInfoDumpAndLogWithTheClientKey)
{
    server.answer("/pc-api/crash/report-logs", fakes::cloudReply(1, QJsonValue(), "ok"));
    logIn();
    QByteArray answer;
    bool called = false;
    // The info text goes out as Latin-1: Ü has a code there and survives, the snowman has none and
    // becomes a question mark.
    client.uploadDump(file("a.dmp", "DUMP"), file("day.log", "line 1\nline 2\n"), QString::fromUtf8("{\"os\":\"Ünix ☃\"}"),
                      [&](const QByteArray& body) {
                          answer = body;
                          called = true;
                      });
    ASSERT_TRUE(eventually([&] { return called; }));
    EXPECT_EQ(jsonOf(answer).value("msg").toString(), "ok");
    const fakes::HttpRequest request = server.requests().first();
    EXPECT_EQ(request.header("clientKey"), CloudAddresses::fromBuild().crashClientKey.toLatin1());
    EXPECT_EQ(request.headerCount("sessionId"), 0);
    const QList<fakes::MultipartPart> parts = fakes::parseMultipart(request);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].name, "info");
    EXPECT_EQ(parts[0].body, QString::fromUtf8("{\"os\":\"Ünix ?\"}").toLatin1());
    EXPECT_EQ(parts[1].name, "dump");
    EXPECT_EQ(parts[1].fileName, "a.dmp");
    EXPECT_EQ(parts[1].contentType, "application/octet-stream");
    EXPECT_EQ(parts[1].body, "DUMP");
    EXPECT_EQ(parts[2].name, "log");
    EXPECT_EQ(parts[2].fileName, "day.log");
    EXPECT_EQ(parts[2].body, "line 1\nline 2\n");
}

// Only a report the service took counts: a failed one hands back nothing, so the dumps stay.
TEST_F(WebCommonCrashReport, failedReportsAnswerEmptyAndMissingFilesSendNothing)
{
    for (const fakes::HttpReply& reply : {fakes::rawReply("busy", 503), fakes::droppedReply()}) {
        server.answer("/pc-api/crash/report-logs", reply);
        bool called = false;
        // Starts non-empty so that the empty result below can only come from the callback.
        QByteArray answer = "unset";
        client.uploadDump(file("a.dmp", "D"), file("b.log", ""), "{}", [&](const QByteArray& body) {
            answer = body;
            called = true;
        });
        ASSERT_TRUE(eventually([&] { return called; }));
        EXPECT_TRUE(answer.isEmpty());
    }
    const int sent = server.requestCount();
    bool called = false;
    // One call lacks the dump, the other the log; either gap alone is enough to send nothing.
    client.uploadDump(appDir.path() + "/none.dmp", file("b.log", "x"), "{}", [&](const QByteArray&) { called = true; });
    client.uploadDump(file("a.dmp", "D"), appDir.path() + "/none.log", "{}", [&](const QByteArray&) { called = true; });
    // There is no event to wait for when nothing should happen, so the test gives a wrong request
    // 200 ms to show itself.
    QTest::qWait(200);
    EXPECT_FALSE(called);
    EXPECT_EQ(server.requestCount(), sent);
}

TEST(LogSnapshot, cutsTheLogAtItsSizeWhenTheCopyBegan)
{
    // 3145745 bytes, an odd size over several megabytes, so a copy made in blocks has to cut its
    // last one short instead of taking in late lines.
    const QByteArray start(3 * 1024 * 1024 + 17, 'x');
    GrowingLog log(start);
    QBuffer copy;
    copy.open(QIODevice::WriteOnly);
    ASSERT_TRUE(copyLogSnapshot(log, start.size(), copy));
    EXPECT_EQ(copy.data(), start);

    // With size 0 even a single read would bring a late line, so the copy has to stay empty and
    // still report success.
    GrowingLog empty{QByteArray()};
    QBuffer none;
    none.open(QIODevice::WriteOnly);
    ASSERT_TRUE(copyLogSnapshot(empty, 0, none));
    EXPECT_TRUE(none.data().isEmpty());
}
