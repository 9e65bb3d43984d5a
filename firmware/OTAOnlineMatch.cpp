/*
 * Handles one match request at a time, ending in matchSuccess or matchFail. match queries the
 * service or reuses the answer kept for the same model, compare judges it, and FirmwarePackages
 * brings the package and ends the request through its ready or failed signal. busy is cleared by
 * both endings, while the kept answer outlives a request, so repeating it for the same model needs
 * no new query.
 */
#include "firmware/OTAOnlineMatch.h"

#include "firmware/FirmwarePackages.h"
#include "firmware/FirmwareQuery.h"
#include "firmware/FirmwareVersion.h"
#include "net/UncompressedNetworkAccessManager.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <optional>

class OTAOnlineMatchPrivate
{
public:
    explicit OTAOnlineMatchPrivate(OTAOnlineMatch* owner) : q(owner) { reset(vg::firmware::FirmwareServiceSettings::fromBuild()); }

    void reset(const vg::firmware::FirmwareServiceSettings& s)
    {
        settings = s;
        // The package object gets its settings when it is built, so new ones need a new object and
        // both signals connected again.
        packages = std::make_unique<vg::firmware::FirmwarePackages>(&network, settings);
        QObject::connect(packages.get(), &vg::firmware::FirmwarePackages::ready, q, [this](const QString& path, const QString& md5) {
            busy = false;
            emit q->matchSuccess(path, md5);
        });
        QObject::connect(packages.get(), &vg::firmware::FirmwarePackages::failed, q,
                         [this](const QString& reason) { fail(reason); });
    }

    void fail(const QString& reason)
    {
        // Cleared before the signal goes out, so that a slot may start the next match straight
        // away.
        busy = false;
        lastError = reason;
        emit q->matchFail(reason);
    }

    // The answer for model, kept while it is the model asked for.
    void compare(const QString& model, const QString& currentVersion)
    {
        if (currentVersion.isEmpty()) {
            fail(QStringLiteral("cur version is empty"));
            return;
        }
        // A refusal is reported before versions are compared, so its reason wins over the
        // latest-version message.
        const QString refusal = vg::firmware::refusalOf(*answer, model, settings);
        if (!refusal.isEmpty()) {
            fail(refusal);
            return;
        }
        const std::optional<QString> offered = vg::firmware::extractVersion(answer->version);
        // Equal versions fail too: V1.2.4 against V1.2.4 is no update. An answer without a
        // readable version ends with the same message.
        if (!offered || !vg::firmware::versionLessThan(vg::firmware::normalizeVersion(currentVersion), *offered)) {
            fail(QStringLiteral("The current version is the latest"));
            return;
        }
        packages->fetch(model, *answer);
    }

    OTAOnlineMatch* q;
    vg::firmware::FirmwareServiceSettings settings;
    vg::util::UncompressedNetworkAccessManager network;
    std::unique_ptr<vg::firmware::FirmwarePackages> packages;
    std::optional<vg::firmware::FirmwareInfo> answer;
    QString answerModel;
    QString lastError;
    bool busy = false;
};

OTAOnlineMatch::OTAOnlineMatch(QObject* parent)
    : IFirmwareMatch(parent), d(std::make_unique<OTAOnlineMatchPrivate>(this))
{
}

OTAOnlineMatch::~OTAOnlineMatch()
{
    // The replies end with their manager below; none of their handlers may reach this object then.
    for (QNetworkReply* reply : d->network.findChildren<QNetworkReply*>())
        reply->disconnect(this);
}

void OTAOnlineMatch::setSettings(const vg::firmware::FirmwareServiceSettings& settings)
{
    d->reset(settings);
    // The kept answer came from the former settings' service, so the next match has to query
    // again.
    d->answer.reset();
}

QString OTAOnlineMatch::offeredVersion() const
{
    // Reports what the service named, even if the package was refused or is not newer.
    return d->answer ? vg::firmware::extractVersion(d->answer->version).value_or(QString()) : QString();
}

QString OTAOnlineMatch::errorString() const
{
    return d->lastError;
}

void OTAOnlineMatch::match(const QString& model, const QString& currentVersion)
{
    if (d->busy)
        return;
    if (d->settings.serviceUrl.isEmpty()) {
        d->fail(QStringLiteral("no firmware service"));
        return;
    }
    d->busy = true;
    // With a kept answer a failed comparison is signalled before match returns, so callers must
    // connect first.
    if (d->answer && d->answerModel == model) {
        d->compare(model, currentVersion);
        return;
    }
    // Keeps offeredVersion from naming another model's version while the query runs or after it
    // fails.
    d->answer.reset();
    const QUrl url = vg::firmware::urlWithQuery(d->settings.serviceUrl, QStringLiteral("model"), model);
    vg::firmware::queryFirmware(&d->network, url, d->settings.queryTimeoutMs, this,
                                [this, model, currentVersion](const std::optional<vg::firmware::FirmwareInfo>& info) {
                                    if (!info) {
                                        d->fail(QStringLiteral("OTAOnlineInfo parse json error"));
                                        return;
                                    }
                                    d->answer = info;
                                    d->answerModel = model;
                                    d->compare(model, currentVersion);
                                });
}
