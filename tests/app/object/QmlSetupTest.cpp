/*
 * Checks what the application offers to QML and how it picks its language at start. The fixture
 * builds the application's one engine on first use, and the tests then create small documents from
 * text in it to read context properties, make registered types and follow a setting in both
 * directions between a tool bar and the application. The language tests work on the lookup
 * functions and the stored setting, without a document. The failed load of the main document ends
 * the program, so that case runs in a child process and is judged by its exit code and output.
 */
#include "AppObjectFixture.h"

#include "app/shell/SystemConfigCtl.h"
#include "app/shell/UiLanguage.h"
#include "device/DeviceCtl.h"

#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTemporaryDir>

namespace {

// The number of names here is also written out in the first test, as 27, and must change with this
// table.
const char* const kContextProperties[] = {
    "systemConfigCtl", "layerModel",       "deviceCtl",         "deviceModel",    "deviceManager",
    "devicePowerModel", "disable3DTo2D",   "disableTovrin",     "gcode",          "vgCamera",
    "vgApplication",   "fontModel",        "cameraConfigModel", "firmwareConfigModel", "webCommon",
    "cloudUploader",   "imageDataManager", "shapeOperation",    "autoSave",       "user",
    "userService",     "deviceController", "cameraPosition",    "openFactoryModel", "cameraManager",
    "materialImageCache", "testCheck"};

} // namespace

class QmlSetupTest : public AppObjectFixture
{
protected:
    // The engine belongs to the application and is shared: the first caller builds it and later
    // calls return the same one.
    static QQmlApplicationEngine* engine()
    {
        if (!app()->engine())
            app()->initQmlEngine();
        return app()->engine();
    }

    // The caller owns the object returned. A failure is reported here with the QML errors and the
    // text, and null is returned; the check is not fatal because the function returns a value.
    QObject* create(const QByteArray& qml)
    {
        QQmlComponent component(engine());
        component.setData(qml, QUrl());
        QObject* object = component.create();
        EXPECT_TRUE(object) << component.errorString().toStdString() << qml.toStdString();
        return object;
    }
};

TEST_F(QmlSetupTest, DocumentsReadEveryContextProperty)
{
    ASSERT_FALSE(engine()->rootObjects().isEmpty()) << "the main document loads";
    // The names become the elements of an array literal; JavaScript adds no element for the
    // trailing comma. One name unknown to the context makes the whole binding fail, so the size
    // could not be 27.
    QByteArray names;
    for (const char* name : kContextProperties)
        names += QByteArray(name) + ", ";
    std::unique_ptr<QObject> reader(create("import QtQuick 2.15\nQtObject {\n"
                                           "  property var all: [" + names + "]\n"
                                           "  property bool flags: disable3DTo2D === true && disableTovrin === false && testCheck === false\n"
                                           "  property string language: vgApplication.transString\n"
                                           "  property int planning: vgApplication.pathPlanning\n"
                                           "  property bool noSerialNumber: deviceController !== null && deviceController.model.SN === \"\"\n"
                                           "}"));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->property("all").toList().size(), 27);
    EXPECT_TRUE(reader->property("flags").toBool());
    EXPECT_EQ(reader->property("language").toString(), app()->transString());
    EXPECT_EQ(reader->property("planning").toInt(), app()->getPathPlanning());
    // The engraver commands are published, their model readable; no engraver is connected.
    EXPECT_TRUE(reader->property("noSerialNumber").toBool());
    // Asks the context directly as well, so that a failure names the property concerned.
    for (const char* name : kContextProperties)
        EXPECT_TRUE(engine()->rootContext()->contextProperty(name).isValid()) << name;
}

// The engraver the program connects to once the window is shown is the one the window starts on,
// with that engraver's power: the engraver box does not change after the first frame.
TEST_F(QmlSetupTest, TheWindowStartsOnTheEngraverConnectedToLater)
{
    const DeviceCtl* machines = app()->deviceCtl();
    EXPECT_EQ(machines->displayName(), QStringLiteral("Brimlode Vektan2"));
    // For an index out of range value() gives 0, so a wrong power index fails the comparison and
    // does not stop the program.
    EXPECT_EQ(machines->powers().value(machines->powerIndex()), 22.0);
}

TEST_F(QmlSetupTest, BuiltTypesAreCreatableUnderTheirModules)
{
    struct Row
    {
        const char* module;
        const char* type;
    };
    const Row rows[] = {
        {"org.Vg.qml", "VgCanvas"},          {"org.Vg.qml", "VgImage"},         {"org.Vg.qml", "VgLayer"},
        {"org.Vg.qml", "VgLayerModel"},      {"org.Vg.qml", "VgBackgroundGrid"}, {"org.Vg.qml", "Device"},
        {"org.Vg.qml", "VgCameraConfigModel"}, {"org.Vg.qml", "VgCameraConfig"}, {"org.Vg.qml", "VgImageShow"},
        {"org.Vg.qml", "DeviceConfig"},      {"org.Vg.qml", "VgTickMark"},      {"org.Vg.qml", "VgPreviewView"},
        {"org.Vg.qml", "VgContoursShow"},    {"org.Vg.qml", "VgContours"},      {"org.Vg.qml", "SystemConfigCtl"},
        {"org.Vg.qml", "VgPreviewArray"},    {"org.Vg.qml", "VgPreviewOffset"}, {"org.Vg.qml", "WebCommon"},
        {"org.Vg.qml", "ShapeOperation"},    {"org.Vg.qml", "AutoSave"},        {"org.Vg.qml", "VgSmartFill"},
        {"org.Vg.qml", "VgUser"},            {"org.Vg.qml", "VgUserService"},   {"org.Vg.qml", "DragDropDisabler"},
        {"org.Vg.qml", "EventForwarder"},    {"CppToolbar", "UpperToolbarModel"}, {"org.Vg.qml", "ImageCropTool"},
        {"org.Vg.qml", "ImageEditTool"},     {"org.Vg.qml", "AnalyticsReporter"}, {"org.Vg.qml", "ImageDataManager"},
        {"org.Vg.qml", "FeedbackReporter"},  {"FramelessWindowHelper", "FramelessWindowHelper"},
        {"QWindowKit", "WindowAgent"},       {"org.Vg.qml", "Q7ProFocusCalib"}, {"org.Vg.qml", "UserQ7ProFocusCalib"},
        {"org.Vg.qml", "LaserAutoFocus"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        // Each type gets a document of its own, so one that fails does not hide the others, and
        // its object is destroyed before the next is made.
        std::unique_ptr<QObject> object(
            create(QByteArray("import ") + row.module + " 1.0\n" + row.type + " {}\n"));
        EXPECT_TRUE(object);
    }
}

// A tool bar QML makes takes the kit from the application's settings and reaches its profile
// controller: the application hands it both when it announces itself.
TEST_F(QmlSetupTest, AToolbarQmlMakesIsHandedTheSettings)
{
    // Set before the tool bar exists, so the 3 it shows was picked up when it was made.
    app()->systemConfig()->setEngraveKit(3);
    std::unique_ptr<QObject> toolbar(create("import CppToolbar 1.0\nUpperToolbarModel {}\n"));
    ASSERT_TRUE(toolbar);
    EXPECT_EQ(toolbar->property("kitIndex").toInt(), 3);
    EXPECT_EQ(app()->deviceCtl()->getCurentEngraveKit(), 3);
    // The other direction: a change on the tool bar has to reach both the settings and the device
    // controller.
    toolbar->setProperty("kitIndex", 0);
    EXPECT_EQ(app()->systemConfig()->engraveKit(), 0);
    EXPECT_EQ(app()->deviceCtl()->getCurentEngraveKit(), 0);
}

TEST(UiLanguageTest, SystemLocalesPickTheirLanguage)
{
    struct Case
    {
        const char* locale;
        int index;
    };
    // Language and country count together: es_ES gives 4, but es_MX falls back to 0, as ru_RU
    // does.
    const Case cases[] = {{"en_US", 0}, {"en_GB", 0}, {"zh_CN", 1}, {"zh_TW", 2}, {"de_DE", 3}, {"es_ES", 4},
                          {"fr_FR", 5}, {"ja_JP", 6}, {"it_IT", 7}, {"tr_TR", 8}, {"ru_RU", 0}, {"es_MX", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(vg::util::languageIndexFor(QLocale(c.locale)), c.index) << c.locale;
    // Codes go by index and need not resemble the locale name; an index without a language gives
    // an empty code.
    EXPECT_EQ(vg::util::languageCode(4), "es-es");
    EXPECT_EQ(vg::util::languageCode(8), "tur-tur");
    EXPECT_EQ(vg::util::languageCode(12), QString());
}

TEST_F(QmlSetupTest, LanguageAtStartAndItsChange)
{
    SystemConfigCtl* settings = app()->systemConfig();
    // The settings are shared with the other tests, so the value is put back at the end.
    const int before = settings->language();
    // With -1 no choice is stored: the locale decides, and its index, 4 for es_ES, is saved as the
    // choice.
    settings->setLanguage(-1);
    app()->chooseLanguage(QLocale("es_ES"));
    EXPECT_EQ(app()->transString(), "es-es");
    EXPECT_EQ(settings->language(), 4);

    // A stored choice wins over the locale: index 1 gives zh_CN although es_ES is passed.
    settings->setLanguage(1);
    app()->chooseLanguage(QLocale("es_ES"));
    const QString chosen = app()->transString();
    EXPECT_EQ(chosen, "zh_CN");
    app()->changeLang("xx-none");
    EXPECT_EQ(app()->transString(), chosen) << "a language without a translation changes nothing";
    settings->setLanguage(before);
}

TEST(QmlLoadFailureTest, AProgramWithoutItsMainDocumentSaysSoAndEnds)
{
    QTemporaryDir home;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Home and XDG folders in a temporary place keep the child away from the settings and data of
    // whoever runs the test.
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    environment.insert("XDG_DATA_HOME", home.filePath(".local/share"));
    // Lets the child start on a machine without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(environment);
    // Both output streams are read as one, so the message is found on whichever of them it is
    // written.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral(SCORVANE_BINARY_DIR "/tests/app/qml_missing_child"), QStringList());
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    // Unix keeps only the low eight bits of an exit status, so -110 arrives as 256 - 110 = 146.
    EXPECT_EQ(child.exitCode(), -110 & 0xff) << output.toStdString();
    EXPECT_TRUE(output.contains("== Load qml failed! ==")) << output.toStdString();
    EXPECT_FALSE(output.contains("administrator"));
}
