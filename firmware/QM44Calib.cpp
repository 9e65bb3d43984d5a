/*
 * Runs a calibration by sending one request through the current HTTP device's driver and turning
 * its reply into flags and a signal. Each step fetches the driver anew, marks itself as running,
 * and hands a callback to the driver that passes the result on through the reply gate's poster.
 * The posted part then writes the outcome into m_flags, the state all steps share, and emits the
 * step's signal before calibInfoChanged.
 */
#include "firmware/QM44Calib.h"

#include "app/shell/ItemAnnouncer.h"
#include "cloud/CloudReplyGate.h"
#include "device/DeviceManager.h"
#include "device/HttpDevice.h"
#include "device/http/HttpDeviceDriver.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>

namespace {

// The cast yields null for a current device that is not an HttpDevice, so such a connection ends
// here like a missing one. Callers return before touching any flag when the result is null.
std::shared_ptr<vgd::HttpDeviceDriver> qm44CurrentDriver(const vg::device::DeviceManager* manager)
{
    auto* device = manager ? qobject_cast<vg::device::HttpDevice*>(manager->currentDevice()) : nullptr;
    if (!device) {
        qWarning() << "httpDevice is nullptr";
        return nullptr;
    }
    std::shared_ptr<vgd::HttpDeviceDriver> driver = device->driver();
    if (!driver)
        qWarning() << "httpDriver is nullptr";
    return driver;
}

// The payload as the text of an error message.
QString qm44FailureText(const vgd::HttpResponse& response)
{
    QString text = response.payload.toString();
    // QVariant gives an empty string for a map or list, so a structured payload is shown as
    // compact JSON instead of being reported as unknown.
    if (text.isEmpty() && (response.payload.type() == QVariant::Map || response.payload.type() == QVariant::List))
        text = QString::fromUtf8(QJsonDocument::fromVariant(response.payload).toJson(QJsonDocument::Compact));
    const QString shown = text.isEmpty() ? QCoreApplication::translate("QM44Calib", "Unknown error") : text;
    qDebug() << "Error: Code =" << response.errorcode << ", Message =" << shown;
    return shown;
}

} // namespace

QM44Calib::QM44Calib(QObject* parent)
    : QObject(parent)
    , m_gate(std::make_unique<CloudReplyGate>(this))
{
    ItemAnnouncer::instance().announce(this);
}

void QM44Calib::setDeviceManager(vg::device::DeviceManager* manager)
{
    m_devices = manager;
}

QM44Calib::~QM44Calib()
{
    // Closed while m_flags still exists, since the posted replies write to it.
    m_gate->close();
}

QVariantMap QM44Calib::getCalibInfo() const
{
    return {
        {QStringLiteral("laserHeadStep1"), m_flags.laserHeadStep1},
        {QStringLiteral("laserHeadStep1IsDoing"), m_flags.laserHeadStep1IsDoing},
        {QStringLiteral("laserHeadStep2"), m_flags.laserHeadStep2},
        {QStringLiteral("laserHeadStep2IsDoing"), m_flags.laserHeadStep2IsDoing},
        {QStringLiteral("focusCalib"), m_flags.focusCalib},
        {QStringLiteral("focusCalibIsDoing"), m_flags.focusCalibIsDoing},
        {QStringLiteral("focus"), m_flags.focus},
        {QStringLiteral("focusIsDoing"), m_flags.focusIsDoing},
    };
}

void QM44Calib::laserHeadStep(int index)
{
    if (index != 1 && index != 2) {
        qWarning() << "laser-head calibration has no step" << index;
        return;
    }
    const std::shared_ptr<vgd::HttpDeviceDriver> driver = qm44CurrentDriver(m_devices);
    if (!driver)
        return;
    // These refer to members, not locals, because the reply writes through them long after this
    // call has returned. They stay valid as long as the object does.
    bool& done = index == 1 ? m_flags.laserHeadStep1 : m_flags.laserHeadStep2;
    bool& doing = index == 1 ? m_flags.laserHeadStep1IsDoing : m_flags.laserHeadStep2IsDoing;
    // A new first step makes an earlier result of step 2 meaningless, so that one is cleared too;
    // starting step 2 leaves the result of step 1 standing.
    if (index == 1)
        m_flags.laserHeadStep2 = false;
    done = false;
    doing = true;
    emit calibInfoChanged();
    auto post = m_gate->poster();
    // The driver's callback does nothing but post; flags and signals are touched in the posted
    // part alone.
    driver->laserHeadCalib(quint16(index), [this, post, index, &done, &doing](bool failed, const vgd::HttpResponse& response) {
        post([this, index, failed, response, &done, &doing] {
            const bool ok = vgd::succeeded(failed, response);
            done = ok;
            doing = false;
            if (ok)
                emit successStep(tr("Laser head calibration step %1 succeeded").arg(index));
            else
                emit errorStep(tr("Laser head calibration step %1 failed, error code %2, error message: %3")
                                   .arg(index)
                                   .arg(response.errorcode)
                                   .arg(qm44FailureText(response)));
            emit calibInfoChanged();
        });
    });
}

void QM44Calib::focusCalibStep()
{
    const std::shared_ptr<vgd::HttpDeviceDriver> driver = qm44CurrentDriver(m_devices);
    if (!driver)
        return;
    m_flags.focusCalib = false;
    m_flags.focusCalibIsDoing = true;
    // An earlier test run says nothing about the calibration now starting, so its result is
    // dropped.
    m_flags.focus = false;
    emit calibInfoChanged();
    auto post = m_gate->poster();
    driver->QM44FucusCalib([this, post](bool failed, const vgd::HttpResponse& response) {
        post([this, failed, response] {
            const bool ok = vgd::succeeded(failed, response);
            // Called for the log line it writes; the returned text is not used because the user
            // gets a fixed message.
            if (!ok)
                qm44FailureText(response);
            m_flags.focusCalib = ok;
            m_flags.focusCalibIsDoing = false;
            if (ok)
                emit successStep(tr("Autofocus calibration succeeded!"));
            else
                emit errorStep(tr("Autofocus calibration failed!"));
            emit calibInfoChanged();
        });
    });
}

// Unlike the calibration steps, this one leaves its earlier result in place while the probe runs,
// and the reply then overwrites it.
void QM44Calib::focusdStep()
{
    const std::shared_ptr<vgd::HttpDeviceDriver> driver = qm44CurrentDriver(m_devices);
    if (!driver)
        return;
    m_flags.focusIsDoing = true;
    emit calibInfoChanged();
    auto post = m_gate->poster();
    driver->workProbe([this, post](bool failed, const vgd::HttpResponse& response) {
        post([this, failed, response] {
            const bool ok = vgd::succeeded(failed, response);
            if (!ok)
                qm44FailureText(response);
            m_flags.focus = ok;
            m_flags.focusIsDoing = false;
            if (ok)
                emit successStep(tr("Autofocus succeeded!"));
            else
                emit errorStep(tr("Autofocus failed!"));
            emit calibInfoChanged();
        });
    });
}
