/*
 * Turns a service answer into a package file on disk and reports it with ready or failed. fetch
 * works out the path and keeps the request in pending. When no file lies there it starts the
 * download; otherwise a pool thread hashes the file, and the handler on the digest watcher either
 * announces it or starts the download after all. Both ways end in the handlers set up in the
 * constructor, which read pending, so fetch accepts no new request while either step runs.
 */
#include "firmware/FirmwarePackages.h"

#include "app/shell/PrivateFiles.h"
#include "app/shell/ThreadHandOver.h"
#include "app/shell/Utils.h"
#include "firmware/FirmwarePackageDownload.h"
#include "firmware/FirmwareVersion.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent>

using vg::firmware::FirmwarePackageDownload;
using vg::firmware::FirmwareServiceSettings;

class FirmwarePackagesPrivate
{
public:
    FirmwarePackagesPrivate(QNetworkAccessManager* network, FirmwareServiceSettings s)
        : settings(std::move(s)), download(network)
    {
    }

    // A model folder holds one package: the verified one stays, the others go.
    static void keepOnly(const QString& path)
    {
        const QFileInfo kept(path);
        QDir folder = kept.dir();
        // Hidden files are listed too, so they don't pile up unseen; subfolders are not listed and
        // stay.
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            if (name != kept.fileName())
                folder.remove(name);
    }

    FirmwareServiceSettings settings;
    FirmwarePackageDownload download;
    // The digest of a package already on disk, computed on the pool (up to the size limit to read).
    QFutureWatcher<QString> digest;
    // The package asked for: checked on disk, else downloaded.
    FirmwarePackageDownload::Request pending;
};

namespace vg::firmware {

FirmwarePackages::FirmwarePackages(QNetworkAccessManager* network, FirmwareServiceSettings settings, QObject* parent)
    : QObject(parent), d(std::make_unique<FirmwarePackagesPrivate>(network, std::move(settings)))
{
    connect(&d->download, &FirmwarePackageDownload::finished, this, [this](const QString& path, const QString& error) {
        if (!error.isEmpty()) {
            emit failed(error);
            return;
        }
        // Runs only after the new package is verified and in place, so a failed download costs the
        // folder none of its earlier files.
        FirmwarePackagesPrivate::keepOnly(path);
        emit ready(path, d->pending.md5);
    });
    connect(&d->digest, &QFutureWatcher<QString>::finished, this, [this] {
        // On a mismatch the download goes to the same path and replaces the file there once
        // verified; until then the old one stays.
        if (d->digest.result().compare(d->pending.md5, Qt::CaseInsensitive) == 0)
            emit ready(d->pending.filePath, d->pending.md5);
        else
            d->download.start(d->pending);
    });
}

FirmwarePackages::~FirmwarePackages() = default;

bool FirmwarePackages::isRunning() const
{
    // Both steps count, because no download exists yet while a package on disk is being hashed.
    return d->download.isRunning() || d->digest.isRunning();
}

bool FirmwarePackages::fetch(const QString& model, const FirmwareInfo& info)
{
    if (isRunning())
        return false;
    const QString folder = d->settings.packageDir + QLatin1Char('/') + model;
    if (!vg::util::makePrivateFolder(folder)) {
        qWarning() << "Failed to create FirmwarePackage directory at:" << folder;
        // Emitted before fetch returns, so the listener has to be connected beforehand. The result
        // is still true, since the request was taken and answered.
        emit failed(QStringLiteral("create firmware dir error"));
        return true;
    }
    FirmwarePackageDownload::Request request;
    request.url = QUrl(info.url, QUrl::TolerantMode);
    // A name without a suffix gets one: "fw_12" for model A becomes A/fw_12.bin under packageDir.
    request.filePath = folder + QLatin1Char('/') + packageFileName(info.fileName);
    request.md5 = info.md5;
    request.maxBytes = d->settings.maxPackageBytes;
    request.silenceMs = d->settings.downloadSilenceMs;
    // Stored before either way starts, as the handlers take the path and digest from here later.
    d->pending = request;
    if (!QFileInfo::exists(request.filePath)) {
        d->download.start(request);
        return true;
    }
    // A package already there is announced once its digest matches; reading it takes a while.
    d->digest.setFuture(QtConcurrent::run(vg::handedOver([path = request.filePath] { return Utils::fileMd5(path); })));
    return true;
}

} // namespace vg::firmware
