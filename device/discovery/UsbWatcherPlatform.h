#pragma once
// The system's reports of engravers' USB devices arriving and leaving. This base reports nothing by
// itself (tests raise its signals); the system's own comes from createSystemUsbPlatform.
#include <QObject>
#include <QString>

namespace vg::device {

class UsbWatcherPlatform : public QObject
{
    Q_OBJECT
public:
    explicit UsbWatcherPlatform(QObject* parent = nullptr);

signals:
    // The device's system path.
    void deviceAttached(const QString& path);
    void deviceDetached();
};

} // namespace vg::device
