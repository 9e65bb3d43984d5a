/*
 * Tests the settings object itself: its defaults, and what each kind of write does besides
 * changing the value. Setters differ in whether they save the file, emit their signal, do both or
 * do neither, and a table runs each row against a fresh instance to pin that down. The remaining
 * tests cover integers stored as booleans, the scale factor acting on windows already open, and
 * values that are merely stored until some later saving write carries them to disk. The fixture
 * supplies the settings, the file object and the path they share.
 */
#include "SystemConfigTestFixture.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <QWindow>
#include <functional>

TEST_F(SystemConfigFixture, NewInstanceHoldsTheDefaults)
{
    EXPECT_EQ(settings->language(), -1);
    EXPECT_EQ(settings->scaleFactor(), 0);
    EXPECT_EQ(settings->shapeOrigin(), SystemConfigCtl::CENTER);
    EXPECT_EQ(settings->jobOrigin(), 6);
    EXPECT_EQ(settings->startFrom(), 1);
    EXPECT_EQ(settings->dpi(), 254);
    EXPECT_EQ(settings->fontFamily(), QStringLiteral("Calibri"));
    EXPECT_EQ(settings->beginnerGuide(), 1);
    EXPECT_EQ(settings->defaultDev(), 1);
    EXPECT_EQ(settings->laserFirePower(), 1);
    const QJsonObject material = settings->getJoMaterial().value(QStringLiteral("material")).toObject();
    EXPECT_EQ(material.value(QStringLiteral("params")).toArray().size(), 9);
    // The default folder is held as a file URL, not as a plain local path.
    EXPECT_TRUE(settings->defaultOpenSavePath().startsWith(QStringLiteral("file:///")));
}

namespace {

struct SystemConfigWrite
{
    // Used in failure messages to tell the rows apart.
    const char* name;
    std::function<void(SystemConfigCtl&)> write;
    const char* signal; // normalized signature, or null for none
    // Whether the settings file exists after the write, given that it was removed just before.
    bool saves;
    int signalCount;
};

} // namespace

TEST_F(SystemConfigFixture, WriteKinds)
{
    // Rows marked "same" write the default again. For gridColor 0 that neither saves nor signals,
    // but startFrom 1 still signals, and engraveKit 0 both signals and saves. An offset of 1e-13
    // counts as equal to 0, so it is no change.
    const SystemConfigWrite cases[] = {
        // store: no save, no signal
        {"unit", [](SystemConfigCtl& s) { s.setUnit(1); }, "onUnitChanged()", false, 0},
        {"dpi", [](SystemConfigCtl& s) { s.setDpi(300); }, "onDpiChanged()", false, 0},
        {"operaOpenFlag", [](SystemConfigCtl& s) { s.setOperaOpenFlag(false); }, "operaOpenChanged()", false, 0},
        {"defaultStartpage", [](SystemConfigCtl& s) { s.setDefaultStartpage(1); }, "defaultStartpageChanged()", false, 0},
        {"defaultDev", [](SystemConfigCtl& s) { s.setDefaultDev(4); }, "onDefaultDevChanged()", false, 0},
        // save
        {"speedUnit", [](SystemConfigCtl& s) { s.setSpeedUnit(1); }, "onSpeedUnitChanged()", true, 0},
        {"speedUnit same", [](SystemConfigCtl& s) { s.setSpeedUnit(0); }, "onSpeedUnitChanged()", false, 0},
        {"interval", [](SystemConfigCtl& s) { s.setInterval(5.0); }, "onIntervalChanged()", true, 0},
        // save, signal
        {"gridColor", [](SystemConfigCtl& s) { s.setGridColor(2); }, "gridColorChanged()", true, 1},
        {"gridColor same", [](SystemConfigCtl& s) { s.setGridColor(0); }, "gridColorChanged()", false, 0},
        {"cameraPower", [](SystemConfigCtl& s) { s.setCameraPower(50); }, "cameraPowerChanged()", true, 1},
        {"rotateSetting", [](SystemConfigCtl& s) { s.setRotateSetting(true); }, "rotateSettingChanged()", true, 1},
        {"laserOffset", [](SystemConfigCtl& s) { s.setLaserOffset(QPointF(1, 2)); }, "laserOffsetChanged()", true, 1},
        {"laserOffset within tolerance", [](SystemConfigCtl& s) { s.setLaserOffset(QPointF(0, 1e-13)); },
         "laserOffsetChanged()", false, 0},
        // signal
        {"userMode", [](SystemConfigCtl& s) { s.setUserMode(1); }, "userModeChanged(int)", false, 1},
        {"laserFirePower", [](SystemConfigCtl& s) { s.setLaserFirePower(9); }, "onLaserFirePowerChanged()", false, 1},
        {"laserFirePower same", [](SystemConfigCtl& s) { s.setLaserFirePower(1); }, "onLaserFirePowerChanged()", false, 0},
        {"joMaterial", [](SystemConfigCtl& s) { s.setJoMaterial({}); }, "joMaterialChanged()", false, 1},
        // always
        {"startFrom same", [](SystemConfigCtl& s) { s.setStartFrom(1); }, "onStartFromChanged(int)", false, 1},
        {"engraveKit same", [](SystemConfigCtl& s) { s.setEngraveKit(0); }, "engraveKitChanged(int)", true, 1},
        // scale: saves without a signal
        {"scaleFactor", [](SystemConfigCtl& s) { s.setScaleFactor(7); }, "scaleFactorChanged()", true, 0},
    };
    for (const SystemConfigWrite& c : cases) {
        // Back to the defaults, so that an earlier row cannot turn a change into a "same" write or
        // the other way round.
        recreate();
        // Has to come before the write: the file's existence afterwards is the proof of a save.
        QFile::remove(path);
        // Looking the signal up by its text lets one table cover signals with different
        // parameters. A misspelt signature gives -1, which the next line stops on; otherwise a row
        // expecting no signal could pass without watching anything.
        const int index = settings->metaObject()->indexOfSignal(c.signal);
        ASSERT_GE(index, 0) << c.signal;
        QSignalSpy spy(settings.get(), settings->metaObject()->method(index));
        c.write(*settings);
        // No event loop runs in between, so the save must be finished when the setter returns.
        EXPECT_EQ(QFile::exists(path), c.saves) << c.name;
        EXPECT_EQ(spy.count(), c.signalCount) << c.name;
    }
}

TEST_F(SystemConfigFixture, StoredBooleansReadBackAsOne)
{
    // Any non-zero number counts as true, negative ones included, so 5 and -3 both read back as 1.
    settings->setMoveFromZero(5);
    settings->setLaserFireEnable(-3);
    settings->setBeginnerGuide(0);
    EXPECT_EQ(settings->moveFromZero(), 1);
    EXPECT_EQ(settings->laserFireEnable(), 1);
    EXPECT_EQ(settings->beginnerGuide(), 0);
    // The value was set to 0 above, so this is a real change and not the default of 1 showing
    // through.
    settings->setBeginnerGuide(5);
    EXPECT_EQ(settings->beginnerGuide(), 1);
}

TEST_F(SystemConfigFixture, ScaleFactorReshowsEveryWindowMaximized)
{
    QWindow window;
    window.resize(200, 100);
    window.show();
    // The setting is not the ratio itself: 4 gives a ratio of 2.0 below, and 0 gives 1.0. The
    // window was shown beforehand, so the change must reach windows that already exist.
    settings->setScaleFactor(4);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowStates() & Qt::WindowMaximized);
    EXPECT_EQ(window.devicePixelRatio(), 2.0);
    EXPECT_EQ(fileObject().value(QStringLiteral("Basic")).toObject().value(QStringLiteral("ScaleFactor")), QJsonValue(4));
    settings->setScaleFactor(0);
    EXPECT_EQ(window.devicePixelRatio(), 1.0);
}

TEST_F(SystemConfigFixture, LaterSaveCarriesTheStoredOnlyValues)
{
    // Puts the defaults on disk first, so the check below can tell an untouched file from a
    // rewritten one.
    file->save(path);
    settings->setDefaultStartpage(1);
    settings->setDefaultDev(5);
    // Still the old value: setting the start page changed memory alone.
    EXPECT_EQ(fileObject().value(QStringLiteral("defaultpage")), QJsonValue(0));
    // A save writes the whole state, so this unrelated change from true to false also takes the
    // start page and the default device along.
    settings->setSmartAds(false); // a saving write
    EXPECT_EQ(fileObject().value(QStringLiteral("defaultpage")), QJsonValue(1));
    EXPECT_EQ(fileObject().value(QStringLiteral("DefaultDev")), QJsonValue(5));
}
