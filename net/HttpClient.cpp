/*
 * Collects request settings in a private object and turns them into Qt network requests. Each
 * operation first takes a snapshot of the handlers and the manager, then builds the request, and
 * the snapshot travels in the lambda connected to the reply's finished signal. That lambda ends in
 * one common routine which calls the handlers and schedules the deletion of the reply and of a
 * manager made for the request. The synchronous downloads use the same path and only add a nested
 * event loop, while the synchronous POST reads its reply directly. A two-stage download chains a
 * POST and a GET made by a second client.
 */
#include "net/HttpClient.h"

#include "app/shell/LogRedaction.h"
#include "net/HeaderText.h"
#include "net/ReplyLimits.h"
#include "net/ReplyText.h"
#include "net/UncompressedNetworkAccessManager.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>
#include <optional>

namespace {

// Far above any file fetched this way; the body goes to the file as it comes.
constexpr qint64 maxDownloadBytes = qint64(1) << 30;

// The copy of the client that one request carries from its start to its end.
struct HttpClientRequestState
{
    HttpClient::SuccessHandler success;
    HttpClient::FailHandler fail;
    HttpClient::CompleteHandler complete;
    // Copied too, so that changing the setting on the client does not affect a request already
    // under way.
    bool debug = false;
    bool useOwnManager = true;
    QByteArray charset;
    // Belongs to the request when useOwnManager is true; otherwise it is the handed-in one, which
    // the request never deletes.
    QNetworkAccessManager* manager = nullptr;
};

// Every state from takeState() has to reach this once its request has ended, or the manager made
// for it would stay behind.
void releaseOwnManager(const HttpClientRequestState& state)
{
    if (state.useOwnManager)
        state.manager->deleteLater();
}

// The common end of queries, uploads and downloads. Exactly one of the success and fail handlers
// is chosen, by the reply's error, then the complete handler runs in both cases. An unset handler
// is skipped, since calling an empty std::function throws.
void handleFinish(const HttpClientRequestState& state, QNetworkReply* reply, const QString& successText,
                  const QString& errorText)
{
    if (reply->error() != QNetworkReply::NoError) {
        if (state.debug)
            qDebug().noquote() << QStringLiteral("[finish] fail: %1").arg(errorText);
        if (state.fail)
            state.fail(errorText, int(reply->error()));
    } else {
        if (state.debug)
            qDebug().noquote() << QStringLiteral("[finish] success: %1")
                                      .arg(vg::util::loggedBody(successText.toUtf8()));
        if (state.success)
            state.success(successText);
    }
    if (state.complete)
        state.complete();
    // Deferred deletion is needed here: this runs inside the reply's own finished signal, and the
    // state belongs to a lambda that lives as long as that connection.
    reply->deleteLater();
    releaseOwnManager(state);
}

// Blocks the caller but keeps delivering network and timer events. Slots run in the order they
// were connected, so a finished handler connected before this call has completed by the time the
// loop quits.
void waitUntilFinished(QNetworkReply* reply)
{
    // A finished signal that has already been emitted would not come again, and the loop would
    // never quit.
    if (reply->isFinished())
        return;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Leaving out user input keeps clicks and keys from starting other work while the caller is
    // still on the stack.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// UPLOAD is left out on purpose: Qt writes the multipart Content-Type itself, with the boundary,
// and a form or JSON type must not take its place.
bool isBodyMethod(HttpClientMethod method)
{
    return method == HttpClientMethod::POST || method == HttpClientMethod::PUT || method == HttpClientMethod::DELETE;
}

// The file address a two-stage download's first reply names, when it may be followed.
std::optional<QString> followedAddress(const QByteArray& reply, const char* formatError, const QString& origin,
                                       const HttpClient::FailHandler& fail)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || document.isNull()) {
        qDebug() << formatError << error.error;
        return std::nullopt;
    }
    // A missing member, a value that is not a string or a document that is an array all give an
    // empty address here. Its scheme is then empty too, so the check below refuses it.
    const QString address = document.object().value(QStringLiteral("data")).toString();
    qDebug() << " url " << vg::util::loggedUrl(address);
    const QUrl target(address);
    const QString scheme = target.scheme().toLower();
    // The host may come out empty when the client's own address is malformed. It is tested
    // separately below because two empty hosts would otherwise compare as equal.
    const QString host = QUrl(origin).host();
    // The reply names what is fetched next: only the same host, over HTTP, is trusted.
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || host.isEmpty() ||
        target.host().compare(host, Qt::CaseInsensitive) != 0) {
        const QString message = QStringLiteral("Refused download address: %1").arg(vg::util::loggedUrl(address));
        qWarning().noquote() << message;
        // The code -1 marks a refusal made here, as opposed to an error number reported by Qt.
        if (fail)
            fail(message, -1);
        return std::nullopt;
    }
    return address;
}

} // namespace

// The settings behind the public class. They stay in place after an operation, so a second one on
// the same client sends the same parameters and headers again.
class HttpClientPrivate
{
public:
    QString url;
    QString json;
    QUrlQuery params;
    QString charset = QStringLiteral("UTF-8");
    QHash<QString, QString> headers;
    QNetworkAccessManager* manager = nullptr;
    bool useJson = false;
    bool debug = false;
    bool useOwnManager = true;
    HttpClient::SuccessHandler successHandler;
    HttpClient::FailHandler failHandler;
    HttpClient::CompleteHandler completeHandler;

    // Snapshots what a request needs after its start, since the client may be destroyed before the
    // reply arrives. With useOwnManager each call creates a new manager, so call it only when a
    // request is certain to follow.
    HttpClientRequestState takeState() const
    {
        HttpClientRequestState state;
        state.success = successHandler;
        state.fail = failHandler;
        state.complete = completeHandler;
        state.debug = debug;
        state.useOwnManager = useOwnManager;
        state.charset = charset.toUtf8();
        state.manager = useOwnManager ? new vg::util::UncompressedNetworkAccessManager : manager;
        return state;
    }

    // JSON wins over the parameters as soon as set_json() has been called, even with an empty
    // text.
    QByteArray body() const
    {
        return useJson ? json.toUtf8() : params.toString(QUrl::FullyEncoded).toUtf8();
    }

    QNetworkRequest createRequest(HttpClientMethod method);
    void logParams() const;
    bool refuseFile(const QString& message) const;
    void executeQuery(HttpClientMethod method);
    void upload(const QStringList& paths, const QByteArray& data);
    bool download(const QString& savePath, HttpClientMethod method, bool wait);
};

// Builds the address and headers for one operation and logs them in debug mode. It is not const
// because the Content-Type is written into the stored headers, where it replaces an entry the
// caller added under exactly that name.
QNetworkRequest HttpClientPrivate::createRequest(HttpClientMethod method)
{
    const bool jsonRequest = isBodyMethod(method) && useJson;
    const bool formRequest = isBodyMethod(method) && !useJson;
    // The query goes on this request's address only, so a second GET does not repeat it.
    QString address = url;
    // With the parameters id=7 and name=a b, the address gains "?id=7&name=a%20b", while url
    // itself stays as it was.
    if (method == HttpClientMethod::GET && !params.isEmpty())
        address += QLatin1Char('?') + params.toString(QUrl::FullyEncoded);
    if (debug) {
        qDebug().noquote() << "[url]" << vg::util::loggedUrl(address);
        if (jsonRequest)
            qDebug().noquote() << "[parameters json]" << vg::util::loggedBody(json.toUtf8());
        else if (formRequest || method == HttpClientMethod::UPLOAD)
            logParams();
    }
    if (formRequest)
        headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded"));
    else if (jsonRequest)
        headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/json; charset=utf-8"));
    // Tolerant parsing lets Qt repair small mistakes such as an unescaped space in the address.
    QNetworkRequest request(QUrl(address, QUrl::TolerantMode));
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    return request;
}

void HttpClientPrivate::logParams() const
{
    // The first parameter gets the "[param]" label and later ones are indented below it, all in a
    // single log entry.
    QString text;
    const auto items = params.queryItems(QUrl::FullyDecoded);
    for (const auto& item : items) {
        // The value is masked by the parameter's name, so a new kind of secret has to be known to
        // isSecretName() to stay out of the log.
        const QString value = vg::util::isSecretName(item.first) ? QStringLiteral("***") : item.second;
        text += (text.isEmpty() ? QStringLiteral("[param] %1=%2\n") : QStringLiteral("       %1=%2\n"))
                    .arg(item.first, value);
    }
    if (!text.isEmpty())
        qDebug().noquote() << text;
}

// Reports a local file that cannot be opened. It returns false so that download() can return the
// call directly; the complete handler does not run, because no request was sent.
bool HttpClientPrivate::refuseFile(const QString& message) const
{
    if (debug)
        qDebug().noquote() << message;
    if (failHandler)
        failHandler(message, -1);
    return false;
}

void HttpClientPrivate::executeQuery(HttpClientMethod method)
{
    const HttpClientRequestState state = takeState();
    const QNetworkRequest request = createRequest(method);
    QNetworkReply* reply = nullptr;
    switch (method) {
    case HttpClientMethod::POST:
        reply = state.manager->post(request, body());
        break;
    case HttpClientMethod::PUT:
        reply = state.manager->put(request, body());
        break;
    case HttpClientMethod::DELETE:
        reply = state.manager->deleteResource(request);
        break;
    // GET arrives here; uploads and downloads have their own methods.
    default:
        reply = state.manager->get(request);
        break;
    }
    vg::util::limitReply(reply, {});
    // The reply is also the context object, so the connection and the captured state go away with
    // it.
    QObject::connect(reply, &QNetworkReply::finished, reply, [state, reply] {
        handleFinish(state, reply, readJoinedLines(reply, state.charset), vg::util::replyErrorText(reply));
    });
}

void HttpClientPrivate::upload(const QStringList& paths, const QByteArray& data)
{
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // Decoded, because a multipart body carries its values as they are, unlike a form body, which
    // is percent-encoded.
    const auto items = params.queryItems(QUrl::FullyDecoded);
    for (const auto& item : items) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(vg::util::quotedParameterSafe(item.first)));
        part.setBody(item.second.toUtf8());
        multipart->append(part);
    }
    // No paths at all means the upload of the given bytes, which go out as one part under a fixed
    // file name.
    if (paths.isEmpty()) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"file\"; filename=\"no-name\""));
        part.setBody(data);
        multipart->append(part);
    }
    // One path is sent as "file"; two paths give two parts that are both named "files".
    const QString partName = paths.size() == 1 ? QStringLiteral("file") : QStringLiteral("files");
    for (const QString& path : paths) {
        if (path.isEmpty())
            continue;
        // The multipart is the file's parent because setBodyDevice() does not take ownership, and
        // the file must stay open until it has been sent.
        auto* file = new QFile(path, multipart);
        if (!file->open(QIODevice::ReadOnly)) {
            // The two-argument arg() fills both places in one pass, so a "%1" inside the path is
            // not replaced by the error text.
            refuseFile(QStringLiteral("cannot open the file [%2]: %1").arg(path, file->errorString()));
            // Also closes and deletes the files opened for earlier paths, which are its children.
            delete multipart;
            return;
        }
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                           .arg(partName, vg::util::quotedParameterSafe(QFileInfo(path).fileName())));
        part.setBodyDevice(file);
        multipart->append(part);
    }
    // Taken only after every file has opened, so that the early return above leaves no manager
    // behind.
    const HttpClientRequestState state = takeState();
    QNetworkReply* reply = state.manager->post(createRequest(HttpClientMethod::UPLOAD), multipart);
    // Qt reads the parts while sending, so the multipart and its files must live as long as the
    // reply, and they are deleted with it.
    multipart->setParent(reply);
    vg::util::limitReply(reply, {});
    QObject::connect(reply, &QNetworkReply::finished, reply, [state, reply] {
        handleFinish(state, reply, readJoinedLines(reply, state.charset), vg::util::replyErrorText(reply));
    });
}

// Streams the reply into savePath and reports through the handlers. The return value is the
// outcome only when wait is true; otherwise true just means that the request was started.
bool HttpClientPrivate::download(const QString& savePath, HttpClientMethod method, bool wait)
{
    // Shared with the lambdas below, which still write to the file after an asynchronous call has
    // returned.
    auto file = std::make_shared<QFile>(savePath);
    // Opened before the state is taken, so a refusal has no manager to release. An existing file
    // is emptied at this point, before anything is sent.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return refuseFile(QStringLiteral("[error] cannot open the file: %1").arg(savePath));
    const HttpClientRequestState state = takeState();
    const QNetworkRequest request = createRequest(method);
    QNetworkReply* reply = method == HttpClientMethod::GET ? state.manager->get(request)
                                                            : state.manager->post(request, body());
    // The -1 switches the time limit off, so that a long download is not cut short while it is
    // still within the size limit.
    vg::util::limitReply(reply, {maxDownloadBytes, -1, vg::util::ReplyLimits::Streamed});
    const bool byGet = method == HttpClientMethod::GET;
    // Takes whatever has arrived so far, which keeps a large body from piling up in memory.
    auto writeAvailable = [file, reply, byGet] {
        const qint64 written = file->write(reply->readAll());
        if (byGet)
            qDebug() << "already write " << written << " bytes";
        else
            qDebug() << file->fileName() << "file write " << written << " bytes";
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, writeAvailable);
    // Shared because the finished handler sets it, and without waiting that happens after this
    // function has returned.
    auto succeeded = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::finished, reply, [state, reply, file, writeAvailable, succeeded] {
        // Bytes that came with the end of the reply may not have been announced by readyRead, so
        // they are fetched before the file is closed.
        if (reply->bytesAvailable() > 0)
            writeAvailable();
        // Closed before any handler runs, so that every handler finds the whole file.
        file->flush();
        file->close();
        *succeeded = reply->error() == QNetworkReply::NoError;
        handleFinish(state, reply, QStringLiteral("download done."), vg::util::replyErrorText(reply));
    });
    if (!wait)
        return true;
    // The handler above was connected first, so it has set the result and called the caller's
    // handlers before the wait ends.
    waitUntilFinished(reply);
    return *succeeded;
}

HttpClient::HttpClient(const QString& url)
    : d(std::make_unique<HttpClientPrivate>())
{
    d->url = url;
}

HttpClient::~HttpClient() = default;

// The ownership flag follows the pointer, so the two cannot disagree: a null manager means one is
// made per request.
HttpClient& HttpClient::set_manager(QNetworkAccessManager* manager)
{
    d->manager = manager;
    d->useOwnManager = manager == nullptr;
    return *this;
}

HttpClient& HttpClient::set_debug(bool debug)
{
    d->debug = debug;
    return *this;
}

// Appends without replacing: adding id=1 and then id=2 sends both, in that order.
HttpClient& HttpClient::add_param(const QString& name, const QVariant& value)
{
    d->params.addQueryItem(name, value.toString());
    return *this;
}

HttpClient& HttpClient::add_params(const QMap<QString, QVariant>& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        add_param(it.key(), it.value());
    return *this;
}

// There is no way back to form parameters on this client. The parameters are still used for the
// query of a GET and the fields of an upload.
HttpClient& HttpClient::set_json(const QString& json)
{
    d->json = json;
    d->useJson = true;
    return *this;
}

HttpClient& HttpClient::set_json(const QMap<QString, QVariant>& json)
{
    return set_json(QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(json)).toJson()));
}

// Replaces an earlier value, but only under the same spelling, since the lookup is case-sensitive.
HttpClient& HttpClient::add_header(const QString& name, const QString& value)
{
    d->headers.insert(name, value);
    return *this;
}

HttpClient& HttpClient::add_headers(const QMap<QString, QString>& headers)
{
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        add_header(it.key(), it.value());
    return *this;
}

HttpClient& HttpClient::on_success(SuccessHandler handler)
{
    d->successHandler = std::move(handler);
    return *this;
}

HttpClient& HttpClient::on_fail(FailHandler handler)
{
    d->failHandler = std::move(handler);
    return *this;
}

HttpClient& HttpClient::on_complete(CompleteHandler handler)
{
    d->completeHandler = std::move(handler);
    return *this;
}

// Used for the text that queries and uploads pass to the success handler; downloads and
// sync_post() do not consult it.
HttpClient& HttpClient::set_charset(const QString& codecName)
{
    d->charset = codecName;
    return *this;
}

// deleteLater() lets the current call chain finish first, and clearing the pointer afterwards
// keeps later requests away from the dying manager.
HttpClient& HttpClient::release_manager()
{
    if (!d->useOwnManager && d->manager)
        d->manager->deleteLater();
    return set_manager(nullptr);
}

void HttpClient::get()
{
    d->executeQuery(HttpClientMethod::GET);
}

void HttpClient::post()
{
    d->executeQuery(HttpClientMethod::POST);
}

void HttpClient::put()
{
    d->executeQuery(HttpClientMethod::PUT);
}

void HttpClient::delete_resource()
{
    d->executeQuery(HttpClientMethod::DELETE);
}

// No finished handler is connected, so this method reads the body and releases the reply and the
// manager itself.
QByteArray HttpClient::sync_post()
{
    const HttpClientRequestState state = d->takeState();
    QNetworkReply* reply = state.manager->post(d->createRequest(HttpClientMethod::POST), d->body());
    vg::util::limitReply(reply, {});
    waitUntilFinished(reply);
    const QByteArray bytes = vg::util::replyBody(reply);
    reply->deleteLater();
    releaseOwnManager(state);
    return bytes;
}

void HttpClient::upload(const QString& path)
{
    d->upload(QStringList{path}, QByteArray());
}

void HttpClient::upload(const QByteArray& data)
{
    d->upload(QStringList(), data);
}

void HttpClient::upload(const QStringList& paths)
{
    d->upload(paths, QByteArray());
}

void HttpClient::download(const QString& savePath)
{
    d->download(savePath, HttpClientMethod::POST, false);
}

bool HttpClient::sync_download(const QString& savePath)
{
    return d->download(savePath, HttpClientMethod::POST, true);
}

void HttpClient::get_download(const QString& savePath)
{
    d->download(savePath, HttpClientMethod::GET, false);
}

bool HttpClient::sync_get_download(const QString& savePath)
{
    return d->download(savePath, HttpClientMethod::GET, true);
}

// The second stage starts inside the success handler of the first. That handler replaces the one
// the caller had set, and it stays set on this client. A complete handler set by the caller
// therefore runs after the POST, while done runs after the file's GET.
void HttpClient::temp_download(const QString& savePath, std::function<void()> done)
{
    // Copied because the client may be gone when the POST is answered.
    const QString origin = d->url;
    const FailHandler fail = d->failHandler;
    on_success([savePath, done, origin, fail](const QString& text) {
        qDebug() << "response ---- " << vg::util::loggedBody(text.toUtf8());
        const std::optional<QString> address = followedAddress(text.toUtf8(), "Json Format err", origin, fail);
        // The temporary client may die at once, since its request holds its own copy of done. It
        // starts from default settings and takes over no headers or manager from this client.
        if (address)
            HttpClient(*address).on_complete(done).get_download(savePath);
    });
    post();
}

bool HttpClient::sync_temp_download(const QString& savePath, std::function<void()> done)
{
    const std::optional<QString> address = followedAddress(sync_post(), "Json Format error", d->url, d->failHandler);
    // Without an address the right side is not evaluated: nothing is downloaded, done is not
    // called and the result is false. Otherwise done has already run when this returns, provided
    // the file could be opened.
    return address && HttpClient(*address).on_complete(std::move(done)).sync_get_download(savePath);
}
