#pragma once
// Watches, once a second while the computer has a "192.168." address, whether an engraver answers
// at its USB network link's address, so the program can offer to switch a WiFi connection to USB.
// The probe runs on the thread pool; at most one is watched at a time.
#include "device/discovery/DiscoverySettings.h"
#include "device/models/EDeviceType.h"
#include "device/discovery/ScanCancellation.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

namespace vg::device {

class ConnectionListener : public QObject
{
    Q_OBJECT
public:
    // The IPv4 addresses of the interfaces that are up, running and not loopback.
    using LocalAddresses = std::function<QList<QHostAddress>()>;

    explicit ConnectionListener(DiscoverySettings settings = {}, LocalAddresses localAddresses = {},
                                QObject* parent = nullptr);
    // Waits for a probe in flight after cancelling it: a pool task left waiting on its event loop
    // would hang the process's exit, where no event reaches it any more.
    ~ConnectionListener() override;

    void start();
    // Stops the ticks; a probe in flight is cancelled and no longer heard.
    void stop();

    static QList<QHostAddress> systemLocalAddresses();

signals:
    void ipDiscovered(const QString& ip, vg::device::EDeviceType type);
    void devDiscovered(const QString& ip, const QString& sn);
    void devDiscoveredType(const QString& ip, vg::device::EDeviceType type);

private slots:
    void onIpDiscovered(const QString& ip, vg::device::EDeviceType type);

private:
    void tick();
    void probeFinished(QFutureWatcher<QString>* watcher);

    DiscoverySettings m_settings;
    LocalAddresses m_localAddresses;
    QTimer m_timer;
    QPointer<QFutureWatcher<QString>> m_probe;
    QFuture<QString> m_probeFuture;
    ScanCancellationPtr m_probeCancellation;
};

} // namespace vg::device
