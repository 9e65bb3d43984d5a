/*
 * Checks a cache that downloads material pictures, stores them under file names derived from the
 * material names and records their md5 in a JSON file. The first test covers the naming rules
 * alone; the others feed material lists to a cache in a temporary folder and poll until
 * getLocalImagePath or the disk shows the result, as downloads finish after the call has returned.
 * The last one runs the cache on its own thread and then opens a second cache on the same folder
 * to see what survives.
 */
#include "cloud/MaterialImageCache.h"
#include "cloud/MaterialImageCacheThread.h"
#include "tests/cloud/CloudTestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QUrl>

using namespace cloudtest;

namespace cloudtest {

// Needs only a server and a folder: no account is logged in, and the requests are expected to
// carry no session id.
class MaterialImageCacheRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(appDir.isValid());
    }

    QJsonObject material(const QString& name, const QString& path, const QString& md5, const QString& id = "1") const
    {
        return {{"id", id}, {"nameCn", name}, {"thumbnail", server.baseUrl() + path}, {"md5", md5}};
    }
    // The cache expects groups, each with its "materials"; one group is enough here.
    QJsonArray list(const QJsonArray& materials) const { return {QJsonObject{{"materials", materials}}}; }
    QString imagePath(const QString& fileName) const { return appDir.path() + "/offline-data/material-images/" + fileName; }
    QJsonObject bookkeeping() const
    {
        QFile file(appDir.path() + "/offline-data/material_images_md5.json");
        // A missing file gives an empty object, so a check on it fails by comparison instead of
        // ending the test.
        return file.open(QIODevice::ReadOnly) ? jsonOf(file.readAll()) : QJsonObject();
    }

    fakes::FakeCloudServer server;
    QTemporaryDir appDir;
};

} // namespace cloudtest

TEST(MaterialImageCacheNames, pictureNamesArePlainAndKeptApart)
{
    // The suffix is taken from the last part of the path, in lower case and without the query.
    // Unknown suffixes such as "php" or "JPEG2", and names with none, become "jpg"; the dot in
    // "p.png/x" belongs to a folder and does not count.
    const std::pair<const char*, const char*> extensions[] = {
        {"http://h/p/basswood.PNG", "png"}, {"http://h/p/x.webp?v=2", "webp"}, {"http://h/p/x.php", "jpg"},
        {"http://h/p/x.JPEG2", "jpg"},     {"http://h/p/noSuffix", "jpg"},    {"http://h/p.png/x", "jpg"},
    };
    for (const auto& [url, extension] : extensions)
        EXPECT_EQ(MaterialImageCache::pictureExtension(url), extension) << url;
    EXPECT_EQ(MaterialImageCache::pictureFileName("Basswood", "png", {}), "Basswood_.png");
    EXPECT_EQ(MaterialImageCache::pictureFileName("a/b\\c:d*e", "jpg", {}), "a_b_c_d_e_.jpg");
    // The third argument holds names already taken: "a_b_.png" is in use, so a number is added,
    // starting at 2 and rising until the name is free.
    EXPECT_EQ(MaterialImageCache::pictureFileName("a/b", "png", {"a_b_.png"}), "a_b_2_.png");
    EXPECT_EQ(MaterialImageCache::pictureFileName("a/b", "png", {"a_b_.png", "a_b_2_.png"}), "a_b_3_.png");
}

// The first material of a name counts, incomplete ones are skipped, a picture whose md5 is
// unchanged is not asked for again, and the bookkeeping is on disk after each change.
TEST_F(MaterialImageCacheRun, downloadsMissingPicturesOnce)
{
    server.answer("/pics/basswood.PNG", fakes::rawReply("BASS"));
    server.answer("/pics/other.png", fakes::rawReply("OTHER"));
    MaterialImageCache cache(appDir.path());
    QSignalSpy initialized(&cache, &MaterialImageCache::cacheInitialized);
    // The second Basswood and the Pine without an md5 both point at other.png, so a single request
    // for that file would betray either of them.
    const QJsonArray data = list({material("Basswood", "pics/basswood.PNG", "m1"),
                                  material("Basswood", "pics/other.png", "m9"),
                                  material("Pine", "pics/other.png", "")});
    cache.initMaterialImageCache(data);
    // The signal comes within the call and does not wait for the download.
    EXPECT_EQ(initialized.count(), 1);
    ASSERT_TRUE(eventually([&] { return !cache.getLocalImagePath("Basswood").isEmpty(); }));
    EXPECT_EQ(cache.getLocalImagePath("Basswood"), QUrl::fromLocalFile(imagePath("Basswood_.png")).toString());
    EXPECT_EQ(readFile(imagePath("Basswood_.png")), "BASS");
    EXPECT_EQ(bookkeeping().value("Basswood").toObject().value("md5").toString(), "m1");
    EXPECT_EQ(cache.getLocalImagePath("Pine"), "");
    const fakes::HttpRequest request = server.requests().first();
    EXPECT_EQ(request.header("User-Agent"), "BrimlodeLaser/1.0");
    EXPECT_EQ(request.headerCount("sessionId"), 0);

    cache.initMaterialImageCache(data);
    QTest::qWait(200);
    // The count covers both calls: one request in total, as md5 "m1" is on record by the second.
    EXPECT_EQ(server.requestCount(), 1);
}

// A changed picture replaces the old one only once it has arrived: a failed download keeps the
// old picture in use.
TEST_F(MaterialImageCacheRun, aChangedPictureReplacesTheOldOneOnlyAfterArriving)
{
    server.answer("/pics/a.png", fakes::rawReply("OLD"));
    // The first request fails with 404 and the second succeeds; the new picture also has another
    // suffix, so it cannot simply overwrite the old file.
    server.script("/pics/a.webp", {fakes::rawReply("", 404), fakes::rawReply("NEW")});
    MaterialImageCache cache(appDir.path());
    cache.initMaterialImageCache(list({material("Oak", "pics/a.png", "m1")}));
    ASSERT_TRUE(eventually([&] { return QFile::exists(imagePath("Oak_.png")); }));

    cache.initMaterialImageCache(list({material("Oak", "pics/a.webp", "m2")}));
    ASSERT_TRUE(eventually([&] { return server.requestCount("/pics/a.webp") == 1; }));
    // The server counts a request before the cache has dealt with its answer, so the 404 gets time
    // to take effect.
    QTest::qWait(200);
    EXPECT_EQ(cache.getLocalImagePath("Oak"), QUrl::fromLocalFile(imagePath("Oak_.png")).toString());

    // The same list triggers a new attempt, since the failed download did not put "m2" on record.
    cache.initMaterialImageCache(list({material("Oak", "pics/a.webp", "m2")}));
    ASSERT_TRUE(eventually([&] { return cache.getLocalImagePath("Oak").endsWith("Oak_.webp"); }));
    EXPECT_EQ(readFile(imagePath("Oak_.webp")), "NEW");
    EXPECT_FALSE(QFile::exists(imagePath("Oak_.png")));
    EXPECT_EQ(bookkeeping().value("Oak").toObject().value("md5").toString(), "m2");
}

TEST_F(MaterialImageCacheRun, namesThatBecomeTheSameFileStayApart)
{
    server.answer("/pics/1.png", fakes::rawReply("ONE"));
    server.answer("/pics/2.png", fakes::rawReply("TWO"));
    MaterialImageCache cache(appDir.path());
    // Both "/" and ":" turn into "_", so both materials would get the name a_b_.png.
    cache.initMaterialImageCache(list({material("a/b", "pics/1.png", "m1"), material("a:b", "pics/2.png", "m2")}));
    ASSERT_TRUE(eventually([&] {
        return !cache.getLocalImagePath("a/b").isEmpty() && !cache.getLocalImagePath("a:b").isEmpty();
    }));
    // Read through the path the cache reports, so it does not matter which of the two got the
    // plain name.
    EXPECT_EQ(readFile(QUrl(cache.getLocalImagePath("a/b")).toLocalFile()), "ONE");
    EXPECT_EQ(readFile(QUrl(cache.getLocalImagePath("a:b")).toLocalFile()), "TWO");
}

// On its own thread: fed by a queued call, stopped by the holder, which leaves the bookkeeping.
TEST_F(MaterialImageCacheRun, runsOnItsThreadUntilTheHolderStopsIt)
{
    server.answer("/pics/a.png", fakes::rawReply("A"));
    {
        // The inner block ends the holder's life, and with it the thread, before the bookkeeping
        // is read below.
        MaterialImageCacheThread holder(appDir.path());
        EXPECT_NE(holder.cache()->thread(), QThread::currentThread());
        // A queued call runs the method in the cache's own thread; a direct call would run it, and
        // start its downloads, in the test's thread.
        QMetaObject::invokeMethod(holder.cache(), "initMaterialImageCache", Qt::QueuedConnection,
                                  Q_ARG(QJsonArray, list({material("Oak", "pics/a.png", "m1")})));
        ASSERT_TRUE(eventually([&] { return !holder.cache()->getLocalImagePath("Oak").isEmpty(); }));
    }
    EXPECT_EQ(bookkeeping().value("Oak").toObject().value("fileName").toString(), "Oak_.png");
    MaterialImageCache again(appDir.path());
    // After stop() a new list starts no download, so the server still counts only Oak's request,
    // but the pictures recorded on disk can still be looked up.
    again.stop();
    again.initMaterialImageCache(list({material("Pine", "pics/a.png", "m1")}));
    QTest::qWait(100);
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(again.getLocalImagePath("Oak"), QUrl::fromLocalFile(imagePath("Oak_.png")).toString());
}
