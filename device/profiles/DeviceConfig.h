/*
 * Holds one machine's settings as stored values, some exposed to QML as properties and the rest
 * reachable from C++ only. The setters emit nothing, so an editor stores the value first and then
 * raises the matching signal; otherwise bindings go on showing the old value. For saving,
 * storedFields lists the members under their keys, and hardwareKeys singles out the entries that
 * belong to the model.
 */
#pragma once
// A machine profile: one engraver model's name, picture, firmware pattern, powers, work area,
// crosshair offset and origin corner, with the stored settings of that machine.
#include "device/profiles/LaserType.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Declared only, so code that calls storedFields must include app/shell/JsonFieldList.h itself.
class JsonFieldList;

// As a QObject a profile cannot be copied, so the lists of profiles hold pointers and a change
// made through one of them is seen by the other holders.
class DeviceConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY onDisplayNameChanged)
    Q_PROPERTY(bool homeOnStartUp READ homeOnStartUp WRITE setHomeOnStartUp NOTIFY onHomeOnStartUpChanged)
    Q_PROPERTY(bool mirrorX READ mirrorX WRITE setMirrorX NOTIFY onMirrorXChanged)
    Q_PROPERTY(bool mirrorY READ mirrorY WRITE setMirrorY NOTIFY onMirrorYChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY onNameChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY onTypeChanged)
    Q_PROPERTY(int baudRate READ baudRate WRITE setBaudRate NOTIFY onBaudRateChanged)
    Q_PROPERTY(QString commPort READ commPort WRITE setCommPort NOTIFY onCommPortChanged)
    Q_PROPERTY(bool laserFireEnable READ laserFireEnable WRITE setLaserFireEnable NOTIFY onLaserFireEnableChanged)
    Q_PROPERTY(int laserFirePower READ laserFirePower WRITE setLaserFirePower NOTIFY onLaserFirePowerChanged)
    Q_PROPERTY(int sScale READ sScale WRITE setSScale NOTIFY onSScaleChanged)
    Q_PROPERTY(int transferMode READ transferMode WRITE setTransferMode NOTIFY onTransferModeChanged)
    Q_PROPERTY(QString startGCode READ startGCode WRITE setStartGCode NOTIFY onStartGCodeChanged)
    Q_PROPERTY(QString endGCode READ endGCode WRITE setEndGCode NOTIFY onEndGCodeChanged)
    Q_PROPERTY(QString patternStr READ patternStr WRITE setPatternStr NOTIFY patternStrChanged)
    Q_PROPERTY(QString deviceImg READ deviceImg WRITE setDeviceImg NOTIFY deviceImgChanged)
    Q_PROPERTY(double power READ power WRITE setPower NOTIFY powerChanged)
    Q_PROPERTY(QList<double> supportPowers READ supportPowers WRITE setSupportPowers NOTIFY supportPowersChanged)
public:
    // A parent deletes the profile along with itself. The QPointer entries in DeviceProfiles then
    // turn null, but the plain pointers that DeviceModel reads do not.
    explicit DeviceConfig(QObject* parent = nullptr);

    QString displayName() const { return m_displayName; }
    // DeviceProfiles::byName searches by this text and DeviceModel shows it, so after a change the
    // chooser needs onDevicesConfigChanged to show the new name.
    void setDisplayName(const QString& value) { m_displayName = value; }
    bool homeOnStartUp() const { return m_homeOnStartUp; }
    void setHomeOnStartUp(bool value) { m_homeOnStartUp = value; }
    bool mirrorX() const { return m_mirrorX; }
    void setMirrorX(bool value) { m_mirrorX = value; }
    bool mirrorY() const { return m_mirrorY; }
    void setMirrorY(bool value) { m_mirrorY = value; }
    // Separate from displayName: lookups by name do not consult this one.
    QString name() const { return m_name; }
    void setName(const QString& value) { m_name = value; }
    // A text, not an EDeviceType number; the model number is found from the display name with
    // deviceModelByDisplayName.
    QString type() const { return m_type; }
    void setType(const QString& value) { m_type = value; }
    int baudRate() const { return m_baudRate; }
    void setBaudRate(int value) { m_baudRate = value; }
    QString commPort() const { return m_commPort; }
    void setCommPort(const QString& value) { m_commPort = value; }
    bool laserFireEnable() const { return m_laserFireEnable; }
    void setLaserFireEnable(bool value) { m_laserFireEnable = value; }
    int laserFirePower() const { return m_laserFirePower; }
    void setLaserFirePower(int value) { m_laserFirePower = value; }
    int sScale() const { return m_sScale; }
    void setSScale(int value) { m_sScale = value; }
    int transferMode() const { return m_transferMode; }
    void setTransferMode(int value) { m_transferMode = value; }
    QString startGCode() const { return m_startGCode; }
    void setStartGCode(const QString& value) { m_startGCode = value; }
    QString endGCode() const { return m_endGCode; }
    void setEndGCode(const QString& value) { m_endGCode = value; }
    QString patternStr() const { return m_patternStr; }
    void setPatternStr(const QString& value) { m_patternStr = value; }
    QString deviceImg() const { return m_deviceImg; }
    void setDeviceImg(const QString& value) { m_deviceImg = value; }
    double power() const { return m_power; }
    // Skips the store when the new value equals the old one within floating-point tolerance, and
    // emits no signal either way.
    void setPower(double value);
    // Returns a copy, so its address cannot serve DevicePowerModel::setPowers, which keeps the
    // pointer and needs a list that outlives the call.
    QList<double> supportPowers() const { return m_supportPowers; }
    void setSupportPowers(const QList<double>& value) { m_supportPowers = value; }

    // The values from here to laserOffsetEnabled have no Q_PROPERTY, so QML cannot bind to them by
    // name.
    QList<vg::device::LaserType> powerTypes() const { return m_powerTypes; }
    // Kinds belong to powers by position. DevicePowerModel shows them only when both lists have
    // the same length, so a change to one list usually calls for a change to the other.
    void setPowerTypes(const QList<vg::device::LaserType>& value) { m_powerTypes = value; }
    vg::device::LaserType curPowerType() const { return m_curPowerType; }
    void setCurPowerType(vg::device::LaserType value) { m_curPowerType = value; }
    double focalLength() const { return m_focalLength; }
    void setFocalLength(double value) { m_focalLength = value; }
    double userFinishX() const { return m_userFinishX; }
    void setUserFinishX(double value) { m_userFinishX = value; }
    double userFinishY() const { return m_userFinishY; }
    void setUserFinishY(double value) { m_userFinishY = value; }
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF& value) { m_size = value; }
    int laserOriginIndex() const { return m_laserOriginIndex; }
    void setLaserOriginIndex(int value) { m_laserOriginIndex = value; }
    QPointF laserOffset() const { return m_laserOffset; }
    void setLaserOffset(const QPointF& value) { m_laserOffset = value; }
    bool laserOffsetEnabled() const { return m_laserOffsetEnabled; }
    // Only flips the flag; the offset itself is kept and applies again when the flag is set back.
    void setLaserOffsetEnabled(bool value) { m_laserOffsetEnabled = value; }

    // Reads the laser power out of a firmware reply ("power:10W"); -1 when it names none.
    double parsePower(const QString& text);

    // The stored form: the 27 members under their member names, in member order.
    JsonFieldList storedFields();
    // The keys that describe the model's hardware rather than the user's choices.
    static QStringList hardwareKeys();

signals:
    // Raised by whoever edits a profile; the setters only store.
    void onDisplayNameChanged();
    // The signals carry no value, so a receiver reads the property again and must find the new
    // value already stored.
    void onHomeOnStartUpChanged();
    void onMirrorXChanged();
    void onMirrorYChanged();
    void onNameChanged();
    void onTypeChanged();
    void onBaudRateChanged();
    void onCommPortChanged();
    void onLaserFireEnableChanged();
    void onLaserFirePowerChanged();
    void onSScaleChanged();
    void onTransferModeChanged();
    void onStartGCodeChanged();
    void onEndGCodeChanged();
    // The last four signals have no "on" prefix. The NOTIFY entries above use these exact names,
    // so a rename has to change both places.
    void patternStrChanged();
    void deviceImgChanged();
    void powerChanged();
    void supportPowersChanged();

private:
    QList<vg::device::LaserType> m_powerTypes;
    // Zero is the LaserType for no kind.
    vg::device::LaserType m_curPowerType = 0;
    double m_focalLength = 0.0;
    QString m_displayName;
    // The initial values from here on describe a newly made profile and stand until something sets
    // them.
    bool m_homeOnStartUp = true;
    bool m_mirrorX = false;
    bool m_mirrorY = false;
    QString m_name = QStringLiteral("GRBL");
    QString m_type = QStringLiteral("Serial");
    int m_baudRate = 115200;
    QString m_commPort;
    bool m_laserFireEnable = true;
    int m_laserFirePower = 3;
    int m_sScale = 1000;
    int m_transferMode = 0;
    double m_userFinishX = 0.0;
    double m_userFinishY = 0.0;
    QString m_startGCode;
    QString m_endGCode;
    // Equals the canvas of several models in DeviceTypes.cpp, such as Vektan2. A model with
    // another area, such as VektanQ7 with 381 by 305, needs setSize.
    QSizeF m_size{400, 415};
    int m_laserOriginIndex = 2;
    QPointF m_laserOffset;
    bool m_laserOffsetEnabled = false;
    QString m_patternStr;
    QString m_deviceImg;
    // Not tied to m_supportPowers, which starts empty: no code here checks that the current power
    // is one of the supported ones.
    double m_power = 22.0;
    QList<double> m_supportPowers;
};
