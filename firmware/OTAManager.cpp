/*
 * Leads an engraver through two chains that start over from their first test after each wait.
 * attachDevice creates the controller and enters onCheckUpgradable, which starts the check once
 * the engraver is ready; the controller's upgradable signal enters onUpgradable, which ends in
 * offer. The attached device pointer is the shared state: callbacks compare their engraver with it
 * and drop out when it has changed. Each kind of wait has its own connection, so a new wait
 * replaces only one of its kind.
 */
#include "firmware/OTAManager.h"

#include "app/shell/FactoryMode.h"
#include "device/DeviceManager.h"
#include "device/IDeviceBase.h"
#include "firmware/OTAHttpController.h"

#include <QDebug>
#include <QQuickItem>
#include <utility>

namespace vg::device::feature {

class OTAManagerPrivate
{
public:
    explicit OTAManagerPrivate(OTAManager* owner) : q(owner) {}

    // A wait holds one connection; arming it again replaces the one it held.
    static void arm(QMetaObject::Connection& wait, QMetaObject::Connection connection)
    {
        // Otherwise the earlier handler would stay connected and run beside the new one.
        QObject::disconnect(wait);
        wait = connection;
    }

    bool isCurrent(vg::device::IDeviceBase* candidate) const { return candidate && candidate == device; }

    void offer(const OTAMatch& match);

    OTAManager* q;
    vg::firmware::FirmwareServiceSettings settings = vg::firmware::FirmwareServiceSettings::fromBuild();
    QPointer<QQuickItem> canvas;
    QPointer<vg::device::IDeviceBase> device;
    std::shared_ptr<OTAController> controller;
    QMetaObject::Connection visibleWait;
    QMetaObject::Connection offerStatusWait;
    QMetaObject::Connection checkStatusWait;
};

OTAManager::OTAManager(QObject* parent)
    : QObject(parent), d(std::make_unique<OTAManagerPrivate>(this))
{
}

OTAManager::~OTAManager()
{
    detachDevice();
}

void OTAManager::setSettings(const vg::firmware::FirmwareServiceSettings& settings)
{
    d->settings = settings;
}

void OTAManager::setCanvasItem(QQuickItem* canvas)
{
    d->canvas = canvas;
}

void OTAManager::followCurrentDevice(vg::device::DeviceManager* devices)
{
    connect(devices, &DeviceManager::currDeviceChanged, this, [this, devices] {
        // Factory mode sets engravers up; it does not offer them updates.
        if (IDeviceBase* current = devices->currentDevice(); current && !factoryMode)
            attachDevice(current);
    });
    connect(devices, &DeviceManager::currentDeviceReleased, this, &OTAManager::detachDevice);
}

void OTAManager::attachDevice(vg::device::IDeviceBase* device)
{
    detachDevice();
    // Set before the support test, so attachedDevice also returns an engraver that gets no
    // controller.
    d->device = device;
    if (!device || !OTAHttpController::isSupported(device->displayName()))
        return;
    d->controller = std::make_shared<OTAHttpController>(device, d->settings, [this] { return d->device.data(); });
    // Connected before the check starts, so that an early announcement is not missed.
    connect(d->controller.get(), &OTAController::upgradable, this, &OTAManager::onUpgradable);
    onCheckUpgradable(device);
}

void OTAManager::detachDevice()
{
    // Waits still connected are not undone here; when one fires, the cleared pointer makes its
    // handler return at isCurrent.
    d->device.clear();
    if (!d->controller)
        return;
    disconnect(d->controller.get(), &OTAController::upgradable, this, &OTAManager::onUpgradable);
    // Destroys the controller, so a pointer obtained from controller() ends with it.
    d->controller.reset();
}

vg::device::IDeviceBase* OTAManager::attachedDevice() const
{
    return d->device;
}

OTAController* OTAManager::controller() const
{
    return d->controller.get();
}

void OTAManager::onCheckUpgradable(vg::device::IDeviceBase* device)
{
    if (!d->controller || !d->isCurrent(device))
        return;
    // A check already answered is not repeated; the call only fetches or announces what that check
    // found.
    if (d->controller->hasCheckResult()) {
        d->controller->downloadPackage();
        return;
    }
    if (!device->device())
        return;
    if (device->isReady()) {
        d->controller->checkUpgradable();
        return;
    }
    QPointer<vg::device::IDeviceBase> guarded(device);
    // The handler serves once: it drops its connection and runs the whole method again, which arms
    // a new wait if the engraver is still not ready.
    OTAManagerPrivate::arm(d->checkStatusWait, connect(device, &IDeviceBase::deviceStatusChanged, this, [this, guarded] {
        QObject::disconnect(d->checkStatusWait);
        if (guarded)
            onCheckUpgradable(guarded);
    }));
}

void OTAManager::onUpgradable(const OTAMatch& match)
{
    if (!d->isCurrent(match.device))
        return;
    if (d->canvas && !d->canvas->isVisible()) {
        // visibleChanged also fires on hiding, so the handler tests everything afresh rather than
        // offering directly.
        OTAManagerPrivate::arm(d->visibleWait, connect(d->canvas, &QQuickItem::visibleChanged, this, [this, match] {
            QObject::disconnect(d->visibleWait);
            onUpgradable(match);
        }));
        return;
    }
    if (!match.device->device())
        return;
    if (!match.device->isReady()) {
        OTAManagerPrivate::arm(d->offerStatusWait, connect(match.device.data(), &IDeviceBase::deviceStatusChanged, this, [this, match] {
            QObject::disconnect(d->offerStatusWait);
            onUpgradable(match);
        }));
        return;
    }
    if (match.device->hasNewFirmware())
        return;
    d->offer(match);
}

void OTAManagerPrivate::offer(const OTAMatch& match)
{
    // The match is copied into the handler because the answer may arrive after the caller has
    // returned; its device pointer turns null if the engraver is destroyed.
    match.device->requestOtaAllowed(q, [this, match](bool allowed) {
        // The answer may come after the engraver went, or got an offer meanwhile.
        if (!allowed || !isCurrent(match.device))
            return;
        if (!match.device->hasNewFirmware())
            match.device->offerFirmware(match.filePath, match.md5, match.version);
    });
}

} // namespace vg::device::feature
