#pragma once
// The one owner of the engraver connection: the current device, the connections built so far
// (one per display name), the discovery machinery that finds engravers and the history of the
// addresses that answered. GUI thread only; discoveries arrive there queued.
#include "device/discovery/DeviceInfo.h"
#include "device/discovery/DiscoverySettings.h"
#include "device/IConnectionControl.h"
#include "device/models/EDeviceType.h"
#include "device/discovery/UsbDeviceInfo.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class DeviceCtl;
class IFirmwareMatch;
class IFirmwareTransfer;

namespace vg::device {

class ConnectionHistory;
class ConnectionListener;
class ConnectManager;
class DeviceInfoPool;
class DeviceScanManager;
class IDeviceBase;
class UsbWatcher;
class UsbWatcherPlatform;

// The firmware update's transfer and lookup, which the owner hands in: each engraver that becomes
// current gets a lookup of its own and makes a transfer per update.
struct FirmwareTools
{
    std::function<IFirmwareTransfer*()> transfer;
    std::function<IFirmwareMatch*()> match;
};

struct DeviceManagerSettings
{
    DiscoverySettings discovery;
    // Where the connection history lives; empty keeps it in memory only.
    QString historyPath;
    // The status channel's port on the USB network link.
    quint16 usbLinkWebSocketPort = defaultStatusChannelPort;
    // A networked engraver restarts after a firmware update; the scan waits for it this long.
    int firmwareRestartMs = 16000;
    // Null takes the system's USB reports.
    std::shared_ptr<UsbWatcherPlatform> usbPlatform;
    int usbTickMs = 1000;
};

class DeviceManager : public QObject, public IConnectionControl
{
    Q_OBJECT
    Q_PROPERTY(QStringList ipList READ ipList NOTIFY historyIpListChanged)
public:
    explicit DeviceManager(QObject* parent = nullptr);
    explicit DeviceManager(DeviceManagerSettings settings, QObject* parent = nullptr);
    ~DeviceManager() override;

    // The connection stored under displayName, else one built from the first engraver of the
    // type that discovery knows, else one of the type that a connect task looks for; it is made
    // current. The caller connects it.
    IDeviceBase* tryConnect(EDeviceType type, const QString& displayName) override;
    IDeviceBase* currentDevice() const override;
    // Makes the connection current; the previous one is disconnected and no longer heard.
    void setCurrentDevice(IDeviceBase* device);
    // Disconnects the current connection when there is one; always true.
    bool disconnectCurrentDevice() override;
    // Stops every scan and connect task and disconnects; for the end of the program.
    void shutDown();

    // Connections the user asks for: by a typed address, to an engraver the WiFi scan found, over
    // the USB network link of an engraver now connected over WiFi (or not: cancelUsbNetDevice);
    // the WiFi scan (0 start, 1 stop, 2 restart).
    void tryConnectByIp(const QString& ip) override;
    void connectDevice(const DeviceInfo& info) override;
    void connectUsbNetDevice() override;
    void cancelUsbNetDevice() override;
    void controlWifiScan(int op) override;
    QObject* controlObject() override { return this; }

    // The profile controller the owner hands in: a connection made current becomes its current
    // state, new connections take their profiles from it, and it raises the user's dialogs.
    void setProfileController(DeviceCtl* controller);
    void setFirmwareTools(FirmwareTools tools);
    DeviceCtl* profileController() const;

    // Starts listening to USB arrivals; once.
    void initUsbWatcher();
    // Stops every connect task and starts the one that fits what is plugged in, else the last
    // address that answered.
    void launchAutoScan();

    QStringList ipList() const;
    std::optional<EDeviceType> pendingUsbType() const { return m_pendingUsbType; }
    ConnectManager* connectManager() const { return m_connectManager.get(); }
    DeviceInfoPool* pool() const { return m_pool.get(); }

signals:
    void currDeviceChanged();
    // The current connection was dropped for another; none is current until that one is.
    void currentDeviceReleased();
    void historyIpListChanged(const QStringList& ipList);

private slots:
    void onDiscovery(const vg::device::DeviceInfo& info);
    void onDiscoveryRecord(const vg::device::DeviceInfo& info);
    void onDiscoveryError();
    void onDeviceAttached(const vg::device::UsbDeviceInfo& info);
    void onDeviceDetached(const vg::device::UsbDeviceInfo& info);
    void onDeviceDiscoveredType(const QString& ip, vg::device::EDeviceType type);
    void onDeviceStatusChanged();
    void onDeviceUpdateFinished();

private:
    IDeviceBase* createDevice(const DeviceInfo& info);
    DeviceInfo usbNetworkLink(int type) const;
    void wire(IDeviceBase* device);
    void unwire(IDeviceBase* device);
    // Takes the current device out of the map and deletes it once its pending calls are done.
    void releaseCurrentDevice();
    void store(IDeviceBase* device, const QString& displayName);
    bool isCurrentConnected() const;
    int currentConnectionMethod() const;
    void offerUsbLink(EDeviceType type);
    void checkDeviceRemoval(const DeviceInfo& info, int retries, int intervalMs);
    void scheduleDiscovery(const DeviceInfo& info);

    DeviceManagerSettings m_settings;
    QPointer<DeviceCtl> m_profiles;
    FirmwareTools m_firmware;
    QMap<QString, IDeviceBase*> m_devices;
    // Not owned where a caller hands the device in: a device deleted elsewhere leaves no dangling current one.
    QPointer<IDeviceBase> m_current;
    std::unique_ptr<DeviceScanManager> m_scanManager;
    std::unique_ptr<DeviceInfoPool> m_pool;
    std::unique_ptr<ConnectManager> m_connectManager;
    std::unique_ptr<ConnectionListener> m_listener;
    std::unique_ptr<ConnectionHistory> m_history;
    std::unique_ptr<UsbWatcher> m_usbWatcher;
    std::optional<EDeviceType> m_pendingUsbType;
    // Only an address the user typed reports that it did not answer.
    bool m_typedAddressPending = false;
};

} // namespace vg::device
