#pragma once
// Small JSON accessors shared by the device code and the settings file's record codec.
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// True when the object holds the key, also when its value is null.
bool jsonHasKey(const QJsonObject& object, const char* key);
// The string of a string value; the empty string for null and every other type.
QString jsonValueToString(const QJsonValue& value);
// The object of a JSON text that parses without error and is not empty (an array gives an empty
// object); false, leaving object alone, otherwise.
bool jsonObjectFromText(const QString& text, QJsonObject* object);
// Inserts the value, replacing one already held under the key.
void jsonInsert(QJsonObject& object, const char* key, const QJsonValue& value);
