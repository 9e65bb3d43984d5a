#include "app/shell/InstalledFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vg::util {

namespace {

// The build folder holds everything beside the program; an installed program finds its files
// through the install's relative layout, so a moved or staged install still finds them.
QString besideOrInstalled(const QString& relative, const char* installedFromProgram)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString beside = programFolder + QLatin1Char('/') + relative;
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(programFolder + QLatin1Char('/') + QLatin1String(installedFromProgram) + QLatin1Char('/') + relative);
}

} // namespace

QString installedDataPath(const QString& relative)
{
    return besideOrInstalled(relative, SCORVANE_DATA_FROM_PROGRAM);
}

QString installedHelperPath(const QString& name)
{
    return besideOrInstalled(name, SCORVANE_HELPERS_FROM_PROGRAM);
}

} // namespace vg::util
