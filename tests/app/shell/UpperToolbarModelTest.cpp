/*
 * Checks how the tool bar's kit index, the profile controller and the stored setting stay in step.
 * A new tool bar is announced while it is constructed, and the handler in SetUp wires it up. From
 * then on a changed index goes by signal to the controller, and from there to the settings and
 * their file.
 */
#include "SystemConfigTestFixture.h"

#include "app/shell/ItemAnnouncer.h"
#include "app/shell/UpperToolbarModel.h"

#include <QSignalSpy>

class UpperToolbarModelTest : public SystemConfigFixture
{
protected:
    void SetUp() override
    {
        SystemConfigFixture::SetUp();
        // As the application does: a tool bar's kit goes to the profile controller, and it gets the settings.
        QObject::connect(&ItemAnnouncer::instance(), &ItemAnnouncer::announced, deviceCtl.get(), [this](QObject* item) {
            if (auto* toolbar = qobject_cast<UpperToolbarModel*>(item)) {
                // Connected before setSettings, because that call takes over a stored kit and
                // signals it; the other way round the controller would miss the first change.
                QObject::connect(toolbar, &UpperToolbarModel::onKitIndexChanged, deviceCtl.get(), &DeviceCtl::switchKitType);
                toolbar->setSettings(settings.get());
            }
        });
    }
    void TearDown() override
    {
        // Returns to kit 0 while the settings file is still registered and the data directory
        // still redirected, both of which the base class undoes.
        deviceCtl->switchKitType(0);
        SystemConfigFixture::TearDown();
    }
};

TEST_F(UpperToolbarModelTest, TakesOverAStoredKit)
{
    settings->setEngraveKit(2);
    // Clears away a file written so far, so the one found at the end comes from the takeover.
    QFile::remove(path);
    // Created after setEngraveKit, so the single signal counted below belongs to the tool bar
    // taking over the kit.
    QSignalSpy kit(settings.get(), &SystemConfigCtl::engraveKitChanged);
    UpperToolbarModel toolbar;
    EXPECT_EQ(toolbar.kitIndex(), 2);
    EXPECT_EQ(deviceCtl->getCurentEngraveKit(), 2);
    EXPECT_TRUE(deviceCtl->isRotationInput());
    EXPECT_EQ(kit.count(), 1);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(UpperToolbarModelTest, StoredKitZeroChangesNothing)
{
    QSignalSpy rotation(deviceCtl.get(), &DeviceCtl::isRotationInputChanged);
    QSignalSpy kit(settings.get(), &SystemConfigCtl::engraveKitChanged);
    UpperToolbarModel toolbar;
    EXPECT_EQ(toolbar.kitIndex(), 0);
    EXPECT_EQ(kit.count(), 0);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(UpperToolbarModelTest, WritingTheSameIndexTwiceReachesTheControllerOnce)
{
    UpperToolbarModel toolbar;
    QSignalSpy changed(&toolbar, &UpperToolbarModel::onKitIndexChanged);
    QSignalSpy kit(settings.get(), &SystemConfigCtl::engraveKitChanged);
    toolbar.setKitIndex(3);
    toolbar.setKitIndex(3);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 3);
    EXPECT_EQ(kit.count(), 1);
    EXPECT_EQ(settings->startFrom(), 0);
    // Read from disk, not from the settings object, to show that the change was also saved, as a
    // number within the Material section.
    EXPECT_EQ(fileObject().value(QStringLiteral("Material")).toObject().value(QStringLiteral("EngraveKit")), QJsonValue(3));
}
