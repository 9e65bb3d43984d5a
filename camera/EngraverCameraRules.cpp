/*
 * Converts exposure between the device's range and the 1 to 100 scale in both directions, and
 * picks a photo size from a list of offered sizes.
 */
#include "camera/EngraverCameraRules.h"

#include <cmath>

namespace vg::camera {

namespace {

const QSize fallbackPhotoSize(3280, 2460);

} // namespace

std::optional<int> deviceToUiExposure(int value, int minimum, int maximum)
{
    if (minimum == maximum)
        return std::nullopt;
    // With a range of 0 to 198, device value 50 gives 50 * 99 / 198 = 25, plus 1 is 26; the way
    // back gives 25 * 198 / 99 = 50.
    return static_cast<int>(std::round((value - minimum) * 99.0 / (maximum - minimum))) + 1;
}

std::optional<int> uiToDeviceExposure(int value, int minimum, int maximum)
{
    if (minimum == maximum)
        return std::nullopt;
    return minimum + static_cast<int>(std::round(((value - 1) * (maximum - minimum)) / 99.0));
}

QSize choosePhotoSize(const QList<QSize>& sizes)
{
    QSize chosen;
    for (const QSize& size : sizes) {
        if (size.height() == 0)
            continue;
        const float ratio = static_cast<float>(size.width()) / static_cast<float>(size.height());
        if (std::fabs(ratio - 1.3333334f) < 0.01f && size.width() >= 2048)
            chosen = size;
    }
    // A default QSize is invalid, which marks that no size matched.
    return chosen.isValid() ? chosen : fallbackPhotoSize;
}

} // namespace vg::camera
