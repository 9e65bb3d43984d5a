/*
 * Reads the camera settings from an INI file under the application folder and supplies a full set
 * of values whatever state the file is in. A missing file is created from the default text and an
 * oversized one is skipped, both with the built-in defaults returned; otherwise each entry is read
 * with its own default behind it.
 */
#include "focus/FocusCameraSettings.h"

#include "app/shell/PrivateFiles.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace vg::focus {

namespace {

// The default file is a few hundred bytes; anything far larger is not a settings file.
constexpr qint64 largestSettingsFile = 64 * 1024;

void writeDefaultFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qWarning() << "cannot write the focus camera settings" << path << file.errorString();
        return;
    }
    // Called while the file is still empty, before the text goes in.
    vg::util::makeFilePrivate(file);
    file.write(defaultFocusCameraSettingsText());
}

} // namespace

QString focusCameraSettingsPath(const QString& appDir)
{
    return appDir + QStringLiteral("/conf/camera/config.ini");
}

QByteArray defaultFocusCameraSettingsText()
{
    // These values repeat the initial ones in FocusCameraSettings: 800W, 0 to 15 in steps of 3,
    // and 300. Change both together, or the first start, which returns the struct, differs from
    // the next, which reads the file.
    return QByteArrayLiteral("; CameraConfig\n"
                             "; Type: CameraType (e.g.,800W,1300W)\n"
                             "Type=800W\n")
           + QStringLiteral("; BoardThickness: board thickness (mm)\n").toUtf8()
           + QByteArrayLiteral("BoardThickness1=0\n"
                               "BoardThickness2=3\n"
                               "BoardThickness3=6\n"
                               "BoardThickness4=9\n"
                               "BoardThickness5=12\n"
                               "BoardThickness6=15\n"
                               "; Exposure:5(1-1000)\n"
                               "Exposure=300\n");
}

FocusCameraSettings loadFocusCameraSettings(const QString& appDir)
{
    const FocusCameraSettings defaults;
    const QString path = focusCameraSettingsPath(appDir);
    const QFileInfo info(path);
    if (!info.exists()) {
        qWarning() << "no focus camera settings, writing the default file" << path;
        if (!vg::util::makePrivateFolder(info.absolutePath()))
            qWarning() << "cannot create" << info.absolutePath();
        writeDefaultFile(path);
        return defaults;
    }
    // The size is checked before QSettings gets the file, since QSettings would load all of it.
    if (info.size() > largestSettingsFile) {
        qWarning() << "focus camera settings too large, using the defaults" << path << info.size();
        return defaults;
    }
    const QSettings ini(path, QSettings::IniFormat);
    FocusCameraSettings settings;
    settings.cameraType = ini.value(QStringLiteral("Type"), defaults.cameraType).toString();
    // The file counts from 1 and the list from 0: boardThickness[0] comes from BoardThickness1 and
    // boardThickness[5] from BoardThickness6.
    for (int i = 0; i < settings.boardThickness.size(); ++i)
        settings.boardThickness[i] =
            ini.value(QStringLiteral("BoardThickness%1").arg(i + 1), defaults.boardThickness.at(i)).toDouble();
    settings.exposure = ini.value(QStringLiteral("Exposure"), defaults.exposure).toInt();
    qInfo() << "focus camera settings: type" << settings.cameraType << "thicknesses" << settings.boardThickness
            << "exposure" << settings.exposure << "raw exposure" << ini.value(QStringLiteral("Exposure")).toString();
    return settings;
}

} // namespace vg::focus
