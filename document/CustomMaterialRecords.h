#pragma once
// The user's own material records ({materialName, thickness, thicknessState, materialLength,
// materialWidth, sizeState, materialImg, paramList: [{power, cut, engrave}], id}) and their two
// neighbours: the project's record form they are converted from, and the selection document a
// chosen record becomes. Pure functions over JSON and the one file that keeps the records.
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class CustomMaterialRecords
{
public:
    // Reads {"data": [...]} from the file, creating its folder and an empty file when missing.
    // False, leaving database alone, when the file is blank or no JSON document (such a file is
    // moved aside to "<name>.invalid-<time>", so that a save cannot write over the records it
    // held); a JSON array gives an empty object.
    static bool load(const QString& path, QJsonObject* database);
    // Writes the database compact, privately; false when it could not be written.
    static bool save(const QString& path, const QJsonObject& database);

    // The user's records without earlier project copies, then the project's records (those with a
    // name, each id once) converted and marked "isProject".
    static QJsonArray mergedWithProject(const QJsonArray& records, const QJsonArray& projectRecords);
    // A project material record as a custom record.
    static QJsonObject fromProjectRecord(const QJsonObject& projectRecord);
    // A project record's power as a record's power text: 20 -> "20W", "20-Diode" -> "20W Diode".
    static QString recordPowerText(const QJsonObject& paramEntry);
    // A record's power text as the library's: "22W" -> "22", "2W IR" -> "2-IR".
    static QString libraryPowerText(const QString& recordPower);

    // The compact selection document for a record, with the library's name and type tables; ""
    // for an empty record or one without a name.
    static QString selectionDocument(const QJsonObject& record, const QJsonObject& library, const QString& thickness,
                                     const QString& size, bool applyToAllLayers, bool chinese);
};
