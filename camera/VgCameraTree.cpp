// The record tree of the camera calibration controller: default plates, the plate order, the
// current keys and record, and the exchange of records with the list model.
#include "camera/VgCamera.h"
#include "camera/VgCameraConfigModel.h"
#include "camera/VgCameraPrivate.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "device/IDeviceBase.h"

#include <QDebug>

namespace {

// Compared with the plain machine name in checkConfigs, not with a tree key.
const QString singlePlateModel = QStringLiteral("Brimlode Vektan2 Pro S");

} // namespace

// Looks up with find on both levels, so asking for an unknown machine or camera adds nothing to
// the tree; null then means that no plates are filed yet. The pointer leads into the tree itself:
// callers change stored records through it, and it is valid only while that entry stays in the
// tree.
PlateConfigMap* VgCameraPrivate::cameraPlates(const QString& machineId, const QString& camera)
{
    const auto machine = configTree.find(camera::treeKey(machineId));
    if (machine == configTree.end())
        return nullptr;
    const auto entry = machine->find(camera::treeKey(camera));
    return entry == machine->end() ? nullptr : &entry.value();
}

// The exact pair From and To is the key of a record within its plate. A match is overwritten in
// place, so its position in the list stays; anything else is appended, even if the ranges overlap.
// With 0 to 2 and 2 to 10 stored, a record for 0 to 2 replaces the first, while one for 0 to 10
// becomes the third.
void VgCameraPrivate::fileByRange(CameraConfigList& records, const VgCameraConfig& record)
{
    for (VgCameraConfig& stored : records) {
        if (stored.From == record.From && stored.To == record.To) {
            stored = record;
            return;
        }
    }
    records.append(record);
}

// Takes the id from the first line that holds "ID:" and ignores later ones. An empty result means
// that no line had the mark, and resolveMachineId then falls back to other sources.
QString VgCamera::machineIdFromBuildInfo(const QString& reply)
{
    const QStringList lines = reply.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const int at = line.indexOf(QLatin1String("ID:"));
        if (at < 0)
            continue;
        // Skips the three characters of the mark itself, so "[ID:abc<br>" gives "abc". Without a
        // "<br>" the rest of the line is returned as it is, untrimmed.
        QString id = line.mid(at + 3);
        const int br = id.indexOf(QLatin1String("<br>"));
        if (br >= 0)
            id.truncate(br);
        return id;
    }
    return {};
}

// Makes sure that the tree and the plate order have entries for this camera before others read
// them. Records already filed are never overwritten, so it may be called again at any time.
void VgCamera::checkConfigs(const QString& machineName, const QString& cameraId)
{
    const QByteArray m = camera::treeKey(machineName);
    const QByteArray c = camera::treeKey(cameraId);
    const QByteArray standard = camera::treeKey(camera::standardPlate());
    const QByteArray honeycomb = camera::treeKey(camera::honeycombPlate());
    if (!d->configTree.contains(m)) {
        PlateConfigMap& plates = d->configTree[m][c];
        // The bare subscript is the insertion: it files an empty record list under the key.
        plates[standard];
        if (machineName != singlePlateModel)
            plates[honeycomb];
    } else {
        PlateConfigMap& plates = d->configTree[m][c];
        if (!plates.contains(standard))
            plates[standard];
        if (!plates.contains(honeycomb))
            plates[honeycomb];
    }
    // An order that already has names is kept, so one stored by updatePlates survives. The order
    // holds the plate names as shown, while the tree holds their keys, hence the treeKey calls
    // wherever one leads to the other.
    QStringList& order = d->plateOrder[m][c];
    if (order.isEmpty())
        order = QStringList{camera::standardPlate(), camera::honeycombPlate()};
}

// Clears the Selected marks on the plates of the model's list, except the one at its current
// index, whose selection has to survive. Plates that are in the tree but not in that list are left
// alone.
void VgCamera::clearSelect(const QString& machineName, const QString& cameraId)
{
    if (!d->model)
        return;
    PlateConfigMap* plates = d->cameraPlates(machineName, cameraId);
    if (!plates)
        return;
    const QStringList names = d->model->getPlateList();
    for (int i = 0; i < names.size(); ++i) {
        if (i == d->model->getPlateIndex())
            continue;
        const auto plate = plates->find(camera::treeKey(names.at(i)));
        if (plate == plates->end())
            continue;
        // The loop runs by reference, so the marks are cleared in the tree and not in a copy.
        for (VgCameraConfig& record : plate.value())
            record.Selected = false;
    }
}

// Loads the records of one plate into the model. checkConfigs has to run first so that the camera
// has entries, and clearSelect must come before setPlateList, because it reads the list and index
// the model still holds from before. crrConfigs is a copy: edits made in the model reach the tree
// only through updateChangeToConfigs.
void VgCamera::changeConfigs(const QString& machineName, const QString& cameraId, const QString& plateName)
{
    checkConfigs(machineName, cameraId);
    clearSelect(machineName, cameraId);
    d->crrConfigs.clear();
    int selected = -1;
    if (const PlateConfigMap* plates = d->cameraPlates(machineName, cameraId)) {
        if (d->model)
            d->model->setPlateList(d->plateOrder.value(camera::treeKey(machineName)).value(camera::treeKey(cameraId)));
        // Without a plate name the first plate of the map is shown, and its Selected marks are not
        // looked at, so the material thickness decides.
        if (plateName.isEmpty()) {
            if (!plates->isEmpty())
                d->crrConfigs = plates->first();
        } else if (plates->contains(camera::treeKey(plateName))) {
            // A name that is not in the tree never gets here and leaves the list empty. If several
            // records are marked, the last one wins.
            d->crrConfigs = plates->value(camera::treeKey(plateName));
            for (int i = 0; i < d->crrConfigs.size(); ++i)
                if (d->crrConfigs.at(i).Selected)
                    selected = i;
        }
    }
    if (!d->model)
        return;
    // The list goes in before the choice, since the selected index counts in the new list. With no
    // marked record the model is given the material thickness to choose by.
    d->model->setConfigs(d->crrConfigs);
    if (selected == -1)
        d->model->changeCrrConfig(d->materialThickness());
    else
        d->model->setSelectIndex(selected);
    d->model->itemReset();
}

void VgCamera::changeConfigs()
{
    // Does nothing until all three current keys are set.
    if (!d->crrMachineId.isEmpty() && !d->crrDeviceName.isEmpty() && !d->crrPlateName.isEmpty())
        changeConfigs(d->crrMachineId, d->crrDeviceName, d->crrPlateName);
}

// Tries the standard plate first and the honeycomb only if that has no records; other plates are
// not considered. An empty plate name in the result is the sign that nothing was found, which
// initConfigs tests.
std::pair<VgCameraConfig, QString> VgCamera::selectOptimalConfig(const PlateConfigMap& plateConfigMap) const
{
    for (const QString& plate : {camera::standardPlate(), camera::honeycombPlate()}) {
        const CameraConfigList records = plateConfigMap.value(camera::treeKey(plate));
        if (records.isEmpty())
            continue;
        // Picks the lowest From, and the earlier record on a tie because the comparison is strict.
        // With From values 4, 0, 2 the index goes from 0 to 1 and stays there.
        int best = 0;
        for (int i = 1; i < records.size(); ++i)
            if (records.at(i).From < records.at(best).From)
                best = i;
        return {records.at(best), plate};
    }
    return {VgCameraConfig(), QString()};
}

// Either puts a stored record in use or, if neither fixed plate has one, creates the default
// entries. The current record is left untouched in the second case.
void VgCamera::initConfigs(const QString& machineName, const QString& cameraId)
{
    if (const PlateConfigMap* plates = d->cameraPlates(machineName, cameraId)) {
        auto [record, plate] = selectOptimalConfig(*plates);
        if (!plate.isEmpty()) {
            // The record is a copy, so the flag reaches the current record but not the one stored
            // in the tree.
            record.IsCalibration = true;
            setCrrConfig(record);
            return;
        }
    }
    checkConfigs(machineName, cameraId);
}

void VgCamera::initConfigs()
{
    if (!d->crrMachineId.isEmpty() && !d->crrDeviceName.isEmpty())
        initConfigs(d->crrMachineId, d->crrDeviceName);
}

// Gives an empty model one starting record; a model that already has records is only refreshed.
void VgCamera::genInitConfig()
{
    if (!d->model)
        return;
    if (d->model->configsSize() == 0) {
        VgCameraConfig record;
        record.From = 0;
        const bool fixedPlate = d->crrPlateName == camera::standardPlate() || d->crrPlateName == camera::honeycombPlate();
        // The range is 0 to 10 only when the factory check is on and the plate is one of the two
        // fixed ones; in any other case it is 0 to 2.
        record.To = d->factoryCheck && fixedPlate ? 10 : 2;
        d->model->setConfigs({record});
        // The tree receives the record only if the camera already has an entry there, whereas the
        // model shows it either way.
        if (d->cameraPlates(d->crrMachineId, d->crrDeviceName))
            d->plateList(d->crrMachineId, d->crrDeviceName, d->crrPlateName) = {record};
    }
    d->model->itemReset();
}

// Files the record under calibration, not the one in use, which is the business of editConfigs. It
// changes the tree only; genWorldMatirx saves afterwards.
void VgCamera::updateConfigs(const QString& machineName, const QString& cameraId, const QString& plateName)
{
    if (machineName.isEmpty() || cameraId.isEmpty() || plateName.isEmpty())
        return;
    VgCameraPrivate::fileByRange(d->plateList(machineName, cameraId, plateName), d->calibrationConfig);
}

void VgCamera::updateConfigs()
{
    updateConfigs(d->crrMachineId, d->crrDeviceName, d->crrPlateName);
}

// Files the current record under its range and saves at once, so the caller needs no further step.
void VgCamera::editConfigs()
{
    if (d->crrMachineId.isEmpty() || d->crrDeviceName.isEmpty() || d->crrPlateName.isEmpty())
        return;
    // The offsets belong to the record in use.
    VgCameraPrivate::fileByRange(d->plateList(d->crrMachineId, d->crrDeviceName, d->crrPlateName), d->crrConfig);
    saveDefaultConfig();
}

// The way back from changeConfigs: the model's list replaces the whole list of the plate, so
// records removed in the model vanish from the tree as well.
void VgCamera::updateChangeToConfigs()
{
    if (!d->model || d->crrMachineId.isEmpty() || d->crrDeviceName.isEmpty() || d->crrPlateName.isEmpty())
        return;
    d->plateList(d->crrMachineId, d->crrDeviceName, d->crrPlateName) = d->model->getConfigs();
}

// Takes over the plate names and their order from the model. It acts only on machines already
// known to the plate order, so checkConfigs has to come first.
void VgCamera::updatePlates(const QString& machineName, const QString& cameraId)
{
    if (machineName.isEmpty() || cameraId.isEmpty() || !d->model)
        return;
    const QByteArray m = camera::treeKey(machineName);
    const QByteArray c = camera::treeKey(cameraId);
    const QStringList names = d->model->getPlateList();
    if (d->plateOrder.contains(m)) {
        QStringList& order = d->plateOrder[m][c];
        order = names;
        for (const QString& name : qAsConst(order)) {
            PlateConfigMap& plates = d->configTree[m][c];
            // New names get an empty record list. Names that have left the model's list keep their
            // records in the tree; only the order forgets them.
            if (!plates.contains(camera::treeKey(name)))
                plates[camera::treeKey(name)];
        }
    }
    d->model->itemReset();
}

void VgCamera::updatePlates()
{
    if (!d->crrMachineId.isEmpty() && !d->crrDeviceName.isEmpty() && !d->crrPlateName.isEmpty())
        updatePlates(d->crrMachineId, d->crrDeviceName);
}

QString VgCamera::getCrrPlateName() const
{
    return d->crrPlateName;
}

QString VgCamera::getCrrDeviceName() const
{
    return d->crrDeviceName;
}

QString VgCamera::getCrrMachineId() const
{
    return d->crrMachineId;
}

// Like the other two key setters, this stores the key and loads nothing; the records follow with
// changeConfigs().
void VgCamera::setCrrPlateName(const QString& platename)
{
    d->crrPlateName = platename;
}

void VgCamera::setCrrDeviceName(const QString& devicename)
{
    d->crrDeviceName = devicename;
}

void VgCamera::setCrrMachineId(const QString& machinename)
{
    d->crrMachineId = machinename;
}

// The id may arrive later, after an exchange with the engraver, and until then the previous
// machine id stays in force.
void VgCamera::updateMachineId(const QString& machinename)
{
    d->resolveMachineId(machinename, [this](const QString& id) { setCrrMachineId(id); });
}

// Finds the id under which a machine's records are filed and hands it to done, either before
// returning or when the engraver replies. Each path goes through fallBack, so done receives an
// empty id only if the machine name is empty too.
void VgCameraPrivate::resolveMachineId(const QString& machineName, std::function<void(const QString&)> done)
{
    Device* device = serialDevice();
    // The last resort: the serial engraver's id, else the name itself.
    const auto fallBack = [this, machineName](QString id) {
        // The serial device is fetched afresh, because after an exchange the one seen at the start
        // may have been replaced or be gone.
        if (id.isEmpty()) {
            Device* current = serialDevice();
            id = current ? current->deviceId() : QString();
        }
        if (id.isEmpty()) {
            qCritical() << "current machineId id is empty";
            id = machineName;
        }
        return id;
    };
    if (machineName != QLatin1String("Brimlode Vektan Q7")) {
        QString id;
        if (vg::device::IDeviceBase* current = currentDevice()) {
            id = current->DN();
            if (id.isEmpty())
                id = current->SN();
        }
        // The name is filled in here already, so fallBack passes it through and the serial
        // engraver is not consulted for these machines.
        if (id.isEmpty()) {
            id = machineName;
            if (machineName == QLatin1String("Brimlode Vektan Q7 Pro"))
                emit q->sigMachineIDIsEmpty();
        }
        done(fallBack(id));
        return;
    }
    // Both cases can be answered at once: a known id is used as it stands, and without a device
    // the empty id makes fallBack end at the machine name.
    if (!device || !device->deviceId().isEmpty()) {
        done(fallBack(device ? device->deviceId() : QString()));
        return;
    }
    // The greeting found no id: ask the engraver's build information once more.
    device->exchange(QStringLiteral("$I\n"), recordExchangeMs, q,
                     [fallBack, done = std::move(done)](const vg::device::ExchangeReply& reply) {
                         done(fallBack(VgCamera::machineIdFromBuildInfo(reply.text())));
                     });
}

// Stored before the signal, so slots that call getCrrConfig see the new record.
void VgCamera::setCrrConfig(const VgCameraConfig& config)
{
    d->crrConfig = config;
    emit onCrrConfigChanged();
}

void VgCamera::reSetCrrConfig()
{
    d->crrConfig = VgCameraConfig();
    emit onCrrConfigChanged();
}

VgCameraConfig VgCamera::getCrrConfig() const
{
    return d->crrConfig;
}

VgCameraConfig VgCamera::getCalibrationConfig() const
{
    return d->calibrationConfig;
}

// The record under calibration starts without offsets, whatever the given one held, so
// updateConfigs files zeros. Offsets are added later to the record in use and filed by
// editConfigs.
void VgCamera::setCalibrationConfig(const VgCameraConfig& config)
{
    qInfo() << "setCalibrationConfig" << config.IsCalibration << config.IsConfirm << config.SaveTime;
    d->calibrationConfig = config;
    d->calibrationConfig.OffsetX = 0.0;
    d->calibrationConfig.OffsetY = 0.0;
}

bool VgCamera::isCalibrationConfigParams1Valid() const
{
    return d->calibrationConfig.getCalibration();
}

bool VgCamera::isCalibrationConfigParams2Valid() const
{
    return d->calibrationConfig.getWorldStatus();
}
