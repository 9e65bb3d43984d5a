#pragma once
// Turns the system's USB arrival and removal reports into identified serial ports: after an
// arrival it looks at the serial ports once a tick, up to five ticks, until an engraver's port
// shows up, wakes the networked models and announces every new port; after a removal it announces
// the ports that went. GUI thread only.
#include "device/serial/SerialPortEnumerator.h"
#include "device/discovery/UsbDeviceInfo.h"
#include "device/discovery/UsbWatcherPlatform.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <memory>

namespace vg::device {

class UsbWatcher : public QObject
{
    Q_OBJECT
public:
    // A null platform takes the system's.
    explicit UsbWatcher(std::shared_ptr<UsbWatcherPlatform> platform = {},
                        std::shared_ptr<const SerialPortEnumerator> ports = systemSerialPorts(), int tickMs = 1000,
                        QObject* parent = nullptr);
    ~UsbWatcher() override;

    // The engravers plugged in now.
    QList<UsbDeviceInfo> attachedDevices() const;

signals:
    void deviceAttached(const vg::device::UsbDeviceInfo& info);
    void deviceDetached(const vg::device::UsbDeviceInfo& info);

private slots:
    void internalDeviceAttached(const QString& path);
    void internalDeviceDetached();

private:
    QSet<UsbDeviceInfo> portScan() const;
    QSet<UsbDeviceInfo> engraverScan() const;
    void identify();
    void checkRemovals();
    void idle();

    std::shared_ptr<UsbWatcherPlatform> m_platform;
    std::shared_ptr<const SerialPortEnumerator> m_ports;
    QSet<UsbDeviceInfo> m_known;
    QTimer m_timer;
    int m_triesLeft = 0;
    int m_tickMs;
};

} // namespace vg::device
