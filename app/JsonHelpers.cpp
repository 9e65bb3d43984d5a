/*
 * Tests, reads and writes JSON members under Latin-1 keys; a value that is not a string reads as
 * empty text.
 */
#include "app/JsonHelpers.h"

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
