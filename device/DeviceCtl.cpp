/*
 * Builds the laser machine profiles from a fixed table, keeps one of them selected and mirrors its
 * values into members that the user interface binds to. A change to most mirrored values is
 * written back into the selected profile, and the current device gets a fresh copy of the profiles
 * when the list or the rotation flag changes. Choosing a profile loads its power list first; the
 * laser kinds and the selected power index follow in later steps, because the index only has
 * meaning against those lists. Connect, disconnect and scan commands go to the device manager and
 * do nothing without one.
 */
#include "device/DeviceCtl.h"

#include "app/shell/SystemConfigCtl.h"
#include "device/Device.h"
#include "device/profiles/DeviceConfig.h"
#include "device/profiles/DeviceTypes.h"
#include "device/IConnectionControl.h"
#include "device/IDeviceBase.h"
#include "gcode/WkGCode.h"

#include <QCoreApplication>
#include <QPointer>
#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>

int currentEngraveKit = 0;

namespace {

// Rows are filled by position, so a new field must be added at the same place in every row.
struct DeviceCtlBuiltInProfile
{
    const char* displayName;
    const char* pattern;
    // Must occur exactly in supportPowers, since the lookups use exact equality. If it is missing,
    // selection falls through to another entry.
    double power;
    QList<double> supportPowers;
    // Either empty or parallel to supportPowers. In the Q7 Pro row {2, 20} pairs with {1, 0}, so
    // power 2 has kind 1 and power 20 has kind 0.
    QList<vg::device::LaserType> powerTypes;
    QSizeF size;
    double focalLength;
    int laserOriginIndex;
    const char* image;
};

// Row order matters: the constructor starts with row 2. Names must stay unique because profiles
// are looked up by name and the first match wins. Patterns may repeat, as the two
// "QM33-Pro-MASTER" rows do.
const DeviceCtlBuiltInProfile deviceCtlBuiltInProfiles[] = {
    {"BL-Laser Vektan", "QM-11.*$", 5, {5, 7.5, 10}, {}, {400, 415}, 0, 2, "image/devices/BL-Laser_Vektan.png"},
    {"BL-Laser Vektan Pro", "QM11-Pro.*$", 10, {10}, {}, {400, 415}, 0, 2, "image/devices/BL-Laser_Vektan_Pro.png"},
    {"Brimlode Vektan2", "QM33-MASTER.*$", 22, {12, 22, 40}, {}, {400, 415}, 0, 2, "image/devices/Brimlode_Vektan2.png"},
    {"Brimlode Vektan2 Pro", "QM33-Pro-MASTER.*$", 22, {1.6, 22, 40}, {}, {400, 415}, 0, 2,
     "image/devices/Brimlode_Vektan2_Pro.png"},
    {"Brimlode Vektan2 Pro 60W", "QM33-Pro-MASTER.*$", 40, {1.6, 22, 40, 60}, {}, {400, 400}, 0, 2,
     "image/devices/Brimlode_Vektan2_Pro.png"},
    {"Brimlode Vektan Q7", "QM22-MASTER.*$", 10, {10}, {}, {381, 305}, 0, 2, "image/devices/Brimlode_Vektan_Q7.png"},
    {"Brimlode Vektan Q7 Pro", "QM22PRO-MASTER.*$", 20, {2, 20}, {1, 0}, {358, 268}, 32, 0,
     "image/devices/Brimlode_Vektan_Q7_Pro.png"},
    {"Brimlode Vektan2 Pro S", "QM33-S-MASTER.*$", 22, {22, 40}, {}, {355, 390}, 35, 2,
     "image/devices/Brimlode_Vektan2_Pro_S.png"},
};

} // namespace

// The list has to be filled before setCurrDevice, which hands the profiles to the device and
// searches them by name.
DeviceCtl::DeviceCtl(QObject* parent) : QObject(parent)
{
    for (const DeviceCtlBuiltInProfile& built : deviceCtlBuiltInProfiles) {
        auto* config = new DeviceConfig;
        config->setDisplayName(QString::fromUtf8(built.displayName));
        config->setPatternStr(QString::fromUtf8(built.pattern));
        config->setPower(built.power);
        config->setSupportPowers(built.supportPowers);
        config->setPowerTypes(built.powerTypes);
        config->setSize(built.size);
        config->setFocalLength(built.focalLength);
        config->setLaserOriginIndex(built.laserOriginIndex);
        config->setDeviceImg(QString::fromUtf8(built.image));
        m_deviceConfigs << config;
    }
    // All three lists hold the same pointers but diverge later: m_builtIn stays fixed, m_owned
    // only grows, and m_deviceConfigs follows the user's insertions and deletions.
    m_builtIn = m_deviceConfigs;
    m_owned = m_deviceConfigs;
    m_ownDevice = new Device;
    setCurrDevice(m_ownDevice);
    const QString startName = m_deviceConfigs.at(2)->displayName();
    if (!vg::device::deviceModelNames().byName.contains(startName))
        qWarning() << "Unknown device type for display name:" << startName;
    // Loads the powers that the next line searches. For row 2 they are {12, 22, 40} with an own
    // power of 22, so index 1 is selected.
    setCurrConfigIdx(2);
    setPowerIndex(m_powers.indexOf(m_deviceConfigs.at(2)->power()));
    setWifiInfoModel(new vg::device::DeviceInfoModel);
    // The current device reads copies: they follow every change.
    const auto pushProfiles = [this] {
        // Reads m_currDevice when the signal fires, so the two connections below keep serving
        // whichever device is current. A newly set device gets its first copy in setCurrDevice.
        if (m_currDevice)
            m_currDevice->setProfiles(profileValues());
    };
    connect(this, &DeviceCtl::deviceConfigsChanged, this, pushProfiles);
    connect(this, &DeviceCtl::isRotationInputChanged, this, pushProfiles);
}

DeviceProfiles DeviceCtl::profileValues() const
{
    DeviceProfiles values;
    for (DeviceConfig* config : m_deviceConfigs)
        values.configs << config;
    values.rotationInput = m_isRotationInput;
    return values;
}

DeviceCtl::~DeviceCtl()
{
    // Device states go before the profiles, since a state can still refer to one. m_currDevice is
    // not deleted as such, because a device handed in from outside belongs to its giver. Deleting
    // through m_owned also reaches profiles that were removed from the visible list.
    delete m_ownDevice;
    delete m_editDevice;
    delete m_wifiInfoModel;
    qDeleteAll(m_owned);
}

// Does not take ownership: only built-in and inserted profiles enter m_owned. The caller must keep
// the given profiles alive while they are listed.
void DeviceCtl::setDeviceConfigs(const QList<DeviceConfig*>& configs)
{
    if (m_deviceConfigs == configs)
        return;
    m_deviceConfigs = configs;
    emit deviceConfigsChanged();
}

// Compares addresses, so a renamed built-in profile still counts and a copy of one does not.
bool DeviceCtl::isBuiltIn(const DeviceConfig* config) const
{
    return std::find(m_builtIn.cbegin(), m_builtIn.cend(), config) != m_builtIn.cend();
}

// The selected index is not adjusted here. With index 2 chosen from {12, 22, 40}, switching to
// {10} leaves it past the end until setPowerIndex runs, which is why readers check the range.
void DeviceCtl::setPowers(const QList<double>& powers)
{
    // The lock is released when storeShared returns, before the signal goes out. Slots may
    // therefore call snapshot() or getPowerString(), which take the same non-recursive mutex.
    if (!storeShared(m_powers, powers))
        return;
    emit powersChanged();
}

void DeviceCtl::setCurrConfigIdx(int index)
{
    if (index == m_currConfigIdx)
        return;
    // Must be stored before the setters below run, because they write back into currentConfig().
    // With the old index still in place, the new profile's name and size would overwrite those of
    // the previous profile.
    m_currConfigIdx = index;
    const DeviceConfig* config = currentConfig();
    // An index outside the list is still stored, but then there is no current profile and the
    // mirrored values keep their last state.
    if (config) {
        setPowers(config->supportPowers());
        setDisplayName(config->displayName());
        setSize(config->size());
        setLaserOffsetEnabled(config->laserOffsetEnabled());
        setLaserOffset(config->laserOffset());
        setLaserOriginIndex(config->laserOriginIndex());
        setFocalLength(config->focalLength());
    }
    emit currConfigIdxChanged();
}

DeviceConfig* DeviceCtl::currentConfig() const
{
    return m_currConfigIdx >= 0 && m_currConfigIdx < m_deviceConfigs.size() ? m_deviceConfigs.at(m_currConfigIdx)
                                                                             : nullptr;
}

// The mirror writes keep the current profile in step with the controller's own values.
void DeviceCtl::setSize(const QSizeF& size)
{
    // QSizeF compares approximately, so a tiny difference counts as no change and reaches neither
    // the profile nor the listeners. QPointF does the same for the laser offset.
    if (!storeShared(m_size, size))
        return;
    if (DeviceConfig* config = currentConfig())
        config->setSize(size);
    emit sizeChanged();
}

void DeviceCtl::setLaserOffset(const QPointF& offset)
{
    if (!storeShared(m_laserOffset, offset))
        return;
    if (DeviceConfig* config = currentConfig())
        config->setLaserOffset(offset);
    emit laserOffsetChanged();
}

void DeviceCtl::setLaserOffsetEnabled(bool enabled)
{
    if (!storeShared(m_laserOffsetEnabled, enabled))
        return;
    if (DeviceConfig* config = currentConfig())
        config->setLaserOffsetEnabled(enabled);
    emit laserOffsetEnabledChanged();
}

void DeviceCtl::setLaserOriginIndex(int index)
{
    if (m_laserOriginIndex == index)
        return;
    // Written without the mutex because neither snapshot() nor getPowerString() reads it. A member
    // that either of them starts to read must be written through storeShared instead.
    m_laserOriginIndex = index;
    if (DeviceConfig* config = currentConfig())
        config->setLaserOriginIndex(index);
    emit laserOriginIndexChanged();
}

void DeviceCtl::setDisplayName(const QString& name)
{
    if (!storeShared(m_displayName, name))
        return;
    // Renames the profile itself, so later lookups with getDeviceConfigIndex need the new name.
    if (DeviceConfig* config = currentConfig())
        config->setDisplayName(name);
    emit displayNameChanged();
}

void DeviceCtl::setIsRotationInput(bool value)
{
    if (m_isRotationInput == value)
        return;
    m_isRotationInput = value;
    emit isRotationInputChanged(value);
}

// Unlike the size or the laser offset, the value is not written back to the current profile.
void DeviceCtl::setFocalLength(double value)
{
    // A NaN never equals, so it is always stored.
    if (m_focalLength == value)
        return;
    m_focalLength = value;
    emit focalLengthChanged(value);
}

void DeviceCtl::setEditIndex(int index)
{
    m_editIndex = index;
}

void DeviceCtl::setPortIndex(int index)
{
    if (index == m_portIndex)
        return;
    m_portIndex = index;
    if (m_currDevice)
        m_currDevice->disconnect();
    emit onPortIndexChanged();
}

Device* DeviceCtl::editDevice()
{
    if (!m_editDevice)
        m_editDevice = new Device;
    return m_editDevice;
}

void DeviceCtl::setWifiInfoModel(vg::device::DeviceInfoModel* model)
{
    if (model == m_wifiInfoModel)
        return;
    m_wifiInfoModel = model;
    emit wifiInfoModelChanged(model);
}

// The steps build on each other: the device gets its profiles before it is asked for its own, that
// profile is selected so that m_powers is right, and only then is the power looked up. Kinds are
// set before the index because setPowerIndex reads them.
void DeviceCtl::setCurrDevice(Device* device)
{
    if (!storeShared(m_currDevice, device))
        return;
    // The device finds its profiles and the kit choice here from now on.
    if (device)
        device->setProfiles(profileValues());
    const DeviceConfig* config = device ? device->getConfig() : nullptr;
    if (config) {
        const int index = getDeviceConfigIndex(config->displayName());
        if (index >= 0)
            setCurrConfigIdx(index);
    }
    const int power = offeredPowerIndex(device ? device->devicePower() : -1.0, device);
    if (config)
        setPowerTypes(config->powerTypes());
    // Clears the old index so that setPowerIndex cannot mistake an equal number for an unchanged
    // choice. Index 1 may have meant 22 in {12, 22, 40} and now mean 20 in {2, 20}; without the
    // reset the new power would not reach the connection. Listeners see -1 for a moment.
    storeShared(m_powerIndex, -1);
    emit powerIndexChanged();
    setPowerIndex(power);
    emit currDeviceChanged();
}

void DeviceCtl::setPowerTypes(const QList<vg::device::LaserType>& types)
{
    if (!storeShared(m_powerTypes, types))
        return;
    emit powerTypesChanged(types);
}

// The interface pointer cannot tell when its object is destroyed, but the QPointer beside it
// becomes null. Code here should go through this accessor and not use m_deviceManager directly.
vg::device::IConnectionControl* DeviceCtl::deviceManager() const
{
    return m_deviceManagerObject ? m_deviceManager : nullptr;
}

void DeviceCtl::setDeviceManager(vg::device::IConnectionControl* manager)
{
    m_deviceManager = manager;
    m_deviceManagerObject = manager ? manager->controlObject() : nullptr;
}

void DeviceCtl::setSettings(SystemConfigCtl* settings)
{
    m_settings = settings;
}

// Asks the manager for the live connection, which need not be the device held in m_currDevice.
Device* DeviceCtl::connectionState() const
{
    const vg::device::IConnectionControl* manager = deviceManager();
    const vg::device::IDeviceBase* connection = manager ? manager->currentDevice() : nullptr;
    return connection ? connection->device() : nullptr;
}

// Stores the index as given, even out of range, and passes the power and laser kind on only when a
// connection exists. Callers must have updated m_powers and m_powerTypes first.
void DeviceCtl::setPowerIndex(int index)
{
    if (!storeShared(m_powerIndex, index))
        return;
    if (Device* state = connectionState()) {
        if (index >= 0 && index < m_powers.size())
            state->setDevicePower(m_powers.at(index));
        DeviceConfig* profile = state->getConfig();
        // Equal sizes show that kinds and powers pair up by position. For {2, 20} with {1, 0},
        // index 0 sets kind 1. A profile without kinds fails the test and keeps its current kind.
        if (profile && profile->powerTypes().size() == profile->supportPowers().size() && index >= 0
            && index < m_powerTypes.size())
            profile->setCurPowerType(m_powerTypes.at(index));
    }
    emit powerIndexChanged();
}

int DeviceCtl::getDevicePowerIndex() const
{
    return m_currDevice ? m_powers.indexOf(m_currDevice->devicePower()) : -1;
}

void DeviceCtl::refreshPowerIndex()
{
    setPowerIndex(offeredPowerIndex(m_currDevice ? m_currDevice->devicePower() : -1.0, m_currDevice));
}

// An unknown name changes nothing. Showing the profile that is already current still puts the
// power back to the profile's own.
void DeviceCtl::showProfile(const QString& displayName)
{
    const int index = getDeviceConfigIndex(displayName);
    if (index < 0)
        return;
    setCurrConfigIdx(index);
    const DeviceConfig* config = currentConfig();
    setPowerTypes(config->powerTypes());
    setPowerIndex(offeredPowerIndex(config->power(), nullptr));
}

// Tries the candidates in order with exact comparison. If the device names 10 while the profile
// offers {12, 22, 40} with 22 as its own, 10 is not found, 22 is, and index 1 is returned with a
// log entry.
int DeviceCtl::offeredPowerIndex(double power, const Device* state) const
{
    if (m_powers.isEmpty())
        return -1;
    QList<double> candidates{power};
    if (const DeviceConfig* profile = currentConfig())
        candidates << profile->power();
    const vg::device::IConnectionControl* manager = deviceManager();
    const vg::device::IDeviceBase* connection = manager ? manager->currentDevice() : nullptr;
    // The default power counts only when the given state belongs to the live connection; otherwise
    // it would describe a different machine.
    if (connection && state && connection->device() == state)
        candidates << connection->defaultPower();
    int index = 0;
    for (const double candidate : candidates) {
        index = m_powers.indexOf(candidate);
        if (index >= 0)
            break;
    }
    // When no candidate matched, index is -1 here and becomes the first entry. The list is known
    // not to be empty at this point.
    index = std::max(index, 0);
    // A power of -1 means that none was named, so falling back is expected and not logged.
    if (power > 0 && m_powers.at(index) != power)
        qInfo() << "laser power" << power << "is not offered by" << m_displayName << "- selected" << m_powers.at(index);
    return index;
}

// The tolerance is relative, which suits values that went through text or arithmetic, while
// offeredPowerIndex compares exactly. A power of 0 matches only an entry of exactly 0.
int DeviceCtl::getPowerIndex(double power) const
{
    for (int i = 0; i < m_powers.size(); ++i) {
        if (qFuzzyCompare(power, m_powers.at(i)))
            return i;
    }
    return -1;
}

QString DeviceCtl::getPowerString() const
{
    // Held for the whole method so that index, powers and kinds cannot change between the checks
    // and the reads.
    QMutexLocker lock(&m_readMutex);
    if (m_powerIndex < 0 || m_powerIndex >= m_powers.size()) {
        qWarning() << "powerIndex out of bounds:" << m_powerIndex << "powers size:" << m_powers.size();
        return {};
    }
    const QString power = QString::number(m_powers.at(m_powerIndex), 'g', 6);
    if (m_powerTypes.isEmpty())
        return power;
    if (m_powerIndex >= m_powerTypes.size()) {
        qWarning() << "powerIndex out of bounds:" << m_powerIndex << "powerTypes size:" << m_powerTypes.size();
        return {};
    }
    // Kind 0 and kinds without a name give the bare number. For {2, 20} with {1, 0}, index 1
    // yields "20", while index 0 yields "2-" followed by the name of kind 1.
    const vg::device::LaserType type = m_powerTypes.at(m_powerIndex);
    const QString kind = vg::device::laserTypeNames().byType.value(type);
    return kind.isEmpty() || type == 0 ? power : power + QLatin1Char('-') + kind;
}

// Copies the device pointer, not the device, so the mutex does not cover the device's own values.
DeviceCtlSnapshot DeviceCtl::snapshot() const
{
    QMutexLocker lock(&m_readMutex);
    DeviceCtlSnapshot values;
    values.currDevice = m_currDevice;
    values.displayName = m_displayName;
    values.size = m_size;
    values.laserOffset = m_laserOffset;
    values.laserOffsetEnabled = m_laserOffsetEnabled;
    values.powers = m_powers;
    values.powerIndex = m_powerIndex;
    values.powerTypes = m_powerTypes;
    return values;
}

void DeviceCtl::switchKitType(int kit)
{
    if (kit == currentEngraveKit)
        return;
    // Set before the rotation flag, whose signal makes the device take new profiles, so code that
    // runs from it already sees the new kit.
    currentEngraveKit = kit;
    // Every value other than the two plates counts as rotary. Going back to a plate clears the
    // flag but does not restore the earlier start setting.
    if (kit != vg::device::StandardPlate && kit != vg::device::HoneycombPlate) {
        setIsRotationInput(true);
        if (m_settings)
            m_settings->setStartFrom(0);
    } else {
        setIsRotationInput(false);
    }
    qInfo() << "switchKitType" << kit;
}

bool DeviceCtl::checkEngraveReady()
{
    const bool rotary = currentEngraveKit != vg::device::StandardPlate && currentEngraveKit != vg::device::HoneycombPlate;
    // Anything under 0.01, including zero, is treated as not entered yet. Plates skip the test.
    if (rotary && WkGCode::getRotateD() < 0.01) {
        emit showToast(QCoreApplication::translate("DeviceCtl", "Please input material perimeter or diameter"), 2000);
        return false;
    }
    return true;
}

// Picking the current index again returns true without reconnecting, whatever the connection's
// state. The old connection is dropped before the range check, so an index outside the list also
// disconnects.
bool DeviceCtl::setCurrConfigIdxByQml(int index)
{
    if (index == m_currConfigIdx)
        return true;
    vg::device::IConnectionControl* manager = deviceManager();
    if (!manager)
        return false;
    manager->disconnectCurrentDevice();
    if (index < 0 || index >= m_deviceConfigs.size())
        return false;
    setCurrConfigIdx(index);
    return tryConnect();
}

bool DeviceCtl::tryConnect()
{
    const DeviceConfig* config = currentConfig();
    const QString name = config ? config->displayName() : QString();
    const auto type = static_cast<vg::device::EDeviceType>(vg::device::deviceModelByDisplayName(name, 0));
    vg::device::IConnectionControl* manager = deviceManager();
    vg::device::IDeviceBase* connection = manager ? manager->tryConnect(type, name) : nullptr;
    if (!connection)
        return false;
    // The callback can run after this method has returned, when the connection may already be
    // deleted. The QPointer is null by then and the callback does nothing.
    const QPointer<vg::device::IDeviceBase> guarded(connection);
    connection->connectThen(this, [this, guarded](bool connected) {
        if (guarded)
            takeConnectedPower(*guarded, connected);
    });
    return connection->isConnected();
}

// Laser kinds are taken over even when connecting failed, but the power only on success. Kinds
// come first because setPowerIndex pairs them with the index.
void DeviceCtl::takeConnectedPower(const vg::device::IDeviceBase& connection, bool connected)
{
    const Device* state = connection.device();
    const double power = state ? state->devicePower() : -1.0;
    if (state && state->getConfig())
        setPowerTypes(state->getConfig()->powerTypes());
    if (connected)
        setPowerIndex(offeredPowerIndex(power, state));
}

// The result is true even when there was nothing to disconnect. The selected profile stays as it
// is.
bool DeviceCtl::tryDisconnect()
{
    if (vg::device::IConnectionControl* manager = deviceManager()) {
        if (vg::device::IDeviceBase* connection = manager->currentDevice())
            connection->disconnect();
    }
    return true;
}

// Goes through setSize, so the connected model's canvas also replaces the size stored in the
// current profile.
void DeviceCtl::resetSize()
{
    const vg::device::IConnectionControl* manager = deviceManager();
    if (const vg::device::IDeviceBase* connection = manager ? manager->currentDevice() : nullptr)
        setSize(QSizeF(connection->canvasWidth(), connection->canvasHeight()));
}

void DeviceCtl::tryConnectByIP(const QString& ip)
{
    vg::device::IConnectionControl* manager = deviceManager();
    if (!manager)
        return;
    qDebug() << "ip:" << ip;
    manager->tryConnectByIp(ip);
}

void DeviceCtl::startWifiScan()
{
    // Emptied first so that results of an earlier scan do not linger; this happens even without a
    // manager.
    m_wifiInfoModel->setDeviceInfos({});
    if (vg::device::IConnectionControl* manager = deviceManager())
        manager->controlWifiScan(0);
}

void DeviceCtl::stopWifiScan()
{
    if (vg::device::IConnectionControl* manager = deviceManager())
        manager->controlWifiScan(1);
}

void DeviceCtl::restartWifiScan()
{
    stopWifiScan();
    startWifiScan();
}

void DeviceCtl::tryConnectByWifi(int index)
{
    vg::device::IConnectionControl* manager = deviceManager();
    if (!manager || index < 0 || index >= m_wifiInfoModel->count())
        return;
    // Taken as a copy, because a new scan may empty the model before the delayed call runs.
    const std::optional<vg::device::DeviceInfo> info = m_wifiInfoModel->deviceInfoAt(index);
    if (!info)
        return;
    // After the click that chose it has been handled.
    QTimer::singleShot(0, manager->controlObject(), [manager, device = *info] { manager->connectDevice(device); });
}

// The manager's object serves as the timer's context: if it is destroyed before the event loop
// gets to the call, Qt drops the call and the captured pointer is not used.
void DeviceCtl::tryWifiToUsb()
{
    if (vg::device::IConnectionControl* manager = deviceManager())
        QTimer::singleShot(0, manager->controlObject(), [manager] { manager->connectUsbNetDevice(); });
}

void DeviceCtl::tryCancelWifiToUsb()
{
    if (vg::device::IConnectionControl* manager = deviceManager())
        QTimer::singleShot(0, manager->controlObject(), [manager] { manager->cancelUsbNetDevice(); });
}

Device* DeviceCtl::newDevice()
{
    return new Device;
}

// Takes ownership. The check keeps a profile that was removed and inserted again from being listed
// twice in m_owned, which would delete it twice in the destructor. Appending leaves the current
// index valid.
void DeviceCtl::insertDeviceConfig(DeviceConfig* config)
{
    if (!m_owned.contains(config))
        m_owned << config;
    m_deviceConfigs << config;
    emit deviceConfigsChanged();
}

void DeviceCtl::deleteDeviceConfig(int index)
{
    // The profile object stays alive: devices may still point at it.
    if (index >= 0 && index < m_deviceConfigs.size()) {
        // With profile 3 current, deleting 1 moves the index to 2, so the same profile stays
        // selected, and deleting 5 changes nothing. Deleting the current one selects its
        // successor, or the new last one at the end: of eight profiles, removing 7 gives min(7, 6)
        // = 6. An emptied list gives -1.
        m_deviceConfigs.removeAt(index);
        if (index < m_currConfigIdx)
            m_currConfigIdx -= 1;
        else if (index == m_currConfigIdx)
            reselectProfile(std::min(index, m_deviceConfigs.size() - 1));
    }
    emit deviceConfigsChanged();
}

// setCurrConfigIdx returns early on an equal index, so without the reset the successor that moved
// into the deleted profile's place would not be mirrored.
void DeviceCtl::reselectProfile(int index)
{
    // The index names another profile now: mirror it as a fresh selection.
    m_currConfigIdx = -1;
    setCurrConfigIdx(index);
}

int DeviceCtl::importDevice(const QString&)
{
    return 0;
}

int DeviceCtl::exportDevice(const QString&)
{
    return -1;
}

int DeviceCtl::getCurentEngraveKit() const
{
    return currentEngraveKit;
}

int DeviceCtl::getDeviceConfigIndex(const QString& displayName) const
{
    for (int i = 0; i < m_deviceConfigs.size(); ++i) {
        if (m_deviceConfigs.at(i)->displayName() == displayName)
            return i;
    }
    return -1;
}
