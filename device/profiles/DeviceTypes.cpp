/*
 * Keeps the facts about the engraver models in constant tables and answers lookups from them. A
 * model number leads through deviceTypeProfile to a freshly built record, while firmware names,
 * display names and vision configuration names lead back to a number. The tables are built on
 * first use and handed out by const reference, so callers share them and may keep the reference.
 * The model numbers tie the tables together, so a new model usually needs an entry in more than
 * one.
 */
#include "device/profiles/DeviceTypes.h"

#include <QDebug>

#ifndef SCORVANE_DEVICE_USB_ADDRESS
// Used only when the build defines no address. A replacement must be a quoted string literal as
// well, because QStringLiteral takes it in defaultDeviceAddress.
#define SCORVANE_DEVICE_USB_ADDRESS "127.0.0.1"
#endif

namespace vg::device {

namespace deviceTypesTables {

// One model's facts in compact form; build turns it into the record that callers receive. The
// table fills it by position, so a new field changes every entry.
struct Row
{
    EDeviceType type;
    const char* imageUrl;
    const char* firmwarePattern;
    QList<float> powers;
    // Position in powers, not a wattage. It must lie inside that list, as build reads it with
    // at().
    int defaultPowerIndex;
    float width;
    float height;
    // X and Y: maximum rate ($110, $111) in mm/min, acceleration ($120, $121) in mm/s². No maker
    // figure is known for any model: the rate is the device speed that frames and jogs run at, so
    // the controller takes at least that; the acceleration is the controller's laser default. A
    // serial engraver's own "$$" replaces both, and a user may change them in the device settings.
    float maxRate;
    float acceleration;
};

const QList<Row>& rows()
{
    // VektanR5 has no entry, so asking for its profile gives the empty record, although its name
    // and vision configuration are known below.
    static const QList<Row> table = {
        {BLLaserVektan, "image/devices/BL-Laser_Vektan.png", "QM-11.*$", {5.0f, 7.5f, 10.0f}, 0, 400, 415, 6000, 1000},
        {BLLaserVektanPro, "image/devices/BL-Laser_Vektan_Pro.png", "QM11-Pro.*$", {10.0f}, 0, 400, 415, 6000, 1000},
        {VektanQ7, "image/devices/Brimlode_Vektan_Q7.png", "QM22-MASTER.*$", {10.0f}, 0, 381, 305, 6000, 1000},
        {VektanQ7Pro, "image/devices/Brimlode_Vektan_Q7_Pro.png", "QM22-MASTER.*$", {2.0f, 20.0f}, 1, 358, 268, 6000, 1000},
        {Vektan2, "image/devices/Brimlode_Vektan2.png", "QM33-MASTER.*$", {12.0f, 22.0f, 40.0f}, 1, 400, 415, 6000, 1000},
        {Vektan2Pro, "image/devices/Brimlode_Vektan2_Pro.png", "QM33-Pro-MASTER.*$", {1.6f, 22.0f, 40.0f}, 1, 400,
         415, 6000, 1000},
        {Vektan2Pro60W, "image/devices/Brimlode_Vektan2_Pro.png", "QM33-Pro-MASTER.*$",
         {1.6f, 22.0f, 40.0f, 60.0f}, 2, 400, 400, 6000, 1000},
        {Vektan2ProS, "image/devices/Brimlode_Vektan2_Pro_S.png", "QM33-S-MASTER.*$", {22.0f, 40.0f}, 0, 355, 390, 6000, 1000},
    };
    return table;
}

DeviceTypeProfile build(const Row& row)
{
    DeviceTypeProfile profile;
    profile.displayName = deviceModelNames().byType.value(row.type);
    profile.imageUrl = QString::fromLatin1(row.imageUrl);
    profile.firmwarePattern = QString::fromLatin1(row.firmwarePattern);
    profile.supportPowers = row.powers;
    // The cast drops any fraction. The defaults chosen in the table are whole: VektanQ7Pro has
    // powers 2 and 20 with index 1, which gives 20.
    profile.defaultPower = static_cast<qint32>(row.powers.at(row.defaultPowerIndex));
    profile.supportCamera = false;
    profile.supportAutoFocus = false;
    profile.supportRedBlueLaser = false;
    profile.canvasWidth = row.width;
    profile.canvasHeight = row.height;
    // A row keeps one rate and one acceleration, so X and Y receive the same figure. Origin::Model
    // marks the values as coming from the model table.
    profile.motion.set(110, row.maxRate, MotionSettings::Origin::Model);
    profile.motion.set(111, row.maxRate, MotionSettings::Origin::Model);
    profile.motion.set(120, row.acceleration, MotionSettings::Origin::Model);
    profile.motion.set(121, row.acceleration, MotionSettings::Origin::Model);
    return profile;
}

} // namespace deviceTypesTables

DeviceTypeProfile deviceTypeProfile(int type, TypeProfileRows rows)
{
    // The 60W model has a row, but the networked device does not know it: type 6 gives the full
    // record for Serial and the warning with an empty record for Http.
    const bool excluded = rows == TypeProfileRows::Http && type == Vektan2Pro60W;
    if (!excluded) {
        for (const deviceTypesTables::Row& row : deviceTypesTables::rows()) {
            if (row.type == type)
                return deviceTypesTables::build(row);
        }
    }
    qWarning() << "Unknown device type:" << type;
    // An empty display name and an empty power list mark this result, so check before indexing
    // supportPowers.
    return DeviceTypeProfile();
}

const DeviceModelNames& deviceModelNames()
{
    // Both maps are filled from one list of pairs, so the two directions cannot drift apart. Names
    // and models must each stay unique, since a second insert replaces the first.
    static const DeviceModelNames names = [] {
        const QList<QPair<QString, EDeviceType>> pairs = {
            {QStringLiteral("BL-Laser Vektan"), BLLaserVektan},
            {QStringLiteral("BL-Laser Vektan Pro"), BLLaserVektanPro},
            {QStringLiteral("Brimlode Vektan Q7"), VektanQ7},
            {QStringLiteral("Brimlode Vektan Q7 Pro"), VektanQ7Pro},
            {QStringLiteral("Brimlode Vektan2"), Vektan2},
            {QStringLiteral("Brimlode Vektan2 Pro"), Vektan2Pro},
            {QStringLiteral("Brimlode Vektan2 Pro 60W"), Vektan2Pro60W},
            {QStringLiteral("Brimlode Vektan2 Pro S"), Vektan2ProS},
            {QStringLiteral("Brimlode Vektan R5"), VektanR5},
        };
        DeviceModelNames result;
        for (const auto& pair : pairs) {
            result.byName.insert(pair.first, pair.second);
            result.byType.insert(pair.second, pair.first);
        }
        return result;
    }();
    return names;
}

int deviceModelByDisplayName(const QString& name, int fallback)
{
    // The match is exact and case-sensitive. The default fallback 0 is also BLLaserVektan, so a
    // caller that must tell an unknown name apart passes a value such as -1.
    const auto it = deviceModelNames().byName.constFind(name);
    return it == deviceModelNames().byName.constEnd() ? fallback : static_cast<int>(it.value());
}

const FireDetectLevelNames& fireDetectLevelNames()
{
    // The two directions are written out separately; a new level has to go into both.
    static const FireDetectLevelNames names = {
        {{QStringLiteral("off"), 0}, {QStringLiteral("low"), 1}, {QStringLiteral("high"), 2}},
        {{0, QStringLiteral("off")}, {1, QStringLiteral("low")}, {2, QStringLiteral("high")}},
    };
    return names;
}

const QMap<QString, EDeviceType>& visionConfigDeviceTypes()
{
    static const QMap<QString, EDeviceType> table = {
        {QStringLiteral("cv_laser_qm22pro"), VektanQ7Pro},
        {QStringLiteral("cv_laser_qm44"), VektanR5},
    };
    return table;
}

const LaserTypeNames& laserTypeNames()
{
    // The keys are compared exactly as spelled, so correcting a spelling would change which texts
    // are recognised.
    static const LaserTypeNames names = {
        {{QString(), 0},
         {QStringLiteral("UNKONW"), 0},
         {QStringLiteral("IR"), 1},
         {QStringLiteral("Diode"), 2},
         {QStringLiteral("Fiber"), 3}},
        {{0, QString()}, {1, QStringLiteral("IR")}, {2, QStringLiteral("Diode")}, {3, QStringLiteral("Fiber")}},
    };
    return names;
}

const QMap<QString, EDeviceType>& firmwareNamePatterns()
{
    // QMap sorts by key, so the order of these lines does not set the order of the search.
    // Vektan2Pro60W is absent because its row has the same pattern as Vektan2Pro; a firmware name
    // alone therefore gives the latter.
    static const QMap<QString, EDeviceType> table = {
        {QStringLiteral("QM-11.*$"), BLLaserVektan},
        {QStringLiteral("QM11-Pro.*$"), BLLaserVektanPro},
        {QStringLiteral("QM22-MASTER.*$"), VektanQ7},
        {QStringLiteral("QM22PRO-MASTER.*$"), VektanQ7Pro},
        {QStringLiteral("QM22Pro Laser Master"), VektanQ7Pro},
        {QStringLiteral("QM33-MASTER.*$"), Vektan2},
        {QStringLiteral("QM33-Pro-MASTER.*$"), Vektan2Pro},
        {QStringLiteral("QM33-S-MASTER.*$"), Vektan2ProS},
    };
    return table;
}

int deviceTypeForFirmwareName(const QString& firmwareName)
{
    const QMap<QString, EDeviceType>& table = firmwareNamePatterns();
    // The first hit wins, so a new pattern must not also match names meant for a later key.
    // "QM33-S-MASTER 1" misses "QM33-MASTER" and "QM33-Pro-MASTER", because other text follows
    // "QM33-", and reaches Vektan2ProS, 7.
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        const QRegularExpression pattern(it.key(), QRegularExpression::CaseInsensitiveOption);
        if (pattern.match(firmwareName).hasMatch())
            return static_cast<int>(it.value());
    }
    // Not 0, which is a real model.
    return -1;
}

QString defaultDeviceAddress()
{
    return QStringLiteral(SCORVANE_DEVICE_USB_ADDRESS);
}

QString dataVersion()
{
    return QStringLiteral("1.7.9");
}

} // namespace vg::device
