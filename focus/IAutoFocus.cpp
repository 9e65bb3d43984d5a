#include "focus/IAutoFocus.h"

#include "device/Device.h"

namespace vg::focus::detail {

IAutoFocus::IAutoFocus(Device* device)
    : m_device(device)
{
}

IAutoFocus::~IAutoFocus() = default;

QString IAutoFocus::modelName() const
{
    return {};
}

void IAutoFocus::setErrorCallback(ErrorCallback callback)
{
    m_callback = std::move(callback);
}

Device* IAutoFocus::device() const
{
    return m_device;
}

} // namespace vg::focus::detail
