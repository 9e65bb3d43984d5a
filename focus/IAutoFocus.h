#pragma once
// One way of focusing the laser automatically, chosen by the engraver model: the serial model is
// driven through its probe commands, the networked one focuses itself when asked. The outcome of
// a run goes to the error callback: 0 success, anything else a failure code.
#include <QPointer>
#include <QString>
#include <functional>

class Device;

namespace vg::focus::detail {

class IAutoFocus
{
public:
    using ErrorCallback = std::function<void(int code, const QString& message)>;

    // Failures of a run that the program drives itself, beside the engraver's own codes: the
    // fitted laser module has no probe position, or the engraver refused a command of the run.
    static constexpr int moduleWithoutProbe = -2;
    static constexpr int commandRefused = -3;

    explicit IAutoFocus(Device* device);
    virtual ~IAutoFocus();
    IAutoFocus(const IAutoFocus&) = delete;
    IAutoFocus& operator=(const IAutoFocus&) = delete;

    virtual bool zMoveToZero() = 0;
    // Starts a focus run; true when it was started.
    virtual bool autoFocus() = 0;
    virtual bool focusCalibration() = 0;
    virtual QString modelName() const;
    // Whether a focus run can be stopped before its end; only a run the program drives can.
    virtual bool canCancel() const;
    // Stops the run under way at its next step, leaving the head where it started; a cancelled
    // run reports no outcome. False when there is nothing to stop.
    virtual bool cancel();

    // Installed by the owner before any operation; may be called from any thread.
    void setErrorCallback(ErrorCallback callback);

protected:
    // The state object the back end was made for; null once it is gone.
    Device* device() const;
    const ErrorCallback& errorCallback() const { return m_callback; }
    // Calls the error callback with code and no message, when one is installed.
    void report(int code) const;

private:
    QPointer<Device> m_device;
    ErrorCallback m_callback;
};

} // namespace vg::focus::detail
