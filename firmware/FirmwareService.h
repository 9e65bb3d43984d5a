#pragma once
// The firmware service: where it is, what it answers for a model, and which answers are offered.
// The addresses are build settings that default to loopback; tests hand in their own.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace vg::firmware {

struct FirmwareServiceSettings
{
    // The query address; the model goes in its one query item.
    QString serviceUrl;
    // Packages lie here, one folder per model.
    QString packageDir;
    // Hosts a package may be downloaded from.
    QStringList downloadHosts;
    // A package larger than this is refused.
    qint64 maxPackageBytes = 64 * 1024 * 1024;
    // The query has to answer within this.
    int queryTimeoutMs = 5000;
    // A download silent for this long is aborted.
    int downloadSilenceMs = 30000;

    static FirmwareServiceSettings fromBuild();
    // The settings for the query address url. An address that isSecureOrLoopback refuses is left
    // empty, which turns the online checks off; the refusal goes to the log.
    static FirmwareServiceSettings forService(const QString& url);
};

// Whether the firmware service or a package may be reached at url: over HTTPS, or over plain HTTP
// on a loopback address only (the local test services).
bool isSecureOrLoopback(const QUrl& url);

// The service's query address: the web site's base address and "pc-api/firmware/get".
QString firmwareServiceUrl();

// url with its query replaced by the single item key=value.
QUrl urlWithQuery(const QString& url, const QString& key, const QString& value);

// The service's description of the newest package for a model.
struct FirmwareInfo
{
    qint32 size = 0;
    QString model;
    QString fileName;
    QString version;
    QString md5;
    QString url;
};

// An answer whose "msg" is exactly "success" and whose "data" is a non-empty object; the "size"
// counts only when sent as decimal text.
std::optional<FirmwareInfo> parseFirmwareReply(const QByteArray& body);

// Why a package may not be offered for model, empty when it may: the answer is for another model,
// its file name is not a plain name (a separator, "..", a control character), its address not on a
// download host or not isSecureOrLoopback, its size above the limit, or its digest not 32
// hexadecimal digits.
QString refusalOf(const FirmwareInfo& info, const QString& model, const FirmwareServiceSettings& settings);

} // namespace vg::firmware
