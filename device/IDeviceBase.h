#pragma once
// One engraver connection as the rest of the program sees it.
#include "device/EDeviceType.h"

#include <QObject>
#include <QString>

class Device;

namespace vg::device {

class IDeviceBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
public:
    explicit IDeviceBase(EDeviceType type, QObject* parent = nullptr);

    EDeviceType deviceType() const { return m_type; }
    virtual QString displayName() const;
    // How the engraver is reached: 2 serial line, 4 HTTP; 0 while no link kind is known.
    virtual int connectionKind() const;

    // The state object of the connection; null until the implementation creates it.
    Device* device() const { return m_device; }
    void setDevice(Device* device) { m_device = device; }

private:
    EDeviceType m_type;
    Device* m_device = nullptr;
};

} // namespace vg::device
