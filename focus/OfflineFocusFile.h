#pragma once
// The offline focus calibration file "conf/camera/offlineAutoFocus.yml" that the engraver uses
// for its own focusing: OpenCV file-storage YAML of eleven keys. The calibration library fits and
// corrects it; this code writes its default text and checks a file before it is uploaded.
#include "source/qm22proAlgorithm/LinearHeightParams.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace vg::focus {

// The vision library's own record of the file; RoI in photo pixels.
using OfflineFocusParams = calib::LinearHeightParams;

// "<appDir>/conf/camera/offlineAutoFocus.yml".
QString offlineFocusFilePath(const QString& appDir);

// The thirteen lines of an uncalibrated file; it never passes isValidOfflineFocus.
QByteArray defaultOfflineFocusText();

// Replaces the file with the default text, creating its folder; false (logged) when it cannot.
bool writeDefaultOfflineFocusFile(const QString& appDir);
// Writes the default text only when there is no file, so that a fitted file survives.
bool ensureOfflineFocusFile(const QString& appDir);

// The eleven values of the text, each the first occurrence of its key; none when a key is missing
// or its value is no plain number (OpenCV's ".nan" included).
std::optional<OfflineFocusParams> parseOfflineFocus(const QString& text);
// Every value strictly inside its band around the engraver's optics.
bool isValidOfflineFocus(const OfflineFocusParams& params);
// Reads, parses and checks the file; the reason of a failure goes to the log.
bool validateOfflineFocusFile(const QString& appDir);
// The file's bytes; none when it is missing, unreadable or larger than the format allows.
std::optional<QByteArray> readOfflineFocusFile(const QString& appDir);

} // namespace vg::focus
