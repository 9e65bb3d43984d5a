// The guide video: a video with the right digest is used as it is; anything else is fetched and
// replaces it only when the download's digest is right.
#include "app/shell/GuideVideoCheck.h"
#include "tests/fakes/FakeHttpServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace guidevideotest {

const QByteArray goodVideo(100000, 'v');

QString md5Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class GuideVideoCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        videoPath = dir.path() + "/video/Novice_Guide_1.7.8.mp4";
    }

    void writeVideo(const QByteArray& bytes)
    {
        QDir().mkpath(dir.path() + "/video");
        QFile file(videoPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Runs the check to its end and gives the percentages it reported.
    QList<int> runCheck(const QString& md5 = md5Of(goodVideo))
    {
        GuideVideoCheck check;
        QSignalSpy spy(&check, &GuideVideoCheck::percentChanged);
        check.start(&network, videoPath, server.url("/video/Novice_Guide_1.7.8.mp4"), md5);
        EXPECT_TRUE(QTest::qWaitFor([&] { return check.percent() == 100 || check.percent() == -1; }, 10000));
        QList<int> seen;
        for (const QList<QVariant>& arguments : spy)
            seen.append(arguments.at(0).toInt());
        return seen;
    }

    QTemporaryDir dir;
    QString videoPath;
    fakes::FakeHttpServer server;
    QNetworkAccessManager network;
};


TEST_F(GuideVideoCheckTest, aVideoWithTheRightDigestIsUsedWithoutARequest)
{
    writeVideo(goodVideo);
    EXPECT_EQ(runCheck(), QList<int>({100}));
    EXPECT_EQ(server.requestCount(), 0);

    // The digest is read off the calling thread: start returns before it is known.
    GuideVideoCheck check;
    check.start(&network, videoPath, server.url("/video/Novice_Guide_1.7.8.mp4"), md5Of(goodVideo));
    EXPECT_EQ(check.percent(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return check.percent() == 100; }, 10000));
}

TEST_F(GuideVideoCheckTest, aDamagedVideoIsReplacedOnceTheDownloadChecksOut)
{
    writeVideo("damaged");
    fakes::HttpReply reply;
    reply.body = goodVideo;
    reply.dripBytes = 25000;
    reply.dripIntervalMs = 20;
    server.route("/video/Novice_Guide_1.7.8.mp4", reply);
    const QList<int> seen = runCheck();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), 100);
    // Each percentage once, rising; 100 only at the end.
    for (int i = 1; i < seen.size(); ++i)
        EXPECT_LT(seen.at(i - 1), seen.at(i));
    EXPECT_EQ(seen.count(100), 1);
    EXPECT_EQ(readAll(videoPath), goodVideo);
    EXPECT_FALSE(QFile::exists(videoPath + ".tmp"));
}

TEST_F(GuideVideoCheckTest, aWrongOrFailedDownloadLeavesTheVideoAndEndsAtMinusOne)
{
    writeVideo("old");
    server.route("/video/Novice_Guide_1.7.8.mp4", fakes::HttpReply{200, QByteArray("not the video"), {}, 0, -1, 0, 0, false});
    EXPECT_EQ(runCheck().last(), -1);
    EXPECT_EQ(readAll(videoPath), "old");
    EXPECT_FALSE(QFile::exists(videoPath + ".tmp"));

    server.route("/video/Novice_Guide_1.7.8.mp4", fakes::HttpReply{404, QByteArray("no"), {}, 0, -1, 0, 0, false});
    EXPECT_EQ(runCheck().last(), -1);
    EXPECT_EQ(readAll(videoPath), "old");
}

TEST_F(GuideVideoCheckTest, noPublishedDigestOrNoFolderFailsWithoutARequest)
{
    EXPECT_EQ(runCheck(QString()), QList<int>({-1}));
    // A data folder that is a file: the video folder cannot be made.
    QFile blocker(dir.path() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    videoPath = dir.path() + "/blocked/video/v.mp4";
    EXPECT_EQ(runCheck(), QList<int>({-1}));
    EXPECT_EQ(server.requestCount(), 0);
}

} // namespace guidevideotest
