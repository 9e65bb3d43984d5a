#pragma once
// The online firmware update of one engraver while it is the current one: the result of the last
// check, the download of a newer package into the package folder, and the announcement of a
// verified package. How a check is made belongs to the subclass. Lives on the GUI thread.
#include "firmware/FirmwareService.h"

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace vg::device {
class IDeviceBase;
}

namespace vg::device::feature {

// A verified package for a device.
struct OTAMatch
{
    QString filePath;
    // The digest it was verified against, checked again right before it is sent.
    QString md5;
    // Its version, as "V1.2.4"; empty when the service named none.
    QString version;
    QPointer<vg::device::IDeviceBase> device;
};

struct OTACheckResult
{
    QString model;
    // Always starting with "V".
    QString currentVersion;
    vg::firmware::FirmwareInfo info;
    bool newerAvailable = false;
};

class OTAControllerPrivate;

class OTAController : public QObject
{
    Q_OBJECT
public:
    using CurrentDevice = std::function<vg::device::IDeviceBase*()>;

    OTAController(vg::device::IDeviceBase* device, vg::firmware::FirmwareServiceSettings settings,
                  CurrentDevice currentDevice, QObject* parent = nullptr);
    ~OTAController() override;

    vg::device::IDeviceBase* device() const;
    std::optional<OTACheckResult> checkResult() const;
    bool isDownloading() const;

    virtual bool hasCheckResult() const = 0;
    virtual void checkUpgradable() = 0;
    virtual void downloadPackage() = 0;

signals:
    void upgradable(const vg::device::feature::OTAMatch& match);

protected:
    const vg::firmware::FirmwareServiceSettings& settings() const;
    QNetworkAccessManager* network() const;
    bool isCurrent() const;
    void storeCheckResult(const OTACheckResult& result);
    // Announces the package of the stored result when it lies verified on disk, else downloads it
    // and announces it once verified; nothing while a download runs.
    void fetchPackage();

private:
    std::unique_ptr<OTAControllerPrivate> d;
};

} // namespace vg::device::feature

Q_DECLARE_METATYPE(vg::device::feature::OTAMatch)
