#pragma once
// Runs the connect tasks, at most one per connect mode, and turns what they find into signals for
// the device manager: discoverAndConnect for a device of the wanted type (any type when none is
// wanted), discovery for another type and for every engraver the WiFi scan hears, discoveryError
// when an address the user typed gave no answer in time. Everything runs on the owner's thread;
// stopping a task waits for its scan thread to end.
#include "device/discovery/ConnectTask.h"
#include "device/discovery/DeviceInfo.h"
#include "device/discovery/DiscoverySettings.h"

#include <QMap>
#include <QObject>
#include <QUuid>
#include <QVariantMap>
#include <memory>

namespace vg::device {

struct ConnectRequest
{
    int mode = ConnectMode::SerialAuto;
    // The wanted model; -1 takes any.
    int deviceType = -1;
    // Only "ip" is read, and only for IPManual.
    QVariantMap params;
};

class ConnectManager : public QObject
{
    Q_OBJECT
public:
    explicit ConnectManager(DiscoverySettings settings = {}, QObject* parent = nullptr);
    ~ConnectManager() override;

    // Starts a SerialAuto, SerialManual, IPAuto or IPManual task, first stopping a task of the same
    // mode; the null id for any other mode.
    QUuid startConnect(const ConnectRequest& request);
    void connectByIp(const QString& ip);
    // The networked models by their USB network link, the others over serial.
    void connectByType(int deviceType);
    void serialAutoConnect();
    void ipAutoConnect();
    void autoConnect();

    QUuid startWifiScan();
    void stopWifiScan();
    void restartWifiScan();

    bool stopTask(const QUuid& id);
    void stopAutomatic();
    void stopManual();
    // Both of the above: every connect task ends, the WiFi scan goes on.
    void stopConnecting();
    void stopAll();

    // Whether a task of mode is in the table (it may be stopped after its first find).
    bool hasTask(ConnectMode mode) const;

signals:
    void discoverAndConnect(const vg::device::DeviceInfo& info);
    void discovery(const vg::device::DeviceInfo& info);
    void discoveryError();

private:
    void onTaskDiscovery(const std::weak_ptr<ConnectTask>& task, int wantedType, const DeviceInfo& info);
    void onTaskFinished(const std::weak_ptr<ConnectTask>& task);
    // Puts task in the table, stopping the one of its mode that it replaces.
    void install(const std::shared_ptr<ConnectTask>& task);
    void stopWhere(bool (*matches)(int mode));
    // Stops a task that leaves the table.
    void retire(const std::shared_ptr<ConnectTask>& task);

    DiscoverySettings m_settings;
    QMap<QUuid, std::shared_ptr<ConnectTask>> m_tasks;
};

} // namespace vg::device
