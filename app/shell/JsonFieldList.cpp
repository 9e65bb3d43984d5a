/*
 * Converts single values between JSON and C++ types and applies these conversions to a list of
 * keyed fields. The readJsonField() overloads test the JSON type and store a default when it does
 * not fit; lists, points and sizes reuse the number readers for their parts. JsonFieldList itself
 * knows no types: read() and write() walk the fields and call the closures stored by add(). Those
 * closures may hold references to members, which must therefore outlive the list.
 */
#include "app/shell/JsonFieldList.h"

#include "app/shell/JsonHelpers.h"

#include <QJsonArray>
#include <cmath>
#include <utility>
#include <limits>

// 3.0 gives 3 and true; 3.5, 3000000000 and the text "3" give 0 and false. The range is tested
// before the cast, since casting a double beyond int is undefined. The output is written in both
// cases.
bool jsonToInt(const QJsonValue& json, int& value)
{
    const double number = json.toDouble();
    const bool whole = json.isDouble() && std::floor(number) == number && number >= std::numeric_limits<int>::min()
        && number <= std::numeric_limits<int>::max();
    value = whole ? int(number) : 0;
    return whole;
}

void readJsonField(const QJsonValue& json, int& value)
{
    // The verdict is dropped on purpose: a number that does not fit has already been stored as 0.
    jsonToInt(json, value);
}

void readJsonField(const QJsonValue& json, double& value)
{
    value = json.isDouble() ? json.toDouble() : 0.0;
}

void readJsonField(const QJsonValue& json, float& value)
{
    value = json.isDouble() ? float(json.toDouble()) : 0.0f;
}

void readJsonField(const QJsonValue& json, bool& value)
{
    value = json.isBool() && json.toBool();
}

void readJsonField(const QJsonValue& json, QString& value)
{
    value = jsonValueToString(json);
}

namespace {

// Replaces the old contents. An element of the wrong type keeps its place as 0, so [1, "a", 3]
// reads as 1, 0, 3 and later positions do not shift; a value that is no array leaves the list
// empty.
template <typename T>
void jsonFieldReadList(const QJsonValue& json, QList<T>& value)
{
    value.clear();
    for (const QJsonValue& element : json.toArray()) {
        T item{};
        readJsonField(element, item);
        value << item;
    }
}

template <typename T>
QJsonValue jsonFieldWriteList(const QList<T>& value)
{
    QJsonArray array;
    for (const T& item : value)
        array.append(item);
    return array;
}

} // namespace

void readJsonField(const QJsonValue& json, QList<int>& value)
{
    jsonFieldReadList(json, value);
}

void readJsonField(const QJsonValue& json, QList<double>& value)
{
    jsonFieldReadList(json, value);
}

namespace {

// The two numbers of a point or size object; an absent one, or a value that is no object, gives 0.
std::pair<double, double> jsonFieldPair(const QJsonValue& json, const char* first, const char* second)
{
    const QJsonObject object = json.toObject();
    std::pair<double, double> pair{0.0, 0.0};
    readJsonField(object.value(QLatin1String(first)), pair.first);
    readJsonField(object.value(QLatin1String(second)), pair.second);
    return pair;
}

} // namespace

void readJsonField(const QJsonValue& json, QPointF& value)
{
    const auto [x, y] = jsonFieldPair(json, "x", "y");
    value = QPointF(x, y);
}

void readJsonField(const QJsonValue& json, QSizeF& value)
{
    const auto [width, height] = jsonFieldPair(json, "width", "height");
    // Null stands for the invalid size that a default QSizeF has; any other value that is no
    // object gives 0 by 0.
    value = json.isNull() ? QSizeF(-1, -1) : QSizeF(width, height);
}

QJsonValue writeJsonField(int value)
{
    return value;
}

QJsonValue writeJsonField(double value)
{
    return value;
}

QJsonValue writeJsonField(float value)
{
    return double(value);
}

QJsonValue writeJsonField(bool value)
{
    return value;
}

QJsonValue writeJsonField(const QString& value)
{
    return value;
}

QJsonValue writeJsonField(const QList<int>& value)
{
    return jsonFieldWriteList(value);
}

QJsonValue writeJsonField(const QList<double>& value)
{
    return jsonFieldWriteList(value);
}

QJsonValue writeJsonField(const QPointF& value)
{
    return QJsonObject{{QStringLiteral("x"), value.x()}, {QStringLiteral("y"), value.y()}};
}

QJsonValue writeJsonField(const QSizeF& value)
{
    return QJsonObject{{QStringLiteral("width"), value.width()}, {QStringLiteral("height"), value.height()}};
}

void JsonFieldList::read(const QJsonObject& object, const QStringList& skipped) const
{
    for (const Field& field : m_fields) {
        // The presence test matters because value() of an absent key is undefined and would reset
        // the field to its default. A key present with null passes the test and does reset it.
        if (jsonHasKey(object, field.key) && !skipped.contains(QLatin1String(field.key)))
            field.read(object.value(QLatin1String(field.key)));
    }
}

void JsonFieldList::write(QJsonObject& object) const
{
    // Keys of the object that the list does not name survive.
    for (const Field& field : m_fields)
        jsonInsert(object, field.key, field.write());
}

QJsonObject JsonFieldList::toObject() const
{
    QJsonObject object;
    write(object);
    return object;
}
