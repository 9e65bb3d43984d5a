#pragma once
// The profile values a connection reads, copied in by the profile controller (again whenever they
// change), the way a G-code writer takes its machine setup.
#include <QList>
#include <QPointer>
#include <QString>

class DeviceConfig;

struct DeviceProfiles
{
    // The models' configurations; the profile controller owns them.
    QList<QPointer<DeviceConfig>> configs;
    // A rotary attachment takes the moves of the second axis.
    bool rotationInput = false;

    // The first configuration of the name, or null.
    DeviceConfig* byName(const QString& displayName) const;
};
