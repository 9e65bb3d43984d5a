#pragma once
// Asks the application service for the newest release and compares it with the program's
// version. Each check ends in exactly one of the three signals.
#include <QObject>
#include <QString>
#include <functional>

class QNetworkAccessManager;

class UpdateCheck : public QObject
{
    Q_OBJECT
public:
    // The network access is asked for when a check is sent.
    explicit UpdateCheck(std::function<QNetworkAccessManager*()> network, QObject* parent = nullptr);

    // apiBase ends with "/"; transString is the interface language code ("zh_CN", "de-de", ...).
    void check(const QString& apiBase, const QString& transString, const QString& ownVersion);
    // Dotted numbers compared segment by segment, the longer newer when the rest is equal:
    // negative, 0 or positive as latest is older, equal or newer.
    static int compareVersions(const QString& latest, const QString& own);
    // "lang" of the request: "zh_CN", "HK" for "zh_TW", else "en".
    static QString languageWord(const QString& transString);

signals:
    void alreadyLatest();
    void findNewVersion(const QString& version, const QString& releaseNote);
    void checkError(const QString& error);

private:
    void answer(const QString& body, const QString& ownVersion);

    std::function<QNetworkAccessManager*()> network;
};
