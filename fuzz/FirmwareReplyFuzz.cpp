// Feeds arbitrary bytes to the reading of the firmware service's answer and to the checks that
// decide whether its package is offered. It must read or refuse, never crash; a package that
// passes comes from an allowed host over http(s) and lands as a plain file in its model's folder,
// where the package download puts it.
#include "FuzzInput.h"
#include "firmware/FirmwareService.h"
#include "firmware/FirmwareVersion.h"

#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cstdlib>

namespace {

const QString model = QStringLiteral("VK-M1");

const vg::firmware::FirmwareServiceSettings& settings()
{
    static const vg::firmware::FirmwareServiceSettings fixed = [] {
        vg::firmware::FirmwareServiceSettings s;
        s.packageDir = QStringLiteral("/packages");
        s.downloadHosts = QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("firmware.test")};
        return s;
    }();
    return fixed;
}

bool fromAllowedHost(const QString& address)
{
    // The download reads the address tolerantly.
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && settings().downloadHosts.contains(url.host(), Qt::CaseInsensitive);
}

bool isPlainFileIn(const QString& folder, const QString& fileName)
{
    const QString name = vg::firmware::packageFileName(fileName);
    const QFileInfo path(folder + QLatin1Char('/') + name);
    const bool controlCharacter =
        std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
    return path.path() == folder && path.fileName() == name && name != QLatin1String(".")
           && name != QLatin1String("..") && !name.contains(QLatin1Char('\\')) && !controlCharacter;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startQuietApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<vg::firmware::FirmwareInfo> info = vg::firmware::parseFirmwareReply(fuzz::bytesOf(data, size));
    if (!info || !vg::firmware::refusalOf(*info, model, settings()).isEmpty())
        return 0;
    const QString folder = settings().packageDir + QLatin1Char('/') + model;
    if (!fromAllowedHost(info->url) || !isPlainFileIn(folder, info->fileName))
        std::abort();
    return 0;
}
