/*
 * Turns a profile into its named stored fields and reads the laser power out of firmware text.
 * parsePower feeds what it finds through setPower, while storedFields and hardwareKeys share one
 * set of key texts.
 */
#include "device/profiles/DeviceConfig.h"

#include "app/shell/JsonFieldList.h"

#include <QRegularExpression>

DeviceConfig::DeviceConfig(QObject* parent) : QObject(parent) {}

// A value that differs only in the last digits keeps the stored one.
void DeviceConfig::setPower(double value)
{
    // The comparison is relative, so a stored 0 is matched only by an exact 0.
    if (!qFuzzyCompare(m_power, value))
        m_power = value;
}

double DeviceConfig::parsePower(const QString& text)
{
    // The number may lack its leading digits, and the unit may be either case: "power:7.5W" gives
    // 7.5 and "power:.5w" gives 0.5. The word "power:" itself must be lower case.
    static const QRegularExpression pattern(QStringLiteral("(?:power:)([0-9]*\\.?[0-9]+)(?:[wW])"));
    const QRegularExpressionMatch match = pattern.match(text);
    // Without a match the stored power stays as it was; only the return value tells the caller.
    if (!match.hasMatch())
        return -1;
    const double power = match.captured(1).toDouble();
    setPower(power);
    return power;
}

JsonFieldList DeviceConfig::storedFields()
{
    // These keys are the stored format, so a renamed key no longer finds values saved under the
    // old one.
    JsonFieldList fields;
    fields.add("m_powerTypes", m_powerTypes)
        .add("m_curPowerType", m_curPowerType)
        .add("m_focalLength", m_focalLength)
        .add("displayName", m_displayName)
        .add("homeOnStartUp", m_homeOnStartUp)
        .add("mirrorX", m_mirrorX)
        .add("mirrorY", m_mirrorY)
        .add("name", m_name)
        .add("type", m_type)
        .add("baudRate", m_baudRate)
        .add("commPort", m_commPort)
        .add("laserFireEnable", m_laserFireEnable)
        .add("laserFirePower", m_laserFirePower)
        .add("sScale", m_sScale)
        .add("transferMode", m_transferMode)
        .add("userFinishX", m_userFinishX)
        .add("userFinishY", m_userFinishY)
        .add("startGCode", m_startGCode)
        .add("endGCode", m_endGCode)
        .add("size", m_size)
        .add("laserOriginIndex", m_laserOriginIndex)
        .add("laserOffset", m_laserOffset)
        .add("laserOffsetEnabled", m_laserOffsetEnabled)
        .add("m_patternStr", m_patternStr)
        .add("m_deviceImg", m_deviceImg)
        .add("m_power", m_power)
        .add("m_supportPowers", m_supportPowers);
    return fields;
}

QStringList DeviceConfig::hardwareKeys()
{
    // Each text must equal a key in storedFields exactly, prefix included.
    return {QStringLiteral("m_powerTypes"), QStringLiteral("m_patternStr"), QStringLiteral("m_deviceImg"),
            QStringLiteral("m_supportPowers")};
}
