// The fake cloud as a program, to walk the program's cloud features by hand: the account and its
// browser login, the image library, the user's own images and materials, feedback, file storage,
// and a firmware service that offers a newer firmware for every model. It listens on loopback on
// the ports the program's default cloud address leads to: the API's, and the account and file
// services' own.
#include "tests/fakes/FakeCloudServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// One star outline serves as the file of every library image. It is 30 mm wide and high, with one
// viewBox unit to the millimetre.
const QByteArray drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30mm\" height=\"30mm\" viewBox=\"0 0 30 30\">"
                           "<path d=\"M15 2 L18 11 L28 11 L20 17 L23 27 L15 21 L7 27 L10 17 L2 11 L12 11 Z\" "
                           "fill=\"none\" stroke=\"black\"/></svg>";

// A firmware image: any bytes do, the program checks only their digest.
QByteArray firmwareImage(const QString& model, const QString& version)
{
    // The model and version in the first line give each package its own digest. For QM22 and
    // V1.3.0 that line has 26 bytes, so the package has 65536 + 26 = 65562. Both values go into a
    // single arg call, so a percent sign in a model name taken from a request is not filled in
    // again.
    return (QStringLiteral("fake firmware %1 %2\n").arg(model, version).toUtf8()) + QByteArray(64 * 1024, '\x5a');
}

// Registers the whole set of answers on one server. main calls it for each of its three servers
// with the same apiBase, so each port knows the same paths, but the addresses inside the replies
// lead to the first server. The replies are fixed, apart from the firmware query, which is worked
// out per request.
void serve(fakes::FakeCloudServer& cloud, const QString& apiBase, const QString& version)
{
    cloud.serveAccount(QStringLiteral("walker"), QJsonObject{{"userName", "Walker"}, {"email", "walker@example.com"}, {"avatar", ""}});

    QJsonArray library;
    const char* names[] = {"Star", "Sun", "Leaf"};
    for (int i = 0; i < 3; ++i) {
        // For i = 0 this gives svg/1.svg, id 1 and a collect count of 3. The route needs a leading
        // slash, while apiBase already ends in one.
        const QString file = QStringLiteral("svg/%1.svg").arg(i + 1);
        cloud.answer("/" + file.toUtf8(), fakes::rawReply(drawing));
        library.append(QJsonObject{{"id", i + 1}, {"md5", QString::number(i + 1)}, {"imageName", names[i]},
                                   {"category", "Basic shape"}, {"collectCount", 3 - i},
                                   {"createTime", "2026-01-02 10:00:00"}, {"imageUrl", apiBase + file}});
    }
    cloud.answer("/pc-api/images/pageList", fakes::cloudReply(1, library));
    // The user's images and materials stay empty lists: uploads, saves and deletions are
    // acknowledged, but nothing is kept that a later list would show.
    cloud.answer("/pc-api/imageUsers/pageList", fakes::cloudReply(1, QJsonArray()));
    cloud.answer("/pc-api/imageUsers/uploadIamge", fakes::cloudReply(1));
    cloud.answer("/pc-api/imageUsers/delById", fakes::cloudReply(1));
    cloud.answer("/pc-api/materialUsers/pageList", fakes::cloudReply(1, QJsonArray()));
    cloud.answer("/pc-api/materialUsers/save", fakes::cloudReply(1));
    cloud.answer("/pc-api/materialUsers/updateById", fakes::cloudReply(1));
    cloud.answer("/pc-api/materialUsers/delById", fakes::cloudReply(1));
    cloud.answer("/pc-api/vektanPcOpinion/subProblem", fakes::cloudReply(1));
    cloud.answer("/pc-api/vektanPcOpinion/subOpinion", fakes::cloudReply(1));
    // Each upload gets the same address back, whatever was sent; the space-files upload likewise
    // returns a fixed id.
    cloud.answer("/file-api/operation/upload", fakes::cloudReply(1, QJsonObject{{"fileUrl", apiBase + "files/up"}}));
    cloud.answer("/file-api/operation/del", fakes::cloudReply(1));
    cloud.answer("/pc-api/space-files/upload", fakes::cloudReply(1, QJsonObject{{"fileId", 77}}));

    // The newest firmware of the model asked for, and its package.
    cloud.http().route("/pc-api/firmware/get", [apiBase, version](const fakes::HttpRequest& request) {
        // The handler holds its own copies of apiBase and version, because it runs after serve has
        // returned. Without a model in the query the name is empty and the reply is built all the
        // same.
        const QString model = QUrlQuery(QString::fromUtf8(request.query)).queryItemValue(QStringLiteral("model"));
        // Built again just for its digest and size: the same model and version give the same
        // bytes, so both match the package routed below.
        const QByteArray image = firmwareImage(model, version);
        const QString file = QStringLiteral("%1-%2.bin").arg(model, version);
        // The digest goes out as upper-case hex and the size as decimal text, "65562" for QM22 at
        // the default version.
        const QJsonObject data{{"model", model},
                               {"fileName", file},
                               {"version", version},
                               {"md5", QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex().toUpper())},
                               {"size", QString::number(image.size())},
                               {"url", apiBase + QStringLiteral("files/firmware/") + file}};
        return fakes::jsonReply({{"code", 0}, {"msg", "success"}, {"data", data}});
    });
    // The query above answers for any model name, but packages are routed by exact path, so a new
    // model needs an entry here for its download to be served.
    const QStringList models{QStringLiteral("QM22"), QStringLiteral("QM22-Pro"), QStringLiteral("QM33-S"),
                             QStringLiteral("QM33"), QStringLiteral("QM33-Pro"), QStringLiteral("QM11-Pro"),
                             QStringLiteral("QM-11")};
    for (const QString& model : models)
        cloud.answer(QStringLiteral("/files/firmware/%1-%2.bin").arg(model, version).toUtf8(),
                     fakes::rawReply(firmwareImage(model, version)));
}

} // namespace

// Starts three servers, gives them all the same routes and runs the event loop. A port that cannot
// be opened ends the program with exit code 1, and the servers already started are destroyed with
// the vector.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fake cloud on loopback for the program's default cloud address."));
    parser.addHelpOption();
    const QCommandLineOption apiPort(QStringLiteral("api-port"), QStringLiteral("API, web and firmware port (8080)"),
                                     QStringLiteral("port"), QStringLiteral("8080"));
    const QCommandLineOption accountPort(QStringLiteral("account-port"), QStringLiteral("account service port (6425)"),
                                         QStringLiteral("port"), QStringLiteral("6425"));
    const QCommandLineOption filePort(QStringLiteral("file-port"), QStringLiteral("file service port (6431)"),
                                      QStringLiteral("port"), QStringLiteral("6431"));
    const QCommandLineOption firmware(QStringLiteral("firmware-version"), QStringLiteral("firmware offered (V1.3.0)"),
                                      QStringLiteral("version"), QStringLiteral("V1.3.0"));
    parser.addOptions({apiPort, accountPort, filePort, firmware});
    parser.process(app);

    // Started first: a port of 0 takes a free one, which the addresses handed out then name.
    std::vector<std::unique_ptr<fakes::FakeCloudServer>> servers;
    // The order fixes the roles: the first server is the API's, the second the account's, the
    // third the files'. The front and at calls below rely on it.
    for (const QCommandLineOption* port : {&apiPort, &accountPort, &filePort}) {
        auto server = std::make_unique<fakes::FakeCloudServer>();
        if (!server->start(parser.value(*port).toUShort())) {
            std::fprintf(stderr, "cannot listen on 127.0.0.1:%s\n", qPrintable(parser.value(*port)));
            return 1;
        }
        servers.push_back(std::move(server));
    }
    const QString apiBase = QStringLiteral("http://127.0.0.1:%1/").arg(servers.front()->port());
    for (const auto& server : servers)
        serve(*server, apiBase, parser.value(firmware));
    std::printf("cloud on %s (account %u, files %u); log in as \"walker\"; firmware %s on offer\n", qPrintable(apiBase),
                servers.at(1)->port(), servers.at(2)->port(), qPrintable(parser.value(firmware)));
    // Output to a pipe is held in a buffer, and exec does not return while the cloud serves, so
    // without the flush a script waiting for the address would not see it.
    std::fflush(stdout);
    return app.exec();
}
