// The release check against the fake application service: the request's language and zone,
// and the one signal each reply ends in.
#include "cloud/UpdateCheck.h"
#include "tests/cloud/CloudTestSupport.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>

using namespace cloudtest;

namespace updatechecktest {

const QByteArray latestPath = "/pc-api/pcVersion/latestVersion";

class UpdateCheckTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }

    // The one signal the check ended in: its name and arguments.
    std::pair<QString, QVariantList> run(const QString& own, const QString& language = "en")
    {
        // The spies live for one run only, so their counts start at zero even when a test calls
        // run() in a loop on the same check.
        QSignalSpy latest(&check, &UpdateCheck::alreadyLatest);
        QSignalSpy found(&check, &UpdateCheck::findNewVersion);
        QSignalSpy error(&check, &UpdateCheck::checkError);
        check.check(server.baseUrl(), language, own);
        EXPECT_TRUE(eventually([&] { return latest.count() + found.count() + error.count() > 0; }));
        // The wait above returns at the first signal. These further 50 ms give a wrong second
        // signal time to arrive, so that the count of exactly one means something.
        QTest::qWait(50);
        EXPECT_EQ(latest.count() + found.count() + error.count(), 1);
        if (!found.isEmpty())
            return {"new", found.first()};
        if (!error.isEmpty())
            return {"error", error.first()};
        return {"latest", {}};
    }

    void answerVersion(const QString& version)
    {
        server.answer(latestPath, fakes::cloudReply(1, QJsonObject{{"latestVersion", version}, {"note", "notes"}}));
    }

    fakes::FakeCloudServer server;
    QNetworkAccessManager network;
    // The check fetches its network manager through this callback. Since network is declared
    // before check, it is destroyed after it, so the pointer stays valid for the check's whole
    // life.
    UpdateCheck check{[this] { return &network; }};
};


TEST_F(UpdateCheckTest, versionsCompareNumericallyAndTheLongerIsNewer)
{
    // Each row is own version, offered version, outcome. 1.9.5 against 1.10.0 tells numbers from
    // text: 10 is above 9, while a text comparison would put "1.10.0" first. In 1.8 against 1.8.0
    // the shared parts are equal, and the extra part alone makes the offer new.
    const std::tuple<QString, QString, QString> cases[] = {
        {"1.8.1", "1.8.2", "new"},  {"1.8.1", "1.8.1", "latest"}, {"1.8.1", "1.7.9", "latest"},
        {"1.8", "1.8.0", "new"},    {"1.9.5", "1.10.0", "new"},   {"1.10.0", "1.9.5", "latest"},
    };
    for (const auto& [own, latest, outcome] : cases) {
        answerVersion(latest);
        const auto [signal, arguments] = run(own);
        EXPECT_EQ(signal, outcome) << own.toStdString() << " vs " << latest.toStdString();
        if (outcome == "new")
            EXPECT_EQ(arguments, QVariantList({latest, QString("notes")}));
    }
}

TEST_F(UpdateCheckTest, languageWordAndZoneHeader)
{
    answerVersion("1.0");
    // The language takes two forms in one request. The zone header only turns an underscore into a
    // hyphen, so de-de passes unchanged, while the query word is mapped: zh_TW becomes HK and
    // de-de falls to en.
    const std::tuple<QString, QByteArray, QByteArray> cases[] = {
        {"zh_TW", "lang=HK", "zh-TW"}, {"zh_CN", "lang=zh_CN", "zh-CN"}, {"de-de", "lang=en", "de-de"}, {"en", "lang=en", "en"},
    };
    for (const auto& [language, query, zone] : cases) {
        // Without this the requests of earlier rows would still be listed, and the size check of
        // one would fail from the second row on.
        server.clearRequests();
        run("1.8.1", language);
        const QList<fakes::HttpRequest> requests = server.requests(latestPath);
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests.first().query, query);
        EXPECT_EQ(requests.first().header("zone"), zone);
        EXPECT_EQ(requests.first().header("user-agent"), "QtWebEngine");
    }
}

TEST_F(UpdateCheckTest, badRepliesEndInCheckError)
{
    // A reply without a code is reported like one with code 0. A code of 1 is not enough either:
    // both missing data and data without latestVersion end in an error.
    const std::pair<fakes::HttpReply, QString> cases[] = {
        {fakes::cloudReply(0), "Response is Error: 0"},
        {fakes::jsonReply({{"msg", "x"}}), "Response is Error: 0"},
        {fakes::rawReply("<html>"), "Response is Empty or not a vaild json"},
        {fakes::cloudReply(1, QJsonObject{{"note", "n"}}), "Response has no latestVersion"},
        {fakes::cloudReply(1), "Response has no latestVersion"},
    };
    for (const auto& [reply, text] : cases) {
        server.answer(latestPath, reply);
        const auto [signal, arguments] = run("1.8.1");
        EXPECT_EQ(signal, "error");
        EXPECT_EQ(arguments.value(0).toString(), text);
    }
    server.answer(latestPath, fakes::rawReply("gone", 500));
    // For an HTTP failure only the kind of signal is fixed here, not its text.
    EXPECT_EQ(run("1.8.1").first, "error");
}

} // namespace updatechecktest
