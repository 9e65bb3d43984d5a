#include "app/shell/GuideVideo.h"
#include "app/shell/StartupArguments.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Percent-encoding the value keeps the "+", "/" and "=" that base64 may contain from being read as
// part of the query syntax.
QString schemeUrl(const char* key, const QString& value)
{
    return QStringLiteral("vektan://open?%1=%2").arg(QLatin1String(key), QString::fromLatin1(QUrl::toPercentEncoding(value)));
}

// Packs the object the way the data form expects it: compact JSON, then base64, then
// percent-encoding.
QString dataUrl(const QJsonObject& data)
{
    return schemeUrl("data", QString::fromLatin1(QJsonDocument(data).toJson(QJsonDocument::Compact).toBase64()));
}

} // namespace

TEST(StartupOptions, declaredOptionsAndRejections)
{
    QCommandLineParser parser;
    vg::util::declareOptions(parser);
    // parse() reports an error by returning false instead of ending the process, and it skips the
    // first entry as the program name.
    EXPECT_TRUE(parser.parse({"Scorvane", "--gc", "-f", "/a/b.vnx", "x.svg"}));
    EXPECT_TRUE(parser.isSet("gc"));
    EXPECT_EQ(parser.value("f"), "/a/b.vnx");
    EXPECT_EQ(parser.positionalArguments(), QStringList{"x.svg"});

    QCommandLineParser oneDash;
    vg::util::declareOptions(oneDash);
    // A long name after a single dash is refused rather than taken for the long option.
    EXPECT_FALSE(oneDash.parse({"Scorvane", "-console"}));

    QCommandLineParser valued;
    vg::util::declareOptions(valued);
    EXPECT_FALSE(valued.parse({"Scorvane", "--console=1"}));
}

// What a desktop entry's "%u" hands over reaches the road its option would take.
TEST(StartupOptions, desktopArgumentTakesTheRoadOfItsKind)
{
    // The arguments leave out the program name; an empty expected field means that road must stay
    // unused.
    struct Case
    {
        QStringList arguments;
        QString openFile, schemeUrl;
        QStringList imports;
    };
    // Scheme and file extension match in either case, and file URLs become local paths, so
    // "My%20job.VNX" opens as "My job.VNX". Files of other kinds are imported. An explicit option
    // wins over a bare argument of its kind: a second scheme URL is then dropped, while a second
    // project file moves to the imports.
    const QList<Case> cases = {
        {{"vektan://login?code=abc"}, "", "vektan://login?code=abc", {}},
        {{"VEKTAN://open?data=e30"}, "", "VEKTAN://open?data=e30", {}},
        {{"/home/u/job.vnx"}, "/home/u/job.vnx", "", {}},
        {{"file:///home/u/My%20job.VNX"}, "/home/u/My job.VNX", "", {}},
        {{"file:///home/u/logo.svg", "/tmp/part.dxf"}, "", "", {"/home/u/logo.svg", "/tmp/part.dxf"}},
        {{"-s", "vektan://login?code=1", "vektan://login?code=2"}, "", "vektan://login?code=1", {}},
        {{"-f", "/a.vnx", "/b.vnx"}, "/a.vnx", "", {"/b.vnx"}},
    };
    for (const Case& c : cases) {
        QCommandLineParser parser;
        vg::util::declareOptions(parser);
        ASSERT_TRUE(parser.parse(QStringList{"Scorvane"} + c.arguments)) << c.arguments.join(' ').toStdString();
        const vg::util::LaunchRequest request = vg::util::launchRequest(parser);
        EXPECT_EQ(request.openFile, c.openFile) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(request.schemeUrl, c.schemeUrl) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(request.imports, c.imports) << c.arguments.join(' ').toStdString();
    }
}

TEST(UrlScheme, dataFormFetchesAndCarriesEveryKey)
{
    QString fetchedUrl, fetchedName;
    const auto fetch = [&](const QString& url, const QString& name) {
        fetchedUrl = url;
        fetchedName = name;
        return QStringLiteral("file:///tmp/design.vnx");
    };
    // The address is percent-encoded inside the JSON as well, so it needs a decoding of its own
    // after the base64: "%2F" becomes "/" and "%20" a space.
    const QJsonObject data{{"u", "http%3A%2F%2F127.0.0.1%2Fa%20b.vnx"}, {"fileName", "design"}, {"id", "p-7"},
                           {"fileId", 42}, {"vnxPath", "v"}, {"sourceType", 1}};
    const auto request = vg::util::decodeUrlScheme(dataUrl(data), fetch);
    EXPECT_EQ(fetchedUrl, "http://127.0.0.1/a b.vnx");
    EXPECT_EQ(fetchedName, "design");
    // The target is what the fetch returned, not the address that was asked for.
    EXPECT_EQ(request.target, "file:///tmp/design.vnx");
    const QJsonObject& m = request.message;
    EXPECT_EQ(m.value("type").toString(), "openFile");
    EXPECT_EQ(m.value("projectId").toString(), "p-7");
    EXPECT_EQ(m.value("fileUrl").toString(), "file:///tmp/design.vnx");
    EXPECT_EQ(m.value("fileId").toInt(), 42);
    EXPECT_EQ(m.value("sourceType").toInt(), 1);
    EXPECT_EQ(m.value("targetDraftFileId").toInt(), 0);
    EXPECT_EQ(m.value("gcodePath").toString(), "");
    // A missing key would also read as 0 or an empty string above, so this count is what shows
    // that absent fields are still written.
    EXPECT_EQ(m.keys().size(), 11);
}

TEST(UrlScheme, loginSessionAndMalformedForms)
{
    // Fails the test if the decoder tries to fetch; ADD_FAILURE does not return, so the lambda
    // still has to give a value.
    const auto noFetch = [](const QString&, const QString&) -> QString {
        ADD_FAILURE() << "nothing to fetch";
        return {};
    };
    auto login = vg::util::decodeUrlScheme(schemeUrl("code", "c0de"), noFetch).message;
    EXPECT_EQ(login, (QJsonObject{{"type", "login"}, {"code", "c0de"}}));
    auto session = vg::util::decodeUrlScheme(schemeUrl("sessionId", "s-1"), noFetch).message;
    EXPECT_EQ(session, (QJsonObject{{"type", "sessionId"}, {"sessionId", "s-1"}}));
    EXPECT_TRUE(vg::util::decodeUrlScheme("vektan://open?other=1", noFetch).message.isEmpty());

    // Data that cannot be decoded still gives an openFile message, with its fields empty and
    // without a fetch.
    const auto bad = vg::util::decodeUrlScheme(schemeUrl("data", "not base64 json"), noFetch);
    EXPECT_EQ(bad.message.value("type").toString(), "openFile");
    EXPECT_EQ(bad.message.value("fileUrl").toString(), "");
    EXPECT_EQ(bad.message.value("projectId").toString(), "");
}

TEST(UrlScheme, dataWinsOverCode)
{
    int fetches = 0;
    const auto fetch = [&](const QString&, const QString&) { ++fetches; return QString(); };
    // Both keys are present; data is handled and fetched once, and the code does not turn the
    // message into a login.
    const QString url = dataUrl({{"u", "http://127.0.0.1/x.svg"}}) + "&code=abc";
    EXPECT_EQ(vg::util::decodeUrlScheme(url, fetch).message.value("type").toString(), "openFile");
    EXPECT_EQ(fetches, 1);
}

TEST(UrlScheme, secretsAreBlankedForTheLog)
{
    const QString text = vg::util::redactedMessageText({{"type", "login"}, {"code", "c0de"}});
    EXPECT_FALSE(text.contains("c0de"));
    EXPECT_FALSE(vg::util::redactedMessageText({{"type", "sessionId"}, {"sessionId", "s-1"}}).contains("s-1"));
}

// Global because a Qt message handler is a plain function pointer, so the lambda cannot capture a
// local list.
QStringList urlSchemeLog;

TEST(UrlScheme, dataIsLoggedWithoutItsSecrets)
{
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { urlSchemeLog << text; });
    const auto fetch = [](const QString&, const QString&) { return QString(); };
    // The secrets sit in three places: in the query of the encoded address, under a top-level key
    // and inside a nested object. The host, path and file name must stay readable.
    vg::util::decodeUrlScheme(dataUrl({{"u", "http%3A%2F%2F127.0.0.1%2Fx.vnx%3Ftoken%3Ds3cret"},
                                       {"fileName", "design"},
                                       {"accessToken", "t0ken"},
                                       {"auth", QJsonObject{{"sessionId", "s3ssion"}}}}),
                              fetch);
    // The handler applies to the whole process, so the previous one is put back before the checks.
    qInstallMessageHandler(previous);
    const QString log = urlSchemeLog.join('\n');
    for (const char* kept : {"127.0.0.1/x.vnx", "design"})
        EXPECT_TRUE(log.contains(kept)) << kept << log.toStdString();
    for (const char* secret : {"s3cret", "t0ken", "s3ssion"})
        EXPECT_FALSE(log.contains(secret)) << secret << log.toStdString();
}

TEST(GuideVideo, nameFollowsTheVersionTable)
{
    EXPECT_EQ(vg::util::programVersion(), "1.8.1");
    // The file name carries 1.7.8 while the program is at 1.8.1, so it does not simply repeat the
    // program version.
    EXPECT_EQ(vg::util::guideVideoFileName(), "Novice_Guide_1.7.8.mp4");
}
