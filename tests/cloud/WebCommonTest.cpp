/*
 * Checks how the cloud client builds its addresses, when it signals a change of language or online
 * state, and how it acts for an account. The address and online tests use a client of their own,
 * while the session tests use the shared fixture with its scripted server, account and materials.
 * There a login supplies the session that requests carry, and replies come back through the event
 * loop into signals and the materials. Tests therefore wait for a reply to arrive, or for a fixed
 * time where nothing may happen.
 */
#include "tests/cloud/CloudTestSupport.h"

#include <QSignalSpy>
#include <memory>

using namespace cloudtest;

namespace {

// Starts from the build's addresses and replaces both bases, so the addresses expected below do
// not depend on where the build points.
std::unique_ptr<WebCommon> clientOnBase(const QString& apiBase)
{
    auto client = std::make_unique<WebCommon>();
    CloudAddresses addresses = CloudAddresses::fromBuild();
    addresses.apiBase = apiBase;
    addresses.webBase = QStringLiteral("http://site.test/");
    client->setAddresses(addresses);
    return client;
}

} // namespace

// A base written as an address with a port puts each service on its own port; other bases and
// the application service keep theirs.
TEST(WebCommonUrls, servicesMoveToTheirPortsOnlyOnADottedBase)
{
    struct Case
    {
        const char* base;
        const char* service;
        const char* endpoint;
        const char* expected;
    };
    // The endpoint may come with or without its leading slash: "user/logout" and
    // "/operation/upload" both end up behind exactly one. A service without a port of its own,
    // such as other-api, stays on the base's 8080.
    const Case cases[] = {
        {"http://127.0.0.5:8080/", "account-api", "user/logout", "http://127.0.0.5:6425/account-api/user/logout"},
        {"http://127.0.0.5:8080/", "file-api", "/operation/upload", "http://127.0.0.5:6431/file-api/operation/upload"},
        {"http://127.0.0.5:8080/", "pc-api", "images/pageList", "http://127.0.0.5:8080/pc-api/images/pageList"},
        {"http://127.0.0.5:8080/", "other-api", "/x", "http://127.0.0.5:8080/other-api/x"},
        {"http://127.0.0.5/", "account-api", "/x", "http://127.0.0.5/account-api/x"},
        {"http://cloud.test:8080/", "account-api", "/x", "http://cloud.test:8080/account-api/x"},
    };
    for (const Case& c : cases) {
        const auto client = clientOnBase(c.base);
        EXPECT_EQ(client->buildApiUrlByService(c.service, c.endpoint), c.expected) << c.base << " " << c.service;
    }
    const auto dotted = clientOnBase("http://127.0.0.5:8080/");
    // A port given by the caller replaces the base's own; without one, 8080 stays.
    EXPECT_EQ(dotted->buildApiUrl("e", "6431"), "http://127.0.0.5:6431/e");
    EXPECT_EQ(dotted->buildApiUrl("e"), "http://127.0.0.5:8080/e");
}

// Codes are matched as a whole and by case: "zh_CN" gives "zh-CN/", but "ZH_CN" gives no folder,
// just as "en" does, and the address stays at the site's root.
TEST(WebCommonUrls, languageFolderFollowsTheExactCode)
{
    const auto client = clientOnBase("http://127.0.0.5:8080/");
    QSignalSpy changed(client.get(), &WebCommon::CommonUrlChanged);
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN", "zh-CN/"}, {"zh_TW", "zh-TW/"}, {"de-de", "de/"}, {"ja-jp", "jp/"},
        {"tur-tur", "tr/"},  {"ZH_CN", ""},       {"en", ""},
    };
    for (const auto& [code, folder] : cases) {
        client->setLanguage(code);
        EXPECT_EQ(client->getCommonUrl(), QString("http://site.test/") + folder) << code;
    }
    // The loop ended on "en", so setting it again changes nothing and must not be signalled.
    const int before = changed.count();
    client->setLanguage("en");
    EXPECT_EQ(changed.count(), before);
}

TEST(WebCommonUrls, onlyAChangedOnlineStateIsSignalled)
{
    WebCommon client;
    QSignalSpy spy(&client, &WebCommon::networkOnlineChanged);
    // Starts from whatever state the machine is in, so the test gives the same result with and
    // without a network.
    const bool now = client.isOnline();
    // The method is called by its name at run time: renaming it would still compile and fail only
    // here.
    QMetaObject::invokeMethod(&client, "onOnlineStateChanged", Q_ARG(bool, now));
    EXPECT_EQ(spy.count(), 0);
    QMetaObject::invokeMethod(&client, "onOnlineStateChanged", Q_ARG(bool, !now));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toBool(), !now);
    EXPECT_EQ(client.isOnline(), !now);
}

using WebCommonSession = CloudFixture;

// The logout carries the session as header and body; a logged-out account sends nothing, also
// when the user interface asks again, and the same login record logs in again afterwards.
TEST_F(WebCommonSession, logoutSendsTheSessionOnceAndNothingWithoutOne)
{
    server.answer("/account-api/user/logout", fakes::cloudReply(1));
    // Called before any login. Nothing may go out, so the first request seen below has to be the
    // one that carries "S".
    client.loginOut();
    logIn("S");
    client.loginOut();
    ASSERT_TRUE(eventually([&] { return server.requestCount() == 1; }));
    const fakes::HttpRequest request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/account-api/user/logout");
    EXPECT_EQ(request.header("sessionId"), "S");
    EXPECT_EQ(request.header("User-Agent"), "Scorvane/1.8.1");
    EXPECT_EQ(request.body, R"({"sessionId":"S"})");

    // Taken before the login is cleared, since clearing empties the session that the record has to
    // bring back.
    const QString record = user.userObjString();
    user.clearLogin();
    EXPECT_EQ(user.sessionId(), "");
    client.loginOut();
    // A request that must not come cannot be waited for, so this gives it a fixed time to show up.
    QTest::qWait(200);
    EXPECT_EQ(server.requestCount(), 1);
    user.setUserObjString(record);
    EXPECT_TRUE(user.loginStatus());
    EXPECT_EQ(user.sessionId(), "S");
}

TEST_F(WebCommonSession, handledRepliesLeaveAndTheDestructorRunsNoHandler)
{
    logIn();
    server.answer("/pc-api/materialUsers/save", fakes::cloudReply(0, QJsonValue(), "refused"));
    QSignalSpy finished(&client, &WebCommon::materialSaveFinished);
    client.saveMaterialData({{"materialName", "Oak"}});
    // The reply is counted as soon as the call returns, before the event loop has run.
    EXPECT_EQ(client.pendingReplyCount(), 1);
    // The finished signal comes although the server refused the save with code 0.
    ASSERT_TRUE(finished.wait(nettest::eventuallyMs));
    // By the time the signal has been waited for, the handled reply must already be off the
    // client's list.
    EXPECT_EQ(client.pendingReplyCount(), 0);

    // A reply still on its way when the client goes is aborted without reaching any handler.
    server.answer("/pc-api/materialUsers/save", fakes::delayed(fakes::cloudReply(1), 2000));
    // Declared outside the block, because the lambdas may still write to it while the client is
    // being destroyed.
    bool handled = false;
    {
        WebCommon going;
        going.setAddresses(client.addresses());
        going.setUser(&user);
        QObject::connect(&going, &WebCommon::materialSaveFailed, [&] { handled = true; });
        QObject::connect(&going, &WebCommon::materialSaveFinished, [&] { handled = true; });
        going.saveMaterialData({{"materialName", "Ash"}});
        // Waits until the request, the second after the one above, has reached the server. Its
        // answer is held for 2000 ms, so the reply is surely open when the block ends.
        ASSERT_TRUE(eventually([&] { return server.requestCount() == 2; }));
    }
    // Long enough for a handler set off by the abort to run, though shorter than the server's
    // delay.
    QTest::qWait(300);
    EXPECT_FALSE(handled);
}

// After a login the account's materials are fetched and become the cloud copy; a logout empties
// it. A fetch that comes back after the logout is dropped.
TEST_F(WebCommonSession, loginFetchesTheCloudMaterialsAndLogoutDropsThem)
{
    const QJsonArray cloud{QJsonObject{{"id", 7}, {"materialName", "Oak"}}};
    server.answer("/pc-api/materialUsers/pageList", fakes::cloudReply(1, cloud));
    // Comes before the login, because it is the login that sets off the fetch.
    client.initUserConnections();
    QSignalSpy updates(&client, &WebCommon::cloudMaterialUpdate);
    logIn();
    ASSERT_TRUE(eventually([&] { return !materials.cloudMaterials().isEmpty(); }));
    // The array from the reply is kept under "data", in the same form as the local database read
    // below.
    EXPECT_EQ(materials.cloudMaterials(), QJsonObject({{"data", cloud}}));
    EXPECT_EQ(server.requests("/pc-api/materialUsers/pageList").first().header("sessionId"), "S");
    // The cloud material came into the local database.
    ASSERT_TRUE(eventually([&] { return materials.localDatabase().value("data").toArray().size() == 1; }));
    // A lower bound only: the exact number of updates a login causes is left open.
    EXPECT_GE(updates.count(), 2);

    // Cleared so that the count below covers the logout alone.
    updates.clear();
    user.clearLogin();
    // Looked at without a wait: the cloud copy has to be empty as soon as clearLogin returns.
    EXPECT_EQ(materials.cloudMaterials(), QJsonObject());
    EXPECT_EQ(updates.count(), 1);

    server.answer("/pc-api/materialUsers/pageList", fakes::delayed(fakes::cloudReply(1, cloud), 300));
    // Login and logout follow each other without the event loop between them, so the answer, held
    // for 300 ms, can only be handled after the logout. The 600 ms wait outlasts it.
    logIn("T");
    user.clearLogin();
    QTest::qWait(600);
    EXPECT_EQ(materials.cloudMaterials(), QJsonObject());
}
