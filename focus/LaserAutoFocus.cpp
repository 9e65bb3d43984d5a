/*
 * Chooses a focusing back end for the current device, forwards the user's requests to it and
 * passes its outcomes on as focusError. updateDevice runs on each device change and replaces the
 * back end; focus, calibration and Z requests use the one held at that moment and do nothing
 * without one. A focus request first waits in a single-shot timer, during which cancelFocus can
 * still withdraw it.
 */
#include "focus/LaserAutoFocus.h"

#include "focus/HttpInterfaceAutoFocus.h"
#include "focus/QM33S.h"

#include "app/shell/ItemAnnouncer.h"
#include "device/Device.h"
#include "device/profiles/DeviceConfig.h"
#include "device/DeviceCtl.h"
#include "device/DeviceManager.h"
#include "device/serial/HandOver.h"

#include <QTimer>

LaserAutoFocus::LaserAutoFocus(QObject* parent)
    : QObject(parent), m_start(new QTimer(this))
{
    m_start->setSingleShot(true);
    m_start->setInterval(500);
    connect(m_start, &QTimer::timeout, this, [this] {
        if (m_backEnd)
            m_backEnd->autoFocus();
    });
    ItemAnnouncer::instance().announce(this);
}

LaserAutoFocus::~LaserAutoFocus() = default;

int LaserAutoFocus::supportAutoFocus() const
{
    return m_support ? 1 : 0;
}

bool LaserAutoFocus::canCancel() const
{
    return m_backEnd && m_backEnd->canCancel();
}

void LaserAutoFocus::setPeers(DeviceCtl* deviceCtl, vg::device::DeviceManager* devices)
{
    // Without this a former controller could still trigger updateDevice.
    if (m_deviceCtl)
        disconnect(m_deviceCtl, nullptr, this, nullptr);
    m_deviceCtl = deviceCtl;
    m_devices = devices;
    if (deviceCtl)
        connect(deviceCtl, &DeviceCtl::currDeviceChanged, this, &LaserAutoFocus::updateDevice);
    updateDevice();
}

void LaserAutoFocus::updateDevice()
{
    Device* device = m_deviceCtl ? m_deviceCtl->currDevice() : nullptr;
    const QString pattern = device && device->getConfig() ? device->getConfig()->patternStr() : QString();
    std::shared_ptr<vg::focus::detail::IAutoFocus> backEnd;
    // The configuration's pattern text is compared as a plain string, not applied as a regular
    // expression, so it must be equal character for character, ".*$" included.
    if (pattern == QStringLiteral("QM33-S-MASTER.*$"))
        backEnd = std::make_shared<vg::focus::detail::QM33S>(device);
    else if (pattern == QStringLiteral("QM22PRO-MASTER.*$"))
        backEnd = std::make_shared<vg::focus::detail::HttpInterfaceAutoFocus>(device, m_devices);
    // Read before m_backEnd changes, as canCancel looks at the back end held; the comparisons
    // further down then signal only a real change.
    const bool couldCancel = canCancel();
    if (!backEnd) {
        m_backEnd.reset();
        setSupportAutoFocus(false);
        if (couldCancel)
            emit canCancelChanged();
        return;
    }
    // Outcomes come back in a later turn of this object's thread, and only while it exists.
    backEnd->setErrorCallback([self = vg::device::HandOver<LaserAutoFocus>(this)](int code, const QString& message) {
        self([code, message](LaserAutoFocus* focus) { emit focus->focusError(code, message); });
    });
    m_backEnd = std::move(backEnd);
    setSupportAutoFocus(true);
    setEnabled(true);
    if (couldCancel != canCancel())
        emit canCancelChanged();
}

void LaserAutoFocus::startFocus()
{
    if (!m_backEnd)
        return;
    if (m_backEnd->modelName() == QStringLiteral("QM33-S") && m_deviceCtl)
        if (Device* device = m_deviceCtl->currDevice())
            emit device->sigStartWaiting(Device::AutofocusQM33S);
    // Starting a running timer begins its interval again: requests at 0 and 300 ms give one run,
    // at 800 ms.
    m_start->start();
}

void LaserAutoFocus::cancelFocus()
{
    // An idle timer means that the run has already been started or that none was asked for, so
    // cancelling is left to the back end.
    if (!m_start->isActive()) {
        if (m_backEnd)
            m_backEnd->cancel();
        return;
    }
    m_start->stop();
    // The wait that startFocus announced ends here.
    if (m_backEnd && m_backEnd->modelName() == QStringLiteral("QM33-S") && m_deviceCtl)
        if (Device* device = m_deviceCtl->currDevice())
            emit device->sigStopWaiting();
}

void LaserAutoFocus::startFocusCalibration()
{
    if (m_backEnd)
        m_backEnd->focusCalibration();
}

void LaserAutoFocus::zMoveToZero()
{
    if (m_backEnd)
        m_backEnd->zMoveToZero();
}

void LaserAutoFocus::setSupportAutoFocus(bool support)
{
    if (m_support == support)
        return;
    m_support = support;
    emit supportAutoFocusChanged(support);
}

void LaserAutoFocus::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(enabled);
}
