/*
 * Loads and saves the user's own materials as a JSON object and converts materials between the
 * record form kept there and the form used by projects and the library. Project materials come in
 * through mergedWithProject(), which turns each new one into a record by way of
 * fromProjectRecord() and recordPowerText(). In the other direction, selectionDocument() turns a
 * chosen record into a JSON text, with libraryPowerText() undoing the power notation. The
 * functions keep no state between calls; merging returns a new array and writes nothing to disk.
 */
#include "document/CustomMaterialRecords.h"

#include "app/shell/JsonFile.h"
#include "document/MaterialLibrary.h"

#include <QDebug>
#include <QJsonDocument>
#include <QStringList>

namespace {

const QString recordDataKey = QStringLiteral("data");
// Size and thickness a converted record takes when the project gives none.
constexpr double defaultRecordSide = 200;
constexpr double defaultRecordThickness = 3;

// Six significant digits without trailing zeros: 10.0 gives "10" and 5.50 gives "5.5".
QString recordWattText(double watts)
{
    return QString::number(watts, 'g', 6);
}

} // namespace

bool CustomMaterialRecords::load(const QString& path, QJsonObject* database)
{
    JsonFile::createEmptyIfMissing(path);
    // The user's own records: a damaged file is kept aside, out of the next save's way.
    const JsonFile::Content content = JsonFile::read(path, JsonFile::IfDamaged::MoveAside);
    // On failure the caller's object is left as it was. A valid file whose root is an array still
    // counts as loaded and yields an empty object.
    if (content.document.isNull())
        return false;
    *database = content.document.object();
    return true;
}

bool CustomMaterialRecords::save(const QString& path, const QJsonObject& database)
{
    if (!JsonFile::write(path, QJsonDocument(database), QJsonDocument::Compact))
        return false;
    qDebug() << "config file write success";
    return true;
}

QJsonArray CustomMaterialRecords::mergedWithProject(const QJsonArray& records, const QJsonArray& projectRecords)
{
    QJsonArray merged;
    // Records marked by an earlier merge are dropped first, so materials of a previously opened
    // project do not pile up. The presence of the key decides, not its value.
    for (const QJsonValue& record : records)
        if (!record.toObject().contains(QStringLiteral("isProject")))
            merged.append(record);
    for (const QJsonValue& value : projectRecords) {
        const QJsonObject projectRecord = value.toObject();
        const QJsonValue id = projectRecord.value(QStringLiteral("id"));
        const QString name = projectRecord.value(QStringLiteral("nameCode")).toString();
        // The name becomes the record's materialName, and selectionDocument() refuses a record
        // without one.
        if (name.isEmpty()) {
            qDebug() << "material without nameCode skipped, ID:" << id.toVariant().toString();
            continue;
        }
        // The search runs over the merged list, including what this loop has added. The user's own
        // record therefore wins over a project material with the same id, and of two project
        // materials with one id the first stays. Ids are compared as JSON values: the number 7 and
        // the string "7" are different.
        bool known = false;
        for (const QJsonValue& record : qAsConst(merged))
            known = known || record.toObject().value(QStringLiteral("id")) == id;
        if (known)
            continue;
        merged.append(fromProjectRecord(projectRecord));
        qDebug() << "project material added to the custom materials, ID:" << id.toVariant().toString() << "nameCode:" << name;
    }
    return merged;
}

QJsonObject CustomMaterialRecords::fromProjectRecord(const QJsonObject& old)
{
    QJsonObject record;
    // Copied only when present, so that a missing field stays missing instead of becoming a null
    // value.
    for (const char* key : {"id", "createTime", "thumbnail"})
        if (old.contains(QLatin1String(key)))
            record.insert(QLatin1String(key), old.value(QLatin1String(key)));
    // This mark is what lets the next mergedWithProject() drop the record again.
    record.insert(QStringLiteral("isProject"), true);
    if (old.contains(QStringLiteral("nameCode")))
        record.insert(QStringLiteral("materialName"), old.value(QStringLiteral("nameCode")));

    // "300*200" gives length 300 and width 200 with sizeState 0. "-1" gives sizeState 1 and the
    // default 200 by 200. Text that does not split into exactly two parts, such as "300", also
    // takes the default sides but keeps sizeState 0. A side that is not a number reads as 0.
    const QString size = old.value(QStringLiteral("size")).toString();
    const QStringList sides = size.split(QLatin1Char('*'));
    const bool nonStandardSize = size == QLatin1String("-1");
    const bool twoSides = !nonStandardSize && sides.size() == 2;
    record.insert(QStringLiteral("sizeState"), nonStandardSize ? 1 : 0);
    record.insert(QStringLiteral("materialLength"), twoSides ? sides.at(0).toDouble() : defaultRecordSide);
    record.insert(QStringLiteral("materialWidth"), twoSides ? sides.at(1).toDouble() : defaultRecordSide);

    const QJsonValue thicknessValue = old.value(QStringLiteral("thickness"));
    // Projects may hold the thickness as a string or a number, and both are accepted. -1 sets
    // thicknessState to 1 and stores the default 3, while a missing or unreadable thickness is
    // stored as 0, not as the default.
    const double thickness = thicknessValue.isString() ? thicknessValue.toString().toDouble() : thicknessValue.toDouble();
    const bool nonStandardThickness = thickness == -1;
    record.insert(QStringLiteral("thicknessState"), nonStandardThickness ? 1 : 0);
    record.insert(QStringLiteral("thickness"), nonStandardThickness ? defaultRecordThickness : thickness);

    QJsonArray params;
    for (const QJsonValue& value : old.value(QStringLiteral("params")).toArray()) {
        const QJsonObject entry = value.toObject();
        // The ids and the time are left as empty strings. cut and engrave are taken only when they
        // are strings; a number there becomes an empty string.
        params.append(QJsonObject{{QStringLiteral("id"), QString()},
                                  {QStringLiteral("materialId"), QString()},
                                  {QStringLiteral("createTime"), QString()},
                                  {QStringLiteral("cut"), entry.value(QStringLiteral("cut")).toString()},
                                  {QStringLiteral("engrave"), entry.value(QStringLiteral("engrave")).toString()},
                                  {QStringLiteral("power"), recordPowerText(entry)}});
    }
    record.insert(QStringLiteral("paramList"), params);
    record.insert(QStringLiteral("userId"), QString());
    record.insert(QStringLiteral("materialImg"), QString());
    record.insert(QStringLiteral("delState"), 0);
    return record;
}

// Writes a project's power the way records hold it: the watts, "W", then the kind after a space if
// there is one. The number 10 and the string "10" both give "10W", and "10-blue" gives "10W blue".
// A missing field or a text that is neither a number nor hyphenated falls back to "10W".
QString CustomMaterialRecords::recordPowerText(const QJsonObject& paramEntry)
{
    const QJsonValue power = paramEntry.value(QStringLiteral("power"));
    qDebug() << "power field type:" << int(power.type()) << "power value:" << power.toVariant();
    QString converted;
    if (power.isUndefined()) {
        qWarning() << "power field missing";
        converted = QStringLiteral("10W");
    } else if (power.isString()) {
        const QString text = power.toString();
        bool isNumber = false;
        if (text.contains(QLatin1Char('-'))) {
            const QStringList parts = text.split(QLatin1Char('-'));
            if (parts.size() == 2) {
                const double watts = parts.at(0).toDouble(&isNumber);
                // The watts are tidied when they parse, so "10.0-blue" also gives "10W blue"; a
                // first part that is no number is kept as it stands.
                converted = (isNumber ? recordWattText(watts) : parts.at(0)) + QStringLiteral("W ") + parts.at(1);
            } else {
                // More than one hyphen leaves no clear split, so the text is kept whole: "1-2-3"
                // becomes "1-2-3W".
                converted = text + QLatin1Char('W');
            }
        } else {
            const double watts = text.toDouble(&isNumber);
            if (isNumber) {
                converted = recordWattText(watts) + QLatin1Char('W');
            } else {
                qWarning() << "unrecognised power value:" << text;
                converted = QStringLiteral("10W");
            }
        }
    } else if (power.isDouble()) {
        converted = recordWattText(power.toDouble()) + QLatin1Char('W');
    } else {
        // Reached by null, booleans, arrays and objects, for which toInt() returns 0, so the
        // result is "0W".
        converted = QString::number(power.toInt()) + QLatin1Char('W');
    }
    qDebug() << "converted power value:" << converted;
    return converted;
}

// Reverses recordPowerText() for its usual results: "10W blue" becomes "10-blue" and "10W" becomes
// "10". The split is at the first capital W, so a later one stays in the kind, and text without
// any, such as "10w", is returned unchanged.
QString CustomMaterialRecords::libraryPowerText(const QString& recordPower)
{
    const int w = recordPower.indexOf(QLatin1Char('W'));
    if (w < 0)
        return recordPower;
    const QString watts = recordPower.left(w).trimmed();
    const QString kind = recordPower.mid(w + 1).trimmed();
    return kind.isEmpty() ? watts : watts + QLatin1Char('-') + kind;
}

// Builds the compact JSON text for a chosen record. An empty string means failure, either an empty
// record or one without a name, so callers should test for it before parsing.
QString CustomMaterialRecords::selectionDocument(const QJsonObject& record, const QJsonObject& library,
                                                 const QString& thickness, const QString& size, bool applyToAllLayers,
                                                 bool chinese)
{
    if (record.isEmpty()) {
        qWarning() << "the custom material data is empty";
        return {};
    }
    // The library is optional: without a "data" key both dictionaries are written as empty objects
    // and the material itself is still complete.
    const bool hasLibrary = !library.isEmpty() && library.contains(QStringLiteral("data"));
    const QString name = record.value(QStringLiteral("materialName")).toString();
    if (name.isEmpty()) {
        qWarning() << "custom material name empty";
        return {};
    }
    QJsonArray params;
    for (const QJsonValue& value : record.value(QStringLiteral("paramList")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QString power = entry.value(QStringLiteral("power")).toString();
        const QString converted = libraryPowerText(power);
        qDebug() << "power conversion:" << power << "->" << converted;
        params.append(QJsonObject{{QStringLiteral("cut"), entry.value(QStringLiteral("cut")).toString()},
                                  {QStringLiteral("engrave"), entry.value(QStringLiteral("engrave")).toString()},
                                  {QStringLiteral("power"), converted}});
    }
    // An empty thumbnail gives way to materialImg. Records made by fromProjectRecord() have an
    // empty materialImg, so for them only the thumbnail can supply a picture.
    const QString thumbnail = record.value(QStringLiteral("thumbnail")).toString();
    const QJsonObject material{
        {QStringLiteral("createTime"), 0},
        {QStringLiteral("id"), record.value(QStringLiteral("id")).toString()},
        {QStringLiteral("materialType"), QStringLiteral("cus")},
        {QStringLiteral("nameCode"), name},
        {QStringLiteral("thickness"), record.value(QStringLiteral("isThicknessNonStandard")).toBool()
                                          ? QJsonValue(-1)
                                          : QJsonValue(thickness.toDouble())},
        {QStringLiteral("size"), record.value(QStringLiteral("isSizeNonStandard")).toBool() ? QStringLiteral("-1") : size},
        {QStringLiteral("thumbnail"), thumbnail.isEmpty() ? record.value(QStringLiteral("materialImg")).toString() : thumbnail},
        {QStringLiteral("params"), params},
    };
    const QJsonObject selection{
        {QStringLiteral("dictName"), hasLibrary ? MaterialLibrary::nameDictionary(library, chinese) : QJsonObject()},
        {QStringLiteral("dictType"), hasLibrary ? MaterialLibrary::typeDictionary(library, chinese) : QJsonObject()},
        {QStringLiteral("layermodel"), applyToAllLayers ? 1 : 0},
        {QStringLiteral("material"), material},
    };
    qDebug() << "customMaterialData[id].toString()" << record.value(QStringLiteral("id")).toString();
    const QString text = QString::fromUtf8(QJsonDocument(selection).toJson(QJsonDocument::Compact));
    qDebug().noquote() << "Custom Material JSON structure:" << text;
    return text;
}
