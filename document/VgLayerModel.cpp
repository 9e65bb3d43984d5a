/*
 * Translates rows and roles into calls on the layers of the project's list. Reads and edits both
 * look up their layer through one bounds check, and a model without a project simply has no rows.
 * Structural changes make the list edit between the matching begin and end calls, an order
 * attached views rely on to keep their row indexes correct. An edit through setData ends with
 * dataChanged and a raised update count, which gives bindings one value to watch for changes to
 * any layer.
 */
#include "document/VgLayerModel.h"

#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"

#include <QMetaEnum>

VgLayerModel::VgLayerModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void VgLayerModel::setProject(WkProject* value)
{
    project = value;
}

WkProject* VgLayerModel::getProject() const
{
    return project;
}

int VgLayerModel::getUpdateCount() const
{
    return updateCount;
}

void VgLayerModel::setUpdateCount(int count)
{
    if (updateCount == count)
        return;
    updateCount = count;
    emit updateCountChanged();
}

// Nothing is converted here, because each layer stores its over-cut in both units; the flag only
// picks which one data and setData use.
void VgLayerModel::setOverCutFlag(int flag)
{
    overCutFlag = flag;
}

int VgLayerModel::rowCount(const QModelIndex&) const
{
    return project ? project->layerList().size() : 0;
}

int VgLayerModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QHash<int, QByteArray> VgLayerModel::roleNames() const
{
    QHash<int, QByteArray> names;
    const QMetaEnum roles = QMetaEnum::fromType<DataRoles>();
    // Role names are taken from the enum keys, so a delegate refers to them as Name or OverCut,
    // and renaming an enum value breaks such references.
    for (int i = 0; i < roles.keyCount(); ++i)
        names.insert(roles.value(i), roles.key(i));
    return names;
}

VgLayer* VgLayerModel::layerAt(const QModelIndex& index) const
{
    // Without a project rowCount is 0, so every index is turned away here before project is
    // dereferenced.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return nullptr;
    return project->layerList().at(index.row());
}

QVariant VgLayerModel::data(const QModelIndex& index, int role) const
{
    VgLayer* layer = layerAt(index);
    if (!layer)
        return {};
    switch (role) {
    case Name: return layer->getName();
    case Layer: return layer->getLayer();
    case Mode: return layer->getMode();
    case Color: return layer->getColor();
    case Speed: return layer->getSpeed();
    case Power: return layer->getPower();
    case Output: return layer->getOutput();
    case Show: return layer->getShow();
    case Air: return layer->getAir();
    case WorkNum: return layer->getWorkNum();
    // This read has a side effect: the layer remembers the value in the requested unit as the one
    // its JSON writes.
    case OverCut: return layer->getOverCut(overCutFlag);
    case CutOffset: return layer->getCutOffset();
    case OverScan: return layer->getOverScan();
    case FillInterval: return layer->getFillInterval();
    case IsMixed: return layer->getIsMixed();
    default: return {};
    }
}

bool VgLayerModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    VgLayer* layer = layerAt(index);
    if (!layer)
        return false;
    switch (role) {
    case Name: layer->setName(value.toString()); break;
    case Mode: layer->setMode(value.toInt()); break;
    case Color: layer->setColor(value.toString()); break;
    case Speed: layer->setSpeed(value.toDouble()); break;
    case Power: layer->setPower(value.toDouble()); break;
    case Output:
        layer->setOutput(value.toBool());
        layer->setNeedUpdate(true);
        // Groups draw only the members whose layer has output on.
        for (VgShape* shape : project->getShapes()) {
            // The cast is unchecked and relies on the type string identifying the class.
            if (shape->getType() == QLatin1String("VgGroup"))
                static_cast<VgGroup*>(shape)->updateGroupPath();
        }
        emit outputSwitched();
        break;
    case Show: layer->setShow(value.toBool()); break;
    case Air: layer->setAir(value.toBool()); break;
    case WorkNum: layer->setWorkNum(value.toInt()); break;
    case OverCut: layer->setOverCut(value.toDouble(), overCutFlag); break;
    case CutOffset: layer->setCutOffset(value.toDouble()); break;
    case OverScan: layer->setOverScan(value.toDouble()); break;
    case FillInterval: layer->setFillInterval(value.toDouble()); break;
    default: break;
    }
    // An empty role list means that every role may have changed. That is needed because one edit
    // can affect others: a new mode brings its own speed, power and passes.
    emit dataChanged(index, index, {});
    setUpdateCount(updateCount + 1);
    return true;
}

void VgLayerModel::insertItem(int index, VgLayer* layer)
{
    // In a list of three layers, index 10 becomes 3 and appends, and -1 becomes 0.
    index = qBound(0, index, rowCount());
    beginInsertRows(QModelIndex(), index, index);
    project->layerList().insert(index, layer);
    endInsertRows();
}

void VgLayerModel::upItem(int index)
{
    if (index <= 0 || index >= rowCount())
        return;
    beginMoveRows(QModelIndex(), index, index, QModelIndex(), index - 1);
    project->layerList().swapItemsAt(index, index - 1);
    endMoveRows();
}

void VgLayerModel::downItem(int index)
{
    if (index < 0 || index + 1 >= rowCount())
        return;
    // Qt counts the destination before the row is taken out, so moving row 1 down to row 2 is
    // announced as destination 3. Passing index + 1 would name the row's present place, which
    // beginMoveRows rejects.
    beginMoveRows(QModelIndex(), index, index, QModelIndex(), index + 2);
    project->layerList().swapItemsAt(index, index + 1);
    endMoveRows();
}

void VgLayerModel::deleteItem(int index)
{
    // Rows outside the list remove nothing and announce nothing.
    if (index < 0 || index >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), index, index);
    // Removes the list entry only; the layer object is not deleted here.
    project->layerList().removeAt(index);
    endRemoveRows();
}

void VgLayerModel::itemReset()
{
    // The model keeps no copy of the list, so nothing happens between the two calls; they make
    // views read everything again after the list was changed by other means.
    beginResetModel();
    endResetModel();
}
