/*
 * Holds one engraver's update state and passes a finished package on to listeners. A subclass
 * stores its check result first and then calls fetchPackage, which reads that result; when the
 * package object reports ready, the same result supplies the version for upgradable. The network
 * manager serves both the subclass's queries and the downloads.
 */
#include "firmware/OTAController.h"

#include "device/IDeviceBase.h"
#include "firmware/FirmwarePackages.h"
#include "firmware/FirmwareVersion.h"
#include "net/UncompressedNetworkAccessManager.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace vg::device::feature {

class OTAControllerPrivate
{
public:
    OTAControllerPrivate(vg::device::IDeviceBase* target, const vg::firmware::FirmwareServiceSettings& s,
                         OTAController::CurrentDevice current)
        : device(target), settings(s), currentDevice(std::move(current)), packages(&network, s)
    {
    }

    QPointer<vg::device::IDeviceBase> device;
    vg::firmware::FirmwareServiceSettings settings;
    OTAController::CurrentDevice currentDevice;
    vg::util::UncompressedNetworkAccessManager network;
    // Declared after network because it is constructed with its address, and so destroyed before
    // it.
    vg::firmware::FirmwarePackages packages;
    std::optional<OTACheckResult> checkResult;
};

OTAController::OTAController(vg::device::IDeviceBase* device, vg::firmware::FirmwareServiceSettings settings,
                             CurrentDevice currentDevice, QObject* parent)
    : QObject(parent), d(std::make_unique<OTAControllerPrivate>(device, settings, std::move(currentDevice)))
{
    // Lets the match travel through queued connections, which copy their arguments by registered
    // type.
    qRegisterMetaType<OTAMatch>();
    connect(&d->packages, &vg::firmware::FirmwarePackages::ready, this,
            [this](const QString& path, const QString& md5) {
                // A package whose version cannot be extracted is still announced, with an empty
                // version.
                const auto offered = d->checkResult ? vg::firmware::extractVersion(d->checkResult->info.version) : std::nullopt;
                emit upgradable(OTAMatch{path, md5, offered.value_or(QString()), d->device});
            });
}

OTAController::~OTAController()
{
    // The replies end with their manager below; none of their handlers may reach this object then.
    for (QNetworkReply* reply : d->network.findChildren<QNetworkReply*>())
        reply->disconnect(this);
}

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
    return d->packages.isRunning();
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
    // Without the first test a destroyed engraver and no current one would both be null and count
    // as equal.
    return d->device && d->currentDevice && d->currentDevice() == d->device;
}

void OTAController::storeCheckResult(const OTACheckResult& result)
{
    d->checkResult = result;
}

void OTAController::fetchPackage()
{
    // No stored result, or one without a newer package, makes the call do nothing.
    if (d->checkResult && d->checkResult->newerAvailable)
        d->packages.fetch(d->checkResult->model, d->checkResult->info);
}

} // namespace vg::device::feature
