/*
 * Checks how an account logs in and out, first on a bare VgUser and then through the fake account
 * service. A login arrives by one of two roads: a JSON record set directly, or a session id
 * adopted after a browser login was started, which the account request then confirms. The login
 * pages themselves are fetched from the service and handed on by signal. Failures come as signals
 * with a text, and the log is captured to see that session ids and late replies do not show up in
 * it.
 */
#include "tests/cloud/CloudTestSupport.h"

#include <QSignalSpy>
#include <QUrlQuery>

using namespace cloudtest;

namespace {

const QByteArray loginUrlPath = "/account-api/user/loginUrl";
const QByteArray userInfoPath = "/account-api/user/getUserInfo";

} // namespace

TEST(VgUserRecord, aLoginRecordLogsInAndOnlyAnObjectCounts)
{
    VgUser user;
    QSignalSpy status(&user, &VgUser::loginStatusChanged);
    // An empty text, an array and plain words are all turned away without a signal: the spy still
    // counts only one change after the real login further down.
    for (const char* text : {"", "[1]", "not json"})
        user.setUserObjString(text);
    EXPECT_FALSE(user.loginStatus());
    EXPECT_EQ(user.userObjString(), "");

    // Listeners of the login state already see the account.
    QString seenEmail;
    // The slot runs during the signal, so it sees whether the fields were filled before the state
    // was announced.
    QObject::connect(&user, &VgUser::loginStatusChanged, [&] { seenEmail = user.email(); });
    user.setUserObjString(R"({"userName":"Ann","email":"a@b.c","avatar":7,"accessToken":"tok"})");
    EXPECT_TRUE(user.loginStatus());
    EXPECT_EQ(seenEmail, "a@b.c");
    EXPECT_EQ(user.userName(), "Ann");
    // The record holds the number 7 here. A value that is not a string reads as empty and does not
    // spoil the rest of the login.
    EXPECT_EQ(user.avatar(), "");
    EXPECT_EQ(user.sessionId(), "");
    EXPECT_EQ(user.bearerAuthorization(), "Bearer tok");
    EXPECT_EQ(status.count(), 1);

    user.clearLogin();
    EXPECT_FALSE(user.loginStatus());
    EXPECT_EQ(user.email(), "");
    EXPECT_EQ(user.userObjString(), "");
    EXPECT_EQ(user.bearerAuthorization(), "");
}

using VgUserLogin = CloudFixture;

// Both login pages are asked of the account service with the language and the redirect page;
// the in-program page gets the switches that hide the other roads.
TEST_F(VgUserLogin, loginPagesComeFromTheAccountService)
{
    // One reply serves both requests, so any difference between the two addresses below was added
    // on this side.
    server.answer(loginUrlPath, fakes::cloudReply(1, QString("https://login.test/p?k=1")));
    client.setLanguage("de-de");
    QSignalSpy inside(&user, &VgUser::loginUrlReceived);
    QSignalSpy browser(&user, &VgUser::loginBrowserUrlReceived);
    user.getLoginUrl();
    user.getBrowserLoginUrl();
    ASSERT_TRUE(eventually([&] { return inside.count() == 1 && browser.count() == 1; }));
    // The address already has a query, so the switches are appended with & and k=1 is kept.
    EXPECT_EQ(inside.at(0).at(0).toString(),
              "https://login.test/p?k=1&hidden_firebase=1&hidden_forget_pwd=1&hidden_sign_up=1");
    EXPECT_EQ(browser.at(0).at(0).toString(), "https://login.test/p?k=1");
    QStringList sources;
    for (const fakes::HttpRequest& request : server.requests(loginUrlPath)) {
        const QUrlQuery query(QString::fromLatin1(request.query));
        EXPECT_EQ(query.queryItemValue("lang", QUrl::FullyDecoded), "de_de");
        sources.append(query.queryItemValue("redirectUrl", QUrl::FullyDecoded));
        EXPECT_EQ(request.header("User-Agent"), "Scorvane/1.8.1");
    }
    // The two requests are independent and may arrive in either order; sorting makes the
    // comparison stable. "source=pc" sorts before "source=qt".
    sources.sort();
    const QString host = CloudAddresses::fromBuild().loginRedirectHost;
    EXPECT_EQ(sources, QStringList({"https://" + host + "/ShopifyWeb?source=pc", "https://" + host + "/ShopifyWeb?source=qt"}));
}

TEST_F(VgUserLogin, loginPageFailuresCarryTheirTexts)
{
    nettest::LogCapture log;
    user.setRequestTimeoutMs(300);
    // The first reply comes after 3000 ms against a limit of 300 ms, so it is reported as a
    // network error. In the last one the code is missing and is shown as 0, next to the service's
    // msg.
    const std::pair<fakes::HttpReply, QString> cases[] = {
        {fakes::delayed(fakes::cloudReply(1, QString("late")), 3000), "Network error: "},
        {fakes::rawReply("nope"), "JSON parse error: "},
        {fakes::jsonReply({{"msg", "down"}}), "API error: 0 - down"},
    };
    for (const auto& [reply, text] : cases) {
        server.answer(loginUrlPath, reply);
        QSignalSpy failed(&user, &VgUser::loginUrlFailed);
        user.getLoginUrl();
        ASSERT_TRUE(failed.wait(nettest::eventuallyMs)) << text.toStdString();
        EXPECT_TRUE(failed.at(0).at(0).toString().startsWith(text)) << failed.at(0).at(0).toString().toStdString();
    }
    EXPECT_TRUE(log.linesContaining("late").isEmpty());
}

// A session id from outside is taken only while a browser login started here waits for it, and
// its request is bounded too.
TEST_F(VgUserLogin, browserLoginAdoptsOnlyTheSessionItWaitsFor)
{
    nettest::LogCapture log;
    QSignalSpy failed(&user, &VgUser::userInfoFailed);
    QSignalSpy received(&user, &VgUser::userInfoReceived);
    // Both calls fail at once, without a request: the first has no id, the second has one that no
    // browser login is waiting for.
    user.getUserInfo("");
    user.getUserInfo("planted");
    ASSERT_EQ(failed.count(), 2);
    EXPECT_EQ(failed.at(0).at(0).toString(), "Not logged in");
    EXPECT_EQ(server.requestCount(userInfoPath), 0);

    server.answer(loginUrlPath, fakes::cloudReply(1, QString("https://login.test/")));
    server.answer(userInfoPath, fakes::cloudReply(1, QJsonObject{{"userName", "Ann"}, {"email", "a@b.c"}}));
    user.getBrowserLoginUrl();
    // The id is accepted straight after getBrowserLoginUrl(), before the login page's address has
    // come back. Starting the browser login is what opens the door, not its reply.
    user.getUserInfo("5e55");
    ASSERT_TRUE(received.wait(nettest::eventuallyMs));
    EXPECT_TRUE(user.loginStatus());
    EXPECT_EQ(user.sessionId(), "5e55");
    EXPECT_EQ(user.email(), "a@b.c");
    // This road fills the account fields and the session id but leaves no login record, so
    // userObjString() cannot serve as a test for being logged in.
    EXPECT_EQ(user.userObjString(), "");
    EXPECT_EQ(server.requests(userInfoPath).first().header("sessionId"), "5e55");
    EXPECT_TRUE(log.linesContaining("5e55").isEmpty());

    // Spent: the next id needs a new browser login.
    user.getUserInfo("again");
    // Counted right after the call, as the refusal is immediate: two from the start of the test
    // and this one.
    EXPECT_EQ(failed.count(), 3);

    user.setRequestTimeoutMs(300);
    server.answer(userInfoPath, fakes::delayed(fakes::cloudReply(1), 3000));
    // A new browser login is needed first, or the id would be refused as above and the time limit
    // would not be reached.
    user.getBrowserLoginUrl();
    user.getUserInfo("slow");
    ASSERT_TRUE(eventually([&] { return failed.count() == 4; }));
    EXPECT_TRUE(failed.at(3).at(0).toString().startsWith("Network error while getting the account: "));
}
