#include "app/shell/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions kOwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A real folder (not a link to one) of this user that nobody else may enter or change.
bool isOwnFolder(const QByteArray& path, bool fixMode)
{
    struct stat info{};
    if (lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        return false;
    if ((info.st_mode & 077) == 0)
        return true;
    return fixMode && chmod(path.constData(), 0700) == 0;
}

} // namespace

namespace vg::util {

bool makePrivateFolder(const QString& path)
{
    if (path.isEmpty() || !QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, kOwnerFolder);
}

bool makeFilePrivate(QFileDevice& file)
{
    return file.setPermissions(kOwnerFile);
}

QString privateTempFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/scorvane-")
        + QString::number(geteuid());
    const QByteArray native = QFile::encodeName(path);
    // mkdir refuses a name that exists; whatever is there must then prove to be ours.
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isOwnFolder(native, true) ? path : QString();
}

QString privateRuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isOwnFolder(runtime, false))
        return QFile::decodeName(runtime);
    return privateTempFolder();
}

} // namespace vg::util
