/*
 * Loads, checks and filters a nested JSON library of categories, materials and parameter rows, and
 * builds the text that describes one chosen material. The functions keep no state: the database
 * comes in as an argument and results are new values, so a caller's copy stays as it was. Loading
 * falls back from the user's file to the installed one, while isAcceptable judges a candidate
 * database without storing it. Apart from that check, lookups read missing or wrongly typed
 * members as empty, so a malformed part gives fewer or blank entries, not an error. The selection
 * text embeds both name dictionaries next to the material.
 */
#include "document/MaterialLibrary.h"

#include "app/shell/JsonFile.h"

#include <QDebug>
#include <QJsonDocument>
#include <QStringList>
#include <cmath>

namespace {

const QString libraryDataKey = QStringLiteral("data");
const QString libraryMaterialsKey = QStringLiteral("materials");

// There is no fallback to the other language: an entry without the wanted name gives empty text.
QString libraryLocalName(const QJsonObject& entry, bool chinese)
{
    return entry.value(chinese ? QStringLiteral("nameCn") : QStringLiteral("nameEn")).toString();
}

// Going through qint64 writes plain digits: 1234567 becomes "1234567", where the default text of a
// double would be "1.23457e+06". A value that is no number gives "0".
QString libraryCodeText(const QJsonValue& value)
{
    return QString::number(qint64(value.toDouble()));
}

// An explicit null and an absent member mean the same, but an empty string counts as a given
// value.
bool libraryIsNone(const QJsonValue& value)
{
    return value.isNull() || value.isUndefined();
}

} // namespace

QJsonObject MaterialLibrary::load(const QString& userPath, const QString& installedPath, QString* source)
{
    // A user copy that is no JSON object is the installed copy's to replace: nothing is kept aside.
    const JsonFile::Content user = JsonFile::read(userPath, JsonFile::IfDamaged::Leave);
    // A missing file, damaged JSON and a top-level array all fail this test and lead on to the
    // installed copy.
    if (user.document.isObject()) {
        qDebug() << "material library loaded from the user folder:" << userPath;
        if (source)
            *source = QStringLiteral("user");
        return user.document.object();
    }
    const JsonFile::Content installed = JsonFile::read(installedPath, JsonFile::IfDamaged::Leave);
    if (installed.document.isObject()) {
        // The installed bytes are written as they are, not serialised again. A failed write costs
        // only the log line: the library is still returned, and the next load tries the copy again
        // if the user file is still unusable.
        if (JsonFile::write(userPath, installed.bytes))
            qDebug() << "material library copied from the installation folder to the user folder:" << userPath;
        qDebug() << "material library loaded from the installation folder:" << installedPath;
        if (source)
            *source = QStringLiteral("installed");
        return installed.document.object();
    }
    qWarning() << "material library unreadable, an empty one is used";
    if (source)
        source->clear();
    return {};
}

bool MaterialLibrary::save(const QString& userPath, const QJsonObject& database)
{
    return JsonFile::write(userPath, QJsonDocument(database), QJsonDocument::Indented);
}

// "80/10.5/2" passes; "80/0/1" fails on its speed and "80/10/1.5" on its passes, because toInt
// takes no fraction. Spaces around each part are allowed.
bool MaterialLibrary::isPlausibleParamText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    // A trailing slash makes a fourth, empty part, so "80/10/1/" is refused as well.
    if (parts.size() != 3)
        return false;
    bool powerOk = false, speedOk = false, passesOk = false;
    const double power = parts.at(0).trimmed().toDouble(&powerOk);
    const double speed = parts.at(1).trimmed().toDouble(&speedOk);
    const int passes = parts.at(2).trimmed().toInt(&passesOk);
    // The upper bound of 100 already shuts out an infinite power, and NaN fails the comparisons.
    // Speed has only a lower bound and so needs the isfinite test.
    return powerOk && speedOk && passesOk && power >= 0 && power <= 100 && speed > 0 && std::isfinite(speed)
        && passes >= 1;
}

// Walks categories, materials and rows in order and stops at the first fault, so why holds one
// reason and is left untouched on success.
bool MaterialLibrary::isAcceptable(const QJsonObject& database, QString* why)
{
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QJsonValue data = database.value(libraryDataKey);
    if (!data.isArray() || data.toArray().isEmpty())
        return refuse(QStringLiteral("no categories"));
    for (const QJsonValue& category : data.toArray()) {
        const QJsonValue materials = category.toObject().value(libraryMaterialsKey);
        // The list may be empty: a category without materials passes, while a database without
        // categories does not.
        if (!category.isObject() || !materials.isArray())
            return refuse(QStringLiteral("a category without a material list"));
        for (const QJsonValue& material : materials.toArray()) {
            const QJsonValue params = material.toObject().value(QStringLiteral("params"));
            // A null or absent list passes, and toArray then gives no rows to check below.
            if (!material.isObject() || !(params.isArray() || libraryIsNone(params)))
                return refuse(QStringLiteral("a material without a parameter list"));
            for (const QJsonValue& row : params.toArray()) {
                for (const char* key : {"cut", "engrave"}) {
                    const QJsonValue value = row.toObject().value(QLatin1String(key));
                    // A number in place of the text is refused too: toString gives empty text for
                    // it, which does not have three parts. The message goes through toVariant so
                    // that such a number still shows.
                    if (!libraryIsNone(value) && !isPlausibleParamText(value.toString()))
                        return refuse(QStringLiteral("%1 %2 of material %3 is out of range")
                                          .arg(QLatin1String(key), value.toVariant().toString(),
                                               libraryCodeText(material.toObject().value(QStringLiteral("nameCode")))));
                }
            }
        }
    }
    return true;
}

// Builds the reduced library from copies. For "20", a material whose first "20" row has null for
// both cut and engrave is dropped, even if its "10" row has values.
QJsonObject MaterialLibrary::filteredForPower(const QJsonObject& database, const QString& powerText)
{
    if (database.isEmpty() || !database.contains(libraryDataKey))
        return database;
    QJsonArray categories;
    for (const QJsonValue& categoryValue : database.value(libraryDataKey).toArray()) {
        QJsonObject category = categoryValue.toObject();
        QJsonArray kept;
        for (const QJsonValue& material : category.value(libraryMaterialsKey).toArray()) {
            // A material with no row for this power stays in the view; only a matching row without
            // values removes it.
            bool keep = true;
            for (const QJsonValue& row : material.toObject().value(QStringLiteral("params")).toArray()) {
                const QJsonObject entry = row.toObject();
                // Powers are compared as text, so "20" does not match "20.0", and a power stored
                // as a number reads as empty text.
                if (entry.value(QStringLiteral("power")).toString() != powerText)
                    continue;
                keep = !(libraryIsNone(entry.value(QStringLiteral("cut"))) && libraryIsNone(entry.value(QStringLiteral("engrave"))));
                // The first matching row decides; later rows for the same power are not looked at.
                break;
            }
            if (keep)
                kept.append(material);
        }
        if (kept.isEmpty())
            continue;
        category.insert(libraryMaterialsKey, kept);
        categories.append(category);
    }
    // Starting from a copy keeps the other top-level members of the database.
    QJsonObject filtered = database;
    filtered.insert(libraryDataKey, categories);
    return filtered;
}

// A name code can occur once per thickness; the entries share one key, and the last material read
// sets the name.
QJsonObject MaterialLibrary::nameDictionary(const QJsonObject& database, bool chinese)
{
    QJsonObject names;
    for (const QJsonValue& category : database.value(libraryDataKey).toArray())
        for (const QJsonValue& material : category.toObject().value(libraryMaterialsKey).toArray())
            names.insert(libraryCodeText(material.toObject().value(QStringLiteral("nameCode"))),
                         libraryLocalName(material.toObject(), chinese));
    return names;
}

QJsonObject MaterialLibrary::typeDictionary(const QJsonObject& database, bool chinese)
{
    QJsonObject types;
    for (const QJsonValue& category : database.value(libraryDataKey).toArray())
        types.insert(libraryCodeText(category.toObject().value(QStringLiteral("id"))), libraryLocalName(category.toObject(), chinese));
    return types;
}

// Searches in library order and returns at the first material that matches both code and
// thickness.
QString MaterialLibrary::selectionDocument(const QJsonObject& database, int nameCode, const QString& thickness,
                                           const QString& size, bool applyToAllLayers, bool chinese)
{
    if (database.isEmpty() || !database.contains(libraryDataKey)) {
        qWarning() << "materialsDatabase empty or invalid";
        return {};
    }
    for (const QJsonValue& categoryValue : database.value(libraryDataKey).toArray()) {
        const QJsonObject category = categoryValue.toObject();
        for (const QJsonValue& materialValue : category.value(libraryMaterialsKey).toArray()) {
            const QJsonObject material = materialValue.toObject();
            // The thickness is compared as text, so "3" does not find a material stored as "3.0".
            if (qint64(material.value(QStringLiteral("nameCode")).toDouble()) != nameCode
                || material.value(QStringLiteral("thickness")).toString() != thickness)
                continue;
            const QString id = material.value(QStringLiteral("id")).toString();
            QJsonArray params;
            for (const QJsonValue& rowValue : material.value(QStringLiteral("params")).toArray()) {
                // The row is a copy that keeps its own members, such as power, cut and engrave;
                // the inserts below add to it or overwrite members of the same name.
                QJsonObject row = rowValue.toObject();
                row.insert(QStringLiteral("createTime"), QJsonValue::Null);
                row.insert(QStringLiteral("id"), QJsonValue::Null);
                row.insert(QStringLiteral("mode"), QStringLiteral("Normal"));
                row.insert(QStringLiteral("refrenceDrawing"), QJsonValue::Null);
                row.insert(QStringLiteral("materialId"), id);
                params.append(row);
            }
            // The thickness goes out as a number here, although it was matched as text; text that
            // is no number becomes 0. The material's type is the id of the category it was found
            // in.
            const QJsonObject chosen{
                {QStringLiteral("createTime"), 0},
                {QStringLiteral("enable"), 0},
                {QStringLiteral("id"), id},
                {QStringLiteral("materialCode"), QStringLiteral("0")},
                {QStringLiteral("materialCodeId"), QStringLiteral("0")},
                {QStringLiteral("nameCode"), QString::number(nameCode)},
                {QStringLiteral("materialType"), libraryCodeText(category.value(QStringLiteral("id")))},
                {QStringLiteral("params"), params},
                {QStringLiteral("size"), size},
                {QStringLiteral("thickness"), thickness.toDouble()},
                {QStringLiteral("thumbnail"), material.value(QStringLiteral("thumbnail")).toString()},
            };
            const QJsonObject selection{
                {QStringLiteral("dictName"), nameDictionary(database, chinese)},
                {QStringLiteral("dictType"), typeDictionary(database, chinese)},
                {QStringLiteral("layermodel"), applyToAllLayers ? 1 : 0},
                {QStringLiteral("material"), chosen},
            };
            return QString::fromUtf8(QJsonDocument(selection).toJson(QJsonDocument::Compact));
        }
    }
    // Also reached when the code exists but not with the requested thickness, although the message
    // names the code alone.
    qWarning() << "material nameCode not found:" << nameCode;
    return {};
}

// Reads back the form nameDictionary and typeDictionary write, with the code texts as integers
// again. Keys that are no integer all land on 0, where the last one wins.
QMap<int, QString> MaterialLibrary::nameTableFromDict(const QJsonObject& dict)
{
    QMap<int, QString> table;
    for (auto it = dict.begin(); it != dict.end(); ++it)
        table.insert(it.key().toInt(), it.value().toString());
    return table;
}

// "value" has to be a string: a JSON number there reads as empty text and so gives code 0.
QMap<int, QString> MaterialLibrary::nameTableFromEnumList(const QJsonArray& list)
{
    QMap<int, QString> table;
    for (const QJsonValue& element : list) {
        const QJsonObject entry = element.toObject();
        table.insert(entry.value(QStringLiteral("value")).toString().toInt(), entry.value(QStringLiteral("key")).toString());
    }
    return table;
}

QString MaterialLibrary::materialLabel(const QString& name, double thickness)
{
    // This is the relative test of qFuzzyCompare written against -1, so a -1 with a tiny rounding
    // error still counts. For 2.5 the left side is 3.5e12 and the right side 1, which gives
    // "name(*2.5mm)".
    const bool nonStandard = std::abs(thickness + 1) * 1e12 <= std::min(std::abs(thickness), 1.0);
    return name + QLatin1Char('(') + (nonStandard ? QString() : QLatin1Char('*') + QString::number(thickness, 'g', 6))
        + QStringLiteral("mm)");
}
