// A hostile cloud on loopback as a program: every request is answered 200 with a JSON-looking
// body that never ends. Prints its address, then serves until it is ended.
#include "tests/fakes/FakeHttpServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

// Sets up one reply for every path, starts the server and runs the event loop. Exit code 2 means
// the address was refused, 1 that listening failed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("HTTP peer on loopback whose every answer has no end."));
    parser.addHelpOption();
    const QCommandLineOption address(QStringLiteral("address"), QStringLiteral("loopback address (127.0.0.1)"),
                                     QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("port (8080)"), QStringLiteral("port"),
                                  QStringLiteral("8080"));
    parser.addOptions({address, port});
    parser.process(app);

    const QHostAddress host(parser.value(address));
    // Text that is no IP address, a host name included, gives a null QHostAddress, which is not
    // loopback either and ends here.
    if (!host.isLoopback()) {
        std::fprintf(stderr, "only loopback addresses are served\n");
        return 2;
    }
    fakes::HttpReply endless;
    endless.headers = {{"Content-Type", "application/json"}};
    // The opening text has 18 bytes, so with 65536 - 18 spaces the body is 65536 bytes. The array
    // stays open and JSON allows spaces inside it, so a parser meets no error, just no end.
    endless.body = "{\"code\":1,\"data\":[" + QByteArray(64 * 1024 - 18, ' ');
    endless.endless = true;
    fakes::FakeHttpServer server;
    server.routeEverythingElse(endless);
    if (!server.start(host, parser.value(port).toUShort())) {
        std::fprintf(stderr, "cannot listen on %s:%s\n", qPrintable(host.toString()), qPrintable(parser.value(port)));
        return 1;
    }
    std::printf("%s\n", qPrintable(server.url()));
    std::fflush(stdout);
    return app.exec();
}
