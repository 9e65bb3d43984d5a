/*
 * Keeps the account's details and login state, and fetches login addresses and account data from
 * the account service. A browser login runs in two calls: getBrowserLoginUrl marks a login as
 * pending, and getUserInfo then accepts a session id and fills in the account. A login record
 * given to setUserObjString fills the same fields without a request, and clearLogin empties them.
 * Requests pass through VgUserPrivate::send, which gives each a time limit and lists it as pending
 * until it is answered.
 */
#include "cloud/VgUser.h"

#include "app/shell/LogRedaction.h"
#include "cloud/CloudAddresses.h"
#include "cloud/CloudEnvelope.h"
#include "cloud/CloudReplyGate.h"
#include "cloud/WebCommon.h"
#include "net/HttpManager.h"
#include "net/HttpManagerReplyWrapper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

class VgUserPrivate
{
public:
    using Wrapper = std::shared_ptr<HttpManagerReplyWrapper>;
    using Handler = std::function<void(const CloudEnvelope&)>;

    explicit VgUserPrivate(VgUser* owner)
        : q(owner), gate(owner)
    {
    }

    // Returns a new set on each call, which the caller may extend, as getUserInfo does with the
    // session id. An application "App" of version "1.2" is announced as "App/1.2".
    static HttpHeaders agentHeaders()
    {
        HttpHeaders headers;
        headers.insert("User-Agent", QCoreApplication::applicationName().toLatin1() + '/' +
                                         QCoreApplication::applicationVersion().toLatin1());
        return headers;
    }

    // One account request: a GET that ends after timeoutMs at the latest, answered on the
    // account's thread.
    void send(const QUrl& url, const HttpHeaders& headers, Handler handler);
    void requestLoginUrl(bool browser);

    VgUser* q;
    CloudReplyGate gate;
    // Requests in flight: send adds them, the reply handler removes them, and the destructor
    // aborts those left.
    QList<Wrapper> pending;
    QPointer<WebCommon> webCommon;
    int timeoutMs = 3000;
    // Set while a browser login that this program opened waits for its session id.
    bool browserLoginPending = false;

    // The login record as received, kept whole because bearerAuthorization reads the access token
    // from it.
    QString userObjString;
    QString userName;
    QString email;
    QString avatar;
    QString sessionId;
    bool loginStatus = false;
};

void VgUserPrivate::send(const QUrl& url, const HttpHeaders& headers, Handler handler)
{
    // Without a client the handler runs inside this call, before send returns, so callers must
    // have their state ready beforehand.
    if (!webCommon) {
        CloudEnvelope failure;
        failure.errorText = QStringLiteral("no cloud client");
        handler(failure);
        return;
    }
    const Wrapper wrapper = webCommon->transport()->get(url.toString(QUrl::FullyEncoded), headers);
    pending.append(wrapper);
    auto* timer = new QTimer(q);
    timer->setSingleShot(true);
    // The weak pointer keeps the timer from prolonging the request's life; if the request is
    // already gone, lock() gives null and there is nothing to abort. The timeout itself does not
    // call the handler.
    std::weak_ptr<HttpManagerReplyWrapper> weak = wrapper;
    QObject::connect(timer, &QTimer::timeout, q, [weak] {
        qWarning() << "Account request timed out";
        if (const Wrapper running = weak.lock())
            running->abort();
    });
    timer->start(timeoutMs);
    // Used only to find the entry in pending by identity and not dereferenced, so the handler
    // needs no owning reference to its own request.
    HttpManagerReplyWrapper* raw = wrapper.get();
    gate.deliver(wrapper, [this, raw, timer, handler](const CloudReply& reply) {
        // Stopped before anything else so that the time limit cannot strike an answered request.
        // As a child of q the timer would otherwise remain until the VgUser is destroyed.
        timer->stop();
        timer->deleteLater();
        // The entry leaves the list before the caller's handler runs, so a handler that sends a
        // new request finds the list up to date. Stopping at the match also avoids indexing on
        // after the removal.
        for (int i = 0; i < pending.size(); ++i) {
            if (pending.at(i).get() == raw) {
                pending.removeAt(i);
                break;
            }
        }
        handler(CloudEnvelope::read(reply));
    });
}

// Serves both kinds of login; browser decides the source value in the redirect address, whether a
// login becomes pending, and which pair of signals reports the result.
void VgUserPrivate::requestLoginUrl(bool browser)
{
    // Set before the request goes out, so that getUserInfo accepts a session id from here on. A
    // successful getUserInfo or clearLogin resets it.
    if (browser)
        browserLoginPending = true;
    QUrl url(webCommon ? webCommon->buildApiUrlByService(QStringLiteral("account-api"), QStringLiteral("/user/loginUrl"))
                       : QString());
    // The query uses an underscore in the language code: "zh-CN" is sent as "zh_CN".
    const QString language = webCommon ? webCommon->language().replace(QLatin1Char('-'), QLatin1Char('_')) : QString();
    const QString redirectHost = webCommon ? webCommon->addresses().loginRedirectHost : QString();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("lang"), language);
    // Both values are filled in by one arg call, so a percent sign in the host cannot be taken for
    // the second placeholder.
    query.addQueryItem(QStringLiteral("redirectUrl"),
                       QStringLiteral("https://%1/ShopifyWeb?source=%2")
                           .arg(redirectHost, browser ? QStringLiteral("pc") : QStringLiteral("qt")));
    url.setQuery(query);
    qDebug().noquote() << "Requesting login URL:" << vg::util::loggedUrl(url.toString());
    send(url, agentHeaders(), [this, browser](const CloudEnvelope& envelope) {
        // Stays empty on success; the three kinds of failure each put their text here and share
        // one exit below.
        QString error;
        if (envelope.kind == CloudEnvelope::TransportFailure)
            error = QStringLiteral("Network error: %1").arg(envelope.errorText);
        else if (envelope.kind == CloudEnvelope::ParseFailure)
            error = QStringLiteral("JSON parse error: %1").arg(envelope.errorText);
        else if (!envelope.succeeded())
            error = QStringLiteral("API error: %1 - %2").arg(envelope.code).arg(envelope.msg);
        if (!error.isEmpty()) {
            qWarning().noquote() << error;
            if (browser)
                emit q->loginBrowserUrlFailed(error);
            else
                emit q->loginUrlFailed(error);
            return;
        }
        // The address may carry a one-time key: it goes to the page, not to the log.
        const QString address = envelope.data.toString();
        qDebug() << "Login URL received";
        // The browser gets the address unchanged. The other login appends its options with "&",
        // which relies on the address already having a query.
        if (browser)
            emit q->loginBrowserUrlReceived(address);
        else
            emit q->loginUrlReceived(address + QStringLiteral("&hidden_firebase=1&hidden_forget_pwd=1&hidden_sign_up=1"));
    });
}

VgUser::VgUser(QObject* parent)
    : QObject(parent), d(std::make_unique<VgUserPrivate>(this))
{
}

// The gate is closed before the aborts because a reply handler removes entries from pending, which
// must not happen while this loop walks the list.
VgUser::~VgUser()
{
    d->gate.close();
    for (const VgUserPrivate::Wrapper& wrapper : qAsConst(d->pending))
        wrapper->abort();
}

// Held by a guarded pointer and not owned: after the client is destroyed, new requests end with
// "no cloud client".
void VgUser::setWebCommon(WebCommon* webCommon)
{
    d->webCommon = webCommon;
}

// Read when a request starts, so one already running keeps its earlier limit.
void VgUser::setRequestTimeoutMs(int milliseconds)
{
    d->timeoutMs = milliseconds;
}

QString VgUser::userObjString() const
{
    return d->userObjString;
}

// Logs in from a JSON record. Text that is not an object changes nothing, while a key missing from
// a valid object empties its field.
void VgUser::setUserObjString(const QString& text)
{
    if (text == d->userObjString)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject()) {
        qDebug() << "Failed to parse JSON or JSON is not an object";
        return;
    }
    const QJsonObject record = document.object();
    setUserName(record.value(QStringLiteral("userName")).toString());
    setAvatar(record.value(QStringLiteral("avatar")).toString());
    setEmail(record.value(QStringLiteral("email")).toString());
    setSessionId(record.value(QStringLiteral("sessionId")).toString());
    // Set after the account fields, so a listener to loginStatusChanged finds name, email and
    // session id already in place.
    setLoginStatus(true);
    d->userObjString = text;
    emit userObjStringChanged();
}

QString VgUser::userName() const
{
    return d->userName;
}

// Like the other setters, it stores first and signals only a real change, so filling in the same
// account twice notifies nobody the second time.
void VgUser::setUserName(const QString& name)
{
    if (name == d->userName)
        return;
    d->userName = name;
    emit userNameChanged();
}

QString VgUser::email() const
{
    return d->email;
}

void VgUser::setEmail(const QString& email)
{
    if (email == d->email)
        return;
    d->email = email;
    emit emailChanged();
}

QString VgUser::avatar() const
{
    return d->avatar;
}

void VgUser::setAvatar(const QString& avatar)
{
    if (avatar == d->avatar)
        return;
    d->avatar = avatar;
    emit avatarChanged();
}

QString VgUser::sessionId() const
{
    return d->sessionId;
}

void VgUser::setSessionId(const QString& sessionId)
{
    if (sessionId == d->sessionId)
        return;
    d->sessionId = sessionId;
    emit sessionIdChanged();
}

bool VgUser::loginStatus() const
{
    return d->loginStatus;
}

void VgUser::setLoginStatus(bool loggedIn)
{
    if (loggedIn == d->loginStatus)
        return;
    d->loginStatus = loggedIn;
    emit loginStatusChanged();
}

// Parses the stored record on each call. Invalid text or a missing token gives an empty string, so
// callers can test for that; a token "abc" gives "Bearer abc".
QString VgUser::bearerAuthorization() const
{
    const QString token = QJsonDocument::fromJson(d->userObjString.toUtf8())
                              .object()
                              .value(QStringLiteral("accessToken"))
                              .toString();
    return token.isEmpty() ? QString() : QStringLiteral("Bearer ") + token;
}

// The status drops first, so listeners learn of the logout before the fields are emptied one by
// one.
void VgUser::clearLogin()
{
    setLoginStatus(false);
    setAvatar(QString());
    setUserName(QString());
    setEmail(QString());
    // A logged-out session signs nothing more, and the same login record logs in again.
    setSessionId(QString());
    // A session id arriving later is refused by getUserInfo until getBrowserLoginUrl starts a new
    // login.
    d->browserLoginPending = false;
    if (!d->userObjString.isEmpty()) {
        d->userObjString.clear();
        emit userObjStringChanged();
    }
}

void VgUser::getLoginUrl()
{
    d->requestLoginUrl(false);
}

void VgUser::getBrowserLoginUrl()
{
    d->requestLoginUrl(true);
}

// Completes a browser login. Both checks report failure by signal within the call and send
// nothing. The session id travels in the request header but is stored only once the service has
// answered with success.
void VgUser::getUserInfo(const QString& sessionId)
{
    if (sessionId.isEmpty()) {
        emit userInfoFailed(QCoreApplication::translate("VgUser", "Not logged in"));
        return;
    }
    // A session id may come from any program that opens the link: only a login started here counts.
    if (!d->browserLoginPending) {
        qWarning() << "A session id arrived while no browser login was pending; it is ignored";
        emit userInfoFailed(QStringLiteral("No browser login is pending"));
        return;
    }
    const QUrl url(d->webCommon ? d->webCommon->buildApiUrlByService(QStringLiteral("account-api"),
                                                                      QStringLiteral("/user/getUserInfo"))
                                : QString());
    HttpHeaders headers = VgUserPrivate::agentHeaders();
    headers.insert("sessionId", sessionId.toLatin1());
    qDebug().noquote() << "requesting user information:" << vg::util::loggedUrl(url.toString());
    d->send(url, headers, [this, sessionId](const CloudEnvelope& envelope) {
        QString error;
        if (envelope.kind == CloudEnvelope::TransportFailure)
            error = QCoreApplication::translate("VgUser", "Network error while getting the account: %1").arg(envelope.errorText);
        else if (envelope.kind == CloudEnvelope::ParseFailure)
            error = QCoreApplication::translate("VgUser", "The account information could not be read: %1").arg(envelope.errorText);
        else if (!envelope.succeeded())
            error = QCoreApplication::translate("VgUser", "Getting the account failed: %1 - %2").arg(envelope.code).arg(envelope.msg);
        if (!error.isEmpty()) {
            qWarning().noquote() << error;
            emit userInfoFailed(error);
            return;
        }
        const QJsonObject info = envelope.data.toObject();
        qDebug() << "user information received:";
        // Cleared on success only, so a failed fetch can be repeated for the same login, while a
        // second session id after a completed login is refused.
        d->browserLoginPending = false;
        setSessionId(sessionId);
        setUserName(info.value(QStringLiteral("userName")).toString());
        setEmail(info.value(QStringLiteral("email")).toString());
        setAvatar(info.value(QStringLiteral("avatar")).toString());
        // Comes after the fields, and userInfoReceived after that, so listeners to either see the
        // complete account.
        setLoginStatus(true);
        emit userInfoReceived(info);
    });
}
