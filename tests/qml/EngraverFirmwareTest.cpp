// The firmware update of the networked engraver reached from the engraver panel and clicked
// offscreen against the networked fake: the offer, its progress, its cancel and its way out.
#include "tests/qml/EngraverPanelFixture.h"

#include "firmware/TaskOtaUpdate.h"

#include <QCryptographicHash>
#include <QFile>

namespace engraverFirmwareTest {

using engraverPanelTest::app;
using engraverPanelTest::eventually;

class EngraverFirmware : public engraverPanelTest::EngraverPanel
{
protected:
    // A verified package of the version announced to the connected engraver.
    void announce(const QString& version)
    {
        const QString path = dir.filePath(QStringLiteral("fw-%1.bin").arg(version));
        const QByteArray image(2048, 'f');
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(image);
        file.close();
        device()->setNewFirmwareFile(path, QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex()),
                                     version);
    }
    bool offerShown() { return item(QStringLiteral("firmwareUpdateNow")) != nullptr; }
    QObject* dialog() const { return panel->findChild<QObject*>(QStringLiteral("firmwareUpdateDialog")); }
};

TEST_F(EngraverFirmware, TheUpdateShowsTheEngraversProgressAndEscapeSaysWhenItCanNoLongerStop)
{
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    showPanel();
    connectNetworked(fake);
    device()->setFirmwareTransferFactory([] {
        auto* task = new TaskOtaUpdate;
        task->setProgressPollInterval(20);
        return task;
    });
    fake.scriptAnswer("/upgrade/getOtaProgress", 0, QJsonObject{{"status", 1}, {"progress", 40}});
    announce(QStringLiteral("V1.4.0"));
    ASSERT_TRUE(eventually([&] { return offerShown(); }));
    const QString offer = text(QStringLiteral("firmwareUpdateText"));
    EXPECT_TRUE(offer.contains(QLatin1String("V1.4.0")) && offer.contains(QLatin1String("V1.2.3"))) << offer.toStdString();

    clickSettled(QStringLiteral("firmwareUpdateNow"));
    ASSERT_TRUE(eventually([&] {
        QQuickItem* bar = item(QStringLiteral("firmwareProgress"));
        return bar && bar->property("value").toInt() == 40;
    }));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("firmwareUpdateText")).contains(QLatin1String("can no longer stop")); }));
    EXPECT_EQ(text(QStringLiteral("firmwareUpdateCancel")), QStringLiteral("Close"));
    EXPECT_EQ(status(), Device::UPGRADE);
    // The window is not held while the engraver finishes on its own.
    click(QStringLiteral("firmwareUpdateCancel"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("firmwareUpdateText")) == nullptr; }));
    fake.clearScript("/upgrade/getOtaProgress");
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("firmwareUpdateText")) == QLatin1String("The firmware was updated."); }));
}

TEST_F(EngraverFirmware, AnOfferPutOffWaitsForANewerVersionAndNeverCoversAnotherDialog)
{
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    showPanel();
    connectNetworked(fake);
    openDeviceSettings();
    announce(QStringLiteral("V1.5.0"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(offerShown()) << "the settings dialog stays uncovered";
    closeDeviceSettings();
    ASSERT_TRUE(eventually([&] { return offerShown(); }));

    // A click beside the offer is the window's.
    EXPECT_FALSE(dialog()->property("modal").toBool());
    fake.clearRequests();
    click(QStringLiteral("jogUp"));
    ASSERT_TRUE(eventually([&] { return requests(fake, "/work/Jog") == 1; }));
    ASSERT_TRUE(offerShown());

    clickSettled(QStringLiteral("firmwareUpdateCancel"));
    ASSERT_TRUE(eventually([&] { return !offerShown(); }));
    EXPECT_EQ(app()->systemConfig()->laterFirmware(), QStringLiteral("V1.5.0"));
    // Neither a language switch nor the same announcement brings it back; a newer version does.
    app()->changeLang(QStringLiteral("de"));
    app()->changeLang(QStringLiteral("en"));
    announce(QStringLiteral("V1.5.0"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(offerShown());
    announce(QStringLiteral("V1.5.1"));
    ASSERT_TRUE(eventually([&] { return offerShown(); }));
    EXPECT_TRUE(text(QStringLiteral("firmwareUpdateText")).contains(QLatin1String("V1.5.1")));
    // Escape puts it off as Later does.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return !offerShown(); }));
    EXPECT_EQ(app()->systemConfig()->laterFirmware(), QStringLiteral("V1.5.1"));
}

} // namespace engraverFirmwareTest
