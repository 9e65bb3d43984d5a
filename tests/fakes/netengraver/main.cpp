// The fake networked engraver as a program: prints where its HTTP interface and status channel
// listen, and pushes every line read from standard input as a status message.
#include "tests/fakes/netengraver/BedFrames.h"
#include "tests/fakes/netengraver/FakeNetEngraver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <unistd.h>

// Exits with 2 for an option value it refuses and 1 when a port cannot be opened; otherwise it
// runs until the event loop ends.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fake networked engraver on loopback. Each line of standard "
                                                    "input, e.g. {\"module\":\"printer\",\"curState\":32}, is pushed "
                                                    "over the status channel."));
    parser.addHelpOption();
    // Not 127.0.0.1, where the fake cloud takes the program's default cloud address on the same port.
    const QCommandLineOption address(QStringLiteral("address"), QStringLiteral("loopback address (127.0.0.2)"),
                                     QStringLiteral("address"), QStringLiteral("127.0.0.2"));
    const QCommandLineOption httpPort(QStringLiteral("http-port"), QStringLiteral("HTTP port (8080)"),
                                      QStringLiteral("port"), QStringLiteral("8080"));
    const QCommandLineOption wsPort(QStringLiteral("ws-port"), QStringLiteral("status channel port (11111)"),
                                    QStringLiteral("port"), QStringLiteral("11111"));
    const QCommandLineOption noPong(QStringLiteral("no-pong"), QStringLiteral("withhold the pongs"));
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("model named to a typed address's probe"),
                                   QStringLiteral("name"), QStringLiteral("Brimlode Vektan Q7 Pro"));
    const QCommandLineOption updated(QStringLiteral("updated-version"),
                                     QStringLiteral("firmware version after an update (V1.3.0, the fake cloud's offer)"),
                                     QStringLiteral("version"), QStringLiteral("V1.3.0"));
    const QCommandLineOption camera(QStringLiteral("camera"),
                                    QStringLiteral("what the camera gives: photos, garbage (bytes of no picture) or refusals"),
                                    QStringLiteral("kind"), QStringLiteral("photos"));
    const QCommandLineOption materialCode(QStringLiteral("material-code"),
                                          QStringLiteral("text of a material code lying on the bed as a QR code"),
                                          QStringLiteral("text"));
    parser.addOptions({address, httpPort, wsPort, noPong, model, updated, camera, materialCode});
    // Ends the program by itself for --help or an unknown option, so the code below sees only
    // options that parsed.
    parser.process(app);

    // QHostAddress does not resolve names: "localhost" or a typing error gives a null address,
    // which the loopback check refuses.
    const QHostAddress host(parser.value(address));
    if (!host.isLoopback()) {
        std::fprintf(stderr, "only loopback addresses are served\n");
        return 2;
    }
    fakes::FakeNetEngraver engraver;
    engraver.setAnswersPings(!parser.isSet(noPong));
    // Overrides the default row, which answers only with result 0. The state's own model is
    // untouched, so "/system/basicInfo" still reports that one.
    engraver.scriptAnswer("/system/getDeviceModel", 0, QJsonObject{{"deviceModel", parser.value(model)}});
    // Takes effect when an update reaches 100 percent; until then the engraver reports its initial
    // version.
    engraver.updateState([&](fakes::NetEngraverState& s) { s.otaVersion = parser.value(updated); });
    const QString cameraKind = parser.value(camera);
    // Checked once here, so the camera endpoint below can treat whatever is neither refusals nor
    // garbage as photos.
    if (cameraKind != QLatin1String("photos") && cameraKind != QLatin1String("garbage") && cameraKind != QLatin1String("refusals")) {
        std::fprintf(stderr, "--camera takes photos, garbage or refusals\n");
        return 2;
    }
    // Its camera sees the bed: real photos of the size asked for, with a material code when asked.
    auto frames = std::make_shared<BedFrames>(parser.value(materialCode));
    // Replaces the default photo row. An Endpoint is a copyable std::function, so the frames are
    // held by a shared pointer and its copies go on with the same BedFrames. The row runs under
    // the fake's lock, so next() is called by one request at a time.
    engraver.setEndpoint("/media/getCapturePhoto", [frames, cameraKind](const fakes::HttpRequest& request, fakes::NetEngraverState&) {
        // A refusal is a JSON reply with errorcode 1 and a null payload, not an HTTP error.
        if (cameraKind == QLatin1String("refusals"))
            return fakes::NetEngraverAnswer{1, QJsonValue(), std::nullopt};
        // Sent as a raw body with the same content type as a photo, so a client finds out only
        // when it decodes the bytes.
        if (cameraKind == QLatin1String("garbage"))
            return fakes::NetEngraverAnswer{0, QJsonValue(), QByteArray(4096, '\x5a')};
        // A request without a JSON body gives an empty object and so the default size of 1920 by
        // 1080; width and height fall back separately.
        const QJsonObject asked = QJsonDocument::fromJson(request.body).object();
        return fakes::NetEngraverAnswer{0, QJsonValue(), frames->next(asked.value(QStringLiteral("width")).toInt(1920),
                                                                       asked.value(QStringLiteral("height")).toInt(1080))};
    });
    // toUShort gives 0 for text that is no number or is above 65535, and port 0 picks a free port.
    // "--http-port 70000" therefore listens on some free port.
    if (!engraver.start(host, parser.value(httpPort).toUShort(), parser.value(wsPort).toUShort())) {
        std::fprintf(stderr, "cannot listen on %s\n", qPrintable(host.toString()));
        return 1;
    }
    // Asks the engraver for its ports instead of repeating the options, as they differ when a free
    // port was picked.
    std::printf("http://%s:%u ws://%s:%u\n", qPrintable(host.toString()), engraver.httpPort(),
                qPrintable(host.toString()), engraver.webSocketPort());
    // Standard output is usually buffered in full when it is a pipe, so without the flush a
    // program that started this one could wait for the addresses indefinitely.
    std::fflush(stdout);

    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    // Watches the descriptor from the event loop, so waiting for input does not hold up the loop.
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        const QByteArray line = input.readLine();
        // An empty read means the end of input, as a blank line still carries its newline. The
        // descriptor stays readable at the end, so the notifier would fire without pause if left
        // on; the servers keep running.
        if (line.isEmpty()) {
            notifier.setEnabled(false);
            return;
        }
        // Blank lines are dropped, and the line ending is trimmed off so that it does not become
        // part of the message.
        if (!line.trimmed().isEmpty())
            engraver.push(line.trimmed());
    });
    return app.exec();
}
