/*
 * Reads cutting and engraving parameters out of material JSON, from a project's own list or from
 * the material database. Both searches match name code and thickness first, then compare the power
 * as text through powerText, and build the four mode records with paramsFromEntry. They differ in
 * the types they accept and in which of several matches wins.
 */
#include "document/WkMaterialLookup.h"

#include "document/VgLayer.h"

#include <QJsonArray>
#include <QStringList>
#include <cmath>

QString WkMaterialLookup::powerText(const QJsonValue& power)
{
    if (power.isString())
        return power.toString();
    if (power.isDouble()) {
        const double value = power.toDouble();
        const double whole = std::trunc(value);
        // 20.0 becomes "20" and 12.5 stays "12.5". The searches compare these texts exactly, so a
        // stored string "20.0" does not match "20".
        if (qFuzzyCompare(value, whole))
            return QString::number(qint64(whole));
        return QString::number(value, 'g', 6);
    }
    return {};
}

VgLayerParam WkMaterialLookup::paramFromText(const QString& text)
{
    VgLayerParam param;
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() < 3)
        return param;
    // "30/100/2" gives power 30, speed 100 and 2 passes. A field that is no number reads as 0, and
    // fields after the third are ignored.
    param.power = parts.at(0).trimmed().toDouble();
    param.speed = parts.at(1).trimmed().toDouble();
    param.workNum = parts.at(2).trimmed().toInt();
    return param;
}

QVector<VgLayerParam> WkMaterialLookup::paramsFromEntry(const QJsonObject& entry)
{
    const VgLayerParam engrave = paramFromText(entry.value(QStringLiteral("engrave")).toString());
    const VgLayerParam cut = paramFromText(entry.value(QStringLiteral("cut")).toString());
    // The layer modes serve as indices, so the four used here must stay within 0 to 3. Cut has its
    // own text; the other three share the engrave one.
    QVector<VgLayerParam> params(4);
    params[VgLayer::Line] = engrave;
    params[VgLayer::Fill] = engrave;
    params[VgLayer::Cut] = cut;
    params[VgLayer::Image] = engrave;
    return params;
}

int WkMaterialLookup::projectNameCode(const QJsonObject& entry)
{
    // A code stored as a JSON number has no string value and reads as 0.
    return entry.value(QStringLiteral("nameCode")).toString().toInt();
}

double WkMaterialLookup::projectThickness(const QJsonValue& thickness)
{
    if (thickness.isDouble())
        return thickness.toDouble();
    if (thickness.isString())
        return thickness.toString().toDouble();
    return 0;
}

QVector<VgLayerParam> WkMaterialLookup::findInList(const QJsonArray& list, int nameCode, double thickness,
                                                   const QString& power)
{
    QVector<VgLayerParam> result;
    for (const QJsonValue& value : list) {
        const QJsonObject entry = value.toObject();
        // The comparison is relative, so a thickness of 0 matches nothing but 0.
        if (projectNameCode(entry) != nameCode
            || !qFuzzyCompare(projectThickness(entry.value(QStringLiteral("thickness"))), thickness))
            continue;
        for (const QJsonValue& paramValue : entry.value(QStringLiteral("params")).toArray()) {
            const QJsonObject param = paramValue.toObject();
            // There is no early exit, so a later match replaces an earlier one; without a match
            // the result stays empty, which callers can test.
            if (powerText(param.value(QStringLiteral("power"))) == power)
                result = paramsFromEntry(param);
        }
    }
    return result;
}

bool WkMaterialLookup::findInDatabase(const QJsonObject& database, int nameCode, double thickness,
                                      const QString& power, QVector<VgLayerParam>* result)
{
    for (const QJsonValue& category : database.value(QStringLiteral("data")).toArray()) {
        for (const QJsonValue& materialValue : category.toObject().value(QStringLiteral("materials")).toArray()) {
            const QJsonObject material = materialValue.toObject();
            const QJsonValue code = material.value(QStringLiteral("nameCode"));
            // The database writes codes as integers and thicknesses as strings; other types count as 0.
            if ((code.isDouble() ? code.toInt() : 0) != nameCode
                || !qFuzzyCompare(material.value(QStringLiteral("thickness")).toString().toDouble(), thickness))
                continue;
            for (const QJsonValue& paramValue : material.value(QStringLiteral("params")).toArray()) {
                const QJsonObject param = paramValue.toObject();
                // The first match ends the whole walk, and result is written at no other place.
                if (powerText(param.value(QStringLiteral("power"))) == power) {
                    *result = paramsFromEntry(param);
                    return true;
                }
            }
        }
    }
    return false;
}
