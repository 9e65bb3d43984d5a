/*
 * Turns what the program was started with into requests. The parser needs declareOptions before it
 * parses, and launchRequest reads it afterwards, sorting options and bare arguments into a
 * project, a link and imports. decodeUrlScheme then turns a link into the message for a running
 * instance, getting the linked file through the function its caller supplies.
 */
#include "app/shell/StartupArguments.h"

#include "app/shell/LogRedaction.h"
#include "app/shell/Logger.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

namespace vg::util {

void declareOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate("main", "Scorvane"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("f")}, QStringLiteral("open file"), QStringLiteral("file")));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("s")}, QStringLiteral("url schemes"), QStringLiteral("url")));
    // This option and the two after it are declared so that the parser does not reject a command
    // line carrying them; launchRequest reads none of them.
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("dev")}, QStringLiteral("This option will be ignored")));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("console")}, QStringLiteral("This option will be ignored")));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("test")}, QStringLiteral("This option will be ignored")));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("gc")}, QStringLiteral("switch open external fatory functions")));
}

LaunchRequest launchRequest(const QCommandLineParser& parser)
{
    LaunchRequest request;
    // An option that was not given yields an empty string, which leaves its place open for a bare
    // argument.
    request.openFile = parser.value(QStringLiteral("f"));
    request.schemeUrl = parser.value(QStringLiteral("s"));
    for (const QString& argument : parser.positionalArguments()) {
        const QUrl url(argument);
        if (url.scheme().compare(QLatin1String("vektan"), Qt::CaseInsensitive) == 0) {
            // The -s value, or else the first link, wins; further links are dropped, not imported.
            if (request.schemeUrl.isEmpty())
                request.schemeUrl = argument;
            continue;
        }
        const QString path = url.isLocalFile() ? url.toLocalFile() : argument;
        // Only one project fills openFile: of the bare arguments a.vnx, b.vnx and c.svg, the last
        // two go to imports.
        if (request.openFile.isEmpty() && path.endsWith(QLatin1String(".vnx"), Qt::CaseInsensitive))
            request.openFile = path;
        else
            request.imports.append(path);
    }
    return request;
}

QString fileUrlText(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

// The forms are tried in the order data, code, sessionId, and the first one present decides the
// message. The fetch is called from in here, so the target is known before the message is built.
UrlSchemeRequest decodeUrlScheme(const QString& url, const FileFetcher& fetch)
{
    qWarning() << "url schemes:" << QUrl(url).toString(QUrl::RemoveQuery);
    const QUrlQuery query(QUrl(url).query(QUrl::PrettyDecoded));
    UrlSchemeRequest request;
    QJsonObject& message = request.message;
    if (query.hasQueryItem(QStringLiteral("data"))) {
        const QByteArray decoded = QByteArray::fromBase64(query.queryItemValue(QStringLiteral("data")).toUtf8());
        const QJsonDocument document = QJsonDocument::fromJson(decoded);
        QJsonObject data;
        // When the decoded text is no JSON object, nothing is fetched, and the openFile message is
        // still built, with empty strings and zeros.
        if (document.isObject()) {
            data = document.object();
            // The address is percent-encoded inside the JSON, so %2F becomes a slash here before
            // the fetch.
            const QString downloadUrl = QUrl::fromPercentEncoding(data.value(QStringLiteral("u")).toString().toUtf8());
            request.target = fetch(downloadUrl, data.value(QStringLiteral("fileName")).toString());
            QJsonObject shown = data;
            shown.insert(QStringLiteral("u"), redactUrlQueries(downloadUrl));
            // Whatever else the link carries may name a secret too.
            qWarning() << "decoded JSON data:"
                       << loggedBody(QJsonDocument(shown).toJson(QJsonDocument::Compact));
        }
        message.insert(QStringLiteral("type"), QStringLiteral("openFile"));
        message.insert(QStringLiteral("projectId"), data.value(QStringLiteral("id")).toString());
        message.insert(QStringLiteral("fileUrl"), request.target);
        // A key that is absent or of another type becomes an empty string, or 0 in the next loop,
        // so the receiver finds each of these keys.
        for (const char* key : {"fileName", "vnxPath", "vnxImage", "gcodePath", "deviceType"})
            message.insert(QLatin1String(key), data.value(QLatin1String(key)).toString());
        for (const char* key : {"fileId", "targetDraftFileId", "sourceType"})
            message.insert(QLatin1String(key), data.value(QLatin1String(key)).toInt());
    } else if (query.hasQueryItem(QStringLiteral("code"))) {
        message.insert(QStringLiteral("type"), QStringLiteral("login"));
        message.insert(QStringLiteral("code"), query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded));
    } else if (query.hasQueryItem(QStringLiteral("sessionId"))) {
        message.insert(QStringLiteral("type"), QStringLiteral("sessionId"));
        message.insert(QStringLiteral("sessionId"), query.queryItemValue(QStringLiteral("sessionId"), QUrl::FullyDecoded));
        qInfo() << "Received sessionId from URL scheme:" << "(hidden)";
    }
    qWarning().noquote() << "Sending message JSON:" << redactedMessageText(message);
    return request;
}

// Works on its own copy, so the caller's message keeps its values. Only keys that are present are
// blanked: a login message reads {"code":"***","type":"login"}.
QString redactedMessageText(QJsonObject message)
{
    for (const char* secret : {"code", "sessionId"}) {
        if (message.contains(QLatin1String(secret)))
            message.insert(QLatin1String(secret), QStringLiteral("***"));
    }
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

} // namespace vg::util
