/*
 * Tests the settings file: what a load applies to the settings and the device profiles, what a
 * save writes, and what remains on disk when either goes wrong. Most tests write a JSON text, load
 * it and read the result through the settings and the device controller; the others save first,
 * recreate the objects and load again, so that the file alone carries the values across. The
 * failure tests cover a read-only file, broken JSON, a blocked folder and a process killed in
 * mid-save. For that last case the program supplies its own rename(), steered by a flag.
 */
#include "SystemConfigTestFixture.h"

#include "app/shell/JsonFieldList.h"
#include "device/profiles/DeviceConfig.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUrl>

#include <csignal>
#include <dlfcn.h>
#include "tests/FileModes.h"

namespace {

// Set in a death-test child: the settings save dies exactly between writing its temporary file
// and renaming it over the settings file.
bool settingsTestDieOnRename = false;

// The expected content of a first save. It is compared as parsed JSON, so spacing and key order do
// not matter, but a missing or additional key fails the test. The device profiles and the default
// folder are absent because the test takes them out and checks them separately.
const char* const settingsTestDefaults = R"({
  "Basic": {"Unit": 0, "SpeedUnit": 0, "Language": -1, "ScaleFactor": 0, "SmartAds": true, "CrashReportConsent": false,
            "ContinuousDrawing": false, "SaveLogs": true, "BeginnerGuide": true, "UserMode": 0},
  "advanced": {"overScanSetting": false, "rotateSetting": false, "consoleSetting": false,
               "carvingOperateGuide": false, "isMaterialAutofill": true},
  "Grid": {"GridColor": 0, "Interval": 10, "ClickTolerance": 3},
  "MoveIncrement": {"CtrlArrow": 1, "Arrow": 5, "ShiftArrow": 20},
  "FileSettings": {"SVGImport": 0, "DXFImport": 0, "DXFCloseTolerance": 0.01, "DXFExport": 0},
  "Material": {"WorkingFace": 0, "EngraveKit": 0},
  "DefaultDev": 1,
  "ShapeOrigin": 4,
  "ImageSettings": {"ImageMode": 0, "DPI": 254, "ImageContrast": 0, "Brightness": 0, "Gamma": 1,
                    "EnhanceRadius": 0, "EnhanceAmount": 0},
  "TextSettings": {"FontSize": 25, "FontFamily": "Calibri", "FontStyle": 0, "HSpacing": 0, "VSpacing": 0,
                   "Alignment": 0},
  "LayerSettings": {"LayerInterval": 0.1, "OverCut": 0, "KerfOffset": 0, "OverScanning": 2.5},
  "MoveSettings": {"Distance": 10, "Speed": 6000, "ZSpeed": 600, "MoveFromZero": false,
                   "LaserFireEnable": false, "LaserFirePower": 1},
  "LaserSettings": {"StartFrom": 1, "JobOrigin": 6, "JobOrder": 0},
  "FirmwareSettings": {"Later": ""},
  "laserRotationIsPerimeter": false, "laserRotation": 0, "processingPathPlanning": 0,
  "onlyEngraveSelectedGraphic": false, "pathTrimming": false,
  "firststart": true, "operaOpenFlag": true, "defaultpage": 0,
  "laserOffsetEnabled": false, "laserOffset_x": 0, "laserOffset_y": 0,
  "cameraSpeed": 6000, "cameraPower": 40,
  "defaultmaterial": {
    "layermodel": 1,
    "material": {
      "id": "1823303357770944516", "materialType": "6", "thickness": 3, "materialCode": "102",
      "materialCodeId": 4007010140, "nameCode": "1", "thumbnail": "qrc:/image/Basswood.jpg",
      "createTime": 1723544370000, "enable": 0, "size": "150*150",
      "params": [
        {"id": "0", "materialId": "0", "power": "1.6", "cut": "", "engrave": "100/1500/1", "createTime": 0, "refrenceDrawing": ""},
        {"id": "0", "materialId": "0", "power": "10", "cut": "100/350/1", "engrave": "40/3000/1", "createTime": 0, "refrenceDrawing": ""},
        {"id": "0", "materialId": "0", "power": "12", "cut": "100/300/1", "engrave": "40/5000/1", "createTime": 0, "refrenceDrawing": ""},
        {"id": "0", "materialId": "0", "power": "20", "cut": "100/500/1", "engrave": "30/5000/1", "createTime": 0, "refrenceDrawing": ""},
        {"id": "0", "materialId": "0", "power": "22", "cut": "100/550/1", "engrave": "40/6000/1", "createTime": 0, "refrenceDrawing": ""},
        {"id": "0", "materialId": "0", "power": "40", "cut": "100/850/1", "engrave": "25/6000/1", "createTime": 0, "refrenceDrawing": ""},
        {"id": "0", "materialId": "0", "power": "5", "cut": "100/250/1", "engrave": "75/3000/1", "createTime": 0, "refrenceDrawing": ""},
        {"id": "0", "materialId": "0", "power": "60", "cut": "100/1100/1", "engrave": "15/6000/1", "createTime": 0, "refrenceDrawing": ""},
        {"id": "0", "materialId": "0", "power": "7.5", "cut": "100/350/1", "engrave": "40/3000/1", "createTime": 0, "refrenceDrawing": ""}
      ]
    }
  }
})";

// The first built-in profile with its complete set of 27 keys, the same number the engrave kit
// test expects of a profile that was stored only in part.
const char* const settingsTestFirstProfile = R"({
  "m_powerTypes": [], "m_curPowerType": 0, "m_focalLength": 0, "displayName": "BL-Laser Vektan",
  "homeOnStartUp": true, "mirrorX": false, "mirrorY": false, "name": "GRBL", "type": "Serial",
  "baudRate": 115200, "commPort": "", "laserFireEnable": true, "laserFirePower": 3, "sScale": 1000,
  "transferMode": 0, "userFinishX": 0, "userFinishY": 0, "startGCode": "", "endGCode": "",
  "size": {"width": 400, "height": 415}, "laserOriginIndex": 2, "laserOffset": {"x": 0, "y": 0},
  "laserOffsetEnabled": false, "m_patternStr": "QM-11.*$", "m_deviceImg": "image/devices/BL-Laser_Vektan.png",
  "m_power": 5, "m_supportPowers": [5, 7.5, 10]
})";

// A typing error in one of the JSON texts above is reported here with the parser's message; the
// comparison then goes on with an empty object.
QJsonObject settingsTestObject(const char* text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// Names in the controller's order, which has built-in models first and added ones behind them.
QStringList settingsTestProfileNames(const DeviceCtl& controller)
{
    QStringList names;
    for (const DeviceConfig* config : controller.deviceConfigs())
        names << config->displayName();
    return names;
}

} // namespace

// A definition in the program itself is found before the one in the C library, so calls made from
// shared libraries arrive here too.
extern "C" int rename(const char* from, const char* to)
{
    // SIGKILL cannot be caught, so no destructor or exit handler gets to tidy up, just as in a
    // real crash.
    if (settingsTestDieOnRename)
        raise(SIGKILL);
    using RenameFunction = int (*)(const char*, const char*);
    // RTLD_NEXT finds the definition after this one; calling rename by its name here would recurse
    // without end. The lookup is done once.
    static const auto realRename = reinterpret_cast<RenameFunction>(dlsym(RTLD_NEXT, "rename"));
    return realRename(from, to);
}

TEST_F(SystemConfigFixture, FirstStartCreatesAnEmptyFileAndTheFirstSaveWritesTheDefaults)
{
    // A missing file is no error: load returns 0 and leaves an empty file in its place.
    EXPECT_EQ(file->load(path), 0);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    // An empty file applies nothing, so the flag keeps its default of true; the "{}" test below
    // shows the contrast.
    EXPECT_TRUE(settings->isFirstStart());

    ASSERT_EQ(file->save(path), 0);
    // The settings are the user's alone.
    EXPECT_EQ(fileModeBits(path), 0600);
    EXPECT_EQ(fileModeBits(QFileInfo(path).absolutePath()), 0700);
    QJsonObject written = fileObject();
    // take() removes the key as it reads it, so that what is left can be compared with the
    // defaults as a whole.
    const QJsonArray profiles = written.take(QStringLiteral("DeviceConfig")).toArray();
    // The documents folder depends on the machine, so the expected value is worked out here
    // instead of standing in the text above.
    EXPECT_EQ(written.take(QStringLiteral("DefaultOpenSavePath")).toString(),
              QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).toString());
    EXPECT_EQ(written, settingsTestObject(settingsTestDefaults));

    // The eight built-in models fill indexes 0 to 7, which is why other tests look for added
    // profiles from index 8 on.
    ASSERT_EQ(profiles.size(), 8);
    EXPECT_EQ(profiles.at(0).toObject(), settingsTestObject(settingsTestFirstProfile));
    // This model differs from the first in power types, focal length, laser origin and size, so it
    // shows that profiles are not written from one common set of values.
    const QJsonObject q7Pro = profiles.at(6).toObject();
    EXPECT_EQ(q7Pro.value(QStringLiteral("displayName")).toString(), QStringLiteral("Brimlode Vektan Q7 Pro"));
    EXPECT_EQ(q7Pro.value(QStringLiteral("m_powerTypes")).toArray(), (QJsonArray{1, 0}));
    EXPECT_EQ(q7Pro.value(QStringLiteral("m_focalLength")).toDouble(), 32.0);
    EXPECT_EQ(q7Pro.value(QStringLiteral("laserOriginIndex")).toInt(), 0);
    EXPECT_EQ(q7Pro.value(QStringLiteral("size")).toObject(),
              (QJsonObject{{QStringLiteral("width"), 358}, {QStringLiteral("height"), 268}}));
}

TEST_F(SystemConfigFixture, EmptyObjectKeepsKeptKeysAndTakesFallbacksWithoutSaving)
{
    // Unlike an empty file, this is valid JSON and gets applied, so each missing key needs an
    // answer. Some settings fall back to zero or false, such as speed, which drops from 6000 to 0;
    // those checked under "kept" hold on to their defaults.
    writeFile("{}");
    file->load(path);
    // Reading alone must not write: the user's file stays byte for byte as it was.
    EXPECT_EQ(fileBytes(), QByteArray("{}"));
    EXPECT_EQ(settings->startFrom(), 1);
    EXPECT_EQ(settings->cameraSpeed(), 6000);
    EXPECT_EQ(settings->cameraPower(), 40);
    // The default is true, so loading a file without the key is enough to end the first-start
    // state.
    EXPECT_FALSE(settings->isFirstStart());
    EXPECT_FALSE(settings->operaOpenFlag());
    EXPECT_EQ(settings->speed(), 0);
    EXPECT_EQ(settings->layerInterval(), 0.0);
    EXPECT_EQ(settings->defaultDev(), 0);
    EXPECT_EQ(settings->shapeOrigin(), SystemConfigCtl::TOP_LEFT);
    EXPECT_EQ(settings->jobOrigin(), 0);
    // kept
    EXPECT_EQ(settings->language(), -1);
    EXPECT_EQ(settings->dpi(), 254);
    EXPECT_EQ(settings->fontFamily(), QStringLiteral("Calibri"));
    EXPECT_EQ(settings->interval(), 10.0);
    EXPECT_EQ(settings->getJoMaterial(), SystemConfigCtl::defaultMaterial());

    // A top-level array reads like an empty object.
    recreate();
    writeFile("[1, 2]");
    file->load(path);
    EXPECT_EQ(settings->cameraPower(), 40);
    EXPECT_FALSE(settings->isFirstStart());
    EXPECT_EQ(fileBytes(), QByteArray("[1, 2]"));
}

TEST_F(SystemConfigFixture, ValuesOfTheWrongTypeReadAsTheirFallbacks)
{
    // Nothing is converted: the text "2" is not a number, 1.5 is not a whole number and 1 is not a
    // boolean, so they read as 0, 0 and false. A wrong type can end differently from a missing
    // key: language becomes 0 here but stays -1 when absent, and the font becomes empty instead of
    // Calibri. Camera speed and power go back to 6000 and 40.
    writeFile(R"({
      "Basic": {"Unit": "2", "Language": 1.5, "SpeedUnit": 3, "SmartAds": 1},
      "Grid": {"GridColor": -7, "Interval": 2.5, "ClickTolerance": "x"},
      "TextSettings": {"FontFamily": 12},
      "cameraSpeed": "fast", "cameraPower": 55.5, "operaOpenFlag": true,
      "defaultmaterial": {}, "DefaultOpenSavePath": "",
      "laserRotation": 12.5, "pathTrimming": null, "processingPathPlanning": 2.5
    })");
    // Read before the load, because an empty stored path must leave this default folder in place.
    const QString documents = settings->defaultOpenSavePath();
    file->load(path);
    EXPECT_EQ(settings->unit(), 0);
    EXPECT_EQ(settings->language(), 0);
    EXPECT_EQ(settings->speedUnit(), 3);
    EXPECT_FALSE(settings->smartAds());
    // A number of the right type can be refused as well: -7 is no usable grid colour and becomes
    // 0.
    EXPECT_EQ(settings->gridColor(), 0);
    EXPECT_EQ(settings->interval(), 2.5);
    EXPECT_EQ(settings->clickTolerance(), 0.0);
    EXPECT_EQ(settings->fontFamily(), QString());
    EXPECT_EQ(settings->cameraSpeed(), 6000);
    EXPECT_EQ(settings->cameraPower(), 40);
    EXPECT_TRUE(settings->operaOpenFlag());
    // An empty material object counts as none, so the default material stays.
    EXPECT_EQ(settings->getJoMaterial(), SystemConfigCtl::defaultMaterial());
    EXPECT_EQ(settings->defaultOpenSavePath(), documents);
    EXPECT_EQ(settings->laserRotation(), 12.5f);
    EXPECT_FALSE(settings->pathTrimming());
    EXPECT_EQ(settings->processingPathPlanning(), 0);
}

TEST_F(SystemConfigFixture, GridIntervalOfZeroOrLessOrTinyFallsBackToTheDefault)
{
    // The limit lies above zero: 0.05 is refused along with 0, -4, a text and 1e-300, while the
    // 2.5 in the test before is accepted.
    for (const char* text : {R"({"Grid": {"Interval": 0}})", R"({"Grid": {"Interval": -4}})",
                             R"({"Grid": {"Interval": "wide"}})", R"({"Grid": {"Interval": 1e-300}})",
                             R"({"Grid": {"Interval": 0.05}})"}) {
        recreate();
        writeFile(text);
        file->load(path);
        EXPECT_EQ(settings->interval(), SystemConfigCtl::defaultGridInterval) << text;
    }
}

TEST_F(SystemConfigFixture, LoadWithEngraveKitRewritesTheFile)
{
    // The stored EngraveKit makes the load save, as setEngraveKit does on its own, so this text is
    // replaced on disk while it is being read. The entries mix known models, an unknown one, a
    // nameless record and a value that is no object, to show which of them survive.
    writeFile(R"({
      "Basic": {"Unit": "2", "UserMode": 1, "Bogus": 1},
      "Grid": {"GridColor": -7, "Interval": 0},
      "Material": {"WorkingFace": 2, "EngraveKit": 2},
      "Extra": {"kept": false},
      "laserRotation": 30,
      "DeviceConfig": [
        {"displayName": "Brimlode Vektan2", "commPort": "/dev/ttyUSB0"},
        {"displayName": "BL-Laser Vektan", "m_patternStr": "OLD.*", "m_deviceImg": "old.png",
         "m_supportPowers": [1], "m_powerTypes": [3], "m_power": 7.5, "mirrorX": true},
        {"displayName": "My Laser", "m_supportPowers": [5, null, 10], "m_patternStr": "MINE.*",
         "size": {"width": 300}, "laserOffset": {"x": 5}},
        {"displayName": "QM-77 Pro", "commPort": "x"},
        {"commPort": "nameless"},
        "not an object"
      ]
    })");
    // Both spies have to be in place before the load, since the signals are emitted during it.
    QSignalSpy userMode(settings.get(), &SystemConfigCtl::userModeChanged);
    QSignalSpy kit(settings.get(), &SystemConfigCtl::engraveKitChanged);
    file->load(path);
    EXPECT_EQ(userMode.count(), 1);
    // Stops the test here if nothing was emitted, because the next line reads the first emission.
    ASSERT_EQ(kit.count(), 1);
    EXPECT_EQ(kit.at(0).at(0).toInt(), 2);

    // The controller: stored values applied, hardware of built-in models kept, a new model appended.
    const QList<DeviceConfig*> configs = deviceCtl->deviceConfigs();
    // Eight built-in models plus "My Laser". The three entries after it in the text add no
    // profile.
    ASSERT_EQ(configs.size(), 9);
    EXPECT_EQ(configs.at(2)->commPort(), QStringLiteral("/dev/ttyUSB0"));
    // The record gives just a port, so the model keeps its own power of 22.
    EXPECT_EQ(configs.at(2)->power(), 22.0);
    // For a built-in model the stored pattern, image, supported powers and power types are
    // ignored, so outdated files cannot replace them. The chosen power and the mirroring belong to
    // the user and are taken over.
    EXPECT_EQ(configs.at(0)->patternStr(), QStringLiteral("QM-11.*$"));
    EXPECT_EQ(configs.at(0)->deviceImg(), QStringLiteral("image/devices/BL-Laser_Vektan.png"));
    EXPECT_EQ(configs.at(0)->supportPowers(), (QList<double>{5, 7.5, 10}));
    EXPECT_TRUE(configs.at(0)->powerTypes().isEmpty());
    EXPECT_EQ(configs.at(0)->power(), 7.5);
    EXPECT_TRUE(configs.at(0)->mirrorX());
    DeviceConfig* mine = configs.at(8);
    EXPECT_EQ(mine->displayName(), QStringLiteral("My Laser"));
    // The null becomes 0 instead of being dropped, so the values after it keep their positions.
    EXPECT_EQ(mine->supportPowers(), (QList<double>{5, 0, 10}));
    EXPECT_EQ(mine->patternStr(), QStringLiteral("MINE.*"));
    // The record has a width but no height, and the missing half reads as 0; the offset's y below
    // does the same.
    EXPECT_EQ(mine->size(), QSizeF(300, 0));
    EXPECT_EQ(mine->laserOffset(), QPointF(5, 0));
    // The record has no name key, so this comes from the defaults of a new profile.
    EXPECT_EQ(mine->name(), QStringLiteral("GRBL"));

    // The file written during the load: bad values replaced, unknown keys gone, every profile there.
    const QJsonObject written = fileObject();
    // The saved document is built from the settings and not by editing the loaded text, so keys
    // unknown to the program disappear.
    EXPECT_FALSE(written.contains(QStringLiteral("Extra")));
    const QJsonObject basic = written.value(QStringLiteral("Basic")).toObject();
    EXPECT_FALSE(basic.contains(QStringLiteral("Bogus")));
    EXPECT_EQ(basic.value(QStringLiteral("Unit")), QJsonValue(0));
    EXPECT_EQ(basic.value(QStringLiteral("UserMode")), QJsonValue(1));
    const QJsonObject grid = written.value(QStringLiteral("Grid")).toObject();
    EXPECT_EQ(grid.value(QStringLiteral("GridColor")), QJsonValue(0));
    EXPECT_EQ(grid.value(QStringLiteral("Interval")), QJsonValue(10));
    EXPECT_EQ(written.value(QStringLiteral("Material")).toObject(),
              (QJsonObject{{QStringLiteral("WorkingFace"), 2}, {QStringLiteral("EngraveKit"), 2}}));
    // The save that happens during the load must already contain values from other parts of the
    // file; written too early, it would replace this 30 with the default of 0.
    EXPECT_EQ(written.value(QStringLiteral("laserRotation")), QJsonValue(30));
    const QJsonArray profiles = written.value(QStringLiteral("DeviceConfig")).toArray();
    ASSERT_EQ(profiles.size(), 9);
    EXPECT_EQ(profiles.at(8).toObject().value(QStringLiteral("displayName")), QJsonValue(QStringLiteral("My Laser")));
    // The stored record had five keys; it is written back with the full set.
    EXPECT_EQ(profiles.at(8).toObject().size(), 27);
}

TEST_F(SystemConfigFixture, RecordsOfTheSameNameApplyInOrderAndUnknownNamesAreAppendedEachTime)
{
    // A repeated built-in name updates the same profile twice. The second record changes the port
    // to B but has no baud rate, so the 9600 from the first one remains.
    writeFile(R"({"DeviceConfig": [
        {"displayName": "Brimlode Vektan2", "commPort": "A", "baudRate": 9600},
        {"displayName": "Brimlode Vektan2", "commPort": "B", "size": null},
        {"displayName": "Twin", "baudRate": 1},
        {"displayName": "Twin", "baudRate": 2}
    ]})");
    file->load(path);
    const QList<DeviceConfig*> configs = deviceCtl->deviceConfigs();
    ASSERT_EQ(configs.size(), 10);
    EXPECT_EQ(configs.at(2)->commPort(), QStringLiteral("B"));
    EXPECT_EQ(configs.at(2)->baudRate(), 9600);
    // A null size gives the invalid size of -1 by -1, unlike a size object with one side missing,
    // where that side becomes 0.
    EXPECT_EQ(configs.at(2)->size(), QSizeF(-1, -1));
    // The second "Twin" does not update the first, although that one has just been added: both end
    // up in the list, in file order.
    EXPECT_EQ(configs.at(8)->baudRate(), 1);
    EXPECT_EQ(configs.at(9)->baudRate(), 2);
}

TEST_F(SystemConfigFixture, SaveThenLoadRestoresEveryValueAndProfile)
{
    // The values differ from the defaults, for example unit 1 instead of 0 and gamma 1.8 instead
    // of 1, so a key lost on the way shows up in the comparison.
    settings->setUnit(1);
    settings->setLanguage(5);
    settings->setUserMode(SystemConfigCtl::ExpertMode);
    settings->setIsMaterialAutofill(false);
    settings->setRotateSetting(true);
    settings->setGridColor(2);
    settings->setInterval(2.5);
    settings->setDxfCloseTolerance(0.2);
    settings->setWorkingFace(1);
    settings->setDefaultDev(3);
    settings->setShapeOrigin(SystemConfigCtl::BOTTOM_RIGHT);
    settings->setGamma(1.8);
    settings->setFontFamily(QStringLiteral("DejaVu Sans"));
    settings->setVSpacing(4);
    settings->setOverScanning(3.5);
    settings->setMoveFromZero(1);
    settings->setLaserFirePower(7);
    settings->setJobOrigin(2);
    settings->setLaserRotationIsPerimeter(true);
    settings->setLaserRotation(31.5f);
    settings->setProcessingPathPlanning(3);
    settings->setPathTrimming(true);
    settings->setIsFirstStart(false);
    // The object must not be empty here, since an empty one would be replaced by the default
    // material on loading.
    settings->setJoMaterial(QJsonObject{{QStringLiteral("layermodel"), 2}});
    settings->setDefaultOpenSavePath(QStringLiteral("file:///tmp/projects"));
    settings->setOperaOpenFlag(false);
    settings->setDefaultStartpage(1);
    settings->setLaserOffsetEnabled(true);
    settings->setLaserOffset(QPointF(1.5, -2.25));
    settings->setCameraSpeed(3000);
    auto* extra = new DeviceConfig;
    extra->setDisplayName(QStringLiteral("Workshop"));
    extra->setSupportPowers({3, 6});
    deviceCtl->insertDeviceConfig(extra);
    // This changes a built-in profile directly, next to the added one above, so both kinds have to
    // survive the round trip.
    deviceCtl->deviceConfigs().at(1)->setCommPort(QStringLiteral("/dev/ttyACM0"));
    ASSERT_EQ(file->save(path), 0);
    // The whole state as one document, so the comparison after the reload covers each saved key
    // without naming it.
    const QJsonObject before = file->document();

    // New settings and a new controller: from here on the values can come from nowhere but the
    // file.
    recreate();
    file->load(path);
    EXPECT_EQ(file->document(), before);
    EXPECT_EQ(settingsTestProfileNames(*deviceCtl).last(), QStringLiteral("Workshop"));
    // Two equal documents do not show that the right values went into them, so a few are also read
    // back through the getters.
    EXPECT_EQ(settings->laserOffset(), QPointF(1.5, -2.25));
    EXPECT_EQ(settings->shapeOrigin(), SystemConfigCtl::BOTTOM_RIGHT);
}

// Filled by a message handler that cannot capture, hence not a local of the test.
QStringList settingsTestWarnings;

TEST_F(SystemConfigFixture, ReadOnlyFileIsReadAndTheRefusedSaveIsReported)
{
    writeFile(R"({"cameraPower": 55})");
    const QByteArray stored = fileBytes();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    settingsTestWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                settingsTestWarnings << text;
        });
    // Starts at the success value, so the -1 expected below proves that the save really ran and
    // was refused.
    int saved = 0;
    // Root can write to a file whatever its mode bits say, so the load and the save run inside
    // this helper.
    withFilePermissionsEnforced([&] {
        file->load(path);
        saved = file->save(path);
    });
    // Restored before the checks, because the handler swallows the messages of the whole process.
    qInstallMessageHandler(previous);
    EXPECT_EQ(settings->cameraPower(), 55);
    EXPECT_EQ(saved, -1);
    // The refused save must not have emptied or shortened the file on its way to failing.
    EXPECT_EQ(fileBytes(), stored);
    const QString warnings = settingsTestWarnings.join('\n');
    EXPECT_TRUE(warnings.contains("read-only")) << warnings.toStdString();
    EXPECT_TRUE(warnings.contains("write failed")) << warnings.toStdString();
}

TEST_F(SystemConfigFixture, InvalidJsonIsKeptAsideAndNotApplied)
{
    // The beginning is readable, with a unit of 1, but the text breaks off. None of it may be
    // applied, so the unit is still 0 afterwards.
    const QByteArray broken("{\"Basic\": {\"Unit\": 1}, oops");
    writeFile(broken);
    file->load(path);
    EXPECT_EQ(settings->unit(), 0);
    // The broken file is moved and not copied, which frees its name; a later save then cannot
    // overwrite the user's only copy.
    EXPECT_FALSE(QFile::exists(path));
    // The end of the new name is not fixed, so the file is found by pattern. The count is asserted
    // before first(), which needs a non-empty list.
    const QStringList aside = QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("scorvane.conf.invalid-*")});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(path).absolutePath() + QLatin1Char('/') + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), broken);

    // The next save writes a fresh file and leaves the kept copy alone.
    EXPECT_EQ(file->save(path), 0);
    EXPECT_EQ(fileObject().value(QStringLiteral("cameraPower")), QJsonValue(40));
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("scorvane.conf.invalid-*")}).size(), 1);
}

TEST_F(SystemConfigFixture, CrashBetweenWriteAndRenameLeavesTheOldFileWhole)
{
    settings->setCameraPower(55);
    // The setter has saved already; the explicit call is there for its return value.
    ASSERT_EQ(file->save(path), 0);
    const QByteArray good = fileBytes();
    // Without this, two empty files would pass as an intact one below.
    ASSERT_FALSE(good.isEmpty());

    // The block runs in a child process, so neither the flag nor the 77 reaches this one, but both
    // work on the same file on disk. Death by SIGKILL also proves that the save got as far as the
    // rename.
    EXPECT_EXIT(
        {
            settingsTestDieOnRename = true;
            settings->setCameraPower(77); // saves; the process dies before the rename
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(fileBytes(), good);
    // The settings in this process still hold 55 from before, so they are recreated to make the
    // value come from the file.
    recreate();
    file->load(path);
    EXPECT_EQ(settings->cameraPower(), 55);
}

TEST_F(SystemConfigFixture, FailedSaveIsReported)
{
    // The folder of the settings file is taken by a plain file.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    // No folder can be created beneath a plain file, whatever the user's rights, so this failure
    // does not depend on permissions.
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(file->save(blocked + QStringLiteral("/conf/scorvane.conf")), -1);
}
