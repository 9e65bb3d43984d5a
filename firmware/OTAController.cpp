#include "firmware/OTAController.h"

#include "app/PrivateFiles.h"
#include "app/Utils.h"
#include "device/IDeviceBase.h"
#include "firmware/FirmwarePackageDownload.h"
#include "firmware/FirmwareVersion.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>

namespace vg::device::feature {

class OTAControllerPrivate
{
public:
    OTAControllerPrivate(vg::device::IDeviceBase* target, vg::firmware::FirmwareServiceSettings s,
                         OTAController::CurrentDevice current)
        : device(target), settings(std::move(s)), currentDevice(std::move(current)), download(&network)
    {
    }

    // The package's path, its model folder created.
    QString packagePath() const
    {
        const QString folder = settings.packageDir + QLatin1Char('/') + checkResult->model;
        if (!vg::util::makePrivateFolder(folder)) {
            qWarning() << "Failed to create FirmwarePackage directory at:" << folder;
            return {};
        }
        return folder + QLatin1Char('/') + vg::firmware::packageFileName(checkResult->info.fileName);
    }

    bool isPackageValid(const QString& path) const
    {
        return QFileInfo::exists(path)
            && Utils::fileMd5(path).compare(checkResult->info.md5, Qt::CaseInsensitive) == 0;
    }

    // A model folder holds one package: the verified one stays, the others go.
    static void keepOnly(const QString& path)
    {
        const QFileInfo kept(path);
        QDir folder = kept.dir();
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            if (name != kept.fileName())
                folder.remove(name);
    }

    QPointer<vg::device::IDeviceBase> device;
    vg::firmware::FirmwareServiceSettings settings;
    OTAController::CurrentDevice currentDevice;
    QNetworkAccessManager network;
    vg::firmware::FirmwarePackageDownload download;
    std::optional<OTACheckResult> checkResult;
};

OTAController::OTAController(vg::device::IDeviceBase* device, vg::firmware::FirmwareServiceSettings settings,
                             CurrentDevice currentDevice, QObject* parent)
    : QObject(parent), d(std::make_unique<OTAControllerPrivate>(device, std::move(settings), std::move(currentDevice)))
{
    qRegisterMetaType<OTAMatch>();
    connect(&d->download, &vg::firmware::FirmwarePackageDownload::finished, this, [this](bool ok, const QString& path) {
        if (!ok)
            return;
        OTAControllerPrivate::keepOnly(path);
        emit upgradable(OTAMatch{path, d->device});
    });
}

OTAController::~OTAController() = default;

vg::device::IDeviceBase* OTAController::device() const
{
    return d->device;
}

std::optional<OTACheckResult> OTAController::checkResult() const
{
    return d->checkResult;
}

bool OTAController::isDownloading() const
{
    return d->download.isRunning();
}

const vg::firmware::FirmwareServiceSettings& OTAController::settings() const
{
    return d->settings;
}

QNetworkAccessManager* OTAController::network() const
{
    return &d->network;
}

bool OTAController::isCurrent() const
{
    return d->device && d->currentDevice && d->currentDevice() == d->device;
}

void OTAController::storeCheckResult(const OTACheckResult& result)
{
    d->checkResult = result;
}

void OTAController::fetchPackage()
{
    if (!d->checkResult || !d->checkResult->newerAvailable || d->download.isRunning())
        return;
    const QString path = d->packagePath();
    if (path.isEmpty())
        return;
    if (d->isPackageValid(path)) {
        emit upgradable(OTAMatch{path, d->device});
        return;
    }
    vg::firmware::FirmwarePackageDownload::Request request;
    request.url = QUrl(d->checkResult->info.url, QUrl::TolerantMode);
    request.filePath = path;
    request.md5 = d->checkResult->info.md5;
    request.maxBytes = d->settings.maxPackageBytes;
    request.silenceMs = d->settings.downloadSilenceMs;
    d->download.start(request);
}

} // namespace vg::device::feature
