#pragma once
// The login state of the user's cloud account: the login record an embedded login page hands
// over, the account's name, e-mail, picture and session id, and the two roads to a login (a
// page inside the program, or the system browser coming back with a session id).
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <memory>

class VgUserPrivate;
class WebCommon;

class VgUser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString userObjString READ userObjString WRITE setUserObjString NOTIFY userObjStringChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString avatar READ avatar WRITE setAvatar NOTIFY avatarChanged)
    Q_PROPERTY(QString sessionId READ sessionId WRITE setSessionId NOTIFY sessionIdChanged)
    Q_PROPERTY(bool loginStatus READ loginStatus WRITE setLoginStatus NOTIFY loginStatusChanged)
public:
    explicit VgUser(QObject* parent = nullptr);
    ~VgUser() override;

    // Addresses, transport and interface language come from the cloud client.
    void setWebCommon(WebCommon* webCommon);
    void setRequestTimeoutMs(int milliseconds);

    QString userObjString() const;
    // A JSON object logs the account in with its "userName", "avatar", "email" and "sessionId".
    void setUserObjString(const QString& text);
    QString userName() const;
    void setUserName(const QString& name);
    QString email() const;
    void setEmail(const QString& email);
    QString avatar() const;
    void setAvatar(const QString& avatar);
    QString sessionId() const;
    void setSessionId(const QString& sessionId);
    bool loginStatus() const;
    void setLoginStatus(bool loggedIn);
    // "Bearer <accessToken>" from the login record, or "" when it holds no token.
    QString bearerAuthorization() const;

    Q_INVOKABLE void clearLogin();
    Q_INVOKABLE void getLoginUrl();
    Q_INVOKABLE void getBrowserLoginUrl();
    // Completes a browser login this program started; any other session id is refused.
    Q_INVOKABLE void getUserInfo(const QString& sessionId);

signals:
    void userObjStringChanged();
    void userNameChanged();
    void emailChanged();
    void avatarChanged();
    void sessionIdChanged();
    void loginStatusChanged();
    void loginUrlReceived(const QString& url);
    void loginUrlFailed(const QString& error);
    void loginBrowserUrlReceived(const QString& url);
    void loginBrowserUrlFailed(const QString& error);
    void userInfoReceived(const QJsonObject& userInfo);
    void userInfoFailed(const QString& error);

private:
    std::unique_ptr<VgUserPrivate> d;
};
