// Where firmware may come from: the service and its packages over HTTPS, plain HTTP only on a
// loopback address; a service address refused at start turns the online checks off.
#include "firmware/FirmwareService.h"
#include "firmware/OTAOnlineMatch.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using vg::firmware::FirmwareInfo;
using vg::firmware::FirmwareServiceSettings;

namespace {

struct AddressCase
{
    const char* url;
    bool allowed;
};

const AddressCase addresses[] = {
    {"https://firmware.example.com/pc-api/firmware/get", true},
    {"HTTPS://firmware.example.com:8443/x", true},
    {"http://127.0.0.1:8080/pc-api/firmware/get", true},
    {"http://127.0.0.9/x", true},
    {"http://[::1]:8080/x", true},
    {"http://firmware.example.com/pc-api/firmware/get", false},
    {"http://192.168.1.20/x", false},
    // A name may resolve anywhere; only a literal loopback address counts.
    {"http://localhost/x", false},
    {"ftp://127.0.0.1/x", false},
    {"https:///x", false},
    {"", false},
};

} // namespace

TEST(FirmwareService, OnlyHttpsOrLoopbackAddressesAreUsed)
{
    for (const AddressCase& c : addresses) {
        const QString url = QString::fromLatin1(c.url);
        EXPECT_EQ(vg::firmware::isSecureOrLoopback(QUrl(url)), c.allowed) << c.url;
        EXPECT_EQ(FirmwareServiceSettings::forService(url).serviceUrl, c.allowed ? url : QString()) << c.url;

        // A package address on a download host is held to the same rule.
        FirmwareServiceSettings settings;
        settings.downloadHosts = QStringList{QUrl(url).host()};
        FirmwareInfo info;
        info.model = QStringLiteral("QM22");
        info.fileName = QStringLiteral("fw.bin");
        info.md5 = QStringLiteral("0123456789abcdef0123456789ABCDEF");
        info.url = url;
        const QString refusal = vg::firmware::refusalOf(info, QStringLiteral("QM22"), settings);
        EXPECT_EQ(refusal.isEmpty(), c.allowed) << c.url << ": " << refusal.toStdString();
    }
}

TEST(FirmwareService, ARefusedServiceIsNeverAsked)
{
    OTAOnlineMatch check;
    check.setSettings(FirmwareServiceSettings::forService(QStringLiteral("http://firmware.example.com/pc-api/firmware/get")));
    QSignalSpy failed(&check, &OTAOnlineMatch::matchFail);
    check.match(QStringLiteral("QM22"), QStringLiteral("V1.0.0"));
    ASSERT_EQ(failed.count(), 1) << "at once, without a request";
    EXPECT_EQ(failed.first().first().toString(), QStringLiteral("no firmware service"));
}
