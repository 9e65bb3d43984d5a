#pragma once
// Speed and power of one cell of a material-test layer; the cell's shape refers to it.
#include <QObject>

class VgSubLayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double speed READ getSpeed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(double power READ getPower WRITE setPower NOTIFY powerChanged)
public:
    explicit VgSubLayer(QObject* parent = nullptr);

    double getSpeed() const { return m_speed; }
    void setSpeed(double value);
    double getPower() const { return m_power; }
    void setPower(double value);

signals:
    void speedChanged();
    void powerChanged();

private:
    // The creator sets both at once; zero until then.
    double m_speed = 0;
    double m_power = 0;
};
