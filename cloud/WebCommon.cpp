/*
 * Holds the cloud client's settings and the parts its requests are built from: service addresses,
 * session headers, the list of pending replies, logout, the online state and the reaction to a
 * login change. The public methods work on one WebCommonPrivate, reached through d. A request
 * takes its URL and headers from the builders here and goes to the transport; track() keeps its
 * wrapper until the gate delivers the reply. The account must be set with setUser() before
 * initUserConnections(), which otherwise connects nothing. Each login change then advances a
 * generation counter, so that an answer fetched for an earlier state is dropped.
 */
#include "cloud/WebCommon.h"

#include "app/shell/LogRedaction.h"
#include "app/shell/PrivateFiles.h"
#include "cloud/CloudPaths.h"
#include "cloud/CustomMaterials.h"
#include "cloud/VgUser.h"
#include "cloud/WebCommonPrivate.h"
#include "net/HttpManagerReplyWrapper.h"
#include "app/shell/InstalledFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QSaveFile>
#include <QNetworkConfigurationManager>
#include <QRegularExpression>
#include <QStandardPaths>

WebCommonPrivate::WebCommonPrivate(WebCommon* owner)
    : q(owner), gate(owner)
{
}

WebCommonPrivate::~WebCommonPrivate() = default;

// A missing account gives the same empty string as an account without a session, so loginOut() and
// signedJsonHeaders() need only one test before they give up.
QString WebCommonPrivate::sessionId() const
{
    return user ? user->sessionId() : QString();
}

bool WebCommonPrivate::loggedIn() const
{
    return user && user->loginStatus();
}

// Name and version are read at each call, so "App" and "1.2" give "App/1.2". Characters outside
// Latin-1 do not survive the conversion.
HttpHeaders WebCommonPrivate::agentHeaders() const
{
    HttpHeaders headers;
    headers.insert("User-Agent", QCoreApplication::applicationName().toLatin1() + '/' +
                                     QCoreApplication::applicationVersion().toLatin1());
    return headers;
}

HttpHeaders WebCommonPrivate::jsonHeaders() const
{
    HttpHeaders headers = agentHeaders();
    headers.insert("Content-Type", "application/json");
    return headers;
}

// On false the caller's headers are untouched and the request must not go out. On true they are
// replaced as a whole, so a caller adds its own headers after this call, not before it.
bool WebCommonPrivate::signedJsonHeaders(HttpHeaders* headers) const
{
    const QString session = sessionId();
    if (session.isEmpty()) {
        qWarning() << "no session id, logout failed";
        return false;
    }
    *headers = jsonHeaders();
    headers->insert("sessionId", session.toLatin1());
    return true;
}

// The parts are joined as they are, so apiBase must end with a slash. fromUserInput also takes a
// base without a scheme and completes it.
QString WebCommonPrivate::applicationServiceUrl(const QString& path) const
{
    return QUrl::fromUserInput(addresses.apiBase + QStringLiteral("pc-api/") + path).toString();
}

// The wrapper joins the list before the gate gets it, so the delivery finds its entry. The raw
// pointer only identifies that entry and is never dereferenced.
void WebCommonPrivate::track(const Wrapper& wrapper, CloudReplyGate::Handler handler)
{
    pendingReplies.append(wrapper);
    HttpManagerReplyWrapper* raw = wrapper.get();
    gate.deliver(wrapper, [this, raw, handler](const CloudReply& reply) {
        for (int i = 0; i < pendingReplies.size(); ++i) {
            if (pendingReplies.at(i).get() == raw) {
                pendingReplies.removeAt(i);
                break;
            }
        }
        // Runs after the entry is gone: pendingReplyCount() no longer counts this request, and the
        // handler may track a new one without disturbing the search above.
        handler(reply);
    });
}

QString WebCommonPrivate::tmpFolder() const
{
    return appDir + QStringLiteral("/tmp");
}

QString WebCommonPrivate::materialImageFolder() const
{
    return appDir + QStringLiteral("/conf/materialImage");
}

QString WebCommonPrivate::email() const
{
    return user ? user->email() : QString();
}

// Without an e-mail there is no folder. Callers must test for the empty string, since a path built
// on it would start at the file system's root.
QString WebCommonPrivate::personalFolder() const
{
    const QString address = email();
    return address.isEmpty() ? QString() : vg::util::personalFolder(appDir, address);
}

// Returns the path of the copy, or an empty string on any failure. The file is read into memory as
// a whole, and an existing file called name in the tmp folder is replaced.
QString WebCommonPrivate::copyIntoTmp(const QString& source, const QString& name, const char* context)
{
    const QString folder = tmpFolder();
    if (!QDir(folder).exists()) {
        if (!vg::util::makePrivateFolder(folder)) {
            qWarning() << "cannot create the tmp folder:" << folder;
            return {};
        }
        qDebug() << "tmp folder created:" << folder;
    }
    const QString target = folder + QLatin1Char('/') + name;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        qWarning() << context << "cannot open the source file:" << source;
        return {};
    }
    // QSaveFile writes to a temporary file and puts it in place only at commit(). Each early
    // return below therefore leaves an earlier target as it was.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || !vg::util::makeFilePrivate(out)) {
        qWarning() << context << "cannot create the target file:" << target;
        return {};
    }
    const QByteArray bytes = in.readAll();
    if (out.write(bytes) != bytes.size() || !out.commit()) {
        qWarning() << context << "file copy failed, bytes written do not match";
        return {};
    }
    qDebug() << context << "file copied to the tmp folder:" << target;
    return target;
}

WebCommon::WebCommon(QObject* parent)
    : QObject(parent), d(std::make_unique<WebCommonPrivate>(this))
{
    d->addresses = CloudAddresses::fromBuild();
    d->appDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    d->svgInstallFolder = vg::util::installedDataPath(QStringLiteral("offline-data/svgimage"));
    // The transport is started here so that requests can be sent as soon as the client exists.
    d->transport = new HttpManager(this);
    d->transport->start();
}

WebCommon::~WebCommon()
{
    qDebug() << "enter ~WebCommon";
    // Closed first: the replies aborted below end on the transport's thread, and none of their
    // handlers may reach this object any more.
    d->gate.close();
    stopImageWorker();
    // With the gate closed, no delivery can take an entry out of the list while this loop walks
    // it.
    for (const WebCommonPrivate::Wrapper& wrapper : qAsConst(d->pendingReplies))
        wrapper->abort();
    d->pendingReplies.clear();
    qDebug() << "enter ~WebCommon 2";
}

// CommonUrl is not rebuilt here. It takes up a new webBase only at the next setLanguage(), so the
// addresses are set first.
void WebCommon::setAddresses(const CloudAddresses& addresses)
{
    d->addresses = addresses;
}

const CloudAddresses& WebCommon::addresses() const
{
    return d->addresses;
}

void WebCommon::setAppDir(const QString& appDir)
{
    d->appDir = appDir;
}

QString WebCommon::appDir() const
{
    return d->appDir;
}

// Only stores the pointer. The login signal is connected by initUserConnections(), for the account
// set at that moment.
void WebCommon::setUser(VgUser* user)
{
    d->user = user;
}

VgUser* WebCommon::user() const
{
    return d->user;
}

void WebCommon::setMaterials(CustomMaterials* materials)
{
    d->materials = materials;
}

void WebCommon::setProjectImporter(ProjectImporter importer)
{
    d->importer = std::move(importer);
}

void WebCommon::setDownloadTimeoutMs(int milliseconds)
{
    d->downloadTimeoutMs = milliseconds;
}

void WebCommon::setImageLibrary(ImageDataManager* model)
{
    d->imageLibrary = model;
}

ImageDataManager* WebCommon::imageLibrary() const
{
    return d->imageLibrary;
}

void WebCommon::setSvgInstallFolder(const QString& folder)
{
    d->svgInstallFolder = folder;
}

void WebCommon::setCollectedImagesTimeoutMs(int milliseconds)
{
    d->collectedImagesTimeoutMs = milliseconds;
}

void WebCommon::setImageWorkerTimeoutMs(int milliseconds)
{
    d->imageWorkerTimeoutMs = milliseconds;
}

HttpManager* WebCommon::transport() const
{
    return d->transport;
}

QString WebCommon::language() const
{
    return d->language;
}

int WebCommon::pendingReplyCount() const
{
    return d->pendingReplies.size();
}

QString WebCommon::getCommonUrl() const
{
    return d->commonUrl;
}

void WebCommon::setCommonUrl(const QString& url)
{
    if (url == d->commonUrl)
        return;
    d->commonUrl = url;
    emit CommonUrlChanged();
}

// Codes are matched exactly, including case: "ja-jp" gives webBase plus "jp/". A code not in the
// table adds nothing, so CommonUrl becomes webBase itself, while language() still returns the code
// as given.
void WebCommon::setLanguage(const QString& languageCode)
{
    static const QHash<QString, QString> folders{
        {QStringLiteral("zh_CN"), QStringLiteral("zh-CN/")}, {QStringLiteral("zh_TW"), QStringLiteral("zh-TW/")},
        {QStringLiteral("de-de"), QStringLiteral("de/")},    {QStringLiteral("es-es"), QStringLiteral("es/")},
        {QStringLiteral("fr-fr"), QStringLiteral("fr/")},    {QStringLiteral("ja-jp"), QStringLiteral("jp/")},
        {QStringLiteral("it-it"), QStringLiteral("it/")},    {QStringLiteral("tur-tur"), QStringLiteral("tr/")},
    };
    d->language = languageCode;
    setCommonUrl(d->addresses.webBase + folders.value(languageCode));
}

QString WebCommon::getBaseUrl() const
{
    return d->addresses.webBase;
}

QString WebCommon::getNewBaseUrl() const
{
    return d->addresses.apiBase;
}

QString WebCommon::getNewWebBaseUrl() const
{
    return d->addresses.webAppBase;
}

// With targetPort "6425", a numeric base containing ":8080/" gets ":6425/" there. A base with a
// host name ignores targetPort, and a numeric one without a port followed by a slash stays
// unchanged.
QString WebCommon::buildApiUrl(const QString& endpoint, const QString& targetPort) const
{
    static const QRegularExpression dottedAddress(QStringLiteral("\\d+\\.\\d+\\.\\d+\\.\\d+"));
    static const QRegularExpression port(QStringLiteral(":(\\d+)/"));
    QString base = d->addresses.apiBase;
    // Services on a base written as an address listen on ports of their own.
    if (base.contains(dottedAddress) && !targetPort.isEmpty()) {
        const QString rewritten = QString(base).replace(port, QLatin1Char(':') + targetPort + QLatin1Char('/'));
        qDebug().noquote() << "API URL port replaced:" << vg::util::loggedUrl(base) + QStringLiteral(" -> ") +
                                                         vg::util::loggedUrl(rewritten);
        base = rewritten;
    }
    const QString url = base + endpoint;
    qDebug().noquote() << "API URL built:" << vg::util::loggedUrl(url);
    return url;
}

// "user/logout" and "/user/logout" give the same URL, as a missing slash is added. An empty port,
// as for "pc-api" or a service not in the table, keeps the port of the base.
QString WebCommon::buildApiUrlByService(const QString& service, const QString& endpoint) const
{
    static const QHash<QString, QString> ports{{QStringLiteral("account-api"), QStringLiteral("6425")},
                                               {QStringLiteral("file-api"), QStringLiteral("6431")},
                                               {QStringLiteral("pc-api"), QString()}};
    const QString path = endpoint.startsWith(QLatin1Char('/')) ? endpoint : QLatin1Char('/') + endpoint;
    return buildApiUrl(service + path, ports.value(service));
}

bool WebCommon::isOnline() const
{
    // Followed from the first question on: the system's network configurations are read on a
    // thread of their own, which a start that never asks does without.
    if (!d->configManager) {
        // The method is const for its callers, but the manager needs a non-const parent and the
        // connection a non-const receiver. Until the first call, networkOnlineChanged is not
        // emitted.
        auto* self = const_cast<WebCommon*>(this);
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        d->configManager = new QNetworkConfigurationManager(self);
        d->online = d->configManager->isOnline();
        connect(d->configManager, &QNetworkConfigurationManager::onlineStateChanged, self,
                &WebCommon::onOnlineStateChanged);
        QT_WARNING_POP
    }
    return d->online;
}

// A report that repeats the known state is dropped, so listeners hear only real changes.
void WebCommon::onOnlineStateChanged(bool online)
{
    if (online == d->online)
        return;
    d->online = online;
    emit networkOnlineChanged(online);
}

QString WebCommon::getWebLoginUrl() const
{
    return d->addresses.webLoginPage;
}

QString WebCommon::getForgotPasswordUrl() const
{
    return d->addresses.forgotPasswordPage;
}

QString WebCommon::getRegisterUrl() const
{
    return d->addresses.registerPage;
}

// Must run while the account still holds its session, which goes out in both the header and the
// body. The answer is only logged; the account's local login state is not changed here.
void WebCommon::loginOut()
{
    const QString url = buildApiUrlByService(QStringLiteral("account-api"), QStringLiteral("/user/logout"));
    const QString session = d->sessionId();
    if (session.isEmpty()) {
        qWarning() << "no session id, logout failed";
        return;
    }
    HttpHeaders headers = d->jsonHeaders();
    headers.insert("sessionId", session.toLatin1());
    qInfo() << "Sending the logout request";
    qDebug().noquote() << "logout request URL:" << vg::util::loggedUrl(url);
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("sessionId"), session}}).toJson(QJsonDocument::Compact);
    d->track(d->transport->post(url, body, headers), [](const CloudReply& reply) {
        if (reply.failed()) {
            qWarning().noquote() << QStringLiteral("logout network error: %1").arg(reply.errorText);
            return;
        }
        qDebug().noquote() << "logout answer:" << vg::util::loggedBody(reply.body);
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        if (envelope.kind != CloudEnvelope::Answer)
            qWarning().noquote() << QStringLiteral("logout answer JSON parse error: %1").arg(envelope.errorText);
        else if (envelope.succeeded())
            qInfo() << "logged out";
        else
            qWarning().noquote() << QStringLiteral("logout API error: %1 - %2").arg(envelope.code).arg(envelope.msg);
    });
}

// Call once per account: every call adds a connection, and a second one would send the fetch twice
// for each login.
void WebCommon::initUserConnections()
{
    if (!d->user)
        return;
    connect(d->user, &VgUser::loginStatusChanged, this, [this] {
        // Whatever runs for the previous state (a fetch, a sync chain) ends with it.
        const int generation = ++d->syncGeneration;
        if (!d->loggedIn()) {
            qDebug() << "logged out, cloud materials cleared";
            // The empty object replaces the previous account's cloud materials. The signal below
            // goes out even when no materials object is set.
            if (d->materials)
                d->materials->setCloudMaterials(QJsonObject());
            emit cloudMaterialUpdate();
            return;
        }
        requestCustomMaterials([this, generation](bool ok, const QJsonObject& result) {
            // If the login took generation 4 and a logout follows before the answer, the counter
            // is 5 and the answer is dropped. Otherwise it would bring back the materials just
            // cleared.
            if (generation != d->syncGeneration)
                return;
            // After a failed fetch the cloud copy held so far stays, no update is signalled and
            // neither sync step below starts.
            if (!ok) {
                qWarning() << "custom material update failed";
                return;
            }
            qDebug() << "custom materials downloaded after login";
            if (d->materials)
                d->materials->setCloudMaterials(result);
            emit cloudMaterialUpdate();
            uploadLocalOnlyMaterials();
            addCloudOnlyMaterials();
        });
    });
}
