#pragma once
// The cameras attached to the computer as a list model, row 0 being "None". It re-reads the list
// once a second, sorted by device name, selects the product camera when nothing is selected,
// opens the selected camera (sharing the stream when a capture already holds that camera) and
// publishes its device name, whether it opened and its largest viewfinder resolution.
#include "camera/CameraBackend.h"

#include <QAbstractListModel>
#include <QSize>
#include <QTimer>
#include <memory>

class CameraListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString deviceId READ deviceId WRITE setDeviceId NOTIFY deviceIdChanged)
    Q_PROPERTY(bool currentCamState READ currentCamState WRITE setCurrentCamState NOTIFY currentCamStateChanged)
    Q_PROPERTY(QSize currentCamResoution READ currentCamResoution WRITE setCurrentCamResoution NOTIFY
                   currentCamResoutionChanged)
public:
    enum DataRoles { CameraList = Qt::UserRole + 1 };
    Q_ENUM(DataRoles)

    // Without a backend, the installed one.
    explicit CameraListModel(QObject* parent = nullptr, std::shared_ptr<vg::camera::CameraBackend> backend = {});
    ~CameraListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString deviceId() const;
    void setDeviceId(const QString& id);
    bool currentCamState() const;
    void setCurrentCamState(bool state);
    QSize currentCamResoution() const;
    void setCurrentCamResoution(const QSize& size);

    // Opens the selected camera (true) or marks it closed (false).
    Q_INVOKABLE void handleCameraStatus(bool status);
    // Row 0 (or less) releases the selection; rows past the list are ignored.
    Q_INVOKABLE void setCurrentCam(int index);
    Q_INVOKABLE QStringList getCameraIdList() const;

signals:
    void deviceIdChanged();
    void currentCamStateChanged();
    void currentCamResoutionChanged();

public slots:
    void refresh();

private:
    std::shared_ptr<vg::camera::CameraBackend> backend;
    QTimer timer;
    QList<vg::camera::CameraDevice> cameras;
    std::shared_ptr<vg::camera::CameraStream> camera;
    QString selectedId;
    bool opened = false;
    QSize resolution;
};
