/*
 * Thin wrappers over Qt's JSON classes that take plain C string keys, read as Latin-1, and test a
 * value's type or a text's parse result before handing anything out.
 */
#include "app/shell/JsonHelpers.h"

#include <QJsonDocument>

bool jsonHasKey(const QJsonObject& object, const char* key)
{
    return object.contains(QLatin1String(key));
}

QString jsonValueToString(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString();
}

void jsonInsert(QJsonObject& object, const char* key, const QJsonValue& value)
{
    object.insert(QLatin1String(key), value);
}

bool jsonObjectFromText(const QString& text, QJsonObject* object)
{
    QJsonParseError error{};
    // fromJson() expects UTF-8.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (document.isEmpty() || error.error != QJsonParseError::NoError)
        return false;
    *object = document.object();
    return true;
}
