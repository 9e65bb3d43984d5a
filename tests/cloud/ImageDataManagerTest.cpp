/*
 * Loads a small image library into the model and checks what its queries show, in which order, and
 * how collected marks and a user's own images are handled. Queries on the library itself take
 * effect at once, whereas a query for collected images needs the account's ids from the server and
 * so completes later. The tests therefore compare the list directly in the first case and poll for
 * it in the second. The last test leaves the server aside and works through a JSON file in the
 * account's folder.
 */
#include "tests/cloud/CloudTestSupport.h"

#include "cloud/ImageDataManager.h"

#include <QJsonArray>
#include <QSignalSpy>

using namespace cloudtest;

namespace cloudtest {

class ImageDataManagerTest : public CloudFixture
{
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        model.setWebCommon(&client);
        QJsonArray data;
        data.append(entry(1, "Star", "Basic shape", 5, "2024-03-01 10:00:00"));
        data.append(entry(2, "Cat", "Animal", 9, "2024-01-01 10:00:00"));
        data.append(entry(3, "starfish", "Animal", 1, "2024-05-01 10:00:00"));
        // The odd one out: no category, the lowest count and a time that cannot be parsed.
        data.append(entry(4, "Blank", "", 0, "not a time"));
        model.loadImagesFromJsonObject({{"data", data}});
    }
    // Every entry claims "collected" as true, so a mark taken from the library list instead of the
    // account would show up in the tests.
    static QJsonObject entry(int id, const QString& name, const QString& category, int count, const QString& time)
    {
        return {{"id", id},        {"imageName", name},   {"category", category},
                {"collectCount", count}, {"createTime", time}, {"imageUrl", QString("https://f.test/%1.svg").arg(id)},
                {"collected", true}};
    }
    // Keeps the order of the list, so comparing ids checks the filter and the sorting together.
    QList<int> shownIds() const
    {
        QList<int> ids;
        for (const QVariant& item : model.getImagesList())
            ids << item.toMap().value("id").toInt();
        return ids;
    }

    ImageDataManager model;
};

} // namespace cloudtest

TEST_F(ImageDataManagerTest, queriesFilterAndSort)
{
    // Sorted names without the empty category of entry 4.
    EXPECT_EQ(model.getCategories(), QStringList({"Animal", "Basic shape"}));
    EXPECT_EQ(model.getTotalCount(), 4);
    struct Case
    {
        int sort;
        QString search;
        QString category;
        QList<int> ids;
    };
    // Sort 1 puts the highest count first: 9, 5, 1, 0 gives 2, 1, 3, 4, and sort 5 gives the same
    // order. Search ignores case, so "STAR" finds both Star and starfish, and it combines with the
    // category: "cat" is an Animal, hence nothing in Basic shape.
    const Case cases[] = {
        {1, "", "", {2, 1, 3, 4}},
        {5, "", "", {2, 1, 3, 4}},
        // Newest first; an unreadable time comes last.
        {0, "", "", {3, 1, 2, 4}},
        {0, "STAR", "", {3, 1}},
        {1, "", "Animal&Basic shape", {2, 1, 3}},
        // An empty part (two "&" in a row) keeps the entries without a category.
        {1, "", "Animal&&Basic shape", {2, 1, 3, 4}},
        {1, "cat", "Basic shape", {}},
    };
    for (const Case& c : cases) {
        model.queryImages(c.sort, 0, c.search, c.category);
        EXPECT_EQ(shownIds(), c.ids) << c.search.toStdString() << " / " << c.category.toStdString();
        EXPECT_EQ(model.getCurrentCount(), c.ids.size());
    }
    model.queryImages(1, 0, "", "Animal");
    QSignalSpy changed(&model, &ImageDataManager::imagesListChanged);
    // With 2 as second argument the call has no effect: the Animal result stays, although an empty
    // category would have brought back all four entries.
    model.queryImages(1, 2, "", "");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(shownIds(), QList<int>({2, 3}));
}

// Collected marks come from the account's ids, never from the library list, and only while the
// account is logged in.
TEST_F(ImageDataManagerTest, collectedMarksFollowTheAccount)
{
    for (const QVariant& item : model.getImagesList())
        EXPECT_FALSE(item.toMap().value("isCollected").toBool());

    logIn();
    // The account has collected 3 and 1; entries 2 and 4 must stay unmarked despite what the
    // library says.
    server.answer("/pc-api/images/pageList", fakes::cloudReply(1, QJsonArray{QJsonObject{{"id", 3}}, QJsonObject{{"id", 1}}}));
    model.queryImages(0, 1, "", "", true);
    // The ids arrive by request, so the list is polled rather than read right after the query.
    EXPECT_TRUE(eventually([&] { return shownIds() == QList<int>({3, 1}); }));
    model.queryImages(0, 1, "", "", false);
    EXPECT_TRUE(eventually([&] { return shownIds().size() == 4; }));
    QList<int> marked;
    for (const QVariant& item : model.getImagesList())
        if (item.toMap().value("isCollected").toBool())
            marked << item.toMap().value("id").toInt();
    EXPECT_EQ(marked, QList<int>({3, 1}));
}

// The collected ids come later; a query made meanwhile wins, and the late ids change nothing.
TEST_F(ImageDataManagerTest, newerQueryReplacesOneWaitingForTheCollectedIds)
{
    logIn();
    server.answer("/pc-api/images/pageList", fakes::delayed(fakes::cloudReply(1, QJsonArray{QJsonObject{{"id", 3}}}), 300));
    // Puts the list into a known order before the spy starts counting.
    model.queryImages(0, 0, "", "");
    QSignalSpy changed(&model, &ImageDataManager::imagesListChanged);
    model.queryImages(0, 1, "", "", true);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(shownIds(), QList<int>({3, 1, 2, 4}));
    // Sort 1 shows 1 before 3 (counts 5 and 1), the reverse of the collected query's order, so a
    // late takeover would be visible.
    model.queryImages(1, 0, "Star", "");
    EXPECT_EQ(shownIds(), QList<int>({1, 3}));
    // Makes sure the request for the ids really went out; otherwise the wait below would prove
    // nothing.
    ASSERT_TRUE(eventually([&] { return server.requestCount("/pc-api/images/pageList") == 1; }));
    QTest::qWait(600);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(shownIds(), QList<int>({1, 3}));
}

TEST_F(ImageDataManagerTest, myImagesRoundTripThroughTheirFile)
{
    const QString folder = appDir.path() + "/offline-data/personal data/a@b.c";
    // The first entry has a text id and an address with an escaped space and a query; the second
    // has a numeric id and no suffix. The label comes once as a list and once as plain text.
    const QJsonArray data{
        QJsonObject{{"id", "12"}, {"imageName", "cat"}, {"imageUrl", "https://f.test/a/cat%20x.png?v=1"},
                    {"createTime", "2024-01-01"}, {"label", QJsonArray{"x"}}},
        QJsonObject{{"id", 13}, {"imageName", "plain"}, {"imageUrl", "https://f.test/a/plain"}, {"label", "b"}},
    };
    writeFile(folder + "/my_images.json", QJsonDocument(QJsonObject{{"data", data}}).toJson());
    QSignalSpy changed(&model, &ImageDataManager::myImagesListChanged);
    model.loadMyImagesFromLocal("a@b.c");
    EXPECT_EQ(changed.count(), 1);
    const QVariantList mine = model.getMyImagesList();
    ASSERT_EQ(mine.size(), 2);
    EXPECT_EQ(mine[0].toMap().value("id"), 12);
    // The file name is the image name plus the suffix from the address; neither "cat%20x" nor
    // "?v=1" ends up in it.
    EXPECT_TRUE(mine[0].toMap().value("imageUrl").toString().endsWith("/a@b.c/cat.png"));
    // A number is no id text; an address without a suffix leaves the name ending in ".".
    EXPECT_EQ(mine[1].toMap().value("id"), 0);
    EXPECT_TRUE(mine[1].toMap().value("imageUrl").toString().endsWith("/plain."));

    model.saveMyImagesToLocal("a@b.c");
    // A fresh model has only the saved file to go by, so equality shows that nothing was lost in
    // writing.
    ImageDataManager reread;
    reread.setWebCommon(&client);
    reread.loadMyImagesFromLocal("a@b.c");
    EXPECT_EQ(reread.getMyImagesList(), mine);

    writeFile(folder + "/my_images.json", "{broken");
    model.loadMyImagesFromLocal("a@b.c");
    // A file that cannot be parsed leaves the list loaded before untouched.
    EXPECT_EQ(model.getMyImagesCount(), 2);
}
