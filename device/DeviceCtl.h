#pragma once
// The machine-profile controller: builds the built-in profiles, keeps the list and the current
// profile, mirrors the current profile's values for the user interface and holds the engrave kit.
#include "device/Device.h"
#include "device/LaserType.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>

class DeviceConfig;

// The selected engrave kit: 0 standard plate, 1 honeycomb plate, 2 roller kit, 3 chuck kit.
extern int currentEngraveKit;

class DeviceCtl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<DeviceConfig*> deviceConfigs READ deviceConfigs WRITE setDeviceConfigs NOTIFY deviceConfigsChanged)
    Q_PROPERTY(QList<double> powers READ powers WRITE setPowers NOTIFY powersChanged)
    Q_PROPERTY(int currConfigIdx READ currConfigIdx WRITE setCurrConfigIdx NOTIFY currConfigIdxChanged)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QPointF laserOffset READ laserOffset WRITE setLaserOffset NOTIFY laserOffsetChanged)
    Q_PROPERTY(bool laserOffsetEnabled READ laserOffsetEnabled WRITE setLaserOffsetEnabled NOTIFY laserOffsetEnabledChanged)
    Q_PROPERTY(int laserOriginIndex READ laserOriginIndex WRITE setLaserOriginIndex NOTIFY laserOriginIndexChanged)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(bool isRotationInput READ isRotationInput WRITE setIsRotationInput NOTIFY isRotationInputChanged)
    Q_PROPERTY(double focalLength READ focalLength WRITE setFocalLength NOTIFY focalLengthChanged)
    Q_PROPERTY(Device* currDevice READ currDevice WRITE setCurrDevice NOTIFY currDeviceChanged)
    Q_PROPERTY(int powerIndex READ powerIndex WRITE setPowerIndex NOTIFY powerIndexChanged)
    Q_PROPERTY(QList<vg::device::LaserType> powerTypes READ powerTypes WRITE setPowerTypes NOTIFY powerTypesChanged)
public:
    explicit DeviceCtl(QObject* parent = nullptr);
    ~DeviceCtl() override;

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

    // The state object of the current connection; never null.
    Device* currDevice() const { return m_currDevice; }
    void setCurrDevice(Device* device);
    int powerIndex() const { return m_powerIndex; }
    QList<vg::device::LaserType> powerTypes() const { return m_powerTypes; }
    void setPowerTypes(const QList<vg::device::LaserType>& types);

    void switchKitType(int kit);

public slots:
    void insertDeviceConfig(DeviceConfig* config);
    void deleteDeviceConfig(int index);

public:
    Q_INVOKABLE int getCurentEngraveKit() const;
    Q_INVOKABLE int getDeviceConfigIndex(const QString& displayName) const;
    Q_INVOKABLE void setPowerIndex(int index);
    // The first power fuzzy-equal to the given one; 0 when none is.
    Q_INVOKABLE int getPowerIndex(double power) const;
    // The selected power as text, with its laser kind when it has one ("2-IR").
    Q_INVOKABLE QString getPowerString() const;
    // Where the current device's power stands in the power list (exact match); -1 when absent.
    int getDevicePowerIndex() const;
    // Selects the current device's power, after a connection read it from the engraver.
    void refreshPowerIndex();

signals:
    void powerTypesChanged(const QList<vg::device::LaserType>& powerTypes);
    void focalLengthChanged(double focalLength);
    void currDeviceChanged();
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
    // A connection by address failed, or its status channel did not open in time; and success.
    void tryConnectByIPError();
    void tryConnectByIPSuccess();

private:
    DeviceConfig* currentConfig() const;

    QList<vg::device::LaserType> m_powerTypes;
    QList<DeviceConfig*> m_deviceConfigs;
    QList<DeviceConfig*> m_builtIn;
    // Every profile the controller was given; a profile removed from the list stays alive.
    QList<DeviceConfig*> m_owned;
    double m_focalLength = 0.0;
    Device* m_currDevice = nullptr;
    // The blank state object the controller starts with.
    Device* m_ownDevice = nullptr;
    int m_currConfigIdx = -1;
    int m_powerIndex = -1;
    QList<double> m_powers;
    QSizeF m_size;
    QPointF m_laserOffset;
    bool m_laserOffsetEnabled = false;
    int m_laserOriginIndex = 0;
    QString m_displayName;
    bool m_isRotationInput = false;
};
