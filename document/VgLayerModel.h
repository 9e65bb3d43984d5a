#pragma once
// The project's ordered layer list as a one-column list model for the layer panel. It holds no
// layers of its own: every read and write goes to the project's list, and the layer commands
// change that list only through insertItem, upItem, downItem and deleteItem so that views follow.
#include <QAbstractListModel>
#include <QHash>

class VgLayer;
class WkProject;

class VgLayerModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int updateCount READ getUpdateCount WRITE setUpdateCount NOTIFY updateCountChanged)
public:
    enum DataRoles {
        Name = Qt::UserRole + 1,
        Layer,
        Mode,
        Color,
        Speed,
        Power,
        Output,
        Show,
        Air,
        WorkNum,
        OverCut,
        CutOffset,
        OverScan,
        FillInterval,
        IsMixed,
    };
    Q_ENUM(DataRoles)

    explicit VgLayerModel(QObject* parent = nullptr);

    // Set once, right after construction.
    void setProject(WkProject* project);
    WkProject* getProject() const;
    int getUpdateCount() const;
    void setUpdateCount(int count);
    // Unit of the OverCut role: 0 millimetres, 1 inches.
    Q_INVOKABLE void setOverCutFlag(int flag);

public slots:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void insertItem(int index, VgLayer* layer);
    void upItem(int index);
    void downItem(int index);
    void deleteItem(int index);
    void itemReset();

signals:
    void updateCountChanged();
    // A layer's output was switched: views showing the design stop flashing and drop their
    // selection, since what is engraved changed.
    void outputSwitched();

private:
    VgLayer* layerAt(const QModelIndex& index) const;

    WkProject* project = nullptr;
    int overCutFlag = 0;
    int updateCount = 0;
};
