#include "device/Device.h"

#include "device/DeviceConfig.h"

Device::Device(QObject* parent)
    : QObject(parent), m_config(new DeviceConfig(this))
{
}

void Device::setDeviceType(int type)
{
    if (type == m_deviceType)
        return;
    m_deviceType = type;
}

std::optional<float> Device::stepsPerMm(int axis) const
{
    const auto it = m_stepsMap.constFind(axis);
    if (axis < 1 || axis > 4 || it == m_stepsMap.constEnd())
        return std::nullopt;
    return it.value();
}

void Device::setStepsPerMm(int axis, float steps)
{
    if (axis >= 1 && axis <= 4)
        m_stepsMap.insert(axis, steps);
}
