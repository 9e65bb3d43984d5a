#pragma once
// A networked engraver faked on loopback, the shared HTTP manager running, and HTTP devices
// pointed at the fake; the long time limits are shortened.
#include "ConnectAndWait.h"
#include "EngraverRecords.h"

#include "device/HttpDevice.h"
#include "net/HttpManager.h"
#include "net/SharedHttpManager.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Long enough for a loaded two-core machine; a passing test never waits this long.
constexpr int netWaitMs = 10000;

inline bool eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, netWaitMs);
}

class NetEngraverFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Made once per test program, owned by the application object as in the program.
        sharedHttpManager(QCoreApplication::instance())->start();
    }

    void SetUp() override { ASSERT_TRUE(engraver.start(usbAddress())); }

    static QHostAddress usbAddress() { return QHostAddress(QStringLiteral("127.0.0.1")); }
    static QHostAddress wifiAddress() { return QHostAddress(QStringLiteral("127.0.0.2")); }

    static vg::device::HttpDeviceLimits shortLimits()
    {
        vg::device::HttpDeviceLimits limits;
        limits.connectMs = 1500;
        limits.setupMs = 5000;
        limits.queryMs = 3000;
        limits.moveMs = 5000;
        return limits;
    }

    std::unique_ptr<vg::device::HttpDevice> makeDevice(fakes::FakeNetEngraver& fake, int type = 3)
    {
        auto device = std::make_unique<vg::device::HttpDevice>(nullptr, type, networkRecordOf(fake));
        device->setLimits(shortLimits());
        return device;
    }

    // A device that connected to the fake and is ready; the fake's request log starts afresh.
    std::unique_ptr<vg::device::HttpDevice> connectedDevice()
    {
        auto device = makeDevice(engraver);
        EXPECT_TRUE(connectAndWait(*device, netWaitMs));
        EXPECT_EQ(device->device()->status(), Device::READY);
        // What the connection posted (the end of the waiting indicator) is delivered before the test.
        QCoreApplication::sendPostedEvents();
        engraver.clearRequests();
        return device;
    }

    // The requests to path so far.
    QList<fakes::HttpRequest> requestsTo(const QByteArray& path) const
    {
        QList<fakes::HttpRequest> found;
        for (const fakes::HttpRequest& request : engraver.requests())
            if (request.path == path)
                found.append(request);
        return found;
    }

    bool eventuallyRequested(const QByteArray& path, int count = 1) const
    {
        return eventually([&] { return requestsTo(path).size() >= count; });
    }

    fakes::FakeNetEngraver engraver;
};
