/*
 * Turns request headers, bodies and URLs into text for the log, with a fixed mark where the value
 * of a credential stood. One name test decides for headers, JSON keys and query parameters alike.
 * The body and URL functions parse their input, let a helper replace values in the parsed form and
 * serialise that again. When nothing was replaced they return the text they were given, so its
 * spacing and key order stay as they came.
 */
#include "app/shell/LogRedaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString hiddenText = QStringLiteral("***");

// Replaces secret values in place; true when anything was replaced.
bool hideJsonSecrets(QJsonValue& value)
{
    bool changed = false;
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // A number, boolean or null under such a name turns into the string mark as well.
            if (vg::util::isSecretName(it.key()) && !it.value().isObject() && !it.value().isArray()) {
                it.value() = hiddenText;
                changed = true;
                continue;
            }
            // member is a copy, so a change made deeper down must be written back at each level;
            // the return value tells the caller to do the same.
            QJsonValue member = it.value();
            if (hideJsonSecrets(member)) {
                it.value() = member;
                changed = true;
            }
        }
        if (changed)
            value = object;
    } else if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i) {
            QJsonValue element = array.at(i);
            if (hideJsonSecrets(element)) {
                array.replace(i, element);
                changed = true;
            }
        }
        if (changed)
            value = array;
    }
    return changed;
}

// Returns false when the query holds no secret.
bool hideQuerySecrets(QUrlQuery& query)
{
    bool changed = false;
    QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyEncoded);
    for (auto& item : items) {
        // The items are read percent-encoded, so the name is decoded for the test: "pass%77ord"
        // counts as "password".
        if (vg::util::isSecretName(QUrl::fromPercentEncoding(item.first.toUtf8()))) {
            item.second = hiddenText;
            changed = true;
        }
    }
    if (changed)
        query.setQueryItems(items);
    return changed;
}

} // namespace

namespace vg::util {

// Case is ignored and a part may stand anywhere in the name, so "X-Auth-Token" and "sessionId"
// both match. "sid" and "key" must be the whole name, otherwise "inside" and "keyboard" would
// match too.
bool isSecretName(const QString& name)
{
    static const char* const parts[] = {"token", "session", "password", "passwd", "secret", "cookie",
                                        "auth", "apikey", "api_key", "api-key", "credential"};
    const QString lower = name.toLower();
    for (const char* part : parts)
        if (lower.contains(QLatin1String(part)))
            return true;
    return lower == QLatin1String("sid") || lower == QLatin1String("key");
}

QString loggedHeaderValue(const QByteArray& name, const QByteArray& value)
{
    return isSecretName(QString::fromUtf8(name)) ? hiddenText : QString::fromUtf8(value);
}

QString loggedBody(const QByteArray& body)
{
    const QString text = QString::fromUtf8(body);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::NoError && !document.isNull()) {
        QJsonValue value = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
        if (!hideJsonSecrets(value))
            return text;
        // The rebuilt text is compact with sorted keys: { "user": "a", "password": "b" } becomes
        // {"password":"***","user":"a"}.
        const QJsonDocument hidden = value.isObject() ? QJsonDocument(value.toObject()) : QJsonDocument(value.toArray());
        return QString::fromUtf8(hidden.toJson(QJsonDocument::Compact));
    }
    // Text that is not JSON is tried as one line of form data: "user=a&password=b" becomes
    // "user=a&password=***".
    if (text.contains(QLatin1Char('=')) && !text.contains(QLatin1Char('\n'))) {
        QUrlQuery query(text);
        if (hideQuerySecrets(query))
            return query.toString(QUrl::FullyEncoded);
    }
    return text;
}

QString loggedUrl(const QString& url)
{
    QUrl parsed(url, QUrl::TolerantMode);
    QUrlQuery query(parsed);
    const bool queryChanged = parsed.hasQuery() && hideQuerySecrets(query);
    const bool hasPassword = !parsed.password().isEmpty();
    if (!queryChanged && !hasPassword)
        return url;
    if (queryChanged)
        parsed.setQuery(query);
    if (hasPassword)
        parsed.setPassword(hiddenText);
    return parsed.toString();
}

} // namespace vg::util
