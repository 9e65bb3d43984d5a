#pragma once
// The machine-profile controller: builds the built-in profiles, keeps the list and the current
// profile, mirrors the current profile's values for the user interface, tracks the current
// connection's state object and the selected power, holds the engrave kit, and hands the user's
// connect commands to the device manager.
#include "device/Device.h"
#include "device/discovery/DeviceInfoModel.h"
#include "device/profiles/DeviceProfiles.h"
#include "device/profiles/LaserType.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QString>

class DeviceConfig;
class SystemConfigCtl;

namespace vg::device {
class IConnectionControl;
class IDeviceBase;
}

// The selected engrave kit: 0 standard plate, 1 honeycomb plate, 2 roller kit, 3 chuck kit.
extern int currentEngraveKit;

// The controller's values as one consistent copy, for work off the GUI thread.
struct DeviceCtlSnapshot
{
    Device* currDevice = nullptr;
    QString displayName;
    QSizeF size;
    QPointF laserOffset;
    bool laserOffsetEnabled = false;
    QList<double> powers;
    int powerIndex = -1;
    QList<vg::device::LaserType> powerTypes;
};

class DeviceCtl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<DeviceConfig*> deviceConfigs READ deviceConfigs WRITE setDeviceConfigs NOTIFY deviceConfigsChanged)
    Q_PROPERTY(QList<double> powers READ powers WRITE setPowers NOTIFY powersChanged)
    Q_PROPERTY(int currConfigIdx READ currConfigIdx WRITE setCurrConfigIdx NOTIFY currConfigIdxChanged)
    Q_PROPERTY(Device* currDevice READ currDevice WRITE setCurrDevice NOTIFY currDeviceChanged)
    Q_PROPERTY(int powerIndex READ powerIndex WRITE setPowerIndex NOTIFY powerIndexChanged)
    Q_PROPERTY(int editIndex READ editIndex WRITE setEditIndex NOTIFY onEditIndexChanged)
    Q_PROPERTY(int portIndex READ portIndex WRITE setPortIndex NOTIFY onPortIndexChanged)
    Q_PROPERTY(Device* editDevice READ editDevice NOTIFY onEditDeviceChanged)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QPointF laserOffset READ laserOffset WRITE setLaserOffset NOTIFY laserOffsetChanged)
    Q_PROPERTY(bool laserOffsetEnabled READ laserOffsetEnabled WRITE setLaserOffsetEnabled NOTIFY laserOffsetEnabledChanged)
    Q_PROPERTY(int laserOriginIndex READ laserOriginIndex WRITE setLaserOriginIndex NOTIFY laserOriginIndexChanged)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(bool isRotationInput READ isRotationInput WRITE setIsRotationInput NOTIFY isRotationInputChanged)
    Q_PROPERTY(QList<vg::device::LaserType> powerTypes READ powerTypes WRITE setPowerTypes NOTIFY powerTypesChanged)
    Q_PROPERTY(vg::device::DeviceInfoModel* wifiInfoModel READ wifiInfoModel WRITE setWifiInfoModel NOTIFY wifiInfoModelChanged)
    Q_PROPERTY(double focalLength READ focalLength WRITE setFocalLength NOTIFY focalLengthChanged)
public:
    explicit DeviceCtl(QObject* parent = nullptr);
    ~DeviceCtl() override;

    // Peers the owner hands in: the connections the connect commands go to, and the settings a
    // rotary kit resets the start point of. Without them those commands do nothing.
    void setDeviceManager(vg::device::IConnectionControl* manager);
    void setSettings(SystemConfigCtl* settings);

    QList<DeviceConfig*> deviceConfigs() const { return m_deviceConfigs; }
    void setDeviceConfigs(const QList<DeviceConfig*>& configs);
    bool isBuiltIn(const DeviceConfig* config) const;
    QList<double> powers() const { return m_powers; }
    void setPowers(const QList<double>& powers);
    int currConfigIdx() const { return m_currConfigIdx; }
    void setCurrConfigIdx(int index);
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF& size);
    QPointF laserOffset() const { return m_laserOffset; }
    void setLaserOffset(const QPointF& offset);
    bool laserOffsetEnabled() const { return m_laserOffsetEnabled; }
    void setLaserOffsetEnabled(bool enabled);
    int laserOriginIndex() const { return m_laserOriginIndex; }
    void setLaserOriginIndex(int index);
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& name);
    bool isRotationInput() const { return m_isRotationInput; }
    void setIsRotationInput(bool value);
    double focalLength() const { return m_focalLength; }
    void setFocalLength(double value);
    int editIndex() const { return m_editIndex; }
    void setEditIndex(int index);
    int portIndex() const { return m_portIndex; }
    void setPortIndex(int index);
    // A blank state object for the profile editor, owned by the controller; the same one on every read.
    Device* editDevice();
    vg::device::DeviceInfoModel* wifiInfoModel() const { return m_wifiInfoModel; }
    void setWifiInfoModel(vg::device::DeviceInfoModel* model);

    // The state object of the current connection; never null.
    Device* currDevice() const { return m_currDevice; }
    void setCurrDevice(Device* device);
    int powerIndex() const { return m_powerIndex; }
    QList<vg::device::LaserType> powerTypes() const { return m_powerTypes; }
    void setPowerTypes(const QList<vg::device::LaserType>& types);

    void switchKitType(int kit);
    // The live lists, for the list models that show them.
    const QList<DeviceConfig*>* deviceConfigsRef() const { return &m_deviceConfigs; }
    const QList<double>* powersRef() const { return &m_powers; }
    // Safe from any thread.
    DeviceCtlSnapshot snapshot() const;
    // Where the current device's power stands in the power list (exact match); -1 when absent.
    int getDevicePowerIndex() const;
    // Selects the current device's power, after a connection read it from the engraver; one the
    // profile does not offer selects one that it does.
    void refreshPowerIndex();
    // Selects the named profile with its own laser power and kinds, as connecting to it does, so
    // that the window shows from its first frame what a connection made later keeps.
    void showProfile(const QString& displayName);
    // Work area of the current connection's model.
    Q_INVOKABLE void resetSize();

public slots:
    // A new state object without parent; the caller owns it.
    Device* newDevice();
    void insertDeviceConfig(DeviceConfig* config);
    void deleteDeviceConfig(int index);
    // Profiles are neither imported from nor exported to files.
    int importDevice(const QString& fileurl);
    int exportDevice(const QString& fileurl);

public:
    Q_INVOKABLE int getCurentEngraveKit() const;
    // The first profile with the name (case-sensitive); -1 when none has it.
    Q_INVOKABLE int getDeviceConfigIndex(const QString& displayName) const;
    // What a connection reads of the profiles, as a copy.
    DeviceProfiles profileValues() const;
    Q_INVOKABLE void setPowerIndex(int index);
    // A rotary kit needs the workpiece's diameter before a job or framing run.
    Q_INVOKABLE bool checkEngraveReady();
    // Disconnects the current device, selects the profile and connects with it.
    Q_INVOKABLE bool setCurrConfigIdxByQml(int index);
    // Connects with the current profile: true when connected when it returns; a serial engraver's
    // greeting ends later (its power is then taken over).
    Q_INVOKABLE bool tryConnect();
    Q_INVOKABLE bool tryDisconnect();
    // The first power fuzzy-equal to the given one; -1 when none is.
    Q_INVOKABLE int getPowerIndex(double power) const;
    // The selected power as text, with its laser kind when it has one ("2-IR"). Safe from any thread.
    Q_INVOKABLE QString getPowerString() const;
    Q_INVOKABLE void tryConnectByIP(const QString& ip);
    Q_INVOKABLE void startWifiScan();
    Q_INVOKABLE void stopWifiScan();
    Q_INVOKABLE void restartWifiScan();
    Q_INVOKABLE void tryConnectByWifi(int index);
    Q_INVOKABLE void tryWifiToUsb();
    Q_INVOKABLE void tryCancelWifiToUsb();

signals:
    void powerTypesChanged(const QList<vg::device::LaserType>& powerTypes);
    void wifiInfoModelChanged(vg::device::DeviceInfoModel* model);
    void focalLengthChanged(double focalLength);
    void currDeviceChanged();
    void onEditIndexChanged();
    void onEditDeviceChanged();
    void onPortIndexChanged();
    void deviceConfigsChanged();
    void currConfigIdxChanged();
    void powerIndexChanged();
    void powersChanged();
    void sizeChanged();
    void laserOffsetChanged();
    void laserOffsetEnabledChanged();
    void laserOriginIndexChanged();
    void displayNameChanged();
    void isRotationInputChanged(bool val);
    // Raised by the device manager: a networked engraver can be reached over its USB network link.
    void openWifiToUsbDlg();
    // A connection by address failed, or its status channel did not open in time; and success.
    void tryConnectByIPError();
    void tryConnectByIPSuccess();
    // A message for the user; the application shows it as a toast for holdMs.
    void showToast(const QString& text, int holdMs);

private:
    // Null once the connections' object is gone.
    vg::device::IConnectionControl* deviceManager() const;
    DeviceConfig* currentConfig() const;
    // The current connection's state object; null without a device manager or connection.
    Device* connectionState() const;
    // The power types and, once connected, the power the engraver named (its default else).
    void takeConnectedPower(const vg::device::IDeviceBase& connection, bool connected);
    // The index of power in the list. A power the list does not offer (none named, or a module the
    // profile does not know) gives the profile's own power, else the model's default, else the
    // first: a list with entries always has one selected. -1 for an empty list.
    int offeredPowerIndex(double power, const Device* state) const;
    // Reselects the profile at index after the list changed under it.
    void reselectProfile(int index);
    // Writes a member that snapshot() and getPowerString() read from other threads; false when it
    // held the value already.
    template <typename T>
    bool storeShared(T& member, const T& value)
    {
        if (member == value)
            return false;
        QMutexLocker lock(&m_readMutex);
        member = value;
        return true;
    }

    vg::device::IConnectionControl* m_deviceManager = nullptr;
    QPointer<QObject> m_deviceManagerObject;
    QPointer<SystemConfigCtl> m_settings;
    QList<vg::device::LaserType> m_powerTypes;
    vg::device::DeviceInfoModel* m_wifiInfoModel = nullptr;
    double m_focalLength = 0.0;
    int m_editIndex = 0;
    int m_portIndex = -1;
    QList<DeviceConfig*> m_deviceConfigs;
    QList<DeviceConfig*> m_builtIn;
    // Every profile the controller was given; a profile removed from the list stays alive.
    QList<DeviceConfig*> m_owned;
    Device* m_currDevice = nullptr;
    // The blank state objects the controller starts with and lends to the profile editor.
    Device* m_ownDevice = nullptr;
    Device* m_editDevice = nullptr;
    int m_currConfigIdx = -1;
    int m_powerIndex = -1;
    QList<double> m_powers;
    QSizeF m_size;
    QPointF m_laserOffset;
    bool m_laserOffsetEnabled = false;
    int m_laserOriginIndex = 0;
    QString m_displayName;
    bool m_isRotationInput = false;
    // Guards the members other threads read (snapshot, power text); only the GUI thread writes.
    mutable QMutex m_readMutex;
};
