#pragma once
// One way of focusing the laser automatically, chosen by the engraver model: the serial model is
// driven through its probe commands, the networked one focuses itself when asked. Outcomes of a
// run that report one go to the error callback: 0 success, anything else a failure code.
#include <QPointer>
#include <QString>
#include <functional>

class Device;

namespace vg::focus::detail {

class IAutoFocus
{
public:
    using ErrorCallback = std::function<void(int code, const QString& message)>;

    explicit IAutoFocus(Device* device);
    virtual ~IAutoFocus();
    IAutoFocus(const IAutoFocus&) = delete;
    IAutoFocus& operator=(const IAutoFocus&) = delete;

    virtual bool zMoveToZero() = 0;
    // Starts a focus run; true when it was started.
    virtual bool autoFocus() = 0;
    virtual bool focusCalibration() = 0;
    virtual QString modelName() const;

    // Installed by the owner before any operation; may be called from any thread.
    void setErrorCallback(ErrorCallback callback);

protected:
    // The state object the back end was made for; null once it is gone.
    Device* device() const;
    const ErrorCallback& errorCallback() const { return m_callback; }

private:
    QPointer<Device> m_device;
    ErrorCallback m_callback;
};

} // namespace vg::focus::detail
