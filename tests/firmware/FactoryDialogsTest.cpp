// The factory dialogs load with the station's types and behave on their own: the provisioning
// dialog needs a connected engraver and picks the production proxy, and the QM44 dialog shows
// the page it is switched to.
#include "FactoryFixture.h"

#include "../QtPrinters.h"
#include "firmware/FirmwareFlasher.h"
#include "firmware/FirmwareQmlRegistrar.h"
#include "focus/Q7ProFocusCalib.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml>

namespace {

// The macro is a string literal set by the build, so the compiler joins it with the relative path.
const QString qmlFolder = QStringLiteral(SCORVANE_TEST_DATA_DIR "/../../qml/FirmwareFlasher/");

// A window holding the dialog, with stand-ins for the application and the profile controller.
const QByteArray dialogsHost = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
ApplicationWindow {
    width: 1200; height: 700
    property alias flasherDialog: flasherDialog
    property alias calibrationDialog: calibrationDialog
    QtObject {
        id: vgApplication
        objectName: "toasts"
        property var messages: []
        function requesShowToast(text, holdMs) { messages = messages.concat([text]) }
    }
    QtObject { id: deviceCtl; property var currDevice: null }
    FirmwareFlasherDialog { id: flasherDialog }
    QM44CalibrationDlg { id: calibrationDialog }
}
)";

// Each test gets a fresh engine and a window made from dialogsHost on top of the factory station.
// Tests reach the two dialogs through the window's alias properties, by way of dialog().
class FactoryDialogsTest : public FactoryFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because it connects the announcer that hands QML-made objects their
        // peers; the window created below makes such objects.
        FactoryFixture::SetUp();
        registrar.registerTypes(&engine);
        // The provisioning dialog holds the focus calibration dialog and its object.
        static const int focusType = qmlRegisterType<Q7ProFocusCalib>("org.Vg.qml", 1, 0, "Q7ProFocusCalib");
        // The static registers the type once per process although SetUp runs before each test; the
        // id it returns is not needed.
        Q_UNUSED(focusType)
        QQmlComponent component(&engine);
        // The QML comes from memory and no DialogsHost.qml has to exist. Its URL only sets the
        // base folder, which lets the engine find FirmwareFlasherDialog and QM44CalibrationDlg as
        // neighbouring files.
        component.setData(dialogsHost, QUrl::fromLocalFile(qmlFolder + QStringLiteral("DialogsHost.qml")));
        window.reset(component.create());
        // A failed assertion here keeps the test body from running, so the tests may use window
        // without checking it.
        ASSERT_TRUE(window) << component.errorString().toStdString();
    }

    QObject* dialog(const char* name) const { return window->property(name).value<QObject*>(); }

    FirmwareQmlRegistrar registrar;
    QQmlApplicationEngine engine;
    // Declared after the engine, so the window is destroyed before the engine its QML runs in.
    std::unique_ptr<QObject> window;
};

} // namespace

// Registration is process-wide: this runs before the dialogs' tests of this program register the types.
TEST(FirmwareQmlRegistrar, RegistersTheFactoryTypesOnlyWithAnEngine)
{
    FirmwareQmlRegistrar registrar;
    registrar.registerTypes(nullptr);
    // qmlTypeId gives -1 for a name that is not registered, so the call with a null engine must
    // have left both types out.
    EXPECT_EQ(qmlTypeId("org.Vg.qml", 1, 0, "FirmwareFlasher"), -1);
    EXPECT_EQ(qmlTypeId("org.Vg.qml", 1, 0, "QM44Calib"), -1);
    QQmlApplicationEngine engine;
    registrar.registerTypes(&engine);
    EXPECT_GE(qmlTypeId("org.Vg.qml", 1, 0, "FirmwareFlasher"), 0);
    EXPECT_LT(qmlTypeId("org.Vg.qml", 1, 0, "QM44Calib"), qmlTypeId("org.Vg.qml", 1, 0, "FirmwareFlasher"));
    EXPECT_GE(qmlTypeId("org.Vg.qml", 1, 0, "UserFirmwareFlasher"), 0);
}

TEST_F(FactoryDialogsTest, TheProvisioningDialogNeedsAConnectedEngraver)
{
    QObject* flasherDialog = dialog("flasherDialog");
    auto* flasher = flasherDialog->findChild<FirmwareFlasher*>(QStringLiteral("flasher"));
    ASSERT_TRUE(flasher);
    // Index 3 is the last of the four servers the fixture sets, the accelerated proxy. Reading the
    // address from the list keeps the test free of the cloud's port, which differs from run to
    // run.
    EXPECT_EQ(flasher->serverAddress(), flasher->serverList().at(3).toMap().value("address").toString());
    EXPECT_EQ(flasherDialog->property("title").toString(), QStringLiteral("Firmware Flashing"));

    // This test never calls useEngraver, so the manager has no current connection when the dialog
    // opens.
    QMetaObject::invokeMethod(flasherDialog, "open");
    QObject* toasts = window->findChild<QObject*>(QStringLiteral("toasts"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts->property("messages").toList().isEmpty(); }, factoryWaitMs));
    // Comparing the whole list also shows that the message came once, not several times.
    EXPECT_EQ(toasts->property("messages").toList(), QVariantList{QStringLiteral("Please connect the device first")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !flasherDialog->property("visible").toBool(); }, factoryWaitMs));
    // Read after the dialog has closed, so a request sent while it was opening would be counted.
    EXPECT_EQ(engraver.requestCount(), 0);
}

TEST_F(FactoryDialogsTest, TheCalibrationDialogShowsThePageItIsSwitchedTo)
{
    QObject* calibration = dialog("calibrationDialog");
    // Functions written in QML take their untyped parameters as QVariant, and invokeMethod matches
    // by type, so both arguments are wrapped. The call runs directly on this thread, which is why
    // the title can be read without waiting.
    QMetaObject::invokeMethod(calibration, "switchCalibration", Q_ARG(QVariant, int(FirmwareFlasher::QM44Focus)),
                              Q_ARG(QVariant, QStringLiteral("Focus calibration")));
    EXPECT_EQ(calibration->property("title").toString(), QStringLiteral("Focus calibration"));
    auto* pages = calibration->findChild<QObject*>(QStringLiteral("calibrationPages"));
    ASSERT_TRUE(pages);
    auto* page = pages->property("currentItem").value<QObject*>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->objectName(), QStringLiteral("focusPage"));

    // An empty title makes the dialog fall back to its own "QM44 Calibration", and the page has to
    // change along with it.
    QMetaObject::invokeMethod(calibration, "switchCalibration", Q_ARG(QVariant, int(FirmwareFlasher::Cameraalignment)),
                              Q_ARG(QVariant, QString()));
    EXPECT_EQ(calibration->property("title").toString(), QStringLiteral("QM44 Calibration"));
    EXPECT_NE(pages->property("currentItem").value<QObject*>()->objectName(), QStringLiteral("focusPage"));
}
