#pragma once
// The engraver camera's arithmetic: its exposure shown on a 1 to 100 scale over the device's own
// range, and the photo size taken from the frame sizes the camera offers.
#include <QList>
#include <QSize>
#include <optional>

namespace vg::camera {

// The engraver type whose camera takes photos at one fixed size without being asked.
constexpr int fixedSizeDeviceType = 8;
inline QSize fixedPhotoSize()
{
    return QSize(2560, 1920);
}

// Rounded half away from zero, unclamped; none when the range is empty (minimum equals maximum).
std::optional<int> deviceToUiExposure(int value, int minimum, int maximum);
std::optional<int> uiToDeviceExposure(int value, int minimum, int maximum);

// The last 4:3 size at least 2048 wide; 3280 x 2460 when there is none.
QSize choosePhotoSize(const QList<QSize>& sizes);

} // namespace vg::camera
