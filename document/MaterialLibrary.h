#pragma once
// The material library ({"data": [category {id, nameCn, nameEn, materials: [material {id, nameCode,
// nameCn, nameEn, thickness, thumbnail, params: [{power, cut, engrave}]}]}]}): where it is loaded
// from, what a replacement from the cloud must look like, the view filtered for one laser, and the
// selection document a chosen material becomes. Pure functions over JSON and files.
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

class MaterialLibrary
{
public:
    // The user copy when it holds a JSON object; else the installed copy, whose bytes then replace
    // the user copy; else an empty object. source (optional) tells which: "user", "installed", "".
    static QJsonObject load(const QString& userPath, const QString& installedPath, QString* source = nullptr);
    // Writes the database indented, making the folder (private) first; false when the file cannot
    // be written.
    static bool save(const QString& userPath, const QJsonObject& database);
    // A database fit to replace the local one: a non-empty "data" array of categories with
    // "materials" arrays, whose "cut" and "engrave" texts (when given) are "power/speed/passes" with
    // power 0 to 100, speed above 0 and at least one pass. why (optional) names the first fault.
    static bool isAcceptable(const QJsonObject& database, QString* why = nullptr);
    // The library without the materials whose first row for powerText has neither cut nor
    // engrave, and without the categories left empty.
    static QJsonObject filteredForPower(const QJsonObject& database, const QString& powerText);

    // name code -> name and category id -> name, in the interface language.
    static QJsonObject nameDictionary(const QJsonObject& database, bool chinese);
    static QJsonObject typeDictionary(const QJsonObject& database, bool chinese);
    // The compact selection document for the first material with that name code and thickness
    // text, or "" when the database is empty or holds none.
    static QString selectionDocument(const QJsonObject& database, int nameCode, const QString& thickness,
                                     const QString& size, bool applyToAllLayers, bool chinese);

    static QMap<int, QString> nameTableFromDict(const QJsonObject& dict);
    // {"key": name, "value": code text} elements.
    static QMap<int, QString> nameTableFromEnumList(const QJsonArray& list);
    // "<name>(*<thickness>mm)", or "<name>(mm)" for the non-standard thickness -1.
    static QString materialLabel(const QString& name, double thickness);
    // "power/speed/passes" within the bounds above.
    static bool isPlausibleParamText(const QString& text);
};
