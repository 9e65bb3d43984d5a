#pragma once
// One engraver connection as the rest of the program sees it.
#include "device/EDeviceType.h"

#include <QObject>
#include <QString>

class Device;

namespace vg::device {

// A machine position: x, y, z, a and two values every producer leaves at 0.
struct Coordinates
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float a = 0.0f;
    float reserved1 = 0.0f;
    float reserved2 = 0.0f;
};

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
    // Machine position of the profile's laser origin corner: index 2 (bottom left) is (0, 0),
    // 0 gives (0, h), 1 gives (w, h), 3 gives (w, 0). (0, 0) without a profile.
    virtual Coordinates originOffset() const;

    // The state object of the connection; null until the implementation creates it.
    Device* device() const { return m_device; }
    void setDevice(Device* device) { m_device = device; }

private:
    EDeviceType m_type;
    Device* m_device = nullptr;
};

} // namespace vg::device
