// The update coordinator: when the current engraver is checked, and when a verified package is
// offered to the user.
#include "FirmwareServiceFixture.h"

#include "../device/ConnectAndWait.h"
#include "../device/EngraverRecords.h"

#include "../QtPrinters.h"
#include "firmware/OTAController.h"
#include "firmware/OTAManager.h"

#include "device/HttpDevice.h"
#include "net/HttpManager.h"
#include "net/SharedHttpManager.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>

using vg::device::feature::OTAManager;

class Coordinator : public FirmwareServiceFixture
{
protected:
    void SetUp() override
    {
        FirmwareServiceFixture::SetUp();
        manager.setSettings(settings());
        manager.setCanvasItem(&canvas);
    }

    OTAManager manager;
    QQuickItem canvas;
};

TEST_F(Coordinator, ChecksOnceTheEngraverIsReadyAndOffersTheVerifiedPackage)
{
    auto device = makeDevice();
    Device* state = device->device();
    state->setStatus(Device::DISCONNECT);
    QSignalSpy shown(state, &Device::sigFirmwareUpdateShow);

    manager.attachDevice(device.get());
    state->setStatus(Device::BUSY);
    QTest::qWait(50);
    EXPECT_EQ(service.requestCount(), 0) << "no query before the engraver is ready";

    state->setStatus(Device::READY);
    ASSERT_TRUE(shown.wait(serviceWaitMs));
    EXPECT_TRUE(state->hasNewFirmware());
    EXPECT_EQ(requestsTo("/pc-api/firmware/get"), 1);

    // Further status changes ask nothing more, and an engraver with an offer gets no second one.
    state->setStatus(Device::BUSY);
    state->setStatus(Device::READY);
    manager.onCheckUpgradable(device.get());
    QTest::qWait(50);
    EXPECT_EQ(requestsTo("/pc-api/firmware/get"), 1);
    EXPECT_EQ(shown.count(), 1);
}

TEST_F(Coordinator, OfferWaitsForAVisibleCanvasAndAReadyEngraver)
{
    auto device = makeDevice();
    Device* state = device->device();
    QSignalSpy shown(state, &Device::sigFirmwareUpdateShow);
    canvas.setVisible(false);
    manager.attachDevice(device.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo("/files/fw_1.0.6.bin") == 1 && !manager.controller()->isDownloading(); },
                                serviceWaitMs));
    QTest::qWait(50);
    EXPECT_EQ(shown.count(), 0) << "not while the canvas is hidden";

    state->setStatus(Device::TASK);
    canvas.setVisible(true);
    QTest::qWait(20);
    EXPECT_EQ(shown.count(), 0) << "not while the engraver works";
    // Offered once the engraver said it takes an update, which it answers later.
    state->setStatus(Device::READY);
    ASSERT_TRUE(shown.wait(serviceWaitMs));
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(state->hasNewFirmware());
}

TEST_F(Coordinator, UnsupportedOrReplacedEngraversAreNotServed)
{
    // A model without a firmware model code gets no controller and never asks.
    auto other = std::make_unique<vg::device::SerialPortDevice>(nullptr, 1, vg::device::DeviceInfo{});
    other->device()->setStatus(Device::READY);
    manager.attachDevice(other.get());
    EXPECT_EQ(manager.controller(), nullptr);

    // A package that arrives after its engraver was replaced is dropped.
    answer(reply(QStringLiteral("V1.0.6")), 300);
    auto first = makeDevice();
    QSignalSpy firstShown(first->device(), &Device::sigFirmwareUpdateShow);
    manager.attachDevice(first.get());
    auto second = makeDevice(QStringLiteral("V1.0.6"));
    manager.attachDevice(second.get());
    QTest::qWait(600);
    EXPECT_EQ(firstShown.count(), 0);
    EXPECT_FALSE(second->device()->hasNewFirmware());
    manager.detachDevice();
    EXPECT_EQ(manager.controller(), nullptr);
}

// A networked engraver is asked whether it takes an update, and its refusal holds the offer back.
TEST_F(Coordinator, NetworkedEngraverThatRefusesGetsNoOffer)
{
    sharedHttpManager(QCoreApplication::instance())->start();
    fakes::FakeNetEngraver engraver;
    ASSERT_TRUE(engraver.start());
    // The engraver reports V1.2.3: the service has something newer.
    answer(reply(QStringLiteral("V1.2.4")));
    for (const bool allowed : {false, true}) {
        engraver.updateState([allowed](fakes::NetEngraverState& s) { s.otaAllowed = allowed; });
        engraver.clearRequests();
        vg::device::HttpDevice device(nullptr, 3, networkRecordOf(engraver));
        ASSERT_TRUE(connectAndWait(device, serviceWaitMs));
        QSignalSpy shown(device.device(), &Device::sigFirmwareUpdateShow);
        manager.attachDevice(&device);
        ASSERT_TRUE(QTest::qWaitFor([&] { return engraver.requestPaths().contains("/upgrade/queryOTA"); }, serviceWaitMs));
        QTest::qWait(100);
        EXPECT_EQ(shown.count(), allowed ? 1 : 0) << allowed;
        EXPECT_EQ(device.device()->hasNewFirmware(), allowed);
        manager.detachDevice();
    }
}
