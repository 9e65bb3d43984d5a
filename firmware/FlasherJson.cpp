/*
 * Turns reply bytes into a JSON object and picks members out of it; what is missing or of another
 * type becomes a default, not an error. objectOf comes first, the readers work on its result, and
 * body goes the opposite way.
 */
#include "firmware/FlasherJson.h"

#include "firmware/FlasherDeviceInfo.h"

#include <QJsonDocument>

QJsonObject FlasherJson::objectOf(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

int FlasherJson::integer(const QJsonObject& object, const QString& key, int missingValue)
{
    // Text is not converted: a "code" of "1" in quotes gives missingValue, so cloudAccepted is
    // false.
    return object.value(key).toInt(missingValue);
}

QString FlasherJson::cloudMessage(const QJsonObject& object)
{
    return object.value(QStringLiteral("msg")).toString();
}

QJsonObject FlasherJson::cloudData(const QJsonObject& object)
{
    return object.value(QStringLiteral("data")).toObject();
}

QByteArray FlasherJson::body(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

void FlasherJson::readIdentity(const QJsonObject& payload, FlasherDeviceInfo& record)
{
    // An absent member empties its field, so nothing from an earlier reading stays.
    record.serialNumber = payload.value(QStringLiteral("sn")).toString();
    record.deviceNumber = payload.value(QStringLiteral("dn")).toString();
    record.mac = payload.value(QStringLiteral("mac")).toString();
    record.deviceModel = payload.value(QStringLiteral("model")).toString();
    record.firmwareVersion = payload.value(QStringLiteral("firmwareVersion")).toString();
}
