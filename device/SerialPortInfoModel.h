#pragma once
// The serial ports of a port picker, after a first row "Disconnect".
#include <QAbstractListModel>
#include <QList>
#include <QSerialPortInfo>

namespace vg::device {

class SerialPortInfoModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum DataRoles { ProtName = Qt::UserRole + 1 };
    Q_ENUM(DataRoles)

    explicit SerialPortInfoModel(QObject* parent = nullptr);

    // The list stays the caller's; views read it again at modelReset.
    Q_INVOKABLE void setSerialPortInfos(QList<QSerialPortInfo>* serialportinfos);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void onIndexChanged();
    void onSerialPortInfosChanged();

public slots:
    void modelReset();

private:
    QList<QSerialPortInfo>* m_ports = nullptr;
};

} // namespace vg::device
