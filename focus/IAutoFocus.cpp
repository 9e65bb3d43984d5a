/*
 * Holds the device and the error callback for the back ends, and supplies defaults for one without
 * a model name that cannot be cancelled.
 */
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

bool IAutoFocus::canCancel() const
{
    return false;
}

bool IAutoFocus::cancel()
{
    return false;
}

void IAutoFocus::report(int code) const
{
    // Calling an empty std::function would throw.
    if (m_callback)
        m_callback(code, QString());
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
