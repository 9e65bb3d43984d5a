#pragma once
// The package folder: one folder per model holding at most one package, the verified one. A
// package is announced at once when it lies there with the stated digest, else downloaded (see
// FirmwarePackageDownload) and announced once verified; the other files of its folder go then.
// Lives on the thread that uses it.
#include "firmware/FirmwareService.h"

#include <QObject>
#include <QString>
#include <memory>

class QNetworkAccessManager;
class FirmwarePackagesPrivate;

namespace vg::firmware {

class FirmwarePackages : public QObject
{
    Q_OBJECT
public:
    FirmwarePackages(QNetworkAccessManager* network, FirmwareServiceSettings settings, QObject* parent = nullptr);
    ~FirmwarePackages() override;

    // Makes the package of info (an answer for model) available: ready or failed, at once or when
    // its download ends. False, and nothing happens, while a download runs.
    bool fetch(const QString& model, const FirmwareInfo& info);
    bool isRunning() const;

signals:
    // The package and the digest it was verified against, for a check before it is sent.
    void ready(const QString& filePath, const QString& md5);
    // "create firmware dir error", "File download failed" or "File MD5 validation failed".
    void failed(const QString& reason);

private:
    std::unique_ptr<FirmwarePackagesPrivate> d;
};

} // namespace vg::firmware
