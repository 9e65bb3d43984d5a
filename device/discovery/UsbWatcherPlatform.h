#pragma once
// The system's reports of engravers' USB devices arriving and leaving. This base reports nothing by
// itself (tests raise its signals); the system's own comes from createSystemPlatform.
#include "device/serial/SerialPortEnumerator.h"

#include <QObject>
#include <QString>
#include <memory>

namespace vg::device {

class UsbWatcherPlatform : public QObject
{
    Q_OBJECT
public:
    explicit UsbWatcherPlatform(QObject* parent = nullptr);

    // A udev monitor of USB devices where the system offers one, else a poll of the serial ports
    // once a second. Either reports only the engravers' USB ids.
    static std::shared_ptr<UsbWatcherPlatform> createSystemPlatform(std::shared_ptr<const SerialPortEnumerator> ports);

signals:
    // The device's system path.
    void deviceAttached(const QString& path);
    void deviceDetached();
};

} // namespace vg::device
