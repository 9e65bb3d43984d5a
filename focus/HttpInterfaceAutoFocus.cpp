/*
 * Asks the current networked engraver over HTTP to run its probe and turns the answer into one
 * code for the error callback. Both kinds of run go through start, which sets JOG, sends the
 * request and leaves the answer to a callback; there, through the HandOver, JOG goes back to READY
 * and the outcome is reported.
 */
#include "focus/HttpInterfaceAutoFocus.h"

#include "device/Device.h"
#include "focus/NetEngraverLookup.h"

#include "device/DeviceManager.h"
#include "device/serial/HandOver.h"
#include "device/HttpDevice.h"
#include "device/http/HttpDeviceDriver.h"

namespace vg::focus::detail {

namespace {

// A failed request while the engraver still counts as connected.
constexpr int requestFailed = 7002005;

} // namespace

HttpInterfaceAutoFocus::HttpInterfaceAutoFocus(Device* device, vg::device::DeviceManager* devices)
    : IAutoFocus(device), m_devices(devices)
{
}

bool HttpInterfaceAutoFocus::zMoveToZero()
{
    if (m_devices)
        if (vg::device::IDeviceBase* current = m_devices->currentDevice())
            current->zReset();
    return true;
}

bool HttpInterfaceAutoFocus::autoFocus()
{
    return start(Run::Focus);
}

bool HttpInterfaceAutoFocus::focusCalibration()
{
    return start(Run::Calibration);
}

bool HttpInterfaceAutoFocus::start(Run run)
{
    // A copy, so the answer can still be reported after this back end has been replaced; the
    // callback below does not capture this.
    const ErrorCallback report = errorCallback();
    const NetEngraver engraver = currentNetEngraver(m_devices);
    if (engraver.failure != NetEngraver::Found || !engraver.device->device()) {
        if (report)
            report(-1, QString());
        return false;
    }
    engraver.device->device()->setStatus(Device::JOG);
    // The device and the manager are read on their thread, and only while both exist.
    const vg::device::HandOver<vg::device::HttpDevice> toDevice(engraver.device);
    const QPointer<vg::device::DeviceManager> devices = m_devices;
    auto answered = [toDevice, devices, report, run](bool failed, const vgd::HttpResponse& response) {
        const int result = response.payload.toMap().value(QStringLiteral("result")).toInt();
        toDevice([devices, report, run, failed, result](vg::device::HttpDevice* device) {
            Device* state = device->device();
            if (!state)
                return;
            if (failed && run == Run::Focus) {
                // Nothing ran on the engraver: the focus state ends here, connected or not.
                if (state->status() == Device::JOG)
                    state->setStatus(Device::READY);
                // A status of DISCONNECT survives the step above, which only changes JOG, so a
                // lost connection gives -1 and a connected engraver 7002005.
                if (report)
                    report(state->status() != Device::DISCONNECT ? requestFailed : -1, QString());
                return;
            }
            // An answer from an engraver that is no longer current is dropped without a report.
            if (!devices || devices->currentDevice() != device)
                return;
            if (state->status() == Device::JOG)
                state->setStatus(Device::READY);
            // A calibration is reduced to 0 or -1, while a focus run passes its result on: 1003310
            // is reported as 1003310 after a focus run and as -1 after a calibration.
            const int code = run == Run::Calibration ? (failed || result != 0 ? -1 : 0) : result;
            if (report)
                report(code, QString());
            if (run == Run::Focus && result != 0)
                state->errorHandling(result);
        });
    };
    if (run == Run::Focus)
        engraver.driver->workProbe(answered);
    else
        engraver.driver->workProbeCalibration(answered);
    return true;
}

} // namespace vg::focus::detail
