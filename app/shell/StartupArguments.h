#pragma once
// The command-line options of the program and the message a URL-scheme start hands to a running instance.
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>

class QCommandLineParser;

namespace vg::util {

void declareOptions(QCommandLineParser& parser);

// What a start asks for. A desktop hands a link or a file over as the bare argument of its entry's
// "%u": a "vektan:" link takes the -s road, a project file (a path or a file: URL) the -f road,
// any other file is imported.
struct LaunchRequest
{
    QString openFile;   // project file to open (-f)
    QString schemeUrl;  // "vektan:" link (-s)
    QStringList imports;
};

LaunchRequest launchRequest(const QCommandLineParser& parser);

// "file:///" form of a local path as this platform writes it.
QString fileUrlText(const QString& path);

// Downloads a file for the URL scheme's data form: (url, file name) -> local file URL or "".
using FileFetcher = std::function<QString(const QString&, const QString&)>;

struct UrlSchemeRequest
{
    QJsonObject message;  // the handover message ("openFile", "login" or "sessionId"; empty when none applies)
    QString target;       // local file URL to open, empty when nothing was fetched
};

UrlSchemeRequest decodeUrlScheme(const QString& url, const FileFetcher& fetch);

// The message's compact JSON with the login code and session id blanked, for the log.
QString redactedMessageText(QJsonObject message);

} // namespace vg::util
