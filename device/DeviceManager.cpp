/*
 * Keeps the one engraver the program works with, and decides when to search for it, connect it,
 * replace it or let it go. Finds from the serial, network and USB searches meet in onDiscovery,
 * which fills the pool and either ignores the find, stores a device for later, reconnects the
 * current one or puts a new one in its place. The devices kept in m_devices are looked up by
 * display name, and m_current is the only one whose status signals are listened to. A status
 * change feeds back into the searches: ready ends them, and a lost USB link may start one. Profile
 * controller, firmware tools and USB watcher have to be set up before the steps that use them.
 */
#include "device/DeviceManager.h"

#include "device/discovery/ConnectManager.h"
#include "device/discovery/ConnectionHistory.h"
#include "device/discovery/ConnectionListener.h"
#include "device/DeviceCtl.h"
#include "device/discovery/DeviceInfoModel.h"
#include "device/discovery/DeviceInfoPool.h"
#include "device/discovery/DeviceScanManager.h"
#include "device/models/EDeviceType.h"
#include "device/HttpDevice.h"
#include "device/IDeviceBase.h"
#include "device/SerialPortDevice.h"
#include "device/discovery/UsbWatcher.h"

#include <QDebug>
#include <QTimer>

namespace vg::device {

namespace {

// Both parts have to match, and two absent network addresses count as equal. Two finds on the same
// serial port without a network address are therefore the same engraver, while a serial and a
// network find of one machine are not.
bool sameAddress(const DeviceInfo& a, const DeviceInfo& b)
{
    return a.serialAddress == b.serialAddress && a.networkAddress == b.networkAddress;
}

} // namespace

DeviceManager::DeviceManager(QObject* parent)
    : DeviceManager(DeviceManagerSettings(), parent)
{
}

DeviceManager::DeviceManager(DeviceManagerSettings settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings))
{
    m_scanManager = std::make_unique<DeviceScanManager>(m_settings.discovery);
    connect(m_scanManager.get(), &DeviceScanManager::discovery, this, &DeviceManager::onDiscovery);
    m_pool = std::make_unique<DeviceInfoPool>(m_settings.discovery.ports);
    m_connectManager = std::make_unique<ConnectManager>(m_settings.discovery);
    connect(m_connectManager.get(), &ConnectManager::discoverAndConnect, this, &DeviceManager::onDiscovery);
    connect(m_connectManager.get(), &ConnectManager::discovery, this, &DeviceManager::onDiscoveryRecord);
    connect(m_connectManager.get(), &ConnectManager::discoveryError, this, &DeviceManager::onDiscoveryError);
    m_listener = std::make_unique<ConnectionListener>(m_settings.discovery);
    connect(m_listener.get(), &ConnectionListener::devDiscoveredType, this, &DeviceManager::onDeviceDiscoveredType);
    m_history = std::make_unique<ConnectionHistory>(m_settings.historyPath);
}

// A status change during teardown would call onDeviceStatusChanged, which uses the connect
// manager, the pool and the history while they are being destroyed.
DeviceManager::~DeviceManager()
{
    if (m_current)
        unwire(m_current);
}

// Tries the cheapest source first: a device already stored under this name, then an address the
// pool knows for the type, and last a placeholder device with a search by type. Only the last way
// starts a search. The search result comes back through onDiscovery, which reconnects the
// placeholder if type and address match and otherwise replaces it.
IDeviceBase* DeviceManager::tryConnect(EDeviceType type, const QString& displayName)
{
    if (IDeviceBase* stored = m_devices.value(displayName)) {
        setCurrentDevice(stored);
        return stored;
    }
    if (const std::optional<DeviceInfo> known = m_pool->first(type)) {
        if (IDeviceBase* device = createDevice(*known)) {
            m_connectManager->stopConnecting();
            store(device, device->displayName());
            setCurrentDevice(device);
            return device;
        }
    }
    // Until discovery finds it: a networked model on its USB network link, a serial one on no port.
    IDeviceBase* device = isNetworkedModel(type) ? createDevice(usbNetworkLink(type))
                                                 : new SerialPortDevice(this, type, DeviceInfo(), m_profiles);
    store(device, displayName);
    m_connectManager->stopConnecting();
    m_connectManager->connectByType(type);
    setCurrentDevice(device);
    return device;
}

IDeviceBase* DeviceManager::currentDevice() const
{
    return m_current;
}

// Null and the device already current are ignored, so neither causes a disconnect or a change
// signal. The previous device is disconnected but not deleted here: it may still be stored for a
// later tryConnect, and a caller that drops it for good deletes it itself.
void DeviceManager::setCurrentDevice(IDeviceBase* device)
{
    if (!device || device == m_current)
        return;
    // A USB offer was made while the previous device was current; kept, it would let
    // connectUsbNetDevice act on it for the new one.
    m_pendingUsbType.reset();
    // Two engravers never both hold a connection, and the old one's news is not taken for the new one's.
    if (m_current) {
        // Unwired before it is disconnected: its change to DISCONNECT would otherwise reach
        // onDeviceStatusChanged while it is still m_current and could start a search for the
        // engraver being left.
        unwire(m_current);
        m_current->disconnect();
    }
    m_current = device;
    if (DeviceCtl* controller = m_profiles.data(); controller && device->device())
        controller->setCurrDevice(device->device());
    if (Device* state = device->device()) {
        if (m_firmware.transfer)
            state->setFirmwareTransferFactory(m_firmware.transfer);
        if (m_firmware.match)
            state->setFirmwareMatch(m_firmware.match());
    }
    wire(device);
    // Emitted last, so that a listener finds the new device already in m_current, given its
    // firmware tools and watched for status changes.
    emit currDeviceChanged();
}

// Devices receive the controller when they are created, and the controller is told of a device
// only in setCurrentDevice. Set it before the first device is made; a later call does not reach
// existing ones.
void DeviceManager::setProfileController(DeviceCtl* controller)
{
    m_profiles = controller;
}

// The tools are handed over in setCurrentDevice only, so a device that is already current does not
// get them from this call.
void DeviceManager::setFirmwareTools(FirmwareTools tools)
{
    m_firmware = std::move(tools);
}

DeviceCtl* DeviceManager::profileController() const
{
    return m_profiles;
}

// The device stays current, stored and wired, so it can be connected again. The result is true
// even when there is no current device.
bool DeviceManager::disconnectCurrentDevice()
{
    if (m_current)
        m_current->disconnect();
    return true;
}

// The searches stop before the connection closes: onDiscovery would take a find that arrives after
// the disconnect as a reason to connect again.
void DeviceManager::shutDown()
{
    m_connectManager->stopAll();
    m_scanManager->stopScan();
    m_scanManager->stopMonitor();
    m_listener->stop();
    disconnectCurrentDevice();
}

void DeviceManager::tryConnectByIp(const QString& ip)
{
    if (isCurrentConnected()) {
        const std::optional<NetworkAddress>& address = m_current->deviceInfo().networkAddress;
        // Only the IP is compared, not the ports. The same IP on a live connection leaves that
        // connection alone.
        if (address && address->ip == ip)
            return;
        disconnectCurrentDevice();
    }
    m_connectManager->stopConnecting();
    // Set before the attempt, so that a failure reported from within connectByIp still reaches the
    // user through onDiscoveryError.
    m_typedAddressPending = true;
    m_connectManager->connectByIp(ip);
}

void DeviceManager::connectDevice(const DeviceInfo& info)
{
    if (isCurrentConnected()) {
        if (sameAddress(m_current->deviceInfo(), info))
            return;
        // onDiscovery does not switch while the current device is connected: it ignores a find of
        // the same type and merely stores one of another type.
        disconnectCurrentDevice();
    }
    scheduleDiscovery(info);
}

// Accepts the offer made by offerUsbLink. Without a pending type, without a current device, or
// when USB is already in use, nothing happens.
void DeviceManager::connectUsbNetDevice()
{
    if (!m_current || currentConnectionMethod() == Device::USB || !m_pendingUsbType)
        return;
    // Leaves m_pendingUsbType as it is, so the type can be read on the next line; setCurrentDevice
    // clears it once the USB device takes over.
    disconnectCurrentDevice();
    scheduleDiscovery(usbNetworkLink(*m_pendingUsbType));
}

// The find is copied into the callback, so the caller's object may be gone by then. With this
// manager as the timer's context, the callback is dropped if the manager is destroyed first.
void DeviceManager::scheduleDiscovery(const DeviceInfo& info)
{
    // After the user's click has been handled.
    QTimer::singleShot(0, this, [this, info] { onDiscovery(info); });
}

void DeviceManager::cancelUsbNetDevice()
{
    m_pendingUsbType.reset();
    m_listener->stop();
}

void DeviceManager::controlWifiScan(int op)
{
    switch (op) {
    case 0:
        m_connectManager->startWifiScan();
        break;
    case 1:
        m_connectManager->stopWifiScan();
        break;
    case 2:
        m_connectManager->restartWifiScan();
        break;
    default:
        break;
    }
}

// A second call keeps the existing watcher. Until the first call launchAutoScan sees no attached
// devices and goes straight to the history.
void DeviceManager::initUsbWatcher()
{
    if (m_usbWatcher)
        return;
    m_usbWatcher = std::make_unique<UsbWatcher>(m_settings.usbPlatform, m_settings.discovery.ports, m_settings.usbTickMs);
    connect(m_usbWatcher.get(), &UsbWatcher::deviceAttached, this, &DeviceManager::onDeviceAttached);
    connect(m_usbWatcher.get(), &UsbWatcher::deviceDetached, this, &DeviceManager::onDeviceDetached);
}

void DeviceManager::launchAutoScan()
{
    m_connectManager->stopConnecting();
    // Makes a failure of the history address below silent, even if the user had typed an address
    // earlier.
    m_typedAddressPending = false;
    const QList<UsbDeviceInfo> attached = m_usbWatcher ? m_usbWatcher->attachedDevices() : QList<UsbDeviceInfo>();
    if (!attached.isEmpty()) {
        // One networked model among the attached devices decides for the network search. With one
        // serial and one networked engraver plugged in, only ipAutoConnect runs.
        const bool networked = std::any_of(attached.cbegin(), attached.cend(),
                                           [](const UsbDeviceInfo& info) { return isNetworkedModel(info.deviceType()); });
        if (networked) {
            m_connectManager->ipAutoConnect();
            qInfo("DeviceManager: has http usb device launch auto scan");
        } else {
            m_connectManager->serialAutoConnect();
            qInfo("DeviceManager: has serial device launch auto scan");
        }
        return;
    }
    // The USB network link is looked at by the USB branch; the history retries a WiFi address.
    const QStringList history = m_history->entries();
    if (!history.isEmpty() && history.first() != m_settings.discovery.usbNetworkAddress)
        m_connectManager->connectByIp(history.first());
}

QStringList DeviceManager::ipList() const
{
    return m_history->entries();
}

// The find always enters the pool; what follows depends on the current device. If it is connected,
// a find of its own type is dropped and another type is stored without being connected. If it is
// disconnected and the find has its type and address, the same object reconnects. In every other
// case a new device takes its place.
void DeviceManager::onDiscovery(const DeviceInfo& info)
{
    m_pool->add(info);
    const bool sameType = m_current && m_current->deviceType() == info.type;
    const bool sameAddr = m_current && sameAddress(m_current->deviceInfo(), info);
    if (isCurrentConnected()) {
        // Another model is kept ready for when the user picks its profile.
        if (sameType)
            return;
        if (IDeviceBase* device = createDevice(info))
            store(device, device->displayName());
        return;
    }
    if (sameType && sameAddr) {
        m_connectManager->stopConnecting();
        m_current->connectThen(this, [this](bool connected) {
            if (!connected)
                launchAutoScan();
        });
        return;
    }
    // Created before the current device is released: a connection kind that createDevice does not
    // know gives null, and the current device then stays.
    IDeviceBase* device = createDevice(info);
    if (!device)
        return;
    releaseCurrentDevice();
    m_connectManager->stopConnecting();
    store(device, device->displayName());
    setCurrentDevice(device);
    device->tryConnect();
}

// Unlike onDiscovery this connects nothing. Broadcast finds go to the WiFi list while a controller
// offers one, all others to the pool.
void DeviceManager::onDiscoveryRecord(const DeviceInfo& info)
{
    DeviceCtl* controller = m_profiles.data();
    if (info.connectionKind == BroadcastHttpConnection && controller && controller->wifiInfoModel())
        controller->wifiInfoModel()->appendDeviceInfo(info);
    else
        m_pool->add(info);
}

void DeviceManager::onDiscoveryError()
{
    // An address retried from the history at start failed quietly: the user never typed it.
    if (!m_typedAddressPending)
        return;
    // Cleared before the signal, so one typed address gives at most one error message.
    m_typedAddressPending = false;
    if (DeviceCtl* controller = m_profiles.data())
        emit controller->tryConnectByIPError();
}

void DeviceManager::onDeviceAttached(const UsbDeviceInfo& info)
{
    const int type = info.deviceType();
    // The model is not known from the USB data, so the serial search has to find out, but only
    // while nothing is connected.
    if (type == -1) {
        if (!isCurrentConnected()) {
            m_connectManager->stopConnecting();
            m_connectManager->serialAutoConnect();
        }
        return;
    }
    if (!isNetworkedModel(type))
        return;
    // Tested before the connected check below, which would return and leave a user on WiFi without
    // the offer to change to USB.
    if (currentConnectionMethod() == Device::WIFI) {
        offerUsbLink(static_cast<EDeviceType>(type));
        return;
    }
    if (isCurrentConnected())
        return;
    if (m_current && m_current->deviceType() == type) {
        m_current->tryConnect();
        return;
    }
    m_connectManager->stopConnecting();
    m_connectManager->ipAutoConnect();
}

void DeviceManager::onDeviceDetached(const UsbDeviceInfo& info)
{
    // A connected engraver's loss shows in its status.
    Q_UNUSED(info)
    qDebug("onDeviceDetached");
}

// The listener stops after one offer, so further announcements do not open the dialog again. With
// USB in use or no controller, it keeps listening.
void DeviceManager::onDeviceDiscoveredType(const QString& ip, EDeviceType type)
{
    Q_UNUSED(ip)
    if (!m_current || type == -1 || currentConnectionMethod() == Device::USB || !m_profiles)
        return;
    offerUsbLink(type);
    m_listener->stop();
}

void DeviceManager::onDeviceStatusChanged()
{
    if (!m_current || !m_current->device())
        return;
    const int status = m_current->device()->status();
    // The user's WiFi scan outlives the end of a job; only the connect tasks are done.
    if (status == Device::READY) {
        m_connectManager->stopConnecting();
    }
    // Any status but DISCONNECT proves that the address works. The signal follows only if record()
    // reports true, so repeated status changes need not refresh the list each time.
    if (status != Device::DISCONNECT) {
        const std::optional<NetworkAddress>& address = m_current->deviceInfo().networkAddress;
        if (m_current->connectionKind() == HttpConnection && address && m_history->record(address->ip))
            emit historyIpListChanged(m_history->entries());
        return;
    }
    // A disconnect asked for by the user also ends here. The check tells the two apart: an
    // engraver still present is left alone, one that is gone is removed from the pool and searched
    // for by type.
    if (currentConnectionMethod() == Device::USB) {
        DeviceInfo info = m_current->deviceInfo();
        info.version.clear();
        info.type = m_current->deviceType();
        info.connectionKind = m_current->connectionKind();
        checkDeviceRemoval(info, 1, 250);
    }
}

// The count is the number of checks, the first one made at once. With 3 and 250 ms, a device that
// stays present is checked three times, with 250 ms between one answer and the next check; with 1
// it is checked once. The first negative answer ends the series and starts the search.
void DeviceManager::checkDeviceRemoval(const DeviceInfo& info, int retries, int intervalMs)
{
    if (retries <= 0) {
        qDebug("Retries exhausted, device still present, no removal.");
        return;
    }
    m_pool->checkAlive(info, [this, info, retries, intervalMs](bool alive) {
        if (!alive) {
            qDebug("Device not available on check, removing and launching scan");
            m_pool->remove(info);
            m_connectManager->connectByType(info.type);
            return;
        }
        if (retries < 2) {
            qDebug("Final retry done, device still present, no removal.");
            return;
        }
        QTimer::singleShot(intervalMs, this,
                           [this, info, retries, intervalMs] { checkDeviceRemoval(info, retries - 1, intervalMs); });
    });
}

void DeviceManager::onDeviceUpdateFinished()
{
    if (!m_current)
        return;
    if (m_current->connectionKind() != SerialConnection) {
        // The networked engraver restarts; look for it once it is back.
        QTimer::singleShot(m_settings.firmwareRestartMs, this, &DeviceManager::launchAutoScan);
        return;
    }
    // The engraver comes back on its port with the new firmware: a fresh connection waits for it.
    IDeviceBase* old = m_current;
    auto* fresh = new SerialPortDevice(this, old->deviceType(), old->deviceInfo(), m_profiles);
    // The old device is still m_current here, so store() replaces its entry without deleting it;
    // that is left to the end of this method.
    store(fresh, old->displayName());
    setCurrentDevice(fresh);
    // The old device may also be stored under another name. Every such entry has to go before the
    // deletion, or tryConnect could return a dangling pointer.
    for (auto it = m_devices.begin(); it != m_devices.end();)
        it = it.value() == old ? m_devices.erase(it) : std::next(it);
    old->deleteLater();
}

// Gives null for a connection kind not listed here, so callers that pass on a find have to check
// the result.
IDeviceBase* DeviceManager::createDevice(const DeviceInfo& info)
{
    switch (info.connectionKind) {
    case SerialConnection:
        return new SerialPortDevice(this, info.type, info, m_profiles);
    case HttpConnection:
    case BroadcastHttpConnection:
        // Never an HTTP device without a checked address: the configured USB network link.
        return new HttpDevice(this, info.type, info.networkAddress ? info : usbNetworkLink(info.type), m_profiles);
    default:
        return nullptr;
    }
}

DeviceInfo DeviceManager::usbNetworkLink(int type) const
{
    DeviceInfo info;
    info.type = type;
    info.connectionKind = HttpConnection;
    info.networkAddress = engraverNetworkAddress(m_settings.discovery.usbNetworkAddress,
                                                 QString::number(m_settings.discovery.httpPort), QString(),
                                                 m_settings.usbLinkWebSocketPort);
    return info;
}

void DeviceManager::wire(IDeviceBase* device)
{
    Device* state = device->device();
    if (!state)
        return;
    connect(state, &Device::onStatusChanged, this, &DeviceManager::onDeviceStatusChanged);
    // Queued: the device that reports the end of its update is replaced, never inside its own signal.
    connect(state, &Device::sigFirmwareUpdateFinished, this, &DeviceManager::onDeviceUpdateFinished,
            Qt::QueuedConnection);
}

// Cuts every connection from the device's state to this manager, including any added to wire()
// later. Other receivers keep theirs.
void DeviceManager::unwire(IDeviceBase* device)
{
    if (Device* state = device->device())
        QObject::disconnect(state, nullptr, this, nullptr);
}

// For a device that will not be used again, in contrast to setCurrentDevice, which keeps the old
// one. It is unwired first, so its disconnect starts no search, and removed from m_devices, so no
// lookup finds it after deletion.
void DeviceManager::releaseCurrentDevice()
{
    if (!m_current)
        return;
    unwire(m_current);
    for (auto it = m_devices.begin(); it != m_devices.end(); ++it) {
        if (it.value() == m_current) {
            m_devices.erase(it);
            break;
        }
    }
    m_current->disconnect();
    // Its pending network replies still point at it.
    m_current->deleteLater();
    // Cleared before the signal, so that listeners asking for currentDevice() get null and not the
    // object about to be deleted.
    m_current = nullptr;
    emit currentDeviceReleased();
}

// Takes over the name: a different device stored under it is deleted later, unless it is current,
// because m_current must stay valid until setCurrentDevice or the caller has replaced it.
void DeviceManager::store(IDeviceBase* device, const QString& displayName)
{
    IDeviceBase* previous = m_devices.value(displayName);
    m_devices.insert(displayName, device);
    if (previous && previous != device && previous != m_current)
        previous->deleteLater();
}

// Anything but DISCONNECT counts, so a paused or working engraver is connected too and is not
// replaced by a find.
bool DeviceManager::isCurrentConnected() const
{
    return m_current && m_current->device() && m_current->device()->status() != Device::DISCONNECT;
}

int DeviceManager::currentConnectionMethod() const
{
    return m_current && m_current->device() ? m_current->device()->connectionMethod() : Device::Unknown;
}

void DeviceManager::offerUsbLink(EDeviceType type)
{
    DeviceCtl* controller = m_profiles.data();
    if (!controller)
        return;
    // Stored before the signal, since a handler may answer at once by calling connectUsbNetDevice,
    // which needs the type.
    m_pendingUsbType = type;
    emit controller->openWifiToUsbDlg();
}

} // namespace vg::device
