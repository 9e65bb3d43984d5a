#pragma once
// How the factory station reads the replies it gets: the engraver answers {errorcode, payload}
// (0 is success), the cloud services {code, msg, data} (1 is success). A body that is not JSON
// reads as an object without members.
#include <QByteArray>
#include <QJsonObject>
#include <QString>

struct FlasherDeviceInfo;

class FlasherJson
{
public:
    static QJsonObject objectOf(const QByteArray& body);
    // The integer member; missingValue when it is absent or not a whole number.
    static int integer(const QJsonObject& object, const QString& key, int missingValue);
    // The engraver's reply code, -1 when missing.
    static int errorcode(const QJsonObject& object) { return integer(object, QStringLiteral("errorcode"), -1); }
    static bool cloudAccepted(const QJsonObject& object) { return integer(object, QStringLiteral("code"), -1) == 1; }
    static QString cloudMessage(const QJsonObject& object);
    // The member "data" of a cloud reply, empty when it is no object.
    static QJsonObject cloudData(const QJsonObject& object);
    // The indented form, members in alphabetical order, in which the station sends JSON.
    static QByteArray body(const QJsonObject& object);
    // Serial number, device number, MAC address, model and firmware version of "/system/basicInfo".
    static void readIdentity(const QJsonObject& payload, FlasherDeviceInfo& record);
};
