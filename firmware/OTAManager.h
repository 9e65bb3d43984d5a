#pragma once
// Decides when the current engraver is checked for newer firmware and when the user is offered it.
// The device manager hands it each engraver that becomes current and takes it back before it lets
// the engraver go. A supported engraver gets a controller, checked once it is ready; a verified
// package is offered (the engraver's hasNewFirmware and sigFirmwareUpdateShow) once the canvas is
// visible, the engraver is ready and allows an update, and it has no offer yet. Nothing here waits:
// every condition not met yet arms a wait for its change. Lives on the GUI thread.
#include "firmware/FirmwareService.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QQuickItem;

namespace vg::device {
class DeviceManager;
class IDeviceBase;
}

namespace vg::device::feature {

class OTAController;
struct OTAMatch;
class OTAManagerPrivate;

class OTAManager : public QObject
{
    Q_OBJECT
public:
    explicit OTAManager(QObject* parent = nullptr);
    ~OTAManager() override;

    // Applies to the controllers of later attachments.
    void setSettings(const vg::firmware::FirmwareServiceSettings& settings);
    // The design canvas: no offer while it is hidden. None: no such condition.
    void setCanvasItem(QQuickItem* canvas);

    // Attaches each engraver that becomes current from now on (outside factory mode) and detaches
    // the one released.
    void followCurrentDevice(vg::device::DeviceManager* devices);
    // Replaces any engraver attached before.
    void attachDevice(vg::device::IDeviceBase* device);
    void detachDevice();
    vg::device::IDeviceBase* attachedDevice() const;
    // The attached engraver's controller; null when it is not supported.
    OTAController* controller() const;

public slots:
    void onCheckUpgradable(vg::device::IDeviceBase* device);
    void onUpgradable(const vg::device::feature::OTAMatch& match);

private:
    friend class OTAManagerPrivate;
    std::unique_ptr<OTAManagerPrivate> d;
};

} // namespace vg::device::feature
