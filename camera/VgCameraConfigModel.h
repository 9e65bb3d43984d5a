#pragma once
// The calibration records of the current plate as a list model, each row a range of material
// thickness, with the plate list of the current machine and camera, the current plate and the
// selected row. Edits store the record under calibration in the controller's tree and write the
// local file. Record operations return 0 when done and 1 when refused; plate operations 1 when
// done and 0 when refused.
#include "camera/CameraConfigTree.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <array>

class VgCamera;

class VgCameraConfigModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList plateList READ getPlateList WRITE setPlateList NOTIFY plateListChanged)
    Q_PROPERTY(int plateIndex READ getPlateIndex WRITE setPlateIndex NOTIFY plateIndexChanged)
    Q_PROPERTY(int selectIndex READ getSelectIndex WRITE setSelectIndex NOTIFY selectIndexChanged)
public:
    enum DataRoles {
        From = Qt::UserRole + 1,
        To,
        IsSave,
        IsConfirm,
        SaveTime,
        Index,
        FromPrev,
        OffsetX,
        OffsetY,
        CameraMatirx,
        DistCoeffs,
        NewCameraMatrix,
        WorldMatrix,
        Selected,
        IsCalibration
    };
    Q_ENUM(DataRoles)

    // Row marks exist for this many rows.
    static constexpr int markCount = 20;

    explicit VgCameraConfigModel(QObject* parent = nullptr);

    void setCamera(VgCamera* camera);
    // "{ a, b, ...}" with three decimals.
    static QString matrixText(const cv::Mat& matrix);

public slots:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    int confirmItem(int index);
    int saveItem(int index);
    int saveChange(int index);
    void updateCrrConfigToConfigs();
    void inserItem(int from, int to);
    void inserItem();
    void initCalibration(const QString& deviceID, int index);
    void calibrationExit(int index);
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;
    void itemReset();
    void setConfigs(const CameraConfigList& configs);
    int setIndex(int index, bool flag);
    CameraConfigList getConfigs() const;
    void calibration();
    void deleteIndex(int index);
    void setSelectIndex(const QString& deviceID, int index);
    void initIndexList();
    QStringList getPlateList() const;
    void setPlateList(const QStringList& plateList);
    void setPlateIndex(int index);
    int getPlateIndex() const;
    void setSelectIndex(int index);
    int getSelectIndex() const;
    void changeCrrConfig(double thickness);
    void insertPlate(const QString& newPlate);
    int configsSize() const;
    int upPlate(int index);
    int downPlate(int index);
    int deletePlate(int index);
    int upPlateQmpro(const QString& machineName, const QString& cameraId, int index);
    int downPlateQmpro(const QString& machineName, const QString& cameraId, int index);
    int deletePlateQmpro(const QString& machineName, const QString& cameraId, int index);
    void reSetConfigs();

signals:
    void plateListChanged();
    void selectIndexChanged();
    void plateIndexChanged();

private:
    bool isRow(int index) const;
    // Stores the record under calibration in the tree and writes the local file.
    void storeAndSave();
    void swapPlates(int first, int second);

    QPointer<VgCamera> camera;
    QStringList plateList;
    int plateIndex = 0;
    CameraConfigList configs;
    std::array<bool, markCount> indexList{};
    int calibrationIndex = -1;
    int selectIndex = -1;
};
