/*
 * Covers custom materials in the cloud: reading, saving, updating and deleting them, and the sync
 * that brings local and cloud lists together after a login. A change that succeeds is followed by
 * a fresh request for the list, and the closing signal comes after that refresh. The sync works
 * through its materials one after another, with a picture uploaded before the material that shows
 * it. The tests give each route its answers, wait for callbacks or signals, and use request counts
 * and orders to show what was sent.
 */
#include "tests/cloud/CloudTestSupport.h"

#include <QSignalSpy>

using namespace cloudtest;

namespace cloudtest {

const QByteArray savePath = "/pc-api/materialUsers/save";
const QByteArray listPath = "/pc-api/materialUsers/pageList";
const QByteArray deletePath = "/pc-api/materialUsers/delById";

class WebCommonMaterials : public CloudFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, as logIn() works on what it prepares. Most requests
        // here need a session, so each test starts with one.
        CloudFixture::SetUp();
        logIn();
    }
};

// Records what a message callback was given. The callback keeps a pointer to this object, so the
// object must stay in place and outlive the request it is used for.
struct Answer
{
    // Tells a callback that reported failure from one that has not run, since ok is false in both
    // cases.
    bool called = false;
    bool ok = false;
    QString message;
    WebCommon::MessageCallback callback()
    {
        return [this](bool success, const QString& text) {
            called = true;
            ok = success;
            message = text;
        };
    }
};

} // namespace cloudtest

TEST_F(WebCommonMaterials, databaseComesWholeAndCustomMaterialsAsAList)
{
    server.answer("/pc-api/canvas/query-material-detail", fakes::cloudReply(1, QJsonArray{1}, "ok"));
    // The two answers are used up in turn. The first succeeds, but its data is an object rather
    // than an array and so yields an empty list. The second has an array but code 0, so it is a
    // failure.
    server.script(listPath, {fakes::cloudReply(1, QJsonObject{{"x", 1}}), fakes::cloudReply(0, QJsonArray{})});
    std::vector<std::pair<bool, QJsonObject>> answers;
    auto record = [&](bool ok, const QJsonObject& result) { answers.emplace_back(ok, result); };
    client.requestMaterialsDatabase(record);
    client.requestCustomMaterials(record);
    client.requestCustomMaterials(record);
    ASSERT_TRUE(eventually([&] { return answers.size() == 3; }));
    // The general database is requested without a session, the user's own materials with one.
    EXPECT_EQ(server.requests("/pc-api/canvas/query-material-detail").first().headerCount("sessionId"), 0);
    EXPECT_EQ(server.requests(listPath).first().header("sessionId"), "S");
    EXPECT_EQ(server.requests(listPath).first().query, "");
    // The three answers may come in any order, so each is recognised by its shape: the database
    // keeps the whole envelope with its code, a list is cut down to "data", and a failure is an
    // empty object.
    for (const auto& [ok, result] : answers) {
        if (result.contains("code")) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(result, QJsonObject({{"code", 1}, {"msg", "ok"}, {"data", QJsonArray{1}}}));
        } else if (ok) {
            EXPECT_EQ(result, QJsonObject({{"data", QJsonArray()}}));
        } else {
            EXPECT_EQ(result, QJsonObject());
        }
    }
}

// A second delete of an id in flight is refused at once; once the first is answered, whatever
// the answer, the id can be deleted again. Without a session nothing is sent and the id stays free.
TEST_F(WebCommonMaterials, deleteGuardHoldsOneRequestPerId)
{
    // The 300 ms keep the first delete in flight while the second is tried. The other answer is
    // for the third call.
    server.script(deletePath, {fakes::delayed(fakes::cloudReply(0), 300), fakes::cloudReply(0, QJsonValue(), "no")});
    Answer first, second, third;
    client.deleteCustomMaterial(42, first.callback());
    client.deleteCustomMaterial(42, second.callback());
    // Checked without waiting, because the refusal calls back during the call.
    EXPECT_TRUE(second.called);
    EXPECT_FALSE(second.ok);
    EXPECT_EQ(second.message, "Deleting, please wait");
    ASSERT_TRUE(eventually([&] { return first.called; }));
    EXPECT_EQ(server.requests(deletePath).first().target, "/pc-api/materialUsers/delById?id=42");
    client.deleteCustomMaterial(42, third.callback());
    ASSERT_TRUE(eventually([&] { return third.called; }));
    // Three calls but two requests: the second one was not sent.
    EXPECT_EQ(server.requestCount(deletePath), 2);

    user.clearLogin();
    Answer none;
    // Without a session the call returns false, and its callback is not used, as the check further
    // down confirms.
    EXPECT_FALSE(client.deleteCustomMaterial(43, none.callback()));
    logIn("T");
    Answer again;
    // Had the refused attempt left 43 marked as in flight, this call would be turned down and no
    // request with session "T" would follow.
    client.deleteCustomMaterial(43, again.callback());
    ASSERT_TRUE(eventually([&] { return again.called; }));
    EXPECT_FALSE(none.called);
    EXPECT_EQ(server.requests(deletePath).last().header("sessionId"), "T");
}

TEST_F(WebCommonMaterials, deleteOutcomesReachTheCallbackAndTheFailureSignal)
{
    struct Case
    {
        fakes::HttpReply reply;
        bool ok;
        QString message;
        // The text the failure signal should carry. With nullptr the signal is still expected
        // once, but its text is left unchecked.
        const char* signalled;
    };
    // In the first row the service gives no text: the callback gets the fixed "Failed to delete",
    // while the signal passes on the empty text as it came.
    const QList<Case> cases{
        {fakes::cloudReply(0), false, "Failed to delete", ""},
        {fakes::cloudReply(3, QJsonValue(), "in use"), false, "in use", "in use"},
        {fakes::droppedReply(), false, "Network error. Please try again later", "Network error. Please try again later"},
        {fakes::rawReply("<html>"), false, "The server's answer could not be read", nullptr},
    };
    server.answer(listPath, fakes::cloudReply(1, QJsonArray{}));
    for (const Case& c : cases) {
        server.answer(deletePath, c.reply);
        // A new spy for each row, so its count starts at zero.
        QSignalSpy failed(&client, &WebCommon::deleteCloudMaterialFail);
        Answer answer;
        client.deleteCustomMaterial(7, answer.callback());
        ASSERT_TRUE(eventually([&] { return answer.called; }));
        EXPECT_EQ(answer.ok, c.ok);
        EXPECT_EQ(answer.message, c.message);
        ASSERT_EQ(failed.count(), 1);
        if (c.signalled)
            EXPECT_EQ(failed.at(0).at(0).toString(), c.signalled);
    }
    // Success refreshes the cloud copy and ends like a save.
    server.answer(deletePath, fakes::cloudReply(1));
    QSignalSpy saved(&client, &WebCommon::materialSaveFinished);
    Answer answer;
    client.deleteCustomMaterial(7, answer.callback());
    // This signal comes after the refresh of the list, so the delete's own callback has run by
    // then.
    ASSERT_TRUE(saved.wait(nettest::eventuallyMs));
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.message, "Deleted");
    EXPECT_EQ(saved.at(0), QVariantList({true, QString("Saved")}));
}

TEST_F(WebCommonMaterials, saveAndUpdateReportWhatTheServiceSaid)
{
    struct Case
    {
        fakes::HttpReply save;
        fakes::HttpReply refresh;
        QVariantList finished;
        QString failed;
    };
    // A refusal by the service arrives as a finished signal with false, whereas an unreadable
    // answer uses the failed signal; an empty finished list marks that row. When the save worked
    // but the refresh did not, the result is still true, with a text that says so.
    const QList<Case> cases{
        {fakes::cloudReply(0, QJsonValue(), "M"), {}, {false, "M"}, {}},
        {fakes::cloudReply(0), {}, {false, "Saving failed"}, {}},
        {fakes::rawReply("oops"), {}, {}, "The server's answer could not be read"},
        {fakes::cloudReply(1), fakes::cloudReply(0), {true, "Saved, but the list could not be refreshed"}, {}},
        {fakes::cloudReply(1), fakes::cloudReply(1, QJsonArray{}), {true, "Saved"}, {}},
    };
    const QJsonObject record{{"materialName", "Oak"}, {"thickness", 3}};
    for (const Case& c : cases) {
        server.answer(savePath, c.save);
        server.answer(listPath, c.refresh);
        QSignalSpy finished(&client, &WebCommon::materialSaveFinished);
        QSignalSpy failed(&client, &WebCommon::materialSaveFailed);
        QSignalSpy updated(&client, &WebCommon::cloudMaterialUpdate);
        client.saveMaterialData(record);
        // Exactly one of the two signals may end a save, so their sum is what is awaited.
        ASSERT_TRUE(eventually([&] { return finished.count() + failed.count() == 1; }));
        if (c.finished.isEmpty())
            EXPECT_EQ(failed.at(0).at(0).toString(), c.failed);
        else
            EXPECT_EQ(finished.at(0), c.finished);
        // The new list is announced in the last row alone, where both the save and the refresh
        // worked.
        EXPECT_EQ(updated.count(), c.finished == QVariantList({true, "Saved"}) ? 1 : 0);
    }
    // Every row sends the same record, so looking at the first request is enough.
    const fakes::HttpRequest request = server.requests(savePath).first();
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.body, QJsonDocument(record).toJson(QJsonDocument::Indented));

    // An update reports at once, the refresh after it.
    server.answer("/pc-api/materialUsers/updateById", fakes::cloudReply(1));
    // Both signals write into one list, so the order in which they came can be compared, which two
    // separate spies would not show.
    std::vector<QString> order;
    QObject::connect(&client, &WebCommon::materialUpdateFinished, [&](bool, const QString& m) { order.push_back(m); });
    QObject::connect(&client, &WebCommon::materialSaveFinished, [&](bool, const QString& m) { order.push_back(m); });
    // The list route still has the answer of the last row, a success, so the refresh ends with
    // "Saved".
    client.updateCustomMaterial({{"id", 9}, {"materialName", "Oak"}});
    ASSERT_TRUE(eventually([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<QString>{"Updated", "Saved"}));
}

// Local A and B against cloud B and C: A goes up without its local id, C comes down, B stays.
// The open project's own materials stay local.
TEST_F(WebCommonMaterials, loginSyncUploadsLocalOnlyAndAddsCloudOnlyMaterials)
{
    // The picture already has a web address, so it needs no upload and is sent as it stands.
    materials.addCustomMaterial({{"materialName", "A"}, {"materialImg", "https://pics.test/a.png"}});
    materials.addCustomMaterial({{"materialName", "B"}});
    materials.setProjectMaterials([] { return QJsonArray{QJsonObject{{"id", "p"}, {"nameCode", "P"}}}; });
    // The third record has no name to compare by, and the expected list below has no entry for it.
    materials.setCloudMaterials({{"data", QJsonArray{QJsonObject{{"id", 1}, {"materialName", "B"}},
                                                     QJsonObject{{"id", 2}, {"materialName", "C"}},
                                                     QJsonObject{{"id", 3}}}}});
    server.answer(savePath, fakes::cloudReply(1));
    server.answer(listPath, fakes::cloudReply(1, QJsonArray{}));
    QSignalSpy updates(&client, &WebCommon::cloudMaterialUpdate);
    client.uploadLocalOnlyMaterials();
    client.addCloudOnlyMaterials();
    // Adding C is announced once and during the call, before the upload of A has been answered.
    EXPECT_EQ(updates.count(), 1);
    QStringList names;
    for (const QJsonValue& record : materials.localDatabase().value("data").toArray())
        names.append(record.toObject().value("materialName").toString());
    // P comes from the open project and is part of the local list, but the single save below shows
    // that it is not uploaded.
    EXPECT_EQ(names, QStringList({"A", "B", "C", "P"}));

    ASSERT_TRUE(eventually([&] { return server.requestCount(listPath) == 1; }));
    // Gives a surplus save, of B or P for instance, the time to arrive before the requests are
    // counted.
    QTest::qWait(200);
    const QList<fakes::HttpRequest> saves = server.requests(savePath);
    ASSERT_EQ(saves.size(), 1);
    const QJsonObject sent = jsonOf(saves.first().body);
    EXPECT_EQ(sent.value("materialName").toString(), "A");
    EXPECT_EQ(sent.value("materialImg").toString(), "https://pics.test/a.png");
    EXPECT_FALSE(sent.contains("id"));
}

// Each step waits for its own requests: a picture the user uploads meanwhile, or a save of the
// user's own, never becomes part of a synced material or moves the chain on.
TEST_F(WebCommonMaterials, syncStepsWaitForTheirOwnRequests)
{
    const QString picture = appDir.path() + "/sync.png";
    const QString userPicture = appDir.path() + "/mine.png";
    for (const QString& path : {picture, userPicture})
        writeFile(path, "png");
    // A function instead of a fixed answer, because both the delay and the address depend on which
    // file is sent. The file is the third part of the form, hence index 2.
    server.http().route("/file-api/operation/upload", [](const fakes::HttpRequest& request) {
        const QByteArray name = fakes::parseMultipart(request).value(2).fileName;
        // The sync's picture answers late, the user's at once.
        return fakes::delayed(fakes::cloudReply(1, QJsonObject{{"fileUrl", "https://files.test/" + QString(name)}}),
                              name == "sync.png" ? 400 : 0);
    });
    server.answer(savePath, fakes::cloudReply(1));
    server.answer(listPath, fakes::cloudReply(1, QJsonArray{}));
    // A local path as picture: it has to be uploaded first and replaced by the address that comes
    // back.
    materials.addCustomMaterial({{"materialName", "A"}, {"materialImg", picture}});
    materials.addCustomMaterial({{"materialName", "B"}});
    client.uploadLocalOnlyMaterials();
    // Waits until the sync's picture has reached the server, so that the user's upload and save
    // below fall into the 400 ms before it is answered.
    ASSERT_TRUE(eventually([&] { return server.requestCount("/file-api/operation/upload") == 1; }));
    client.uploadMaterialImage(userPicture);
    client.saveMaterialData({{"materialName", "Mine"}});
    ASSERT_TRUE(eventually([&] { return server.requestCount(savePath) == 3; }));
    QTest::qWait(200);
    QStringList saved;
    for (const fakes::HttpRequest& request : server.requests(savePath)) {
        const QJsonObject body = jsonOf(request.body);
        saved.append(body.value("materialName").toString() + "|" + body.value("materialImg").toString());
    }
    // "Mine" arrives first, as it does not wait for a picture. A follows with the address of
    // sync.png, not the one of mine.png that was answered earlier, and B goes last because the
    // sync takes its materials in turn.
    EXPECT_EQ(saved, QStringList({"Mine|", "A|https://files.test/sync.png", "B|"}));
}

TEST_F(WebCommonMaterials, aLogoutEndsTheRunningSync)
{
    // The delay leaves the save of A unanswered when the logout comes.
    server.answer(savePath, fakes::delayed(fakes::cloudReply(1), 200));
    server.answer(listPath, fakes::cloudReply(1, QJsonArray{}));
    // Needed before the logout below, which has to reach the client while its sync is running.
    client.initUserConnections();
    for (const char* name : {"A", "B", "C"})
        materials.addCustomMaterial({{"materialName", name}});
    client.uploadLocalOnlyMaterials();
    // Logging out before the first save has arrived would test a sync that had not yet sent
    // anything.
    ASSERT_TRUE(eventually([&] { return server.requestCount(savePath) == 1; }));
    user.clearLogin();
    // Three saves of 200 ms each would fit into this time, so B and C would show up in the count
    // if the sync had gone on.
    QTest::qWait(600);
    EXPECT_EQ(server.requestCount(savePath), 1);
}
