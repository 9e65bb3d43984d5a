#pragma once
// State object of one engraver connection: the values the rest of the program reads of the
// engraver (model, feed, controller settings).
#include <QMap>
#include <QObject>
#include <optional>

class DeviceConfig;

class Device : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceConfig* config READ getConfig WRITE setConfig NOTIFY onConfigChanged)
    Q_PROPERTY(double speed READ getSpeed WRITE setSpeed NOTIFY onSpeedChanged)
public:
    explicit Device(QObject* parent = nullptr);

    // The machine profile; a blank one of the device's own until another is set (then not owned).
    DeviceConfig* getConfig() const { return m_config; }
    void setConfig(DeviceConfig* config) { m_config = config; }

    // Jog and framing feed in mm/min.
    double getSpeed() const { return m_speed; }
    void setSpeed(double speed) { m_speed = speed; }

    // Model type (vg::device::EDeviceType), -1 until the engraver has reported it.
    int deviceType() const { return m_deviceType; }
    void setDeviceType(int type);

    // Steps per millimetre of axis 1 to 4 ($100 to $103); none for an axis not reported.
    std::optional<float> stepsPerMm(int axis) const;
    void setStepsPerMm(int axis, float steps);

signals:
    void onConfigChanged();
    void onSpeedChanged();

private:
    DeviceConfig* m_config = nullptr;
    double m_speed = 6000.0;
    int m_deviceType = -1;
    QMap<qint32, float> m_stepsMap{{3, 8.9f}, {4, 8.9f}};
};
