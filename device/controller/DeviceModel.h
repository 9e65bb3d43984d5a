#pragma once
// What the QML documents show of the connected engraver beside its state: the serial number of a
// networked engraver (empty while none is connected) and a list of device names.
#include <QObject>
#include <QString>
#include <QStringList>

namespace vg::device {

class DeviceModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList deviceList READ deviceList WRITE setDeviceList NOTIFY deviceListChanged)
    Q_PROPERTY(QString SN READ SN WRITE setSN NOTIFY SNChanged)
public:
    explicit DeviceModel(QObject* parent = nullptr);

    QStringList deviceList() const { return m_deviceList; }
    void setDeviceList(const QStringList& deviceList);
    QString SN() const { return m_sn; }
    void setSN(const QString& sn);

signals:
    void deviceListChanged(const QStringList& deviceList);
    void SNChanged(const QString& SN);

private:
    QStringList m_deviceList;
    QString m_sn;
};

} // namespace vg::device
