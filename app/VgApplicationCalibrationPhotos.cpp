// The photo files of the lens calibration dialog and the camera's flag for each position.
#include "app/shell/LogPrefix.h"
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "camera/VgCamera.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <QtDebug>

namespace vgapp_calibration_photos_detail {

// The calibration positions are 0 to 8, so checkFileNull looks for 0.jpg to 8.jpg and ignores the
// preview photo 9.jpg.
constexpr int positions = 9;

QString photoFolder(const QString& appDir)
{
    // The closing slash is part of the result, since deletefilephoto appends the file name
    // directly: index 3 gives appDir/image/3.jpg.
    return appDir + QStringLiteral("/image/");
}

QString photoName(int index)
{
    return QString::number(index) + QStringLiteral(".jpg");
}

} // namespace vgapp_calibration_photos_detail

bool VgApplication::getBackPhoto(int num) const
{
    return d->camera->calibImageFlag(num);
}

void VgApplication::checkInit()
{
    d->camera->clearCalibImageFlags();
}

bool VgApplication::checkFileNull() const
{
    using namespace vgapp_calibration_photos_detail;
    const QString folder = photoFolder(d->appDir);
    const QDir dir(folder);
    // True needs an existing folder with none of the nine photos; a missing folder gives false,
    // just as a found photo does.
    if (!dir.exists()) {
        qDebug().noquote() << VG_LOG_PREFIX << "Folder does not exist:" << folder;
        return false;
    }
    // For the log only: other files in the folder do not affect the answer.
    qDebug().noquote() << VG_LOG_PREFIX << "dir isEmpty:" << dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (int index = 0; index < positions; ++index) {
        const QString name = photoName(index);
        if (dir.exists(name)) {
            qDebug().noquote() << VG_LOG_PREFIX << "Found file:" << name;
            return false;
        }
    }
    qDebug().noquote() << VG_LOG_PREFIX << "No target image files found in:" << folder;
    return true;
}

void VgApplication::deletefilephoto(int index)
{
    using namespace vgapp_calibration_photos_detail;
    QFile photo(photoFolder(d->appDir) + photoName(index));
    if (!photo.exists())
        return;
    qDebug().noquote() << VG_LOG_PREFIX << "File exists, proceeding to delete.";
    // The camera's flag is cleared only after the file is really gone. A failed removal, or a file
    // that was not there, leaves the flag as it is.
    if (!photo.remove()) {
        qWarning().noquote() << VG_LOG_PREFIX << "cannot delete" << photo.fileName() << photo.errorString();
        return;
    }
    // The preview photo (9) has no flag.
    d->camera->clearCalibImageFlag(index);
}

int VgApplication::isExists(const QString& path, int index, bool init)
{
    const QString file = QUrl(path, QUrl::TolerantMode).toLocalFile();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return 0;
    if (!init)
        return 1;
    const QImage picture(file);
    if (picture.isNull())
        qWarning().noquote() << VG_LOG_PREFIX << "isExists: not a picture:" << file;
    else
        d->camera->calibrateImage(index, QVariant(picture));
    // The answer tells only that the file exists, so an unreadable picture also gives 1 after the
    // warning.
    return 1;
}
