#pragma once
// The factory focus calibration's settings file "conf/camera/config.ini": the camera type, the six
// board thicknesses the rows start with and the exposure the exposure field starts with.
#include <QList>
#include <QString>

namespace vg::focus {

struct FocusCameraSettings
{
    QString cameraType = QStringLiteral("800W");
    QList<double> boardThickness{0, 3, 6, 9, 12, 15};
    int exposure = 300;
};

// "<appDir>/conf/camera/config.ini".
QString focusCameraSettingsPath(const QString& appDir);

// Reads the file, writing the default file first when there is none (then the defaults apply). A
// missing entry takes its default; a value that is no number reads as 0; entries under a section
// header are not seen. A file larger than any settings file can be is not read.
FocusCameraSettings loadFocusCameraSettings(const QString& appDir);

// The twelve lines written when the file is missing.
QByteArray defaultFocusCameraSettingsText();

} // namespace vg::focus
