/*
 * Runs a check as a chain: checkUpgradable sends the query, onAnswer judges the reply and stores
 * the result, and a newer package goes on to the download. m_querying allows one query at a time.
 * A stored result, even a negative one, makes hasCheckResult true, which is what OTAManager goes
 * by before it asks for a check.
 */
#include "firmware/OTAHttpController.h"

#include "device/profiles/DeviceTypes.h"
#include "device/IDeviceBase.h"
#include "firmware/FirmwareQuery.h"
#include "firmware/FirmwareVersion.h"

#include <QDebug>
#include <QMap>

namespace vg::device::feature {

OTAHttpController::OTAHttpController(vg::device::IDeviceBase* device, vg::firmware::FirmwareServiceSettings settings,
                                     CurrentDevice currentDevice, QObject* parent)
    : OTAController(device, std::move(settings), std::move(currentDevice), parent)
{
}

bool OTAHttpController::isSupported(const QString& displayName)
{
    return modelCodeForType(vg::device::deviceModelByDisplayName(displayName, 0)).has_value();
}

std::optional<QString> OTAHttpController::modelCodeForType(int type)
{
    static const QMap<int, QString> codes = {
        {2, QStringLiteral("QM22")}, {3, QStringLiteral("QM22-Pro")}, {7, QStringLiteral("QM33-S")}};
    // A type without an entry has no online update: 3 gives QM22-Pro, 5 gives nothing.
    const auto it = codes.constFind(type);
    if (it == codes.constEnd())
        return std::nullopt;
    return *it;
}

bool OTAHttpController::hasCheckResult() const
{
    return checkResult().has_value();
}

void OTAHttpController::checkUpgradable()
{
    if (!isCurrent() || m_querying || settings().serviceUrl.isEmpty())
        return;
    // A newer package already found needs no second query; only its download or announcement is
    // repeated.
    if (const auto stored = checkResult(); stored && stored->newerAvailable) {
        downloadPackage();
        return;
    }
    const std::optional<QString> model = modelCodeForType(device()->deviceType());
    if (!model)
        return;
    m_querying = true;
    const QUrl url = vg::firmware::urlWithQuery(settings().serviceUrl, QStringLiteral("model"), *model);
    vg::firmware::queryFirmware(network(), url, settings().queryTimeoutMs, this,
                                [this, code = *model](const std::optional<vg::firmware::FirmwareInfo>& info) {
                                    m_querying = false;
                                    onAnswer(code, info);
                                });
}

void OTAHttpController::onAnswer(const QString& model, const std::optional<vg::firmware::FirmwareInfo>& info)
{
    OTACheckResult result;
    result.model = model;
    // A missing answer is stored as a result without a newer package, so OTAManager does not have
    // the service asked again.
    if (!info) {
        storeCheckResult(result);
        return;
    }
    result.info = *info;
    // Meanwhile the engraver may have gone or been replaced.
    if (!isCurrent())
        return;
    const QString version = device()->firmwareVersion();
    // Returning here or just above stores nothing, so a later check can query again.
    if (version.isEmpty())
        return;
    result.currentVersion = vg::firmware::normalizeVersion(version);
    const QString refusal = vg::firmware::refusalOf(*info, model, settings());
    const std::optional<QString> offered = vg::firmware::extractVersion(info->version);
    if (!refusal.isEmpty())
        qWarning() << "firmware package for" << model << "refused:" << refusal;
    // All three must hold: with V1.2.3 on the engraver, an acceptable V1.2.4 counts and V1.2.3
    // does not.
    result.newerAvailable = refusal.isEmpty() && offered && vg::firmware::versionLessThan(result.currentVersion, *offered);
    // Must precede the download, which takes model and package from the stored result.
    storeCheckResult(result);
    if (result.newerAvailable)
        downloadPackage();
}

void OTAHttpController::downloadPackage()
{
    fetchPackage();
}

} // namespace vg::device::feature
