/*
 * Collects library images for a user, keeps the list of collected ids on disk and imports a
 * library drawing into the project. A collect request is followed by a list request, and the list
 * answer is written to collectImage.json in the folder named after the user's e-mail address. A
 * later query asks the service again and falls back to that file when the service fails or is too
 * slow. Results arrive through signals or a callback from the event loop, so the tests wait for
 * them, except where a call is refused on the spot.
 */
#include "tests/cloud/CloudTestSupport.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTimer>
#include <optional>

using namespace cloudtest;

namespace cloudtest {

const QByteArray collectPath = "/pc-api/images/collect";
const QByteArray pageListPath = "/pc-api/images/pageList";

class WebCommonImageCollection : public CloudFixture
{
protected:
    // The folder has to match the e-mail address of the account that logIn() sets, as the list is
    // kept per address.
    QString storedList() const { return appDir.path() + "/offline-data/personal data/a@b.c/collectImage.json"; }
    static fakes::HttpReply idsReply(const QList<int>& ids)
    {
        QJsonArray data;
        for (int id : ids)
            data.append(QJsonObject{{"id", id}, {"imageName", "n"}});
        return fakes::cloudReply(1, data, "ok");
    }
    // The ids the next query hands over; fails the test when none come.
    QList<int> collectedIds()
    {
        std::optional<QList<int>> got;
        client.requestCollectedImages([&got](const QList<int>& ids) { got = ids; });
        EXPECT_TRUE(eventually([&] { return got.has_value(); }));
        // An empty list is a valid result, so a query that was not answered yields -1, which
        // equals none of the expected lists.
        return got.value_or(QList<int>{-1});
    }
};

} // namespace cloudtest

// The popup hears of a collect only once the stored list has been brought up to date.
TEST_F(WebCommonImageCollection, collectSucceedsAfterTheCollectedListIsFetched)
{
    logIn("S");
    server.answer(collectPath, fakes::cloudReply(1));
    server.answer(pageListPath, fakes::delayed(idsReply({7, 9}), 200));
    // Stays at -1 until the signal comes. A value of 0 would mean that success was announced
    // before the list had been asked for.
    int listRequestsAtSuccess = -1;
    QObject::connect(&client, &WebCommon::collectImageSuccess, [&] { listRequestsAtSuccess = server.requestCount(pageListPath); });
    QSignalSpy success(&client, &WebCommon::collectImageSuccess);
    client.collectImage(7, 1);
    ASSERT_TRUE(success.wait(nettest::eventuallyMs));
    EXPECT_EQ(success.at(0), QVariantList({7, 1}));
    EXPECT_EQ(listRequestsAtSuccess, 1);

    const fakes::HttpRequest collect = server.requests(collectPath).first();
    // QJsonObject writes its keys in sorted order, so the body can be compared as text.
    EXPECT_EQ(collect.body, R"({"collectType":1,"imageId":7})");
    EXPECT_EQ(collect.header("sessionId"), "S");
    const fakes::HttpRequest list = server.requests(pageListPath).first();
    EXPECT_EQ(list.body, R"({"collectType":1})");
    // The file holds the service's answer byte for byte, envelope included, not a list of ids
    // extracted from it.
    EXPECT_EQ(readFile(storedList()), idsReply({7, 9}).body);
}

TEST_F(WebCommonImageCollection, collectFailuresCarryTheirTexts)
{
    QSignalSpy failed(&client, &WebCommon::collectImageFailed);
    client.collectImage(3, 0);
    // Without a login the signal is sent during the call itself, so there is no need to wait, and
    // no request goes out.
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.takeFirst(), QVariantList({3, 0, QString("User is not logged in")}));
    EXPECT_EQ(server.requestCount(), 0);

    logIn();
    // The service's own text wins when it gives one; otherwise a fixed text is used. In the third
    // row the code is the string "1", which does not count as the number 1 and so is a failure.
    const std::pair<fakes::HttpReply, QString> cases[] = {
        {fakes::cloudReply(0, QJsonValue(), "already collected"), "already collected"},
        {fakes::cloudReply(0), "Collect operation failed"},
        {fakes::jsonReply({{"code", "1"}}), "Collect operation failed"},
        {fakes::rawReply("<html>"), "Response data parsing failed"},
        {fakes::droppedReply(), "Network error. Please try again later"},
    };
    for (const auto& [reply, text] : cases) {
        server.answer(collectPath, reply);
        client.collectImage(3, 1);
        ASSERT_TRUE(failed.wait(nettest::eventuallyMs)) << text.toStdString();
        // takeFirst() also empties the spy, so the next round waits for its own signal.
        EXPECT_EQ(failed.takeFirst(), QVariantList({3, 1, text}));
    }
    EXPECT_EQ(server.requestCount(pageListPath), 0);
}

// Without the service the last stored answer serves, duplicates and order kept.
TEST_F(WebCommonImageCollection, storedIdsServeWhenTheServiceFails)
{
    // Asked before logging in: the answer is an empty list, and the callback is still called.
    EXPECT_EQ(collectedIds(), QList<int>());
    logIn();
    writeFile(storedList(), idsReply({5, 7, 5}).body);
    server.answer(pageListPath, fakes::droppedReply());
    EXPECT_EQ(collectedIds(), QList<int>({5, 7, 5}));

    // A refusal is treated like a lost connection: the stored ids serve, and the refusal must not
    // be written over them.
    server.answer(pageListPath, fakes::cloudReply(0, QJsonValue(), "denied"));
    EXPECT_EQ(collectedIds(), QList<int>({5, 7, 5}));
}

// The query returns at once and the caller's thread keeps running while the service is slow; after
// the limit the stored list serves once, and the late answer neither reaches the caller nor
// replaces the stored list.
TEST_F(WebCommonImageCollection, slowServiceNeverHoldsTheCaller)
{
    logIn();
    writeFile(storedList(), idsReply({5}).body);
    // The limit of 300 ms ends well before the answer, which comes after 1500 ms.
    client.setCollectedImagesTimeoutMs(300);
    server.answer(pageListPath, fakes::delayed(idsReply({1}), 1500));
    QList<QList<int>> answers;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    client.requestCollectedImages([&answers](const QList<int>& ids) { answers << ids; });
    EXPECT_TRUE(answers.isEmpty());
    // No tick so far shows that the call did not run an event loop of its own while waiting for
    // the service.
    EXPECT_EQ(ticks, 0);
    ASSERT_TRUE(eventually([&] { return !answers.isEmpty(); }));
    // About 15 ticks of 20 ms fit into the 300 ms limit; asking for more than 5 leaves room for a
    // slow machine.
    EXPECT_GT(ticks, 5);
    // Waits past the 1500 ms, so the late answer has had its chance to call back a second time or
    // to overwrite the file.
    QTest::qWait(1800);
    EXPECT_EQ(answers, QList<QList<int>>({{5}}));
    EXPECT_EQ(readFile(storedList()), idsReply({5}).body);
}

// The e-mail address names the folder as it is; only what would leave the folder is replaced.
TEST_F(WebCommonImageCollection, emailNamesThePersonalFolder)
{
    server.answer(pageListPath, idsReply({4}));
    // Slashes become underscores, which turns "../../evil" into ".._.._evil", a single folder
    // name. ".." has no slash but would still climb a level, so it is replaced as a whole. Case
    // and "+" are kept.
    const std::pair<QString, QString> cases[] = {
        {"A+b@C.d", "A+b@C.d"},
        {"../../evil", ".._.._evil"},
        {"..", "_"},
    };
    for (const auto& [email, folder] : cases) {
        user.setUserObjString(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"sessionId", "S"}, {"email", email}}).toJson(QJsonDocument::Compact)));
        // The query has to come before the file check, as fetching the list is what creates the
        // folder.
        EXPECT_EQ(collectedIds(), QList<int>({4}));
        EXPECT_TRUE(QFile::exists(appDir.path() + "/offline-data/personal data/" + folder + "/collectImage.json"))
            << email.toStdString();
    }
    EXPECT_FALSE(QFile::exists(appDir.path() + "/offline-data/evil"));
}

TEST_F(WebCommonImageCollection, libraryDrawingIsImportedThroughTheTemporaryCopy)
{
    QStringList imported;
    client.setProjectImporter([&](const QString& path) {
        imported << path;
        return readFile(path) == "<svg/>";
    });
    // Drawing 12 is not stored yet, so the import fails without the importer being called.
    EXPECT_FALSE(client.importImageToProject(12));
    EXPECT_TRUE(imported.isEmpty());

    writeFile(appDir.path() + "/offline-data/svgimage/12.svg", "<svg/>");
    EXPECT_TRUE(client.importImageToProject(12));
    // The importer receives the copy in the tmp folder, not the path of the stored drawing, and
    // runs once for the two calls.
    EXPECT_EQ(imported, QStringList({appDir.path() + "/tmp/_tmp_.svg"}));
}
