/*
 * Settles the model by USB ids first and by serial number second.
 */
#include "device/discovery/UsbDeviceInfo.h"

#include "device/models/EDeviceType.h"
#include "device/discovery/UsbEngraverIds.h"

namespace vg::device {

int UsbDeviceInfo::deviceType() const
{
    const QList<int> models = engraverModelsForUsbIds(vendorId, productId);
    if (models.isEmpty())
        return -1;
    if (models.size() == 1)
        return models.first();
    // Several models can share one pair, as 0x1D6B/0x0104 does, so the ids alone cannot decide
    // here.
    if (serialNumber.compare(QLatin1String("QM22PRO"), Qt::CaseInsensitive) == 0)
        return VektanQ7Pro;
    if (serialNumber.compare(QLatin1String("QM44"), Qt::CaseInsensitive) == 0)
        return VektanR5;
    return -1;
}

} // namespace vg::device
