#pragma once
// USB arrivals and removals from udev: "usb"/"usb_device" events whose vendor and model ids are an
// engraver's.
#include "device/discovery/UsbWatcherPlatform.h"

#include <memory>

namespace vg::device {

class UdevUsbMonitor : public UsbWatcherPlatform
{
    Q_OBJECT
public:
    ~UdevUsbMonitor() override;

    // Null where udev is missing or refuses a monitor.
    static std::shared_ptr<UdevUsbMonitor> create();

    // The ids of an event: ID_VENDOR_ID/ID_MODEL_ID, else the kernel's PRODUCT ("1d6b/104/...").
    static bool parseUsbIds(const QString& vendorText, const QString& modelText, const QString& product,
                            quint16& vendorId, quint16& productId);

private:
    struct Private;
    explicit UdevUsbMonitor(std::unique_ptr<Private> d);
    void readEvents();

    std::unique_ptr<Private> d;
};

} // namespace vg::device
