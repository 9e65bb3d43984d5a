/*
 * Creates, reads and checks the YAML file that holds the values of the offline focus calibration.
 * Validation runs in stages: the file is read with a size limit, its text is searched for the
 * expected entries with regular expressions, and the numbers found are compared with fixed ranges.
 * Writing the default text and validating are separate steps, and the default text does not pass
 * the check.
 */
#include "focus/OfflineFocusFile.h"

#include "app/shell/PrivateFiles.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace vg::focus {

namespace {

// Eleven short lines; anything far larger is not this file.
constexpr qint64 largestOfflineFocusFile = 64 * 1024;

QString realPattern(const char* key)
{
    // A trailing dot is left out of the capture: "1640." gives 1640, while "-37.0" is taken whole.
    // The colon must follow the key directly, and spaces after it are optional.
    return QLatin1String(key) + QStringLiteral(R"(:\s*([+-]?\d*\.?\d+(?:[eE][+-]?\d+)?))");
}

std::optional<double> firstReal(const QString& text, const char* key)
{
    // The key is not tied to the start of a line and the first match counts, so a new key whose
    // name ends in an existing one, such as k, could be taken for it.
    const QRegularExpressionMatch match = QRegularExpression(realPattern(key)).match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble();
}

bool inside(double value, double low, double high)
{
    // Both limits are excluded, so k = 0.5 fails the range 0.5 to 0.6.
    return value > low && value < high;
}

} // namespace

QString offlineFocusFilePath(const QString& appDir)
{
    return appDir + QStringLiteral("/conf/camera/offlineAutoFocus.yml");
}

QByteArray defaultOfflineFocusText()
{
    return QByteArrayLiteral("%YAML:1.0\n"
                             "---\n"
                             "k: 0.5\n"
                             "b: 0.0\n"
                             "initialX: 1640.\n"
                             "initialY: 1230.\n"
                             "scale: 0.166\n"
                             "dist: 260.\n"
                             "initZ: -37.0\n"
                             "focusD: 7.\n"
                             "RoI: [ 0, 0, 0, 0 ]\n"
                             "offsetX: 0.\n"
                             "offsetY: 0.\n");
}

bool writeDefaultOfflineFocusFile(const QString& appDir)
{
    const QString path = offlineFocusFilePath(appDir);
    const QString folder = QFileInfo(path).absolutePath();
    if (!vg::util::makePrivateFolder(folder)) {
        qWarning() << "cannot create the focus calibration folder" << folder;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "cannot write the focus calibration file" << path << file.errorString();
        return false;
    }
    vg::util::makeFilePrivate(file);
    const QByteArray text = defaultOfflineFocusText();
    // write returns -1 on an error, and a partial count is treated as a failure too.
    if (file.write(text) != text.size()) {
        qWarning() << "cannot write the focus calibration file" << path << file.errorString();
        return false;
    }
    qInfo() << "focus calibration file reset" << path;
    return true;
}

bool ensureOfflineFocusFile(const QString& appDir)
{
    // The default is written only if there is no file; one that exists is kept, whatever it
    // contains.
    return QFileInfo::exists(offlineFocusFilePath(appDir)) || writeDefaultOfflineFocusFile(appDir);
}

std::optional<OfflineFocusParams> parseOfflineFocus(const QString& text)
{
    OfflineFocusParams params;
    const std::pair<const char*, double*> reals[] = {
        {"k", &params.k}, {"b", &params.b}, {"scale", &params.scale}, {"initZ", &params.initZ},
        {"initialX", &params.initialX}, {"initialY", &params.initialY}, {"dist", &params.dist},
        {"focusD", &params.focusD}, {"offsetX", &params.offsetX}, {"offsetY", &params.offsetY}};
    // One missing entry rejects the whole text, so a caller never gets a mix of read and default
    // values.
    for (const auto& [key, value] : reals) {
        const std::optional<double> read = firstReal(text, key);
        if (!read)
            return std::nullopt;
        *value = *read;
    }
    // Four whole numbers are needed: "RoI: [ 1500, 1100, 320, 250 ]" becomes x 1500, y 1100, width
    // 320 and height 250, while a width of 320.5 would not match.
    static const QRegularExpression roi(
        QStringLiteral(R"(RoI:\s*\[\s*([+-]?\d+)\s*,\s*([+-]?\d+)\s*,\s*([+-]?\d+)\s*,\s*([+-]?\d+)\s*\])"));
    const QRegularExpressionMatch match = roi.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // toInt gives 0 for a number too large for an int, and isValidOfflineFocus accepts 0 in none
    // of the four fields.
    params.RoI = cv::Rect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                          match.captured(4).toInt());
    return params;
}

bool isValidOfflineFocus(const OfflineFocusParams& p)
{
    // All fourteen values must lie inside their ranges. The default text fails on k, which sits on
    // its lower limit, and on RoI, which is all zeros.
    return inside(p.k, 0.5, 0.6) && inside(p.b, -0.3, 0.3) && inside(p.initialX, 1000, 2000)
           && inside(p.initialY, 1000, 2000) && inside(p.scale, 0.165, 0.167) && inside(p.dist, 259, 261)
           && inside(p.initZ, -38.5, -35.5) && inside(p.focusD, 6.9, 7.1) && inside(p.RoI.x, 1000, 2000)
           && inside(p.RoI.y, 1000, 2000) && inside(p.RoI.width, 270, 370) && inside(p.RoI.height, 200, 300)
           && inside(p.offsetX, -20, 20) && inside(p.offsetY, -20, 20);
}

std::optional<QByteArray> readOfflineFocusFile(const QString& appDir)
{
    QFile file(offlineFocusFilePath(appDir));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.size() > largestOfflineFocusFile) {
        qWarning() << "focus calibration file too large" << file.fileName() << file.size();
        return std::nullopt;
    }
    return file.read(largestOfflineFocusFile);
}

bool validateOfflineFocusFile(const QString& appDir)
{
    const QString path = offlineFocusFilePath(appDir);
    // Checked apart from reading, so the log tells a missing file from one that cannot be read.
    if (!QFileInfo::exists(path)) {
        qWarning() << "focus calibration file missing:" << path;
        return false;
    }
    const std::optional<QByteArray> bytes = readOfflineFocusFile(appDir);
    if (!bytes) {
        qWarning() << "cannot read the focus calibration file:" << path;
        return false;
    }
    const std::optional<OfflineFocusParams> params = parseOfflineFocus(QString::fromUtf8(*bytes));
    if (!params) {
        qWarning() << "focus calibration file format error: not all required values found";
        return false;
    }
    const OfflineFocusParams& p = *params;
    qInfo() << "focus calibration values: k:" << p.k << "b:" << p.b << "scale:" << p.scale << "initZ:" << p.initZ
            << "initialX:" << p.initialX << "initialY:" << p.initialY << "dist:" << p.dist << "focusD:" << p.focusD
            << "offsetX:" << p.offsetX << "offsetY:" << p.offsetY << "RoI:" << p.RoI.x << p.RoI.y << p.RoI.width
            << p.RoI.height;
    const bool valid = isValidOfflineFocus(p);
    qInfo() << "focus calibration check:" << (valid ? "passed" : "failed");
    return valid;
}

} // namespace vg::focus
