#pragma once
// The rules that turn material entries into layer parameters: the power text of a parameter
// entry, the "power/speed/passes" texts, the thickness forms, and the walk of the application's
// material database. Pure functions over JSON; the project keeps the data.
#include "document/VgLayerParam.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVector>

class WkMaterialLookup
{
public:
    // A string unchanged; a whole number as an integer; another number with 6 significant
    // digits; anything else empty.
    static QString powerText(const QJsonValue& power);
    // "power/speed/passes"; fewer than three fields give speed 0, power 0, one pass.
    static VgLayerParam paramFromText(const QString& text);
    // The Line, Fill, Cut and Image records of a parameter entry.
    static QVector<VgLayerParam> paramsFromEntry(const QJsonObject& entry);
    // The name code of a project material entry: its "nameCode" text read as a decimal integer.
    static int projectNameCode(const QJsonObject& entry);
    // Thickness of a project entry: a number, a string read as a number, otherwise 0.
    static double projectThickness(const QJsonValue& thickness);
    // The last matching parameter entry of the last matching material of the list.
    static QVector<VgLayerParam> findInList(const QJsonArray& list, int nameCode, double thickness,
                                            const QString& power);
    // The first matching parameter entry in a material database ({"data":[{"materials":[...]}]}).
    // Returns false, leaving result alone, when nothing matches.
    static bool findInDatabase(const QJsonObject& database, int nameCode, double thickness, const QString& power,
                               QVector<VgLayerParam>* result);
};
