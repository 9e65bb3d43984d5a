/*
 * Keeps the calibration records, the current record and the links to the engraver behind
 * VgCameraPrivate, and decides where an engraver's records come from. The main path is
 * readDeviceCameraConfig: it looks for records already at hand and starts a download through the
 * firmware strategy only when none of its keys fits. Its outcome reaches listeners through
 * readStatus. Peers and callback sources are optional; without them the helpers fall back to null,
 * an empty string or 0.
 */
#include "camera/VgCamera.h"

#include "camera/CardCalibration.h"
#include "camera/HttpFirmwareUploadStrategy.h"
#include "camera/SerialPortFirmwareUploadStrategy.h"
#include "camera/VgCameraConfigModel.h"
#include "camera/VgCameraPrivate.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "device/DeviceManager.h"
#include "device/HttpDevice.h"
#include "device/IDeviceBase.h"

#include <QDebug>
#include <QtGlobal>
#include <cmath>
#include <utility>

namespace {

// Equal within a relative 1e-12, so that 0 equals only 0.
bool fuzzyEqual(double a, double b)
{
    // 2 and 2.000000000001 differ by 1e-12, which scales to about 1 and passes against 2; 0 and
    // 1e-15 scale to 0.001, which fails against 0.
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

VgCameraPrivate::VgCameraPrivate(VgCamera* owner)
    : q(owner)
    , gridPoints(CardCalibration::gridPoints())
    , pixelPoints{QPointF(), QPointF(), QPointF(), QPointF()}
    , crrPlateName(camera::standardPlate())
{
}

vg::device::IDeviceBase* VgCameraPrivate::currentDevice() const
{
    return devices ? devices->currentDevice() : nullptr;
}

int VgCameraPrivate::currentDeviceType() const
{
    const vg::device::IDeviceBase* device = currentDevice();
    return device ? device->deviceType() : -1;
}

Device* VgCameraPrivate::serialDevice() const
{
    // With a control object set, its device is the answer even when that is null; the device
    // manager is asked only without one.
    if (deviceCtl)
        return deviceCtl->currDevice();
    const vg::device::IDeviceBase* device = currentDevice();
    return device ? device->device() : nullptr;
}

// Sends one record command and hands the reply text to done. A set recordLink takes the engraver's
// place entirely. With neither link nor device, done runs with an empty string before this method
// returns, so callers must be ready for a synchronous answer.
void VgCameraPrivate::exchangeRecord(const QString& command, RecordReplay::Reply done)
{
    if (recordLink) {
        recordLink(command, std::move(done));
        return;
    }
    Device* device = serialDevice();
    if (!device) {
        done(QString());
        return;
    }
    device->exchange(command, recordExchangeMs, q,
                     [done = std::move(done)](const vg::device::ExchangeReply& reply) { done(reply.text()); });
}

void VgCameraPrivate::runRecords(RecordReplay::Algorithm algorithm, std::function<void(int)> done)
{
    RecordReplay::run([this](const QString& command, RecordReplay::Reply reply) { exchangeRecord(command, std::move(reply)); },
                      std::move(algorithm), std::move(done));
}

double VgCameraPrivate::materialThickness() const
{
    return thicknessSource ? thicknessSource() : 0.0;
}

// Writes the active laser's power and module name into the record; hasLaserOffset compares that
// power with the engraver's. With powers {2, 20} on a VektanQ7Pro, index 0 gives 2 and IR, index 1
// gives 20 and Blue. Other engravers get the module "unknown" but still their power, and an index
// outside the list leaves the power at 0.
void VgCameraPrivate::stampLaser(VgCameraConfig& record) const
{
    double power = 0.0;
    if (deviceCtl) {
        const QList<double> powers = deviceCtl->powers();
        const int index = deviceCtl->powerIndex();
        if (index >= 0 && index < powers.size())
            power = powers.at(index);
    }
    if (currentDeviceType() == vg::device::VektanQ7Pro)
        record.LaserModule = power == 2.0 ? QStringLiteral("IR") : QStringLiteral("Blue");
    else
        record.LaserModule = QStringLiteral("unknown");
    record.Power = power;
}

// Creates missing levels on the way and returns a reference into the tree, so edits through it
// change the stored records; findConfigs is the lookup that adds nothing.
CameraConfigList& VgCameraPrivate::plateList(const QString& machineId, const QString& camera, const QString& plate)
{
    return configTree[camera::treeKey(machineId)][camera::treeKey(camera)][camera::treeKey(plate)];
}

VgCamera::VgCamera(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<VgCameraPrivate>(this))
{
}

VgCamera::~VgCamera() = default;

void VgCamera::setDeviceManager(vg::device::DeviceManager* devices)
{
    // Dropping the old manager's connections keeps its device changes from rebuilding the
    // strategy. Setting a manager builds no strategy by itself: that waits for currDeviceChanged
    // or readDeviceCameraConfig.
    if (d->devices)
        disconnect(d->devices, nullptr, this, nullptr);
    d->devices = devices;
    if (devices)
        connect(devices, &vg::device::DeviceManager::currDeviceChanged, this, &VgCamera::createFirmwareStrategy);
}

void VgCamera::setDeviceCtl(DeviceCtl* deviceCtl)
{
    d->deviceCtl = deviceCtl;
}

void VgCamera::setConfigModel(VgCameraConfigModel* model)
{
    d->model = model;
}

void VgCamera::setAppDir(const QString& dir)
{
    d->appDir = dir;
}

void VgCamera::setMaterialThicknessSource(std::function<double()> source)
{
    d->thicknessSource = std::move(source);
}

void VgCamera::setCameraCheck(bool factoryCheck)
{
    d->factoryCheck = factoryCheck;
}

void VgCamera::setCallbackContext(QObject* context)
{
    d->callbackContext = context;
}

void VgCamera::setCameraNameSource(std::function<QString()> source)
{
    d->cameraNameSource = std::move(source);
}

void VgCamera::setRecordLink(std::function<void(const QString&, std::function<void(const QString&)>)> link)
{
    d->recordLink = std::move(link);
}

QVariantMap VgCamera::calibMarks() const
{
    return d->calibMarks;
}

void VgCamera::clearCalibImageFlags()
{
    d->calibImageFlags.fill(false);
}

void VgCamera::clearCalibImageFlag(int index)
{
    if (index >= 0 && index < static_cast<int>(d->calibImageFlags.size()))
        d->calibImageFlags[index] = false;
}

bool VgCamera::calibImageFlag(int index) const
{
    return index >= 0 && index < static_cast<int>(d->calibImageFlags.size()) && d->calibImageFlags[index];
}

const std::vector<cv::Point3f>& VgCamera::cardGridPoints() const
{
    return d->gridPoints;
}

int VgCamera::recordCount() const
{
    return d->recordCount;
}

QPointF VgCamera::pixelPoint(int index) const
{
    return d->pixelPoints.value(index);
}

QImage VgCamera::worldPicture() const
{
    return d->worldImage;
}

const DeviceConfigMap& VgCamera::configTree() const
{
    return d->configTree;
}

const PlateOrderMap& VgCamera::plateOrder() const
{
    return d->plateOrder;
}

// Replaces the tree and the plate order together; leaving out the order clears it. The current
// record, its index and the selected names stay as they were, and no signal is sent.
void VgCamera::setConfigTree(const DeviceConfigMap& tree, const PlateOrderMap& order)
{
    d->configTree = tree;
    d->plateOrder = order;
}

CameraConfigList VgCamera::findConfigs(const QString& machineId, const QString& camera, const QString& plate) const
{
    return d->configTree.value(camera::treeKey(machineId)).value(camera::treeKey(camera)).value(camera::treeKey(plate));
}

int VgCamera::crrConfigIndex() const
{
    return d->crrConfigIndex;
}

double VgCamera::materialThickness() const
{
    return d->materialThickness();
}

QString VgCamera::localConfigPath() const
{
    return d->appDir + QStringLiteral("/conf/camera/cameraConfig.txt");
}

bool VgCamera::getCalibration() const
{
    // This is the flag stored in the record, not the matrix test of
    // VgCameraConfig::getCalibration, so the two can differ.
    return d->crrConfig.IsCalibration;
}

bool VgCamera::getWorldStatus() const
{
    return !isZeroMatrix(d->crrConfig.WorldMatrix);
}

int VgCamera::getTransState() const
{
    return d->transState ? 1 : 0;
}

QString VgCamera::getDefaultDeviceName() const
{
    return QStringLiteral("Brimlode Vektan Camera");
}

int VgCamera::getResolutionWidth() const
{
    return d->resolutionWidth;
}

void VgCamera::setResolutionWidth(int value)
{
    d->resolutionWidth = value;
}

int VgCamera::getResolutionHeight() const
{
    return d->resolutionHeight;
}

void VgCamera::setResolutionHeight(int value)
{
    d->resolutionHeight = value;
}

double VgCamera::getCameraOffsetX() const
{
    return d->crrConfig.OffsetX;
}

void VgCamera::setCameraOffsetX(double offset)
{
    d->crrConfig.OffsetX = offset;
    editConfigs();
}

double VgCamera::getCameraOffsetY() const
{
    return d->crrConfig.OffsetY;
}

void VgCamera::setCameraOffsetY(double offset)
{
    d->crrConfig.OffsetY = offset;
    editConfigs();
}

void VgCamera::saveDefaultConfig()
{
    saveCameraConfigList(localConfigPath());
}

int VgCamera::getReadStatus() const
{
    return d->readStatus;
}

void VgCamera::setReadStatus(int val)
{
    d->readStatus = val;
    emit onReadStatusChanged();
}

// Picks the transfer by the class of the current device; with no device the cast gives null and
// the serial strategy is chosen. The assignment destroys the previous strategy, so no pointer to
// it may be kept across a device change.
void VgCamera::createFirmwareStrategy()
{
    if (qobject_cast<vg::device::HttpDevice*>(d->currentDevice()))
        d->strategy = std::make_unique<HttpFirmwareUploadStrategy>(d->devices, this);
    else
        d->strategy = std::make_unique<SerialPortFirmwareUploadStrategy>(this);
}

// Gives the Y shift for a VektanQ7Pro whose record was calibrated at one laser power while the
// engraver now reports the other. A record at 2 with the engraver at 20 gives -5.46, the reverse
// gives 5.46. Equal powers, an uncalibrated record or a different pair give no value.
std::optional<QPointF> VgCamera::hasLaserOffset() const
{
    const vg::device::IDeviceBase* device = d->currentDevice();
    if (!device || !device->device() || device->deviceType() != vg::device::VektanQ7Pro)
        return std::nullopt;
    const VgCameraConfig record = d->crrConfig;
    if (!record.IsCalibration)
        return std::nullopt;
    const double recordPower = record.Power;
    const double devicePower = device->device()->devicePower();
    if (fuzzyEqual(recordPower, devicePower))
        return std::nullopt;
    if (fuzzyEqual(recordPower, 2.0) && fuzzyEqual(devicePower, 20.0))
        return QPointF(0.0, -5.46);
    if (fuzzyEqual(recordPower, 20.0) && fuzzyEqual(devicePower, 2.0))
        return QPointF(0.0, 5.46);
    return std::nullopt;
}

// Looks for the current engraver's records under three keys in order: DN, SN and the model name,
// with the device id in place of the first two on a serial connection. readStatus becomes -1 when
// the search begins, 2 when the tree already holds enough records, 0 after a successful download
// and 1 after a failed one.
void VgCamera::readDeviceCameraConfig()
{
    vg::device::IDeviceBase* device = d->currentDevice();
    if (!device || !device->device())
        return;
    const QString cameraName = d->cameraNameSource ? d->cameraNameSource() : QString();
    const QString modelName = device->displayName();
    qDebug() << "deviceMgr.value()->currentDevice()->getDevice()->getStatus()" << device->device()->status();
    // An engraver that is not READY leaves readStatus as it was, since the reset to -1 comes
    // later.
    if (device->device()->status() != Device::READY)
        return;
    const bool serial = device->connectionKind() == vg::device::SerialConnection;
    const QString firstKey = serial ? device->device()->deviceId() : device->DN();
    const QString secondKey = serial ? device->device()->deviceId() : device->SN();
    setReadStatus(-1);
    const QStringList keys{firstKey, secondKey, modelName};
    for (int i = 0; i < keys.size(); ++i) {
        // The two plates are counted together: one standard and one honeycomb record reach 2, and
        // so do two records for one plate.
        const int count = findConfigs(keys[i], cameraName, camera::standardPlate()).size()
            + findConfigs(keys[i], cameraName, camera::honeycombPlate()).size();
        if (count >= 2) {
            // The first two keys can be empty; the model name then stands in, so that an empty key
            // is not selected as the machine id.
            setCrrMachineId(i < 2 && keys[i].isEmpty() ? modelName : keys[i]);
            setCrrDeviceName(cameraName);
            setReadStatus(2);
            return;
        }
    }
    if (!d->strategy)
        createFirmwareStrategy();
    for (const QString& key : keys) {
        if (hasCalibrationData(key)) {
            setCrrMachineId(key);
            qDebug() << "exit cameraConfig";
            return;
        }
    }
    d->strategy->downloadFirmware(firstKey, modelName, cameraName,
                                  [this](QJsonDocument document) { applyDeviceConfigJson(document); },
                                  [this](int result) {
                                      // Only a read that brought records rewrites the local file.
                                      if (result == 1) {
                                          saveDefaultConfig();
                                          setReadStatus(0);
                                      } else {
                                          setReadStatus(1);
                                      }
                                  });
}
