#pragma once
// One engraver connection as the rest of the program sees it.
#include "device/EDeviceType.h"

#include <QObject>
#include <QString>

namespace vg::device {

class IDeviceBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
public:
    explicit IDeviceBase(EDeviceType type, QObject* parent = nullptr);

    EDeviceType deviceType() const { return m_type; }
    virtual QString displayName() const;

private:
    EDeviceType m_type;
};

} // namespace vg::device
