/*
 * Serves calibration rows to views and keeps them in step with the controller behind camera. Views
 * read through data() and edit through setData() or the slots; an edit changes configs first, then
 * goes to the controller, either to its tree alone through updateChangeToConfigs() or to the file
 * as well through storeAndSave(). A calibration run starts with initCalibration(), which remembers
 * the row, and ends with calibration(), which puts the result into that row. Choosing by thickness
 * goes through changeCrrConfig() and setSelectIndex(), which hand the chosen record to the
 * controller.
 */
#include "camera/VgCameraConfigModel.h"

#include "camera/VgCamera.h"

#include <QDateTime>
#include <QDebug>
#include <cmath>
#include <iostream>
#include <limits>
#include <utility>

namespace {

// Local time on a 24-hour clock, as twelve digits from year down to minute, so the stamps sort in
// time order as text. Two saves within one minute get the same stamp.
QString nowStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmm"));
}

// The first row whose range holds the thickness, else the row with the bound nearest to it; on a
// tie the earlier row wins, and a row's lower bound before its upper one.
int rowForThickness(const CameraConfigList& rows, double thickness)
{
    // With rows 4 to 5 and 8 to 10, a thickness of 6 lies in neither; the nearest bounds are 1 and
    // 2 away, so row 0 is returned. An empty list also gives 0, which is no row, so
    // changeCrrConfig() handles that case before calling.
    int nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < rows.size(); ++i) {
        const VgCameraConfig& row = rows.at(i);
        if (row.From <= thickness && thickness <= row.To)
            return i;
        for (const double bound : {row.From, row.To}) {
            if (std::abs(bound - thickness) < best) {
                best = std::abs(bound - thickness);
                nearest = i;
            }
        }
    }
    return nearest;
}

} // namespace

// A new model holds one placeholder row for 4 to 5, so configsSize() is 1, not 0, until records
// are set.
VgCameraConfigModel::VgCameraConfigModel(QObject* parent)
    : QAbstractListModel(parent)
{
    VgCameraConfig first;
    first.From = 4;
    first.To = 5;
    configs.append(first);
}

// The model does not own the controller. The QPointer turns null when the controller is destroyed,
// which is why the methods test it before use.
void VgCameraConfigModel::setCamera(VgCamera* owner)
{
    camera = owner;
}

// Elements are converted to double first, because at<double>() is valid only for that element
// type. A 1 by 2 matrix of 1 and 0.5 gives "{ 1.000, 0.500}"; an empty one skips the conversion
// and gives "{ }".
QString VgCameraConfigModel::matrixText(const cv::Mat& matrix)
{
    QString text = QStringLiteral("{ ");
    cv::Mat values;
    if (!matrix.empty())
        matrix.convertTo(values, CV_64F);
    QStringList parts;
    for (int r = 0; r < values.rows; ++r)
        for (int c = 0; c < values.cols; ++c)
            parts.append(QString::number(values.at<double>(r, c), 'f', 3));
    return text + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

bool VgCameraConfigModel::isRow(int index) const
{
    return index >= 0 && index < configs.size();
}

void VgCameraConfigModel::storeAndSave()
{
    // Without a controller the edit stays in the rows of this model.
    if (!camera)
        return;
    // The rows go to the tree whole, so that no other record of the plate is lost.
    camera->updateChangeToConfigs();
    camera->saveDefaultConfig();
}

int VgCameraConfigModel::rowCount(const QModelIndex&) const
{
    return configs.size();
}

QVariant VgCameraConfigModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !isRow(index.row()))
        return {};
    const int row = index.row();
    const VgCameraConfig& record = configs.at(row);
    switch (role) {
    case From:
        return record.From;
    case To:
        return record.To;
    case IsSave:
        return record.IsSave;
    case IsConfirm:
        return record.IsConfirm;
    case SaveTime:
        return record.SaveTime;
    case Index:
        // Marks exist for the first markCount rows, so the row is tested before the array is read.
        // An unsaved row reads as unmarked whatever its slot holds.
        return row < markCount && record.IsSave ? indexList[row] : false;
    case FromPrev:
        // The lowest whole-step start after the previous row: behind a range ending at 5 this
        // gives 6. The first row has no predecessor and gets 0.
        return row == 0 ? QVariant(0) : QVariant(configs.at(row - 1).To + 1);
    case OffsetX:
        return record.OffsetX;
    case OffsetY:
        return record.OffsetY;
    case CameraMatirx:
        return matrixText(record.CameraMatrix);
    case DistCoeffs:
        return matrixText(record.DistCoeffs);
    case NewCameraMatrix:
        return matrixText(record.NewCameraMatrix);
    case WorldMatrix:
        return matrixText(record.WorldMatrix);
    case Selected:
        return record.Selected;
    case IsCalibration:
        return record.IsCalibration;
    default:
        return {};
    }
}

int VgCameraConfigModel::confirmItem(int index)
{
    if (!isRow(index))
        return 1;
    VgCameraConfig& record = configs[index];
    // The calibration flag, the lens matrices and the world status must all be in order; a row
    // that fails one is left unchanged.
    if (!record.IsCalibration || !record.getCalibration() || !record.getWorldStatus())
        return 1;
    record.IsConfirm = true;
    itemReset();
    storeAndSave();
    return 0;
}

int VgCameraConfigModel::saveItem(int index)
{
    std::cout << "saveItem index = " << index << std::endl;
    if (!isRow(index) || !configs.at(index).IsCalibration)
        return 1;
    VgCameraConfig& record = configs[index];
    // The record in use belongs to the selected row; only that row takes it over.
    if (camera && index == selectIndex) {
        // The controller's record brings its own range and selection flag, so the row's own values
        // are set aside and put back after the copy.
        const double from = record.From;
        const double to = record.To;
        const bool selected = record.Selected;
        record = camera->getCrrConfig();
        record.From = from;
        record.To = to;
        record.Selected = selected;
    }
    record.IsSave = true;
    record.SaveTime = nowStamp();
    storeAndSave();
    itemReset();
    return 0;
}

int VgCameraConfigModel::saveChange(int index)
{
    if (!isRow(index) || !configs.at(index).IsCalibration)
        return 1;
    storeAndSave();
    return 0;
}

// Replaces the selected row as a whole, its range included, unlike saveItem(), and does not ask
// for the local file to be saved.
void VgCameraConfigModel::updateCrrConfigToConfigs()
{
    if (!isRow(selectIndex) || !camera)
        return;
    configs[selectIndex] = camera->getCrrConfig();
    camera->updateChangeToConfigs();
}

void VgCameraConfigModel::inserItem(int from, int to)
{
    VgCameraConfig record;
    record.From = from;
    record.To = to;
    configs.append(record);
}

void VgCameraConfigModel::inserItem()
{
    VgCameraConfig record;
    if (!configs.isEmpty()) {
        // A new row starts with the first row's lens matrices but not its world matrix. Assigning
        // a cv::Mat shares its elements, so clone() keeps a later change in one row out of the
        // other.
        record.CameraMatrix = configs.first().CameraMatrix.clone();
        record.DistCoeffs = configs.first().DistCoeffs.clone();
        record.NewCameraMatrix = configs.first().NewCameraMatrix.clone();
        // Behind a last row ending at 5, the new range is 6 to 8.
        record.From = configs.last().To + 1;
        record.To = record.From + 2;
    } else {
        record.From = 0;
        record.To = 2;
    }
    configs.append(record);
    itemReset();
}

void VgCameraConfigModel::initCalibration(const QString&, int index)
{
    if (!camera)
        return;
    camera->calibMarksClear();
    // Kept even when it names no row: calibration() tests it again and returns, so a run on the
    // blank record changes no row.
    calibrationIndex = index;
    if (isRow(index)) {
        camera->setCalibrationConfig(configs.at(index));
    } else {
        VgCameraConfig blank;
        blank.IsCalibration = false;
        camera->setCalibrationConfig(blank);
    }
}

void VgCameraConfigModel::calibrationExit(int index)
{
    if (isRow(index))
        configs[index].IsCalibration = false;
}

bool VgCameraConfigModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !isRow(index.row()))
        return false;
    const int row = index.row();
    VgCameraConfig& record = configs[row];
    switch (role) {
    case From:
        record.From = value.toInt();
        break;
    case To: {
        // If the next row starts at 8, an entered 9 is stored as 7. The last row has no neighbour
        // and takes the value as entered.
        const int v = value.toInt();
        // A range ends below the next one's start.
        if (isRow(row + 1) && v >= configs.at(row + 1).From)
            record.To = configs.at(row + 1).From - 1;
        else
            record.To = v;
        break;
    }
    case Index:
        if (row < markCount)
            indexList[row] = value.toBool();
        break;
    case IsCalibration:
        record.IsCalibration = value.toInt() != 0;
        break;
    default:
        break;
    }
    // Range and flag edits go to the tree at once, while saveChange() also asks for the file. Row
    // marks are left out because they live only in this model.
    if (camera && (role == From || role == To || role == IsCalibration))
        camera->updateChangeToConfigs();
    emit dataChanged(index, index, {});
    return true;
}

QHash<int, QByteArray> VgCameraConfigModel::roleNames() const
{
    return {{From, "From"},
            {To, "To"},
            {IsSave, "IsSave"},
            {IsConfirm, "IsConfirm"},
            {SaveTime, "SaveTime"},
            {Index, "Index"},
            {FromPrev, "FromPrev"},
            {OffsetX, "OffsetX"},
            {OffsetY, "OffsetY"},
            {CameraMatirx, "CameraMatirx"},
            {DistCoeffs, "DistCoeffs"},
            {NewCameraMatrix, "NewCameraMatrix"},
            {WorldMatrix, "WorldMatrix"},
            {Selected, "Selected"},
            {IsCalibration, "IsCalibration"}};
}

// Makes views read every row again. Callers change configs first and then call this.
void VgCameraConfigModel::itemReset()
{
    beginResetModel();
    endResetModel();
}

void VgCameraConfigModel::setConfigs(const CameraConfigList& list)
{
    configs = list;
    qDebug() << "configs" << configs.size();
}

// Only a saved row can be marked; on an unsaved one the mark is cleared. Unlike the record
// operations, 1 means the flag was taken and 0 that it was refused.
int VgCameraConfigModel::setIndex(int index, bool flag)
{
    std::cout << "index " << index << "is " << flag << std::endl;
    if (!isRow(index) || index >= markCount)
        return 0;
    if (configs.at(index).IsSave) {
        indexList[index] = flag;
        return 1;
    }
    indexList[index] = false;
    return 0;
}

CameraConfigList VgCameraConfigModel::getConfigs() const
{
    return configs;
}

void VgCameraConfigModel::calibration()
{
    if (!camera)
        return;
    qDebug() << "calibration crrMachineId " << camera->getCrrMachineId() << " crrDeviceName "
             << camera->getCrrDeviceName() << " plateName " << camera->getCrrPlateName();
    if (!isRow(calibrationIndex))
        return;
    VgCameraConfig& record = configs[calibrationIndex];
    // The range belongs to the row, so it is put back after the result overwrites the record.
    // Fractions are cut off: 4.7 becomes 4.
    const double from = std::trunc(record.From);
    const double to = std::trunc(record.To);
    record = camera->getCalibrationConfig();
    record.From = from;
    record.To = to;
    record.SaveTime = nowStamp();
    record.IsCalibration = true;
    record.IsSave = true;
    storeAndSave();
    itemReset();
}

void VgCameraConfigModel::deleteIndex(int index)
{
    if (!isRow(index))
        return;
    configs.removeAt(index);
    // Marks are kept by row number, so they move up with the rows: after row 2 is deleted, slot 2
    // takes the mark of the former row 3.
    for (int i = index; i + 1 < markCount; ++i)
        indexList[i] = indexList[i + 1];
    indexList[markCount - 1] = false;
    if (index == selectIndex) {
        // Cleared first, because changeCrrConfig() can return without choosing a row, and the old
        // number would then name the row that moved into the gap.
        selectIndex = -1;
        if (camera)
            changeCrrConfig(camera->materialThickness());
    } else if (index < selectIndex) {
        // The selection stays on its record, which moved up by one.
        --selectIndex;
        emit selectIndexChanged();
    }
    itemReset();
    storeAndSave();
}

// Makes the row's record the current one but leaves selectIndex and the Selected flags alone,
// unlike the overload with one argument.
void VgCameraConfigModel::setSelectIndex(const QString&, int index)
{
    if (isRow(index) && camera)
        camera->setCrrConfig(configs.at(index));
    std::cout << "setSelectIndex index = " << index << " getCalibration "
              << (camera ? camera->getCalibration() : false) << std::endl;
}

void VgCameraConfigModel::initIndexList()
{
    indexList.fill(false);
}

QStringList VgCameraConfigModel::getPlateList() const
{
    return plateList;
}

void VgCameraConfigModel::setPlateList(const QStringList& list)
{
    if (plateList == list)
        return;
    plateList = list;
    emit plateListChanged();
}

void VgCameraConfigModel::setPlateIndex(int index)
{
    if (index == plateIndex)
        return;
    qDebug() << "setPlateIndex" << index;
    if (index < 0 || index >= plateList.size()) {
        // An index outside the list falls back to 0 without naming a plate to the controller or
        // clearing the Selected flags.
        plateIndex = 0;
    } else {
        plateIndex = index;
        for (VgCameraConfig& record : configs)
            record.Selected = false;
        if (camera)
            camera->setCrrPlateName(plateList.at(index));
    }
    emit plateIndexChanged();
}

int VgCameraConfigModel::getPlateIndex() const
{
    return plateIndex;
}

void VgCameraConfigModel::setSelectIndex(int index)
{
    // Any number is accepted; one that names no row, such as -1, leaves no row selected. The flags
    // are set before the record is handed over, so the current record carries Selected as true.
    selectIndex = index;
    for (int i = 0; i < configs.size(); ++i)
        configs[i].Selected = i == index;
    if (isRow(index) && camera)
        camera->setCrrConfig(configs.at(index));
    emit selectIndexChanged();
}

int VgCameraConfigModel::getSelectIndex() const
{
    return selectIndex;
}

void VgCameraConfigModel::changeCrrConfig(double thickness)
{
    // A record can only be filed under a machine, a camera and a plate, so nothing is selected
    // until all three are known.
    if (!camera || camera->getCrrMachineId().isEmpty() || camera->getCrrDeviceName().isEmpty()
        || camera->getCrrPlateName().isEmpty())
        return;
    if (configs.isEmpty()) {
        camera->reSetCrrConfig();
        return;
    }
    // Selecting the row also makes it the current record.
    setSelectIndex(rowForThickness(configs, thickness));
    camera->updateChangeToConfigs();
}

void VgCameraConfigModel::insertPlate(const QString& newPlate)
{
    // Empty names and duplicates are dropped, and the list grows to five plates at most.
    if (!newPlate.isEmpty() && !plateList.contains(newPlate) && plateList.size() < 5)
        plateList.append(newPlate);
    if (camera)
        camera->updatePlates();
    emit plateListChanged();
}

int VgCameraConfigModel::configsSize() const
{
    return configs.size();
}

void VgCameraConfigModel::swapPlates(int first, int second)
{
    plateList.swapItemsAt(first, second);
}

int VgCameraConfigModel::upPlate(int index)
{
    // The index counts from the third plate, as the first two keep their places. Index 1 is
    // position 3 and swaps with 2; index 0 is position 2 and cannot rise further.
    const int p = index + 2;
    if (p <= 2 || p >= plateList.size())
        return 0;
    swapPlates(p, p - 1);
    if (camera)
        camera->updatePlates();
    emit plateListChanged();
    return 1;
}

int VgCameraConfigModel::downPlate(int index)
{
    const int p = index + 2;
    // Refuses the two leading plates and the last one, which has nothing below it. In a list of
    // five, index 1 is position 3 and swaps with 4.
    if (p <= 1 || p >= plateList.size() - 1)
        return 0;
    swapPlates(p, p + 1);
    if (camera)
        camera->updatePlates();
    emit plateListChanged();
    return 1;
}

int VgCameraConfigModel::deletePlate(int index)
{
    const int p = index + 2;
    if (p <= 1 || p >= plateList.size())
        return 0;
    plateList.removeAt(p);
    if (camera)
        camera->updatePlates();
    emit plateListChanged();
    return 1;
}

int VgCameraConfigModel::upPlateQmpro(const QString& machineName, const QString& cameraId, int index)
{
    // Here the index counts from the second plate, so index 0 is position 1. A plate directly
    // below the standard plate cannot rise, which keeps the standard plate above it.
    const int p = index + 1;
    if (p <= 0 || p >= plateList.size() || plateList.at(p - 1) == camera::standardPlate())
        return 0;
    swapPlates(p, p - 1);
    if (camera)
        camera->updatePlates(machineName, cameraId);
    emit plateListChanged();
    return 1;
}

int VgCameraConfigModel::downPlateQmpro(const QString& machineName, const QString& cameraId, int index)
{
    const int p = index + 1;
    if (p < 0 || p >= plateList.size() - 1)
        return 0;
    swapPlates(p, p + 1);
    if (camera)
        camera->updatePlates(machineName, cameraId);
    emit plateListChanged();
    return 1;
}

int VgCameraConfigModel::deletePlateQmpro(const QString& machineName, const QString& cameraId, int index)
{
    const int p = index + 1;
    // The two built-in plates are protected by name, wherever they stand in the list;
    // deletePlate() protects the first two positions instead.
    if (p < 0 || p >= plateList.size() || plateList.at(p) == camera::standardPlate()
        || plateList.at(p) == camera::honeycombPlate())
        return 0;
    qDebug() << "enter this:::" << p;
    plateList.removeAt(p);
    if (camera)
        camera->updatePlates(machineName, cameraId);
    emit plateListChanged();
    return 1;
}

void VgCameraConfigModel::reSetConfigs()
{
    configs.clear();
}
