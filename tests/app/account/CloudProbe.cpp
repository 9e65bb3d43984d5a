/*
 * Lets QML tests set the fake cloud's answers and inspect what the program sent. reset() installs
 * the standard answers and empties the request log; a test may then replace single answers with
 * answer(), let the program act, and read the log by path. json(), header() and parts() all find
 * their request through request(), so they share its index rule and give an empty result when
 * there is none.
 */
#include "tests/app/account/CloudProbe.h"

#include "cloud/FeedbackReporter.h"
#include "tests/fakes/MultipartParser.h"

#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
// Width and view box are both 20, so one unit is 1 mm and the square spans 2 mm to 18 mm.
const QByteArray drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20mm\" height=\"20mm\" viewBox=\"0 0 20 20\">"
                           "<rect x=\"2\" y=\"2\" width=\"16\" height=\"16\" fill=\"none\" stroke=\"black\"/></svg>";
}

CloudProbe::CloudProbe(fakes::FakeCloudServer& cloud, fakes::FakeRmbgService& removal, QObject* parent)
    : QObject(parent), cloud(cloud), removal(removal)
{
}

QString CloudProbe::baseUrl() const
{
    return cloud.baseUrl();
}

QString CloudProbe::loginCode() const
{
    return QStringLiteral("c0de-5e55");
}

QJsonObject CloudProbe::userInfo()
{
    return {{"userName", "Ada"}, {"email", "ada@example.com"}, {"avatar", ""}};
}

// Renews the answers for the paths named here; one that a test set for another path is not touched
// by these lines.
void CloudProbe::reset()
{
    cloud.serveAccount(loginCode(), userInfo());
    cloud.answer("/file-api/operation/upload", fakes::cloudReply(1, QJsonObject{{"fileUrl", cloud.baseUrl() + "files/up"}}));
    cloud.answer("/pc-api/space-files/upload", fakes::cloudReply(1, QJsonObject{{"fileId", 77}}));
    cloud.answer("/mine/Star.svg", fakes::rawReply(drawing));
    // The one image listed points to the drawing served just above, so the two addresses must stay
    // the same.
    cloud.answer("/pc-api/imageUsers/pageList",
                 fakes::cloudReply(1, QJsonArray{QJsonObject{{"id", "21"}, {"imageName", "Star"},
                                                             {"imageUrl", cloud.baseUrl() + "mine/Star.svg"},
                                                             {"createTime", "2026-04-01 10:00:00"}}}));
    cloud.answer("/pc-api/imageUsers/uploadIamge", fakes::cloudReply(1));
    cloud.answer("/pc-api/materialUsers/pageList", fakes::cloudReply(1, QJsonArray()));
    cloud.answer("/pc-api/materialUsers/save", fakes::cloudReply(1));
    cloud.answer("/pc-api/vektanPcOpinion/subProblem", fakes::cloudReply(1));
    cloud.answer("/pc-api/vektanPcOpinion/subOpinion", fakes::cloudReply(1));
    // Comes last, so that counts and indexes of the next test start from an empty log.
    cloud.clearRequests();
}

void CloudProbe::answer(const QString& path, int code, const QVariant& data, const QString& msg)
{
    // An object from QML comes wrapped as a script value.
    const QVariant plain = data.canConvert<QJSValue>() ? data.value<QJSValue>().toVariant() : data;
    cloud.answer(path.toUtf8(), fakes::cloudReply(code, QJsonValue::fromVariant(plain), msg));
}

int CloudProbe::requestCount(const QString& path) const
{
    return cloud.requestCount(path.toUtf8());
}

// A negative index counts from the end. With three requests, -1 gives 3 - 1 = 2, the latest, while
// -4 gives -1 and so no value, as does 3.
std::optional<fakes::HttpRequest> CloudProbe::request(const QString& path, int index) const
{
    const QList<fakes::HttpRequest> sent = cloud.requests(path.toUtf8());
    const int at = index < 0 ? sent.size() + index : index;
    if (at < 0 || at >= sent.size())
        return std::nullopt;
    return sent.at(at);
}

QVariantMap CloudProbe::json(const QString& path, int index) const
{
    const std::optional<fakes::HttpRequest> sent = request(path, index);
    // A body that is not a JSON object gives an empty map too, so an empty result does not prove
    // that no request was sent.
    return sent ? QJsonDocument::fromJson(sent->body).object().toVariantMap() : QVariantMap();
}

QString CloudProbe::header(const QString& path, const QString& name, int index) const
{
    const std::optional<fakes::HttpRequest> sent = request(path, index);
    return sent ? QString::fromUtf8(sent->header(name.toUtf8())) : QString();
}

// Maps part names to text: a file part shows its file name in place of its content. If a name
// occurs twice, the later part replaces the earlier.
QVariantMap CloudProbe::parts(const QString& path, int index) const
{
    QVariantMap named;
    const std::optional<fakes::HttpRequest> sent = request(path, index);
    if (!sent)
        return named;
    for (const fakes::MultipartPart& part : fakes::parseMultipart(*sent))
        named.insert(QString::fromUtf8(part.name), QString::fromUtf8(part.fileName.isEmpty() ? part.body : part.fileName));
    return named;
}

int CloudProbe::removalRequests() const
{
    return static_cast<int>(removal.uploads().size());
}

void CloudProbe::takeFeedbackOf(QObject* reporter) const
{
    // An object of another type, or null, is ignored. The base address ends in a slash, as the
    // paths joined to it in reset() show, and the reporter is given it without that last
    // character.
    if (auto* feedback = qobject_cast<FeedbackReporter*>(reporter))
        feedback->setBaseUrl(cloud.baseUrl().chopped(1));
}
