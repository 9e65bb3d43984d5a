/*
 * Words the notice about a failed file: a regular file cannot be read, anything else, a folder
 * included, was not found.
 */
#include "app/FileFailureNotice.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vgapp {

QString fileFailureNotice(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() ? QCoreApplication::translate("VgApplication", "%1 cannot be read").arg(file.fileName())
                         : QCoreApplication::translate("VgApplication", "%1 was not found").arg(file.fileName());
}

} // namespace vgapp
