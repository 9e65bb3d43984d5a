/*
 * Decides where the firmware service may be and which of its answers are acceptable. forService
 * builds the settings from a query address, and urlWithQuery puts the one query item on such an
 * address. parseFirmwareReply only turns the JSON body into a FirmwareInfo and does not judge the
 * values. That is left to refusalOf, which measures them against the same settings, so an info has
 * to pass it before its package is offered.
 */
#include "firmware/FirmwareService.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace vg::firmware {

FirmwareServiceSettings FirmwareServiceSettings::fromBuild()
{
    return forService(firmwareServiceUrl());
}

FirmwareServiceSettings FirmwareServiceSettings::forService(const QString& url)
{
    FirmwareServiceSettings settings;
    // Strict parsing makes a malformed address invalid, and so refused, instead of repairing it.
    // The other settings are filled in either way.
    if (isSecureOrLoopback(QUrl(url, QUrl::StrictMode)))
        settings.serviceUrl = url;
    else
        qWarning() << "firmware service address refused, not HTTPS:" << url << "- no online firmware checks";
    settings.packageDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/FirmwarePackage");
    // Empty entries are dropped, so "a,,b" gives a and b. Spaces are kept, and an entry with a
    // space in front would match no host.
    settings.downloadHosts = QStringLiteral(SCORVANE_FIRMWARE_DOWNLOAD_HOSTS).split(QLatin1Char(','), Qt::SkipEmptyParts);
    return settings;
}

QString firmwareServiceUrl()
{
    // A fake service for a walk through the program, on loopback only (forService refuses others).
    const QString base = qEnvironmentVariable("SCORVANE_FIRMWARE_SERVICE_BASE", QStringLiteral(SCORVANE_FIRMWARE_SERVICE_BASE));
    // Joined without a separator, so the base has to end in a slash.
    return base + QStringLiteral("pc-api/firmware/get");
}

// HTTPS passes for any host. Plain HTTP passes for a loopback address written in digits, but not
// for the name localhost, which QHostAddress does not take as an address.
bool isSecureOrLoopback(const QUrl& url)
{
    // A relative address or a bare path has no host and is refused whatever its scheme.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    // Only a literal address: a name may resolve anywhere.
    return scheme == QLatin1String("http") && QHostAddress(url.host()).isLoopback();
}

QUrl urlWithQuery(const QString& url, const QString& key, const QString& value)
{
    QUrl result(url, QUrl::TolerantMode);
    // Both parts are encoded first, so a value can't end its item or add another: "A&B=1" is sent
    // as A%26B%3D1.
    result.setQuery(QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value)), QUrl::StrictMode);
    return result;
}

std::optional<FirmwareInfo> parseFirmwareReply(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << "parse json error:" << error.errorString();
        return std::nullopt;
    }
    // A document that holds an array gives an empty object here, which then fails the msg check.
    const QJsonObject root = document.object();
    const int code = root.value(QLatin1String("code")).toInt();
    const QString message = root.value(QLatin1String("msg")).toString();
    // msg alone decides; code is read for the log only.
    if (message != QLatin1String("success")) {
        qDebug() << "OTA parse failed: code =" << code << ", msg =" << message;
        return std::nullopt;
    }
    const QJsonObject data = root.value(QLatin1String("data")).toObject();
    if (data.isEmpty()) {
        qDebug() << "OTA parse failed: data field is empty";
        return std::nullopt;
    }
    FirmwareInfo info;
    info.model = data.value(QLatin1String("model")).toString();
    info.fileName = data.value(QLatin1String("fileName")).toString();
    info.version = data.value(QLatin1String("version")).toString();
    info.md5 = data.value(QLatin1String("md5")).toString();
    // The text "1048576" gives that number. A JSON number, a missing size or a text beyond the int
    // range, such as "3000000000", gives 0.
    info.size = data.value(QLatin1String("size")).toString().toInt();
    info.url = data.value(QLatin1String("url")).toString();
    return info;
}

// The checks run in order and the first that fails gives the reason. The model has to match in
// letter case as well.
QString refusalOf(const FirmwareInfo& info, const QString& model, const FirmwareServiceSettings& settings)
{
    if (info.model != model)
        return QStringLiteral("current model inconsistencies");
    // A control character is no part of a name: a NUL would end it early where the system reads it.
    const bool plainName = !info.fileName.isEmpty() && !info.fileName.contains(QLatin1Char('/'))
        && !info.fileName.contains(QLatin1Char('\\')) && !info.fileName.contains(QLatin1String(".."))
        && std::none_of(info.fileName.cbegin(), info.fileName.cend(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
    if (!plainName)
        return QStringLiteral("package file name is not a plain name");
    const QUrl url(info.url, QUrl::StrictMode);
    // The whole host name has to match, in either letter case; a subdomain of a listed host does
    // not pass.
    if (!url.isValid() || !settings.downloadHosts.contains(url.host(), Qt::CaseInsensitive))
        return QStringLiteral("package address is not on a download host");
    if (!isSecureOrLoopback(url))
        return QStringLiteral("package address is not HTTPS");
    // A size of 0, which the parser gives for one it can't use, passes here; the download is still
    // given maxPackageBytes as its limit. Exactly 67108864 bytes is allowed by default, one more
    // is not.
    if (info.size < 0 || info.size > settings.maxPackageBytes)
        return QStringLiteral("package is larger than allowed");
    static const QRegularExpression digest(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    if (!digest.match(info.md5).hasMatch())
        return QStringLiteral("package digest is not an MD5 digest");
    return {};
}

} // namespace vg::firmware
