#pragma once
// A fake firmware service on loopback (the query path and the package files it points to) and a
// serial engraver of a model with a firmware model code, ready and reporting its version.
#include "tests/fakes/FakeHttpServer.h"

#include "device/Device.h"
#include "device/SerialPortDevice.h"
#include "firmware/FirmwareService.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Long enough for a loaded machine; a passing test never waits this long.
constexpr int serviceWaitMs = 10000;

class FirmwareServiceFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.start());
        ASSERT_TRUE(packages.isValid());
        package = QByteArray("firmware image ") + QByteArray(5000, 'x');
        service.route("/files/fw_1.0.6.bin", fakes::HttpReply{200, package, {}});
        answer(reply(QStringLiteral("V1.0.6")));
    }

    // The engraver type 3 (model code "QM22-Pro") with its status object ready.
    std::unique_ptr<vg::device::SerialPortDevice> makeDevice(const QString& version = QStringLiteral("V1.0.5"))
    {
        auto device = std::make_unique<vg::device::SerialPortDevice>(nullptr, 3, vg::device::DeviceInfo{});
        device->device()->setFirmwareVersion(version);
        device->device()->setStatus(Device::READY);
        return device;
    }

    vg::firmware::FirmwareServiceSettings settings() const
    {
        vg::firmware::FirmwareServiceSettings s;
        s.serviceUrl = service.url(QStringLiteral("/pc-api/firmware/get"));
        s.packageDir = packages.filePath(QStringLiteral("FirmwarePackage"));
        s.downloadHosts = QStringList{QStringLiteral("127.0.0.1")};
        s.queryTimeoutMs = 2000;
        s.downloadSilenceMs = 300;
        return s;
    }

    static QString md5Of(const QByteArray& bytes)
    {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
    }

    // The service's answer for QM22-Pro offering the package at version.
    QJsonObject reply(const QString& version) const
    {
        const QJsonObject data{{QStringLiteral("model"), QStringLiteral("QM22-Pro")},
                               {QStringLiteral("fileName"), QStringLiteral("fw_1.0.6.bin")},
                               {QStringLiteral("version"), version},
                               {QStringLiteral("md5"), md5Of(package)},
                               {QStringLiteral("size"), QString::number(package.size())},
                               {QStringLiteral("url"), service.url(QStringLiteral("/files/fw_1.0.6.bin"))}};
        return QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("msg"), QStringLiteral("success")},
                           {QStringLiteral("data"), data}};
    }

    void answer(const QJsonObject& body, int delayMs = 0)
    {
        fakes::HttpReply r{200, QJsonDocument(body).toJson(QJsonDocument::Compact), {}};
        r.delayMs = delayMs;
        service.route("/pc-api/firmware/get", r);
    }

    int requestsTo(const QByteArray& path) const
    {
        int count = 0;
        for (const fakes::HttpRequest& request : service.requests())
            count += request.path == path ? 1 : 0;
        return count;
    }

    QString packagePath(const QString& name = QStringLiteral("fw_1.0.6.bin")) const
    {
        return packages.filePath(QStringLiteral("FirmwarePackage/QM22-Pro/") + name);
    }

    fakes::FakeHttpServer service;
    QTemporaryDir packages;
    QByteArray package;
};
