// The main window as the program loads it, driven offscreen by synthesized input on its real
// items. Any QML warning of the run fails it: they mean a broken binding or a missing name.
#include "app/shell/SystemConfigCtl.h"
#include "app/shell/UiLanguage.h"
#include "app/VgApplication.h"
#include "app/VgApplicationMaterials.h"
#include "camera/VGCaptureController.h"
#include "cloud/CloudAddresses.h"
#include "cloud/WebCommon.h"
#include "tests/camera/BarcodePictures.h"
#include "tests/fakes/FakeCloudServer.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "device/DeviceManager.h"
#include "net/HttpManager.h"
#include "net/SharedHttpManager.h"
#include "tests/fakes/netengraver/FakeNetEngraver.h"
#include "cloud/AnalyticsReporter.h"
#include "canvas/VgCanvas.h"
#include "canvas/VgEditNode.h"
#include "canvas/VgSelect.h"
#include "canvas/VgTickMark.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/VgShape.h"
#include "document/VgText.h"
#include "document/WkProject.h"
#include "gcode/MotionEstimator.h"
#include "gcode/GcodeParser.h"
#include "gcode/VgPreviewView.h"
#include "import/VgContours.h"
#include "import/VgContoursShow.h"
#include "tests/AppTestRun.h"
#include "tests/QmlWarnings.h"
#include "tests/QuickItems.h"
#include "tests/QtPrinters.h"
#include "tests/TextFit.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QUrl>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

namespace mainWindowTest {

VgApplication* app()
{
    return static_cast<VgApplication*>(QCoreApplication::instance());
}

class MainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = activeMainWindow();
        ASSERT_NE(window, nullptr);
        canvas = window->findChild<VgCanvas*>(QStringLiteral("designCanvas"));
        ASSERT_NE(canvas, nullptr);
        ASSERT_EQ(app()->getCanvas(), canvas);
        app()->clearProject();
        // Whatever a test does, the user is told in the words of the window's language.
        QObject::connect(app(), &VgApplication::showToastMessage, &toastWatch, [this](const QString& text) {
            static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
            if (app()->transString() == QLatin1String("en") && chinese.match(text).hasMatch())
                foreignToasts << text;
        });
    }
    void TearDown() override
    {
        EXPECT_TRUE(qmlWarnings::collected().isEmpty()) << qmlWarnings::collected().join(QLatin1Char('\n')).toStdString();
        qmlWarnings::collected().clear();
        EXPECT_TRUE(foreignToasts.isEmpty()) << "developer texts shown: " << foreignToasts.join(QLatin1Char('\n')).toStdString();
    }
    QObject toastWatch;
    QStringList foreignToasts;

    // Through the visual tree: the delegates of a repeater are not the QObject children of the window.
    static QQuickItem* findItemWhere(QQuickItem* root, const std::function<bool(QQuickItem*)>& wanted)
    {
        return quickItems::findWhere(root, wanted);
    }
    static QQuickItem* findItem(QQuickItem* root, const QString& objectName)
    {
        return findItemWhere(root, [&objectName](QQuickItem* item) { return item->objectName() == objectName; });
    }
    // Layouts place their items at the next frame; a click goes where the user would see them.
    void settle()
    {
        QSignalSpy frame(window, &QQuickWindow::frameSwapped);
        window->update();
        frame.wait(1000);
    }
    QPoint centreOf(const QString& objectName)
    {
        settle();
        QQuickItem* item = findItem(window->contentItem(), objectName);
        if (!item || !item->isVisible())
            return {-1, -1};
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    QPoint onCanvas(int x, int y) const { return canvas->mapToScene(QPointF(x, y)).toPoint(); }
    void moveTo(const QPoint& at)
    {
        // QTest's move carries no buttons; a drag is sent as the window gets it.
        QMouseEvent event(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &event);
    }

    // A rectangle inside the work area, which the view centres; dx, dy move it in view pixels.
    void drawRectangle(int dx = 0, int dy = 0)
    {
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("toolRectangle")));
        const int x = static_cast<int>(canvas->width() / 2) + dx;
        const int y = static_cast<int>(canvas->height() / 2) + dy;
        const QPoint from = onCanvas(x - 70, y - 45);
        const QPoint to = onCanvas(x + 70, y + 45);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        moveTo((from + to) / 2);
        moveTo(to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    }
    void trigger(const QString& actionName)
    {
        QObject* action = window->findChild<QObject*>(actionName);
        ASSERT_NE(action, nullptr) << actionName.toStdString();
        QMetaObject::invokeMethod(action, "trigger");
    }
    QObject* openPopup(const QString& objectName) const
    {
        QObject* popup = window->findChild<QObject*>(objectName);
        return popup && popup->property("visible").toBool() ? popup : nullptr;
    }
    // Opens the dialog of an action and answers it with its defaults.
    void acceptDialogOf(const QString& actionName, const QString& dialogName)
    {
        trigger(actionName);
        QObject* dialog = openPopup(dialogName);
        ASSERT_NE(dialog, nullptr) << dialogName.toStdString();
        QMetaObject::invokeMethod(dialog, "accept");
    }
    // A popup's items are not its QObject children; they hang below its content item.
    static QQuickItem* inPopup(QObject* popup, const QString& objectName)
    {
        auto* content = popup ? popup->property("contentItem").value<QQuickItem*>() : nullptr;
        return content ? findItem(content, objectName) : nullptr;
    }
    // Answers the open file prompt with a path.
    void chooseFile(const QString& path)
    {
        QObject* dialog = openPopup(QStringLiteral("projectFileDialog"));
        ASSERT_NE(dialog, nullptr) << "a file is asked for";
        QObject* field = inPopup(dialog, QStringLiteral("filePathField"));
        ASSERT_NE(field, nullptr);
        field->setProperty("text", path);
        QMetaObject::invokeMethod(dialog, "accept");
    }
    // The item named objectName inside the item named within.
    QQuickItem* itemIn(const QString& within, const QString& objectName)
    {
        settle();
        QQuickItem* outer = findItem(window->contentItem(), within);
        return outer ? findItem(outer, objectName) : nullptr;
    }
    void click(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        settle();
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    // Types into a text entry (a field or an editable spin box) as a user does, ending with Enter.
    void typeInto(QQuickItem* item, const QString& text)
    {
        click(item);
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
        QTest::keyClick(window, Qt::Key_Return);
    }
    // Right-clicks the canvas at a point of its own and gives the menu expected to open there.
    QObject* rightClickCanvas(const QPoint& at, const QString& expected)
    {
        settle();
        QTest::mouseClick(window, Qt::RightButton, {}, onCanvas(at.x(), at.y()));
        QObject* menu = openPopup(expected);
        EXPECT_NE(menu, nullptr) << expected.toStdString();
        if (menu) {
            EXPECT_NEAR(menu->property("x").toReal(), at.x(), 1.0);
            EXPECT_NEAR(menu->property("y").toReal(), at.y(), 1.0);
        }
        return menu;
    }
    static QQuickItem* menuEntry(QObject* menu, const QString& actionName)
    {
        return findItemWhere(menu->property("contentItem").value<QQuickItem*>(), [&actionName](QQuickItem* item) {
            auto* action = item->property("action").value<QObject*>();
            return action && action->objectName() == actionName;
        });
    }
    void chooseFromSelectionMenu(const QPoint& at, const QString& actionName)
    {
        QObject* menu = rightClickCanvas(at, QStringLiteral("selectionContextMenu"));
        ASSERT_NE(menu, nullptr);
        QQuickItem* item = menuEntry(menu, actionName);
        ASSERT_NE(item, nullptr) << actionName.toStdString();
        ASSERT_TRUE(item->isEnabled()) << actionName.toStdString();
        click(item);
        EXPECT_FALSE(menu->property("visible").toBool());
    }
    // Places the picture in box (work millimetres), selects it and picks the entry of its
    // right-click menu; gives the point of the canvas on the picture.
    QPoint chooseForPicture(const QImage& picture, const QRectF& box, const QString& actionName)
    {
        EXPECT_TRUE(app()->importPictureAt(picture, box));
        click(itemIn(QStringLiteral("designToolBar"), QStringLiteral("toolSelect")));
        canvas->getSelect()->selectAll();
        EXPECT_EQ(app()->project()->getSelectedType(), QLatin1String("Image"));
        const QPoint onPicture = canvas->getWorkTransformRect(canvas->getSelect()->getSelectBoundingRect()).toRectF().center().toPoint();
        chooseFromSelectionMenu(onPicture, actionName);
        return onPicture;
    }
    // Starts the networked engraver on loopback and connects it as the current engraver.
    static bool connectNetEngraver(fakes::FakeNetEngraver& fake)
    {
        sharedHttpManager(QCoreApplication::instance())->start();
        if (!fake.start())
            return false;
        vg::device::DeviceInfo info;
        info.type = vg::device::VektanQ7Pro;
        info.connectionKind = vg::device::HttpConnection;
        info.networkAddress = vg::device::engraverNetworkAddress(fake.address().toString(), QString::number(fake.httpPort()),
                                                                 QString(), fake.webSocketPort());
        app()->deviceManager()->connectDevice(info);
        DeviceCtl* machines = app()->deviceCtl();
        return QTest::qWaitFor([&] { return machines->currDevice() && machines->currDevice()->status() == Device::READY; }, 15000);
    }
    // Each text under root fits its place, or is elided with the whole of it on hover, in every
    // language; the window's language is English again after.
    void expectTextsFitInEveryLanguage(QQuickItem* root)
    {
        for (int index = 0; !vg::util::languageCode(index).isEmpty(); ++index) {
            const QString code = vg::util::languageCode(index);
            app()->changeLang(code);
            settle();
            const QStringList cut = textFit::cutTexts(root);
            EXPECT_TRUE(cut.isEmpty()) << code.toStdString() << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
        }
        app()->changeLang(QStringLiteral("en"));
    }
    QList<VgLayer*> layers() const { return app()->project()->layerList(); }
    // The selection's box in work-area millimetres, as the property bar reads it.
    QRectF selectionInWork() const
    {
        return canvas->getOriginRect(canvas->getSelect()->getSelectBoundingRect()).toRectF();
    }
    static bool toastShown(const QSignalSpy& toast, const QString& start)
    {
        return std::any_of(toast.begin(), toast.end(),
                           [&start](const QList<QVariant>& shown) { return shown.value(0).toString().startsWith(start); });
    }

    // A file dragged from outside and let go at a point of the window. The program places an import
    // at the mouse, which a real drop leaves at the drop point; the offscreen cursor follows no
    // synthetic event, so it is put there first.
    void dropFile(const QString& path, const QPoint& at)
    {
        QCursor::setPos(window->mapToGlobal(at));
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &move);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &drop);
    }
    // A click on the menu's title in the menu bar.
    void openMenu(const QString& menuName)
    {
        QObject* menu = window->findChild<QObject*>(menuName);
        ASSERT_NE(menu, nullptr) << menuName.toStdString();
        QQuickItem* title = findItemWhere(window->contentItem(), [menu](QQuickItem* item) {
            return item->property("menu").value<QObject*>() == menu;
        });
        ASSERT_NE(title, nullptr) << menuName.toStdString();
        click(title);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, 2000)) << menuName.toStdString();
    }
    // Picks an action the way a user does: a click on the menu's title in the bar, then on its item.
    void clickMenuItem(const QString& menuName, const QString& actionName)
    {
        QObject* menu = window->findChild<QObject*>(menuName);
        QObject* action = window->findChild<QObject*>(actionName);
        ASSERT_TRUE(menu && action) << actionName.toStdString();
        openMenu(menuName);
        QQuickItem* item = findItemWhere(menu->property("contentItem").value<QQuickItem*>(), [action](QQuickItem* entry) {
            return entry->property("action").value<QObject*>() == action;
        });
        ASSERT_NE(item, nullptr) << actionName.toStdString();
        click(item);
    }
    // Picks an entry of a combo box as a user does: a click opens its list, a click takes the entry.
    void chooseIn(QQuickItem* combo, const QString& entryText)
    {
        ASSERT_NE(combo, nullptr);
        click(combo);
        auto* list = combo->property("popup").value<QObject*>();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->property("opened").toBool(); }, 2000));
        click(findItemWhere(list->property("contentItem").value<QQuickItem*>(), [&entryText](QQuickItem* item) {
            return item->inherits("QQuickAbstractButton") && item->property("text").toString() == entryText;
        }));
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->property("visible").toBool(); }, 2000)) << entryText.toStdString();
    }
    // Types a path into the open file prompt and confirms it with Enter.
    void typeFile(const QString& path)
    {
        QObject* dialog = openPopup(QStringLiteral("projectFileDialog"));
        ASSERT_NE(dialog, nullptr) << "a file is asked for";
        typeInto(inPopup(dialog, QStringLiteral("filePathField")), path);
        EXPECT_FALSE(dialog->property("visible").toBool());
    }
    // An item with its children as the scene graph draws them at the next frame; the software
    // scene graph reads an item back, where the offscreen window itself gives no picture.
    QImage pictureOf(QQuickItem* item)
    {
        settle();
        const QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage();
        if (!grab)
            return {};
        QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
        window->update();
        return ready.wait(5000) ? grab->image() : QImage();
    }
    // The box of a picture's pure greys darker than level (black lines, smoothed), and their count.
    static QRect greysIn(const QImage& picture, int level, int* count = nullptr)
    {
        QRect box;
        int found = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (pixel.red() == pixel.green() && pixel.green() == pixel.blue() && pixel.red() < level) {
                    box |= QRect(x, y, 1, 1);
                    ++found;
                }
            }
        }
        if (count)
            *count = found;
        return box;
    }
    // The preview dialog opened from the menu on the design's job, once it is read back and shown.
    QObject* openedPreview()
    {
        clickMenuItem(QStringLiteral("fileMenu"), QStringLiteral("previewAction"));
        QObject* dialog = window->findChild<QObject*>(QStringLiteral("previewDialog"));
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog && QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }, 20000));
        return dialog;
    }
    // How much of the canvas is drawn dark; -1 where the platform gives no picture.
    int darkOnCanvas()
    {
        const QImage picture = pictureOf(canvas);
        if (picture.isNull())
            return -1;
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                dark += qGray(picture.pixel(x, y)) < 64 ? 1 : 0;
        }
        return dark;
    }
    // The README's pictures: SCORVANE_SCREENSHOT_DIR=docs build/tests/app/test_main_window --gtest_filter='*NewUser*'
    void saveScreenshot(const QString& name)
    {
        if (!qEnvironmentVariableIsSet("SCORVANE_SCREENSHOT_DIR"))
            return;
        QTest::qWait(1000);
        settle();
        const QImage picture = window->grabWindow().scaledToWidth(1000, Qt::SmoothTransformation);
        EXPECT_TRUE(picture.save(QDir(qEnvironmentVariable("SCORVANE_SCREENSHOT_DIR")).filePath(name)));
    }
    // An SVG file of a square drawing mm wide, in dir.
    static QString squareSvg(const QTemporaryDir& dir, const QString& name, int mm)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1mm\" height=\"%1mm\" "
                                  "viewBox=\"0 0 10 10\"><rect x=\"1\" y=\"1\" width=\"8\" height=\"8\" "
                                  "fill=\"none\" stroke=\"black\"/></svg>").arg(mm).toUtf8());
        return path;
    }
    // The design as a project file holds it (layers and shapes), without the file's header.
    QJsonObject designJson() const { return QJsonDocument::fromJson(app()->project()->genVnxData()).object(); }

    QQuickWindow* window = nullptr;
    VgCanvas* canvas = nullptr;
};

TEST_F(MainWindow, EveryToolButtonSetsItsCanvasState)
{
    for (const char* state : {"Drag", "Line", "Rectangle", "Ellipse", "Polygon", "Vector", "Text", "Measure",
                              "Split", "Select"}) {
        const QPoint at = centreOf(QStringLiteral("tool") + QLatin1String(state));
        ASSERT_TRUE(QRect(0, 0, window->width(), window->height()).contains(at)) << state;
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        EXPECT_EQ(canvas->state(), QLatin1String(state));
    }
}

TEST_F(MainWindow, RectangleDrawnWithTheMouseIsUndoneByCtrlZ)
{
    drawRectangle();
    ASSERT_EQ(app()->project()->getShapes().size(), 1);
    EXPECT_EQ(app()->project()->getShapes().first()->getType(), QLatin1String("Rectangle"));

    QObject* redo = window->findChild<QObject*>(QStringLiteral("redoAction"));
    ASSERT_NE(redo, nullptr);
    EXPECT_FALSE(redo->property("enabled").toBool()) << "nothing to redo yet";

    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(app()->project()->getShapes().isEmpty());
    EXPECT_TRUE(redo->property("enabled").toBool());
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(app()->project()->getShapes().size(), 1);
    EXPECT_FALSE(redo->property("enabled").toBool());
}

TEST_F(MainWindow, RulersFollowTheZoomAndTheUnit)
{
    auto* rulers = qobject_cast<VgTickMark*>(findItem(window->contentItem(), QStringLiteral("rulers")));
    ASSERT_NE(rulers, nullptr);
    EXPECT_GT(rulers->horizontalTicks(rulers->width()).size(), 2);
    EXPECT_GT(rulers->verticalTicks(rulers->height()).size(), 2);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("zoomIn")));
    EXPECT_DOUBLE_EQ(rulers->getTransformScale(), canvas->getTransformScale());
    app()->setUnit(1);
    EXPECT_DOUBLE_EQ(rulers->getTransformScale(), canvas->getTransformScale() * 25.4) << "ticks in inches";
    app()->setUnit(0);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("zoomFit")));
}

TEST_F(MainWindow, ZoomButtonsScaleTheViewAndFitRestoresIt)
{
    const double fitted = canvas->getTransformScale();
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("zoomIn")));
    EXPECT_GT(canvas->getTransformScale(), fitted);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("zoomFit")));
    EXPECT_DOUBLE_EQ(canvas->getTransformScale(), fitted);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("zoomOut")));
    EXPECT_LT(canvas->getTransformScale(), fitted);
}

TEST_F(MainWindow, SaveAfterAFailedOpenAsksForAFileInsteadOfWritingOverTheOneThatFailed)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.vnx"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a project");
    file.close();
    QSignalSpy toast(app(), &VgApplication::showToastMessage);
    emit app()->pathChanged(damaged);
    ASSERT_TRUE(QTest::qWaitFor([&toast] {
        return std::any_of(toast.begin(), toast.end(), [](const QList<QVariant>& shown) {
            return shown.value(0).toString() == QLatin1String("damaged.vnx cannot be read");
        });
    }, 10000)) << "the failed open is announced";

    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a project"));
    QObject* dialog = window->findChild<QObject*>(QStringLiteral("projectFileDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->property("visible").toBool()) << "the save asks for a file";
    QMetaObject::invokeMethod(dialog, "close");
}

TEST_F(MainWindow, ExportGCodeWritesTheJobToTheChosenFile)
{
    drawRectangle();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.gcode"));
    QSignalSpy toast(app(), &VgApplication::showToastMessage);
    trigger(QStringLiteral("exportGCodeAction"));
    chooseFile(dir.filePath(QStringLiteral("job")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return toastShown(toast, QStringLiteral("G-code saved to")); }, 20000));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the suffix is added";
    const QByteArray program = file.readAll();
    EXPECT_TRUE(program.contains("G1")) << program.left(200).toStdString();
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".tmp")));
    EXPECT_FALSE(app()->isGCodeTaskBusy());
    const auto timeShown = [&toast] {
        return std::any_of(toast.begin(), toast.end(), [](const QList<QVariant>& shown) {
            return shown.value(0).toString().contains(QStringLiteral("Estimated time:"));
        });
    };
    EXPECT_TRUE(QTest::qWaitFor(timeShown, 20000)) << "the job's time follows the saved file";
}

TEST_F(MainWindow, ExportGCodeStopsWithANoticeWhenItHasNothingToWriteOrIsBusy)
{
    // Nothing drawn: the notice, and no file prompt.
    trigger(QStringLiteral("exportGCodeAction"));
    QObject* notice = openPopup(QStringLiteral("confirmDialog"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->property("text").toString().startsWith(QLatin1String("There is no shape")));
    EXPECT_EQ(openPopup(QStringLiteral("projectFileDialog")), nullptr);
    QMetaObject::invokeMethod(notice, "accept");

    // A generation already running: a toast, no file and the running one's mark kept.
    drawRectangle();
    ASSERT_TRUE(app()->tryBeginGCodeTask());
    QTemporaryDir dir;
    QSignalSpy toast(app(), &VgApplication::showToastMessage);
    trigger(QStringLiteral("exportGCodeAction"));
    chooseFile(dir.filePath(QStringLiteral("busy.gcode")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return toastShown(toast, QStringLiteral("A G-code generation is still running")); }, 5000));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("busy.gcode"))));
    EXPECT_TRUE(app()->isGCodeTaskBusy());
    app()->endGCodeTask();
}

TEST_F(MainWindow, LayerButtonsAddMoveAndDeleteLayersAsUndoableSteps)
{
    const QString panel = QStringLiteral("layerPanel");
    ASSERT_EQ(layers().size(), 1);
    for (const char* button : {"layerUp", "layerDown", "layerDelete"})
        EXPECT_FALSE(itemIn(panel, QLatin1String(button))->isEnabled()) << button << " with one layer";

    click(itemIn(panel, QStringLiteral("layerAdd")));
    ASSERT_EQ(layers().size(), 2);
    EXPECT_EQ(findItem(window->contentItem(), panel)->property("currentRow").toInt(), 0);
    VgLayer* first = layers().at(0);
    VgLayer* added = layers().at(1);
    EXPECT_TRUE(itemIn(panel, QStringLiteral("layerDown"))->isEnabled()) << "the first row is current";
    EXPECT_FALSE(itemIn(panel, QStringLiteral("layerUp"))->isEnabled());

    // A click on the new row's name makes it current; it can then move up.
    click(itemIn(QStringLiteral("layerRow1"), QStringLiteral("layerColor")));
    EXPECT_EQ(app()->project()->getCurrLayer(), added);
    ASSERT_TRUE(itemIn(panel, QStringLiteral("layerUp"))->isEnabled());
    click(itemIn(panel, QStringLiteral("layerUp")));
    EXPECT_EQ(layers(), (QList<VgLayer*>{added, first}));
    EXPECT_FALSE(itemIn(panel, QStringLiteral("layerUp"))->isEnabled()) << "the current layer follows its row";

    click(itemIn(panel, QStringLiteral("layerDelete")));
    EXPECT_EQ(layers(), QList<VgLayer*>{first});
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(layers(), (QList<VgLayer*>{added, first}));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(layers(), (QList<VgLayer*>{first, added}));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(layers(), QList<VgLayer*>{first});
}

TEST_F(MainWindow, EachLayerFieldReachesItsLayer)
{
    VgLayer* layer = layers().first();
    const QString row = QStringLiteral("layerRow0");
    typeInto(itemIn(row, QStringLiteral("layerPower")), QStringLiteral("30"));
    EXPECT_EQ(layer->getPower(), 30);
    typeInto(itemIn(row, QStringLiteral("layerPasses")), QStringLiteral("3"));
    EXPECT_EQ(layer->getWorkNum(), 3);
    QMetaObject::invokeMethod(itemIn(row, QStringLiteral("layerMode")), "activated", Q_ARG(int, VgLayer::Fill));
    EXPECT_EQ(layer->getMode(), VgLayer::Fill);
    typeInto(itemIn(row, QStringLiteral("layerSpeed")), QStringLiteral("1200"));
    EXPECT_EQ(layer->getSpeed(), 1200) << "the speed of the new mode";

    struct Switch { const char* button; std::function<bool()> value; };
    for (const Switch& toggle : {Switch{"layerOutput", [layer] { return layer->getOutput(); }},
                                 Switch{"layerShow", [layer] { return layer->getShow(); }},
                                 Switch{"layerAir", [layer] { return layer->getAir(); }}}) {
        const bool before = toggle.value();
        click(itemIn(row, QLatin1String(toggle.button)));
        EXPECT_NE(toggle.value(), before) << toggle.button;
        click(itemIn(row, QLatin1String(toggle.button)));
        EXPECT_EQ(toggle.value(), before) << toggle.button;
    }

    click(itemIn(row, QStringLiteral("layerParameters")));
    QObject* dialog = openPopup(QStringLiteral("layerParametersDialog"));
    ASSERT_NE(dialog, nullptr);
    QQuickItem* interval = inPopup(dialog, QStringLiteral("layerFillInterval"));
    typeInto(interval, QStringLiteral("0.25"));
    EXPECT_DOUBLE_EQ(layer->getFillInterval(), 0.25);
    QMetaObject::invokeMethod(dialog, "close");
}

TEST_F(MainWindow, PropertyBarMovesAndResizesTheSelectionInMillimetresAndInches)
{
    drawRectangle();
    click(itemIn(QStringLiteral("designToolBar"), QStringLiteral("toolSelect")));
    ASSERT_EQ(app()->project()->getSelectedShapes().size(), 1);
    const QRectF drawn = selectionInWork();
    const QString bar = QStringLiteral("propertyBar");

    typeInto(itemIn(bar, QStringLiteral("propX")), QStringLiteral("50"));
    EXPECT_NEAR(selectionInWork().x(), 50, 0.01);
    EXPECT_NEAR(selectionInWork().width(), drawn.width(), 0.01);
    typeInto(itemIn(bar, QStringLiteral("propY")), QStringLiteral("40"));
    EXPECT_NEAR(selectionInWork().y(), 40, 0.01);

    // The ratio is kept while the lock is on.
    typeInto(itemIn(bar, QStringLiteral("propWidth")), QString::number(drawn.width() * 2));
    EXPECT_NEAR(selectionInWork().width(), drawn.width() * 2, 0.01);
    EXPECT_NEAR(selectionInWork().height(), drawn.height() * 2, 0.01);
    click(itemIn(bar, QStringLiteral("lockRatio")));
    typeInto(itemIn(bar, QStringLiteral("propHeight")), QStringLiteral("20"));
    EXPECT_NEAR(selectionInWork().height(), 20, 0.01);
    EXPECT_NEAR(selectionInWork().width(), drawn.width() * 2, 0.01);
    click(itemIn(bar, QStringLiteral("lockRatio")));

    // In inches the fields show and take inches.
    app()->setUnit(1);
    EXPECT_EQ(itemIn(bar, QStringLiteral("propHeight"))->property("text").toString(), QString::number(20 / 25.4, 'f', 2));
    typeInto(itemIn(bar, QStringLiteral("propX")), QStringLiteral("1"));
    EXPECT_NEAR(selectionInWork().x(), 25.4, 0.01);
    app()->setUnit(0);

    typeInto(itemIn(bar, QStringLiteral("propAngle")), QStringLiteral("30"));
    EXPECT_NEAR(canvas->getSelect()->getSelectedAngle(), 30, 0.1);

    // Each of the six edits is one undo step (with the keys on the canvas, not in a field).
    canvas->forceActiveFocus();
    EXPECT_EQ(app()->undoStack()->index(), 7) << "the drawing and six edits";
    for (int step = 0; step < 6; ++step)
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(app()->project()->getShapes().size(), 1);
    const QRectF undone = canvas->getOriginRect(app()->project()->getShapes().first()->boundingRect()).toRectF();
    EXPECT_NEAR(undone.x(), drawn.x(), 0.01);
    EXPECT_NEAR(undone.width(), drawn.width(), 0.01);
}

// Each position or size typed into the property bar is drawn at once, not at the next click: the
// canvas's own picture (its overlays hidden, among them the selection frame, which follows by
// itself) shows the rectangle where the design now has it.
TEST_F(MainWindow, PropertyBarEditsAreDrawnAtOnce)
{
    drawRectangle();
    click(itemIn(QStringLiteral("designToolBar"), QStringLiteral("toolSelect")));
    ASSERT_EQ(app()->project()->getShapes().size(), 1);
    VgShape* rectangle = app()->project()->getShapes().first();
    const QString bar = QStringLiteral("propertyBar");
    const struct
    {
        const char* field;
        double typed;
    } edits[] = {{"propX", 60}, {"propY", 50}, {"propWidth", 70}, {"propHeight", 20}};
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.field);
        typeInto(itemIn(bar, QLatin1String(edit.field)), QString::number(edit.typed));
        QList<QQuickItem*> overlays;
        for (QQuickItem* child : canvas->childItems()) {
            if (child->isVisible())
                overlays.append(child);
            child->setVisible(false);
        }
        const QImage picture = pictureOf(canvas);
        for (QQuickItem* overlay : qAsConst(overlays))
            overlay->setVisible(true);
        ASSERT_FALSE(picture.isNull());
        const QRect drawn = greysIn(picture, 200); // the grid lines are lighter
        const QRectF expected = canvas->getTransformWork().mapRect(rectangle->boundingRect());
        EXPECT_NEAR(drawn.left(), expected.left(), 2);
        EXPECT_NEAR(drawn.top(), expected.top(), 2);
        EXPECT_NEAR(drawn.right(), expected.right(), 2);
        EXPECT_NEAR(drawn.bottom(), expected.bottom(), 2);
    }
}

TEST_F(MainWindow, TextIsTypedOnTheCanvasAndThePropertyBarSetsItsFontAndSpacing)
{
    const QString bar = QStringLiteral("propertyBar");
    QQuickItem* settings = itemIn(bar, QStringLiteral("textSettings"));
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->isVisible());

    // With the Text tool the bar sets up the next text, outside the undo history.
    click(itemIn(QStringLiteral("designToolBar"), QStringLiteral("toolText")));
    EXPECT_TRUE(settings->isVisible());
    typeInto(itemIn(bar, QStringLiteral("textSize")), QStringLiteral("30"));
    EXPECT_EQ(app()->project()->getCurrText()->getTextSize(), 30);
    EXPECT_EQ(app()->undoStack()->index(), 0);

    QTest::mouseClick(window, Qt::LeftButton, {}, onCanvas(static_cast<int>(canvas->width() / 3), static_cast<int>(canvas->height() / 2)));
    ASSERT_EQ(canvas->state(), QLatin1String("Edit Text"));
    settle();
    for (const char c : {'A', 'b', 'c'})
        QTest::keyClick(window, c);
    QTest::keyClick(window, Qt::Key_Backspace);
    ASSERT_EQ(app()->project()->getShapes().size(), 1);
    auto* text = qobject_cast<VgText*>(app()->project()->getShapes().first());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), QLatin1String("Ab"));
    EXPECT_EQ(text->getTextSize(), 30);
    EXPECT_FALSE(text->getPath().isEmpty()) << "the outline follows the typing";
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(canvas->state(), QLatin1String("Select"));
    EXPECT_FALSE(text->getisEditing());

    // The selected text: each change is one undo step and moves the outline.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(settings->isVisible());
    const double width = text->getPath().boundingRect().width();
    const int steps = app()->undoStack()->index();
    typeInto(itemIn(bar, QStringLiteral("textLetterSpace")), QStringLiteral("6"));
    EXPECT_DOUBLE_EQ(text->getLetterSpace(), 6);
    EXPECT_GT(text->getPath().boundingRect().width(), width + 3);
    typeInto(itemIn(bar, QStringLiteral("textLineSpace")), QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(text->getLineSpace(), 2.5);
    EXPECT_EQ(app()->undoStack()->index(), steps + 2);
    const QRectF inside(0, 0, window->width(), window->height());
    for (const char* control : {"textFont", "textSize", "textLetterSpace", "textLineSpace", "propLayer"}) {
        QQuickItem* item = itemIn(bar, QLatin1String(control));
        EXPECT_TRUE(inside.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())))) << control;
    }

    canvas->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(text->getLetterSpace(), 0);
    EXPECT_NEAR(text->getPath().boundingRect().width(), width, 0.05);

    // A new design while a text is being typed: the text goes, and the editing ends with it.
    click(itemIn(QStringLiteral("designToolBar"), QStringLiteral("toolText")));
    QTest::mouseClick(window, Qt::LeftButton, {}, onCanvas(static_cast<int>(canvas->width() / 2), static_cast<int>(canvas->height() / 3)));
    ASSERT_EQ(canvas->state(), QLatin1String("Edit Text"));
    settle();
    QTest::keyClick(window, 'x');
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    QObject* offer = openPopup(QStringLiteral("saveOfferDialog"));
    ASSERT_NE(offer, nullptr);
    QMetaObject::invokeMethod(offer, "discarded");
    EXPECT_TRUE(app()->project()->getShapes().isEmpty());
    click(itemIn(QStringLiteral("designToolBar"), QStringLiteral("toolSelect")));
    EXPECT_EQ(canvas->state(), QLatin1String("Select"));
}

TEST_F(MainWindow, EditShortcutsActOnTheSelection)
{
    drawRectangle();
    click(itemIn(QStringLiteral("designToolBar"), QStringLiteral("toolSelect")));
    WkProject* project = app()->project();
    ASSERT_EQ(project->getSelectedShapes().size(), 1);
    const auto count = [project] { return std::make_pair(project->getShapes().size(), project->getSelectedShapes().size()); };
    using Counts = std::pair<int, int>;

    struct Step { const char* name; Qt::Key key; Qt::KeyboardModifiers modifiers; Counts after; };
    const Step steps[] = {
        {"copy", Qt::Key_C, Qt::ControlModifier, {1, 1}},
        {"paste", Qt::Key_V, Qt::ControlModifier, {2, 1}},
        {"duplicate", Qt::Key_D, Qt::ControlModifier, {3, 1}},
        {"escape", Qt::Key_Escape, Qt::NoModifier, {3, 0}},
        {"select all", Qt::Key_A, Qt::ControlModifier, {3, 3}},
        {"cut", Qt::Key_X, Qt::ControlModifier, {0, 0}},
        {"paste in place", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, {3, 3}},
        {"delete", Qt::Key_Delete, Qt::NoModifier, {0, 0}},
        {"undo", Qt::Key_Z, Qt::ControlModifier, {3, -1}},
    };
    for (const Step& step : steps) {
        QTest::keyClick(window, step.key, step.modifiers);
        const Counts now = count();
        EXPECT_EQ(now.first, step.after.first) << step.name << ": shapes";
        if (step.after.second == 0)
            EXPECT_EQ(now.second, 0) << step.name << ": selected";
        else if (step.after.second > 0)
            EXPECT_GE(now.second, 1) << step.name << ": selected";
    }

    // Arrows nudge the selection while the canvas has the keys.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    const QRectF before = selectionInWork();
    canvas->forceActiveFocus();
    ASSERT_TRUE(canvas->hasActiveFocus());
    const int done = app()->undoStack()->index();
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(app()->undoStack()->index(), done + 1) << "one nudge step";
    EXPECT_GT(std::abs(selectionInWork().x() - before.x()), 0.5) << before.x() << " " << selectionInWork().x();
    EXPECT_NEAR(selectionInWork().y(), before.y(), 0.01);
}

TEST_F(MainWindow, ImportsByDialogAndByDropAndAsksBeforeScalingAnOversizeDesign)
{
    QTemporaryDir dir;
    const auto svg = [&dir](const QString& name, int mm) { return squareSvg(dir, name, mm); };
    WkProject* project = app()->project();

    trigger(QStringLiteral("importAction"));
    chooseFile(svg(QStringLiteral("small.svg"), 20));
    ASSERT_EQ(project->getShapes().size(), 1);

    dropFile(svg(QStringLiteral("dropped.svg"), 30), onCanvas(200, 200));
    EXPECT_EQ(project->getShapes().size(), 2) << "the dropped file is imported";

    QSignalSpy toast(app(), &VgApplication::showToastMessage);
    trigger(QStringLiteral("importAction"));
    chooseFile(dir.filePath(QStringLiteral("notes.txt")));
    EXPECT_TRUE(toastShown(toast, QStringLiteral("notes.txt cannot be imported")));
    EXPECT_EQ(project->getShapes().size(), 2);

    // A design larger than the 400 mm bed waits for the answer, then comes in scaled to fit.
    trigger(QStringLiteral("importAction"));
    chooseFile(svg(QStringLiteral("large.svg"), 1000));
    EXPECT_EQ(project->getShapes().size(), 2);
    QObject* question = openPopup(QStringLiteral("confirmDialog"));
    ASSERT_NE(question, nullptr);
    QMetaObject::invokeMethod(question, "accept");
    ASSERT_EQ(project->getShapes().size(), 3);
    const QRectF placed = canvas->getOriginRect(project->getShapes().last()->boundingRect()).toRectF();
    EXPECT_LE(std::max(placed.width(), placed.height()), 400.01);
}

// Each import prompt starts in the last file's folder, selected, so that what the user types is
// the path; a missing file and a damaged one are told apart.
TEST_F(MainWindow, ASecondImportPromptStartsInTheFolderAndNamesWhyAFileFailed)
{
    QTemporaryDir dir;
    const QString square = squareSvg(dir, QStringLiteral("square.svg"), 20);
    QFile damaged(dir.filePath(QStringLiteral("damaged.svg")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("<svg><path d='M0 0 L");
    damaged.close();
    // Keys go where the prompt put the focus: no click, no select-all of the test's own.
    const auto typeIntoPrompt = [this](const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
        QTest::keyClick(window, Qt::Key_Return);
    };
    QSignalSpy toast(app(), &VgApplication::showToastMessage);

    trigger(QStringLiteral("importAction"));
    typeIntoPrompt(square);
    ASSERT_EQ(app()->project()->getShapes().size(), 1);

    trigger(QStringLiteral("importAction"));
    QObject* field = inPopup(openPopup(QStringLiteral("projectFileDialog")), QStringLiteral("filePathField"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->property("text").toString(), dir.path() + "/");
    EXPECT_EQ(field->property("selectedText").toString(), dir.path() + "/");
    typeIntoPrompt(dir.filePath(QStringLiteral("parts.dxf")));
    EXPECT_TRUE(toastShown(toast, QStringLiteral("parts.dxf was not found")));

    // End keeps the folder offered.
    trigger(QStringLiteral("importAction"));
    QTest::keyClick(window, Qt::Key_End);
    typeIntoPrompt(QStringLiteral("damaged.svg"));
    EXPECT_TRUE(toastShown(toast, QStringLiteral("damaged.svg cannot be read")));
    EXPECT_EQ(app()->project()->getShapes().size(), 1);
}

// A large DXF file being read is given up by the Cancel button beside its progress bar, or by
// Escape: nothing of it is added, and the bar goes.
TEST_F(MainWindow, ADxfImportIsGivenUpByItsCancelButtonOrEscape)
{
    QTemporaryDir dir;
    const QString drawing = dir.filePath(QStringLiteral("long.dxf"));
    {
        constexpr int kVertices = 900000;
        QByteArray out = "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n" + QByteArray::number(kVertices) + "\n70\n1\n";
        for (int i = 0; i < kVertices; ++i)
            out += "10\n" + QByteArray::number(i * 100.0 / kVertices, 'f', 4) + (i % 2 ? "\n20\n100\n" : "\n20\n0\n");
        QFile file(drawing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(out + "0\nENDSEC\n0\nEOF\n");
    }
    const int steps = app()->undoStack()->count();
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "Cancel" : "Escape");
        ASSERT_TRUE(app()->import(drawing, true, 0));
        QQuickItem* bar = findItem(window->contentItem(), QStringLiteral("dxfImportProgress"));
        QQuickItem* cancel = findItem(window->contentItem(), QStringLiteral("cancelDxfImport"));
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_TRUE(bar->isVisible());
        // The row places the button beside the bar on its next polish.
        ASSERT_TRUE(QTest::qWaitFor([&] { return cancel->x() > 0; }, 5000));
        if (byButton)
            QTest::mouseClick(window, Qt::LeftButton, {}, cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2)).toPoint());
        else
            QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([] { return app()->dxfImportProgress() == -1; }, 20000));
        EXPECT_FALSE(bar->isVisible());
        EXPECT_TRUE(app()->project()->getShapes().isEmpty());
        EXPECT_EQ(app()->undoStack()->count(), steps);
    }
}

// Files chosen in the import dialog land apart on the work area, wherever the mouse rests: here
// at the canvas's top edge, under the menu's Import entry.
TEST_F(MainWindow, ImportsChosenInTheDialogLandApartOnTheWorkArea)
{
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("photo.png"));
    QImage picture(600, 450, QImage::Format_RGB32); // about 159 x 119 mm at 96 dots per inch
    picture.fill(Qt::gray);
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    ASSERT_TRUE(picture.save(photo));
    const QStringList files{squareSvg(dir, QStringLiteral("drawing.svg"), 30),
                            QStringLiteral(SCORVANE_TEST_DATA_DIR "/import/dxf_polylines.dxf"), photo};
    QCursor::setPos(window->mapToGlobal(onCanvas(60, 10)));
    const QRectF area = canvas->getBackgroundRect();
    QList<QRectF> placed;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        trigger(QStringLiteral("importAction"));
        chooseFile(file);
        // A picture comes once it is decoded on the pool.
        ASSERT_TRUE(QTest::qWaitFor([&] { return app()->project()->getShapes().size() == placed.size() + 1; }, 20000));
        const QRectF box = app()->project()->getShapes().last()->boundingRect();
        EXPECT_TRUE(area.contains(box)) << "on the work area";
        for (const QRectF& earlier : qAsConst(placed))
            EXPECT_FALSE(box.intersects(earlier)) << "apart from the imports before it";
        placed.append(box);
    }
}

// Browse opens the system's chooser set up for what the file is for, in the folder of the typed
// path; the chosen file fills the field and is the one used once the prompt is confirmed.
TEST_F(MainWindow, BrowsingForAFileSetsUpTheChooserAndItsChoiceIsUsed)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("browsed.vnx"));
    const QString program = dir.filePath(QStringLiteral("browsed.gcode"));
    const QString drawing = squareSvg(dir, QStringLiteral("browsed.svg"), 20);
    const auto browse = [&](const char* action, bool existing, const QString& fileType, const QString& file) {
        SCOPED_TRACE(action);
        trigger(QLatin1String(action));
        QObject* dialog = openPopup(QStringLiteral("projectFileDialog"));
        ASSERT_NE(dialog, nullptr);
        QObject* field = inPopup(dialog, QStringLiteral("filePathField"));
        ASSERT_NE(field, nullptr);
        field->setProperty("text", dir.filePath(QStringLiteral("typed")));
        QQuickItem* button = inPopup(dialog, QStringLiteral("browseFile"));
        click(button);
        QObject* chooser = button ? button->findChild<QObject*>(QStringLiteral("fileChooser")) : nullptr;
        ASSERT_NE(chooser, nullptr);
        EXPECT_TRUE(chooser->property("visible").toBool());
        EXPECT_EQ(chooser->property("selectExisting").toBool(), existing);
        EXPECT_EQ(chooser->property("nameFilters").toStringList(), (QStringList{fileType, QStringLiteral("All files (*)")}));
        EXPECT_EQ(chooser->property("folder").toUrl(), QUrl::fromLocalFile(dir.path()));
        // As the chooser takes a file: the earlier choice replaced.
        QMetaObject::invokeMethod(chooser, "clearSelection");
        bool taken = false;
        QMetaObject::invokeMethod(chooser, "addSelection", Q_RETURN_ARG(bool, taken), Q_ARG(QUrl, QUrl::fromLocalFile(file)));
        ASSERT_TRUE(taken);
        QMetaObject::invokeMethod(chooser, "accept");
        EXPECT_FALSE(chooser->property("visible").toBool());
        EXPECT_EQ(field->property("text").toString(), file);
        QMetaObject::invokeMethod(dialog, "accept");
    };
    WkProject* design = app()->project();
    drawRectangle();

    browse("saveAsAction", false, QStringLiteral("Project files (*.vnx)"), project);
    EXPECT_TRUE(QFile::exists(project));

    QSignalSpy toast(app(), &VgApplication::showToastMessage);
    browse("exportGCodeAction", false, QStringLiteral("G-code files (*.gcode)"), program);
    EXPECT_TRUE(QTest::qWaitFor([&] { return toastShown(toast, QStringLiteral("G-code saved to")); }, 20000));
    EXPECT_TRUE(QFile::exists(program));

    app()->clearProject();
    browse("openAction", true, QStringLiteral("Project files (*.vnx)"), project);
    EXPECT_TRUE(QTest::qWaitFor([design] { return design->getShapes().size() == 1; }, 10000));

    browse("importAction", true, QStringLiteral("SVG, DXF and pictures (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)"), drawing);
    EXPECT_EQ(design->getShapes().size(), 2);
}

TEST_F(MainWindow, PreviewShowsTheJobsDurationAndPlaysAtNineSpeeds)
{
    // Busy: the waiting ends at once with a toast.
    drawRectangle();
    ASSERT_TRUE(app()->tryBeginGCodeTask());
    QSignalSpy toast(app(), &VgApplication::showToastMessage);
    trigger(QStringLiteral("previewAction"));
    EXPECT_TRUE(toastShown(toast, QStringLiteral("A G-code generation is still running")));
    QObject* dialog = window->findChild<QObject*>(QStringLiteral("previewDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->property("generating").toBool());
    EXPECT_FALSE(dialog->property("visible").toBool());
    app()->endGCodeTask();

    trigger(QStringLiteral("previewAction"));
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->property("visible").toBool(); }, 20000));
    QObject* view = inPopup(dialog, QStringLiteral("previewView"));
    ASSERT_NE(view, nullptr);
    // The time is estimated off the GUI thread after the dialog opens.
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->property("estimating").toBool(); }, 20000));
    const double seconds = view->property("totalTime").toDouble();
    EXPECT_GT(seconds, 0);
    const int whole = static_cast<int>(seconds);
    const QString expected = QStringLiteral("%1:%2:%3")
                                 .arg(whole / 3600, 2, 10, QLatin1Char('0'))
                                 .arg(whole % 3600 / 60, 2, 10, QLatin1Char('0'))
                                 .arg(whole % 60, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(inPopup(dialog, QStringLiteral("previewTotalTime"))->property("text").toString(),
              QStringLiteral("Time: ") + expected);

    QObject* speed = inPopup(dialog, QStringLiteral("previewSpeed"));
    QObject* label = inPopup(dialog, QStringLiteral("previewSpeedLabel"));
    const double steps[] = {0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 40};
    EXPECT_DOUBLE_EQ(view->property("speedScale").toDouble(), 1.0) << "it starts at the job's own pace";
    for (int step = 0; step < 9; ++step) {
        speed->setProperty("value", step);
        EXPECT_DOUBLE_EQ(view->property("speedScale").toDouble(), steps[step]);
        EXPECT_EQ(label->property("text").toString(), QString::number(steps[step]) + QLatin1Char('x'));
    }
    QMetaObject::invokeMethod(dialog, "close");
}

// The preview shows the job as the canvas shows the design, with a picture's power as grey
// levels: a picture in the work area's top-left part, half mid-grey and half black, engraved at
// full power shows there, its grey half halfway between white and its black half, however many
// engraved rows fall on one pixel.
TEST_F(MainWindow, PreviewShowsThePictureWhereTheCanvasShowsItInItsGreys)
{
    QImage picture(240, 180, QImage::Format_RGB32);
    picture.fill(qRgb(128, 128, 128));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = picture.width() / 2; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    const QRectF design = QRectF(20, 20, 64, 48).translated(canvas->getBackgroundRect().topLeft());
    ASSERT_TRUE(app()->importPictureAt(picture, design));
    app()->project()->getShapes().first()->getLayer()->setPower(100);

    QObject* dialog = openedPreview();
    auto* view = qobject_cast<VgPreviewView*>(inPopup(dialog, QStringLiteral("previewView")));
    ASSERT_NE(view, nullptr);
    const QImage shown = pictureOf(view);
    const QRect burnt = greysIn(shown, 235); // the grid lines are lighter
    const QRectF expected = view->getBackgroundGrid()->getTransform().mapRect(design);
    EXPECT_NEAR(burnt.left(), expected.left(), 3);
    EXPECT_NEAR(burnt.top(), expected.top(), 3);
    EXPECT_NEAR(burnt.right(), expected.right(), 3);
    EXPECT_NEAR(burnt.bottom(), expected.bottom(), 3);

    const auto level = [&shown, &burnt](double across) {
        int sum = 0;
        const QPoint at(burnt.left() + static_cast<int>(burnt.width() * across), burnt.center().y());
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                sum += qGray(shown.pixel(at + QPoint(dx, dy)));
        return sum / 25;
    };
    EXPECT_LT(level(0.75), 40) << "black at full power";
    EXPECT_NEAR(level(0.25), (255 + level(0.75)) / 2, 15) << "grey";
    QMetaObject::invokeMethod(dialog, "close");
}

// Play shows the head and the part burned behind it, which grows until the whole job shows again.
TEST_F(MainWindow, PreviewPlayShowsTheHeadAndThePartBurnedBehindIt)
{
    drawRectangle();
    QObject* dialog = openedPreview();
    auto* view = qobject_cast<VgPreviewView*>(inPopup(dialog, QStringLiteral("previewView")));
    ASSERT_NE(view, nullptr);
    // What is burned: the cuts' greys, away from the head (a grey cross in a circle) where it shows.
    const auto burnt = [this, view](bool* headShown) {
        const QImage shown = pictureOf(view);
        const QColor head(QStringLiteral("#2f2f2f"));
        QPointF headAt;
        int headPixels = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixelColor(x, y) == head) {
                    headAt += QPointF(x, y);
                    ++headPixels;
                }
            }
        }
        *headShown = headPixels > 0;
        if (*headShown)
            headAt /= headPixels;
        int count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                const bool nearHead = *headShown && QLineF(headAt, QPointF(x, y)).length() < 12;
                count += !nearHead && pixel.red() == pixel.green() && pixel.green() == pixel.blue() && pixel.red() < 235;
            }
        }
        return count;
    };
    bool headShown = true;
    const int complete = burnt(&headShown);
    ASSERT_GT(complete, 0);
    EXPECT_FALSE(headShown) << "no head over the complete job";

    inPopup(dialog, QStringLiteral("previewSpeed"))->setProperty("value", 3); // 1x: 10 mm a frame
    click(inPopup(dialog, QStringLiteral("previewPlay")));
    int playing = complete;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        playing = burnt(&headShown);
        return headShown && playing < complete;
    }, 10000)) << "the head at the play position and only the part behind it";
    EXPECT_TRUE(QTest::qWaitFor([&] { return burnt(&headShown) > playing; }, 20000)) << "burning on";
    EXPECT_TRUE(QTest::qWaitFor([view] { return view->currPos() >= view->totalLength(); }, 30000));
    EXPECT_EQ(burnt(&headShown), complete);
    EXPECT_FALSE(headShown);
    QMetaObject::invokeMethod(dialog, "close");
}

TEST_F(MainWindow, TitleMarksUnsavedChangesAndWhatWouldDropThemOffersASaveFirst)
{
    QQuickItem* title = itemIn(QStringLiteral("windowTitleBar"), QStringLiteral("windowTitle"));
    ASSERT_NE(title, nullptr);
    const QString mark = QStringLiteral("\u2022 ");
    EXPECT_FALSE(title->property("text").toString().startsWith(mark));
    drawRectangle();
    EXPECT_TRUE(title->property("text").toString().startsWith(mark));

    // Closing the window waits for the answer; Cancel keeps it open with the design.
    window->close();
    QObject* offer = openPopup(QStringLiteral("saveOfferDialog"));
    ASSERT_NE(offer, nullptr);
    QMetaObject::invokeMethod(offer, "reject");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(app()->project()->getShapes().size(), 1);

    // New: Save asks for a file (the design has none), writes it, then starts the new design.
    QTemporaryDir dir;
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    offer = openPopup(QStringLiteral("saveOfferDialog"));
    ASSERT_NE(offer, nullptr);
    QMetaObject::invokeMethod(offer, "accept");
    chooseFile(dir.filePath(QStringLiteral("kept")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("kept.vnx"))));
    EXPECT_TRUE(app()->project()->getShapes().isEmpty());
    EXPECT_FALSE(title->property("text").toString().startsWith(mark));
}

TEST_F(MainWindow, OpenRecentReopensSavedDesignsAndDropsMissingOnes)
{
    SystemConfigCtl* settings = app()->systemConfig();
    settings->clearRecentFiles();
    QTemporaryDir dir;
    drawRectangle();
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    chooseFile(dir.filePath(QStringLiteral("first")));
    const QString first = dir.filePath(QStringLiteral("first.vnx"));
    ASSERT_EQ(settings->recentFiles(), QStringList{first});

    // A second design, saved under its own name, then deleted behind the program's back.
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    drawRectangle();
    drawRectangle(40, 30);
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    chooseFile(dir.filePath(QStringLiteral("second")));
    const QString second = dir.filePath(QStringLiteral("second.vnx"));
    ASSERT_EQ(settings->recentFiles(), (QStringList{second, first}));
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(app()->project()->getShapes().isEmpty());

    QObject* menu = window->findChild<QObject*>(QStringLiteral("recentMenu"));
    ASSERT_NE(menu, nullptr);
    // The menu's entries are made again at each change of the list; the old ones go later.
    const auto entry = [this](int row) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window->findChild<QObject*>(QStringLiteral("recentFile%1").arg(row));
    };
    ASSERT_NE(entry(1), nullptr);
    EXPECT_EQ(entry(1)->property("text").toString(), QLatin1String("first.vnx"));
    QMetaObject::invokeMethod(entry(1), "triggered");
    ASSERT_TRUE(QTest::qWaitFor([] { return app()->project()->getShapes().size() == 1; }, 10000));
    EXPECT_EQ(app()->project()->getSavePath(), first);
    EXPECT_EQ(settings->recentFiles(), (QStringList{first, second})) << "the opened file comes first";

    // Picked after it went: a toast, and it leaves the list.
    QFile::remove(second);
    QSignalSpy toast(app(), &VgApplication::showToastMessage);
    QMetaObject::invokeMethod(entry(1), "triggered");
    EXPECT_TRUE(toastShown(toast, second + QStringLiteral(" no longer exists")));
    EXPECT_EQ(settings->recentFiles(), QStringList{first});
    EXPECT_EQ(app()->project()->getSavePath(), first);

    // Gone before the menu opens: not offered.
    QFile::remove(first);
    openMenu(QStringLiteral("fileMenu"));
    QObject* fileMenu = window->findChild<QObject*>(QStringLiteral("fileMenu"));
    QQuickItem* recentItem = findItemWhere(fileMenu->property("contentItem").value<QQuickItem*>(),
                                           [menu](QQuickItem* item) { return item->property("subMenu").value<QObject*>() == menu; });
    click(recentItem);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, 2000));
    EXPECT_TRUE(settings->recentFiles().isEmpty());
    EXPECT_EQ(entry(0), nullptr);
    EXPECT_FALSE(window->findChild<QObject*>(QStringLiteral("clearRecentAction"))->property("enabled").toBool());
    QMetaObject::invokeMethod(menu, "close");
    QMetaObject::invokeMethod(fileMenu, "close");
    ASSERT_TRUE(QTest::qWaitFor([fileMenu] { return !fileMenu->property("visible").toBool(); }, 2000));
}

TEST_F(MainWindow, SettingsReachTheApplication)
{
    trigger(QStringLiteral("settingsAction"));
    QObject* dialog = openPopup(QStringLiteral("settingsDialog"));
    ASSERT_NE(dialog, nullptr);
    struct Choice { const char* control; int index; std::function<int()> value; };
    for (const Choice& choice : {Choice{"settingsUnit", 1, [] { return app()->getUnit(); }},
                                 Choice{"settingsUnit", 0, [] { return app()->getUnit(); }},
                                 Choice{"settingsPathPlanning", 2, [] { return app()->getPathPlanning(); }},
                                 Choice{"settingsPathPlanning", 0, [] { return app()->getPathPlanning(); }}}) {
        QMetaObject::invokeMethod(inPopup(dialog, QLatin1String(choice.control)), "activated", Q_ARG(int, choice.index));
        EXPECT_EQ(choice.value(), choice.index) << choice.control;
    }
    typeInto(inPopup(dialog, QStringLiteral("settingsArrow")), QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(canvas->getArrow(), 2.5);
    QMetaObject::invokeMethod(dialog, "close");
}

TEST_F(MainWindow, AToastStandsAboveAnOpenDialogAndItsDimming)
{
    trigger(QStringLiteral("settingsAction"));
    QObject* dialog = openPopup(QStringLiteral("settingsDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->property("modal").toBool());
    emit app()->showToastMessage(QStringLiteral("WWWW MMMM"), 3000);
    QQuickItem* toast = window->findChild<QQuickItem*>(QStringLiteral("toast"));
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->isVisible());
    settle();
    // White text reaches full brightness only when nothing, the dimming included, lies over it.
    const QRectF area = toast->mapRectToScene(QRectF(0, 0, toast->width(), toast->height()));
    // The software scene graph cannot read back offscreen; the screen reads the backing store.
    const QImage picture = window->screen()->grabWindow(window->winId()).toImage().copy(area.toRect());
    int brightest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            brightest = std::max(brightest, std::min({pixel.red(), pixel.green(), pixel.blue()}));
        }
    }
    EXPECT_GT(brightest, 220);
    QMetaObject::invokeMethod(dialog, "close");
    toast->setVisible(false);
}

TEST_F(MainWindow, TheLanguageChosenInTheSettingsTranslatesTheWindowAtOnce)
{
    trigger(QStringLiteral("settingsAction"));
    QObject* dialog = openPopup(QStringLiteral("settingsDialog"));
    ASSERT_NE(dialog, nullptr);
    QObject* fileMenu = window->findChild<QObject*>(QStringLiteral("fileMenu"));
    ASSERT_NE(fileMenu, nullptr);
    QSignalSpy announced(app(), &VgApplication::transStringChanged);
    QSignalSpy materialShown(app(), &VgApplication::materialStringChanged);
    auto closeButton = [dialog] {
        return findItemWhere(dialog->property("footer").value<QQuickItem*>(),
                             [](QQuickItem* item) { return item->inherits("QQuickAbstractButton"); });
    };
    ASSERT_NE(closeButton(), nullptr);
    // The title and the menu are the program's texts, the dialog's standard button Qt's own.
    // German is left to its translators; the stored choice and the loaded language are checked.
    struct Choice { QString name; int index; QString code; QString title; QString menu; QString close; };
    for (const Choice& choice : {Choice{QStringLiteral("简体中文"), 1, QStringLiteral("zh_CN"), QStringLiteral("设置"), QStringLiteral("文件(&F)"), QStringLiteral("关闭")},
                                 Choice{QStringLiteral("Deutsch"), 3, QStringLiteral("de-de"), {}, {}, QStringLiteral("Schließen")},
                                 Choice{QStringLiteral("English"), 0, QStringLiteral("en"), QStringLiteral("Settings"), QStringLiteral("&File"), QStringLiteral("Close")}}) {
        const int before = announced.count();
        const int materialBefore = materialShown.count();
        chooseIn(inPopup(dialog, QStringLiteral("settingsLanguage")), choice.name);
        EXPECT_GT(materialShown.count(), materialBefore) << "the material's name is shown anew";
        EXPECT_EQ(app()->systemConfig()->language(), choice.index) << choice.code.toStdString();
        EXPECT_EQ(app()->transString(), choice.code);
        EXPECT_GT(announced.count(), before) << choice.code.toStdString();
        if (!choice.title.isEmpty()) {
            EXPECT_EQ(dialog->property("title").toString(), choice.title);
            EXPECT_EQ(fileMenu->property("title").toString(), choice.menu) << "the window behind the dialog as well";
        }
        EXPECT_EQ(inPopup(dialog, QStringLiteral("settingsLanguage"))->property("displayText").toString(), choice.name);
        EXPECT_EQ(closeButton()->property("text").toString(), choice.close);
    }
    EXPECT_TRUE(app()->getMaterialString().startsWith(QStringLiteral("Basswood boards"))) << app()->getMaterialString().toStdString();
    QMetaObject::invokeMethod(dialog, "close");
}

TEST_F(MainWindow, ShapeMenuGroupsCombinesOffsetsAndCopiesTheSelection)
{
    drawRectangle();
    drawRectangle(40, 30);
    click(itemIn(QStringLiteral("designToolBar"), QStringLiteral("toolSelect")));
    WkProject* project = app()->project();
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(project->getSelectedShapes().size(), 2);

    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(project->getShapes().size(), 1);
    EXPECT_EQ(project->getShapes().first()->getType(), QLatin1String("VgGroup"));
    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(project->getShapes().size(), 2);

    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    trigger(QStringLiteral("uniteAction"));
    EXPECT_EQ(project->getShapes().size(), 1) << "the overlapping rectangles become one outline";
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);

    acceptDialogOf(QStringLiteral("offsetAction"), QStringLiteral("offsetDialog"));
    EXPECT_EQ(project->getShapes().size(), 2) << "the offset outline beside the selection";

    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    acceptDialogOf(QStringLiteral("arrayAction"), QStringLiteral("arrayDialog"));
    EXPECT_EQ(project->getShapes().size(), 8) << "two shapes in two rows and two columns";
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project->getShapes().size(), 2) << "one undo step for all copies";
}

TEST_F(MainWindow, MaterialTestMakesAGridOnALayerOfItsOwn)
{
    drawRectangle();
    click(itemIn(QStringLiteral("designToolBar"), QStringLiteral("toolSelect")));
    ASSERT_EQ(app()->project()->getSelectedShapes().size(), 1);
    acceptDialogOf(QStringLiteral("materialTestAction"), QStringLiteral("materialTestDialog"));
    ASSERT_EQ(layers().size(), 2);
    EXPECT_TRUE(layers().last()->getIsMixed());
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(layers().size(), 1);
}

TEST_F(MainWindow, AtTheSmallestSizeEveryBarControlIsInsideTheWindowAndNoneOverlaps)
{
    drawRectangle();
    click(itemIn(QStringLiteral("designToolBar"), QStringLiteral("toolSelect")));
    settle();
    const QRectF inside(0, 0, window->width(), window->height());
    for (const char* barName : {"windowTitleBar", "designToolBar", "propertyBar", "layerPanel"}) {
        QQuickItem* bar = findItem(window->contentItem(), QLatin1String(barName));
        ASSERT_NE(bar, nullptr) << barName;
        // The named controls of the bar, each with its place in the window.
        QList<QPair<QString, QRectF>> controls;
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (!child->isVisible())
                    continue;
                if (!child->objectName().isEmpty() && child->width() > 0 && child->height() > 0)
                    controls.append({child->objectName(), child->mapRectToScene(QRectF(0, 0, child->width(), child->height()))});
                collect(child);
            }
        };
        collect(bar);
        EXPECT_GT(controls.size(), 2) << barName;
        for (int i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(inside.contains(controls[i].second)) << barName << ": " << controls[i].first.toStdString();
            for (int j = i + 1; j < controls.size(); ++j) {
                const QRectF overlap = controls[i].second.intersected(controls[j].second);
                const bool nested = controls[i].second.contains(controls[j].second) || controls[j].second.contains(controls[i].second);
                EXPECT_TRUE(nested || overlap.width() < 0.5 || overlap.height() < 0.5)
                    << barName << ": " << controls[i].first.toStdString() << " over " << controls[j].first.toStdString();
            }
        }
    }
}

TEST_F(MainWindow, AnUnsavedDesignFromTheLastRunIsOfferedBack)
{
    drawRectangle();
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("design.vnx"));
    app()->saveProject(saved);
    QObject* autoSave = app()->engine()->rootContext()->contextProperty(QStringLiteral("autoSave")).value<QObject*>();
    QString copy;
    QMetaObject::invokeMethod(autoSave, "getTmpFilePath", Q_RETURN_ARG(QString, copy));
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(saved, copy));
    app()->clearProject();

    QMetaObject::invokeMethod(window, "offerRecovery");
    QObject* question = openPopup(QStringLiteral("confirmDialog"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->property("text").toString(), QLatin1String("Your last file was not saved. Do you wish to recover it?"));
    QMetaObject::invokeMethod(question, "accept");
    ASSERT_TRUE(QTest::qWaitFor([] { return app()->project()->getShapes().size() == 1; }, 10000));
    // The recovered design is saved nowhere yet: the title marks it, and the window's close
    // button offers a save and keeps the copy while the offer stands.
    QQuickItem* title = itemIn(QStringLiteral("windowTitleBar"), QStringLiteral("windowTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([title] { return title->property("text").toString().startsWith(QStringLiteral("\u2022 ")); }, 5000));
    click(itemIn(QStringLiteral("windowTitleBar"), QStringLiteral("windowClose")));
    QObject* offer = openPopup(QStringLiteral("saveOfferDialog"));
    ASSERT_NE(offer, nullptr) << "closing would drop the recovered design unasked";
    EXPECT_TRUE(QFile::exists(copy));
    QMetaObject::invokeMethod(offer, "reject");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QFile::exists(copy));
    // Saving the recovered design asks for a file: the copy is not its home.
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    chooseFile(dir.filePath(QStringLiteral("recovered")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("recovered.vnx"))));
    EXPECT_FALSE(app()->isModified());
    QFile::remove(copy);
}

TEST_F(MainWindow, EditNodesFromTheShapeMenu)
{
    drawRectangle();
    click(itemIn(QStringLiteral("designToolBar"), QStringLiteral("toolSelect")));
    ASSERT_EQ(app()->project()->getSelectedShapes().size(), 1);
    VgShape* rectangle = app()->project()->getSelectedShapes().first();
    trigger(QStringLiteral("editNodesAction"));
    EXPECT_EQ(canvas->state(), QLatin1String("Edit Node"));
    EXPECT_EQ(canvas->getEditNode()->getGraphic(), rectangle);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(canvas->state(), QLatin1String("Select"));
}

// The right press reaches the menu through the canvas; each entry is clicked as a user would.
TEST_F(MainWindow, CanvasContextMenuActsOnTheSelectionOrOnTheWholeCanvas)
{
    WkProject* project = app()->project();
    // High on the canvas, so that the long menu has room below the press and does not flip.
    drawRectangle(0, -150);
    click(itemIn(QStringLiteral("designToolBar"), QStringLiteral("toolSelect")));
    const int x = static_cast<int>(canvas->width() / 2);
    const int y = static_cast<int>(canvas->height() / 2) - 150;
    const QPoint onShape(x - 60, y - 35);
    const QPoint empty(x - 250, y + 250);

    // The copy lands at the mouse, just beside the original.
    QCursor::setPos(window->mapToGlobal(onCanvas(x + 80, y - 45)));
    chooseFromSelectionMenu(onShape, QStringLiteral("contextCopyAndPasteAction"));
    ASSERT_EQ(project->getShapes().size(), 2);

    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    chooseFromSelectionMenu(onShape, QStringLiteral("contextGroupAction"));
    ASSERT_EQ(project->getShapes().size(), 1);
    EXPECT_EQ(project->getShapes().first()->getType(), QLatin1String("VgGroup"));
    chooseFromSelectionMenu(onShape, QStringLiteral("contextUngroupAction"));
    EXPECT_EQ(project->getShapes().size(), 2);

    // One plain shape: grouping is not offered, its nodes are.
    QTest::mouseClick(window, Qt::LeftButton, {}, onCanvas(empty.x(), empty.y()));
    QObject* menu = rightClickCanvas(onShape, QStringLiteral("selectionContextMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(project->getSelectedShapes().size(), 1);
    VgShape* single = project->getSelectedShapes().first();
    EXPECT_FALSE(menuEntry(menu, QStringLiteral("contextGroupAction"))->isEnabled());
    EXPECT_FALSE(menuEntry(menu, QStringLiteral("contextUngroupAction"))->isEnabled());
    click(menuEntry(menu, QStringLiteral("contextEditNodesAction")));
    EXPECT_EQ(canvas->state(), QLatin1String("Edit Node"));
    EXPECT_EQ(canvas->getEditNode()->getGraphic(), single);
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_EQ(canvas->state(), QLatin1String("Select"));

    // Logged out, the library entry uploads nothing, reports why a login is asked for, and asks.
    AnalyticsReporter* reporter = app()->analyticsReporter();
    ASSERT_NE(reporter, nullptr);
    const bool loginAskedBefore = reporter->wasReported(AnalyticsReporter::TriggerLoginEvent);
    auto* account = app()->engine()->rootContext()->contextProperty(QStringLiteral("user")).value<QObject*>();
    ASSERT_NE(account, nullptr);
    ASSERT_FALSE(account->property("loginStatus").toBool());
    QSignalSpy loginPage(account, SIGNAL(loginUrlReceived(QString)));
    QSignalSpy loginFailed(account, SIGNAL(loginUrlFailed(QString)));
    chooseFromSelectionMenu(onShape, QStringLiteral("contextAddToLibraryAction"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return loginPage.count() + loginFailed.count() > 0; }, 5000));
    EXPECT_FALSE(QFile::exists(app()->getAppDir() + QStringLiteral("/_tmp_col.svg")));
    EXPECT_FALSE(loginAskedBefore);
    EXPECT_TRUE(reporter->wasReported(AnalyticsReporter::TriggerLoginEvent));

    // Nothing under the press: the menu of the whole canvas.
    QObject* canvasMenu = rightClickCanvas(empty, QStringLiteral("canvasContextMenu"));
    ASSERT_NE(canvasMenu, nullptr);
    EXPECT_TRUE(project->getSelectedShapes().isEmpty());
    EXPECT_EQ(openPopup(QStringLiteral("selectionContextMenu")), nullptr);
    click(menuEntry(canvasMenu, QStringLiteral("contextSelectAllAction")));
    EXPECT_EQ(project->getSelectedShapes().size(), 2);

    QSignalSpy toast(app(), &VgApplication::showToastMessage);
    emit app()->onSvgAddToMineSuccess();
    ASSERT_EQ(toast.count(), 1);
    EXPECT_EQ(toast.first().value(0).toString(), QLatin1String("Image added successfully"));
    EXPECT_EQ(toast.first().value(1).toInt(), 5000);
}

TEST_F(MainWindow, EditNodesOfAPictureTracesItsOutlines)
{
    WkProject* project = app()->project();
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 15; y < 45; ++y)
        for (int x = 15; x < 45; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    chooseForPicture(picture, QRectF(150, 20, 100, 100), QStringLiteral("contextEditNodesAction"));
    QObject* dialog = openPopup(QStringLiteral("traceImageDialog"));
    ASSERT_NE(dialog, nullptr);
    // A picture has no nodes: its menu names what the entry does.
    EXPECT_EQ(window->findChild<QObject*>(QStringLiteral("contextEditNodesAction"))->property("text").toString(),
              QStringLiteral("Trace image"));
    auto* preview = window->findChild<VgContoursShow*>(QStringLiteral("tracePreview"));
    ASSERT_NE(preview, nullptr);
    // The settings start from nothing, which traces no pixel; a typed threshold traces the square.
    EXPECT_EQ(preview->getThreshold(), 0);
    typeInto(inPopup(dialog, QStringLiteral("traceThreshold")), QStringLiteral("128"));
    EXPECT_EQ(preview->getThreshold(), 128);
    ASSERT_TRUE(QTest::qWaitFor([preview] { return !preview->getLoading() && !preview->getContours()->getPath().isEmpty(); }, 10000));
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_EQ(project->getShapes().size(), 2);
    VgShape* outlines = project->getShapes().last();
    EXPECT_EQ(outlines->getType(), QLatin1String("VgGroup"));
    EXPECT_FALSE(outlines->getPath().isEmpty());
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project->getShapes().size(), 1) << "one undo step";
}

// A picture of a black ellipse and a black disc, a millimetre a pixel: the contour dialog from the
// picture's menu previews their edges and runs again, busy meanwhile, at each change of its
// settings; Confirm adds one outline for each shape, where it lies on the work area, as one undo
// step. Cancel adds nothing and sets the threshold back. Its texts fit in every language.
TEST_F(MainWindow, ExtractContoursOfAPictureOutlinesItsShapesInTheirPlace)
{
    WkProject* project = app()->project();
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 120; ++x) {
            const double ex = (x + 0.5 - 30) / 20;
            const double ey = (y + 0.5 - 30) / 12;
            const double dx = (x + 0.5 - 90) / 15;
            const double dy = (y + 0.5 - 30) / 15;
            if (ex * ex + ey * ey <= 1 || dx * dx + dy * dy <= 1)
                picture.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    const QRectF placed(150, 20, 120, 60);
    const QPoint onPicture = chooseForPicture(picture, placed, QStringLiteral("contextExtractContoursAction"));
    QObject* dialog = openPopup(QStringLiteral("contourDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Extract contours"));
    auto* preview = window->findChild<VgContoursShow*>(QStringLiteral("contourPreview"));
    ASSERT_NE(preview, nullptr);
    const auto hasCurves = [preview] {
        const QPainterPath outlines = preview->getContours()->getPath();
        for (int i = 0; i < outlines.elementCount(); ++i) {
            if (outlines.elementAt(i).type == QPainterPath::CurveToElement)
                return true;
        }
        return false;
    };
    // Opening runs the contours once, with the smoothness at 0: straight lines only.
    ASSERT_TRUE(QTest::qWaitFor([preview] { return !preview->getLoading() && !preview->getContours()->getPaths().isEmpty(); }, 10000));
    EXPECT_FALSE(hasCurves());
    // The preview shows the whole picture across its width, on a light ground, with red outlines.
    const QImage shown = pictureOf(preview);
    const QRect shapesShown = greysIn(shown, 60);
    EXPECT_GT(shapesShown.width(), preview->width() / 2);
    EXPECT_LT(shapesShown.height(), preview->height() / 2);
    int red = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            red += pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(red, shapesShown.width()) << "the outlines go round the shapes";

    // While a run works the settings and the buttons wait and the dialog shows it is busy.
    QQuickItem* smoothness = inPopup(dialog, QStringLiteral("contourSmoothness"));
    ASSERT_NE(smoothness, nullptr);
    auto* footer = dialog->property("footer").value<QQuickItem*>();
    QQuickItem* confirm = footer ? findItem(footer, QStringLiteral("contourConfirm")) : nullptr;
    QQuickItem* busy = findItem(preview, QStringLiteral("contourBusy"));
    ASSERT_TRUE(confirm && busy);
    int runs = 0;
    bool waitedWhileBusy = true;
    QObject watch;
    QObject::connect(preview, &VgContoursShow::onLoadingChanged, &watch, [&] {
        if (!preview->getLoading())
            return;
        ++runs;
        waitedWhileBusy = waitedWhileBusy && !smoothness->isEnabled() && !confirm->isEnabled() && busy->isVisible();
    });
    typeInto(smoothness, QStringLiteral("40"));
    EXPECT_EQ(preview->getMaxerr(), 40.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->getLoading() && hasCurves(); }, 10000)) << "the curves follow the smoothness";
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(waitedWhileBusy);
    EXPECT_TRUE(smoothness->isEnabled());

    click(confirm);
    EXPECT_FALSE(dialog->property("visible").toBool());
    ASSERT_EQ(project->getShapes().size(), 2);
    auto* outlines = qobject_cast<VgGroup*>(project->getShapes().last());
    ASSERT_NE(outlines, nullptr);
    // Near-duplicate contours (the inner and outer side of an edge) are dropped: one each.
    ASSERT_EQ(outlines->originShapes().size(), 2);
    const QRectF ellipse(placed.x() + 10, placed.y() + 18, 40, 24);
    const QRectF disc(placed.x() + 75, placed.y() + 15, 30, 30);
    for (const QRectF& expected : {ellipse, disc}) {
        const bool found = std::any_of(outlines->originShapes().begin(), outlines->originShapes().end(), [&expected](VgShape* outline) {
            const QRectF at = outline->getPath().boundingRect();
            return std::abs(at.left() - expected.left()) < 2 && std::abs(at.top() - expected.top()) < 2
                && std::abs(at.right() - expected.right()) < 2 && std::abs(at.bottom() - expected.bottom()) < 2;
        });
        EXPECT_TRUE(found) << "an outline around " << expected.x() << ", " << expected.y();
    }
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project->getShapes().size(), 1) << "one undo step";

    // Opened again, it keeps its settings; Cancel adds nothing and sets the threshold back to 0.
    chooseFromSelectionMenu(onPicture, QStringLiteral("contextExtractContoursAction"));
    ASSERT_EQ(openPopup(QStringLiteral("contourDialog")), dialog);
    EXPECT_EQ(preview->getMaxerr(), 40.0);
    // Opening runs the contours again, and the settings wait for that run.
    QQuickItem* threshold = inPopup(dialog, QStringLiteral("contourThreshold"));
    ASSERT_NE(threshold, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->getLoading() && threshold->isEnabled(); }, 10000));
    typeInto(threshold, QStringLiteral("30"));
    EXPECT_EQ(preview->getMinThreshold(), 30);
    ASSERT_TRUE(QTest::qWaitFor([preview] { return !preview->getLoading(); }, 10000));
    // The dialog's own item holds its title, settings and buttons.
    QQuickItem* whole = dialog->property("contentItem").value<QQuickItem*>()->parentItem();
    expectTextsFitInEveryLanguage(whole);

    click(findItem(footer, QStringLiteral("contourCancel")));
    EXPECT_FALSE(dialog->property("visible").toBool());
    EXPECT_EQ(preview->getMinThreshold(), 0);
    EXPECT_EQ(project->getShapes().size(), 1);
}

// One sitting of a new user, by mouse and keys only: a design made, imported into, edited,
// saved, replaced by a new one, opened again the same, exported and previewed.
TEST_F(MainWindow, NewUserMakesSavesReopensAndPreviewsADesign)
{
    QTemporaryDir dir;
    const QString svgPath = dir.filePath(QStringLiteral("star.svg"));
    QFile svg(svgPath);
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40mm\" height=\"40mm\" viewBox=\"0 0 40 40\">"
              "<path d=\"M20 2 L25 15 L38 15 L28 24 L32 38 L20 29 L8 38 L12 24 L2 15 L15 15 Z\" fill=\"none\" stroke=\"black\"/></svg>");
    svg.close();
    WkProject* project = app()->project();

    // A rectangle, engraved filled at 30 %.
    drawRectangle();
    ASSERT_EQ(project->getShapes().size(), 1);
    VgLayer* layer = project->getShapes().first()->getLayer();
    ASSERT_NE(layer, nullptr);
    const int row = layers().indexOf(layer);
    ASSERT_GE(row, 0);
    const QString rowName = QStringLiteral("layerRow%1").arg(row);
    QQuickItem* mode = itemIn(rowName, QStringLiteral("layerMode"));
    click(mode);
    for (int step = mode->property("currentIndex").toInt(); step < VgLayer::Fill; ++step)
        QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(layer->getMode(), VgLayer::Fill);
    typeInto(itemIn(rowName, QStringLiteral("layerPower")), QStringLiteral("30"));
    EXPECT_EQ(layer->getPower(), 30);

    // The star by the Import prompt, and again dropped on the canvas; each lands at the mouse, away
    // from the rectangle and from the other (outlines inside one another on a Fill layer are holes).
    const int middleX = static_cast<int>(canvas->width() / 2);
    const int middleY = static_cast<int>(canvas->height() / 2);
    QCursor::setPos(window->mapToGlobal(onCanvas(middleX - 150, middleY)));
    QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier);
    typeFile(svgPath);
    ASSERT_EQ(project->getShapes().size(), 2);
    dropFile(svgPath, onCanvas(middleX + 150, middleY));
    ASSERT_EQ(project->getShapes().size(), 3);

    // Undo and redo the drop; then everything nudged right by one arrow step.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project->getShapes().size(), 2);
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(project->getShapes().size(), 3);
    click(itemIn(QStringLiteral("designToolBar"), QStringLiteral("toolSelect")));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    const QRectF before = selectionInWork();
    canvas->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_NEAR(selectionInWork().x() - before.x(), canvas->getArrow(), 0.01);
    QTest::keyClick(window, Qt::Key_Escape);

    const int drawn = darkOnCanvas();
    // Saved, replaced by a new design, and opened again: the same design.
    const QJsonObject made = designJson();
    ASSERT_EQ(made.value(QStringLiteral("shapes")).toArray().size(), 3) << QJsonDocument(made).toJson().left(300).toStdString();
    QSignalSpy saveToast(app(), &VgApplication::showToastMessage);
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    typeFile(dir.filePath(QStringLiteral("walk")));
    const QString saved = dir.filePath(QStringLiteral("walk.vnx"));
    ASSERT_TRUE(QFile::exists(saved));
    // The save is told at once, then the job's time on the controller's motion, the same as the
    // export below says.
    ASSERT_TRUE(QTest::qWaitFor([&] { return toastShown(saveToast, QStringLiteral("Design saved to")); }, 20000));
    EXPECT_FALSE(saveToast.first().value(0).toString().contains(QLatin1String("Estimated time")));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return saveToast.last().value(0).toString().contains(QLatin1String(". Estimated time: "));
    }, 20000));
    const QString savedText = saveToast.last().value(0).toString();
    const int timeAt = savedText.indexOf(QLatin1String(". Estimated time: "));
    ASSERT_GT(timeAt, 0) << savedText.toStdString();
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(openPopup(QStringLiteral("saveOfferDialog")), nullptr) << "nothing unsaved";
    ASSERT_TRUE(project->getShapes().isEmpty());
    EXPECT_LE(darkOnCanvas(), drawn / 10) << "the new design is drawn empty";
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    typeFile(saved);
    ASSERT_TRUE(QTest::qWaitFor([project] { return project->getShapes().size() == 3; }, 10000));
    EXPECT_EQ(designJson(), made);
    EXPECT_EQ(layers().value(row)->getMode(), VgLayer::Fill);
    EXPECT_EQ(layers().value(row)->getPower(), 30);
    EXPECT_NEAR(darkOnCanvas(), drawn, drawn / 50) << "the opened design is drawn";
    saveScreenshot(QStringLiteral("main-window.png"));

    // The job written out, then previewed: the preview's time is the G-code reader's total.
    QSignalSpy toast(app(), &VgApplication::showToastMessage);
    clickMenuItem(QStringLiteral("fileMenu"), QStringLiteral("exportGCodeAction"));
    typeFile(dir.filePath(QStringLiteral("walk.gcode")));
    // The file is told first, its estimate once the written program has been read back.
    const auto estimateShown = [&] {
        return std::any_of(toast.begin(), toast.end(), [](const QList<QVariant>& shown) {
            return shown.value(0).toString().contains(QLatin1String(". Estimated time: "));
        });
    };
    ASSERT_TRUE(QTest::qWaitFor(estimateShown, 20000));
    EXPECT_TRUE(toast.last().value(0).toString().endsWith(savedText.mid(timeAt))) << toast.last().value(0).toString().toStdString();
    QFile program(dir.filePath(QStringLiteral("walk.gcode")));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    const QByteArray text = program.readAll();
    GcodeParser reader;
    QRectF burnt;
    QPointF from;
    for (const GcodeSegment& move : reader.parseProgram(std::string_view(text.constData(), static_cast<size_t>(text.size())))) {
        if (move.mode() == 1 && move.power() > 0)
            burnt = burnt.united(QRectF(from, move.point()).normalized());
        from = move.point();
    }
    ASSERT_GT(reader.totalTime(), 0);
    // The stars lie beside the rectangle: the engraving spans all three.
    QRectF design;
    for (VgShape* shape : project->getShapes())
        design = design.united(shape->getPath().boundingRect());
    EXPECT_NEAR(burnt.width(), design.width(), 1.0);
    EXPECT_NEAR(burnt.height(), design.height(), 1.0);

    clickMenuItem(QStringLiteral("fileMenu"), QStringLiteral("previewAction"));
    QObject* preview = window->findChild<QObject*>(QStringLiteral("previewDialog"));
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([preview] { return preview->property("visible").toBool(); }, 20000));
    // The time is the controller-motion estimate of the same program, made after the dialog opens.
    QObject* previewView = inPopup(preview, QStringLiteral("previewView"));
    ASSERT_TRUE(QTest::qWaitFor([previewView] { return !previewView->property("estimating").toBool(); }, 20000));
    const MotionEstimate estimate =
        MotionEstimator::estimateText(std::string_view(text.constData(), static_cast<size_t>(text.size())), MotionSettings());
    const int whole = static_cast<int>(estimate.totalSeconds);
    const QString expected = QStringLiteral("Time: %1:%2:%3")
                                 .arg(whole / 3600, 2, 10, QLatin1Char('0'))
                                 .arg(whole % 3600 / 60, 2, 10, QLatin1Char('0'))
                                 .arg(whole % 60, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(inPopup(preview, QStringLiteral("previewTotalTime"))->property("text").toString(), expected);
    saveScreenshot(QStringLiteral("preview.png"));
    click(findItemWhere(preview->property("footer").value<QQuickItem*>(),
                        [](QQuickItem* item) { return item->property("text").toString() == QLatin1String("Close"); }));
    EXPECT_FALSE(preview->property("visible").toBool());
}

// A language switch gives every translated text anew; each combo box of the window and its
// dialogs still shows the value it showed, in the new language's words.
TEST_F(MainWindow, ALanguageSwitchLeavesEveryComboBoxOnItsValue)
{
    app()->setUnit(1);
    app()->setPathPlanning(2);
    // The picture panel is made when a picture is first selected.
    QImage photo(64, 32, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    ASSERT_TRUE(app()->importPictureAt(photo, QRectF(20, 20, 64, 32).translated(canvas->getBackgroundRect().topLeft())));
    QQuickItem* pictureMode = itemIn(QStringLiteral("picturePanel"), QStringLiteral("pictureMode"));
    chooseIn(pictureMode, QStringLiteral("Jitter"));
    QQuickItem* mode = itemIn(QStringLiteral("layerRow0"), QStringLiteral("layerMode"));
    chooseIn(mode, QStringLiteral("Fill"));
    ASSERT_EQ(layers().first()->getMode(), VgLayer::Fill);
    QQuickItem* frameKind = findItem(window->contentItem(), QStringLiteral("frameKind"));
    ASSERT_NE(frameKind, nullptr);
    frameKind->setProperty("currentIndex", 2);
    QList<QPair<QQuickItem*, int>> boxes;
    findItemWhere(window->contentItem(), [&boxes](QQuickItem* item) {
        // The language box itself shows the new choice.
        if (item->inherits("QQuickComboBox") && item->objectName() != QLatin1String("settingsLanguage"))
            boxes.append({item, item->property("currentIndex").toInt()});
        return false;
    });
    EXPECT_GT(boxes.size(), 5);

    trigger(QStringLiteral("settingsAction"));
    QObject* dialog = openPopup(QStringLiteral("settingsDialog"));
    ASSERT_NE(dialog, nullptr);
    for (const QString& language : {QStringLiteral("Deutsch"), QStringLiteral("English")}) {
        SCOPED_TRACE(language.toStdString());
        chooseIn(inPopup(dialog, QStringLiteral("settingsLanguage")), language);
        for (const auto& [box, index] : boxes)
            EXPECT_EQ(box->property("currentIndex").toInt(), index) << box->objectName().toStdString();
        EXPECT_EQ(mode->property("displayText").toString(), QCoreApplication::translate("LayerRow", "Fill"));
        EXPECT_EQ(pictureMode->property("displayText").toString(), QCoreApplication::translate("PicturePanel", "Jitter"));
        EXPECT_EQ(inPopup(dialog, QStringLiteral("settingsUnit"))->property("displayText").toString(),
                  QCoreApplication::translate("SettingsDialog", "Inches"));
    }
    EXPECT_EQ(mode->property("displayText").toString(), QStringLiteral("Fill"));
    EXPECT_EQ(pictureMode->property("displayText").toString(), QStringLiteral("Jitter"));
    QMetaObject::invokeMethod(dialog, "close");
    app()->setUnit(0);
    app()->setPathPlanning(0);
}

// In every language each text of the layer list fits its place or is elided with the whole of it
// on hover, a layer of every mode among them.
TEST_F(MainWindow, EveryTextOfTheLayerListFitsInEveryLanguage)
{
    for (int mode = VgLayer::Line; mode <= VgLayer::Image; ++mode) {
        if (layers().size() <= mode)
            app()->insertLayerAction(layers().size());
        layers().at(mode)->setMode(mode);
    }
    app()->layerModel()->itemReset();
    QQuickItem* layerPanel = findItem(window->contentItem(), QStringLiteral("layerPanel"));
    ASSERT_NE(layerPanel, nullptr);
    expectTextsFitInEveryLanguage(layerPanel);
}

// At 1280 x 800 and at the window's smallest size the job's buttons stand in sight, outside the
// engraver's scrolled controls, which keep room of their own; the layer list is as tall as its
// layers and, when they are many, scrolls with one whole layer in sight.
TEST_F(MainWindow, TheJobsButtonsAreInSightAtEverySizeAndTheLayersTakeTheRoomTheyNeed)
{
    const QSize smallest = window->minimumSize();
    ASSERT_GT(smallest.width(), 0) << "the window has a smallest size";
    ASSERT_GT(smallest.height(), 0);
    ASSERT_TRUE(smallest.width() <= 1280 && smallest.height() <= 800);
    QQuickItem* column = findItem(window->contentItem(), QStringLiteral("rightPanelColumn"));
    QQuickItem* layerPanel = findItem(window->contentItem(), QStringLiteral("layerPanel"));
    QQuickItem* layerList = findItem(layerPanel, QStringLiteral("layerList"));
    QQuickItem* engraver = findItem(window->contentItem(), QStringLiteral("engraverPanel"));
    ASSERT_TRUE(column && layerPanel && layerList && engraver);
    QQuickItem* scrolled = findItemWhere(engraver, [](QQuickItem* item) { return item->inherits("QQuickScrollView"); });
    ASSERT_NE(scrolled, nullptr);
    for (const int layerCount : {1, 6}) {
        while (layers().size() < layerCount)
            app()->insertLayerAction(layers().size());
        for (const QSize& size : {QSize(1280, 800), smallest}) {
            SCOPED_TRACE(QStringLiteral("%1 layers at %2 x %3").arg(layerCount).arg(size.width()).arg(size.height()).toStdString());
            window->resize(size);
            ASSERT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(column->mapToScene(QPointF(0, column->height())).y(), qreal(window->height())); }, 2000));
            settle();
            const QRectF inside(0, 0, window->width(), window->height());
            for (const char* name : {"startButton", "pauseButton", "stopButton"}) {
                QQuickItem* button = findItem(engraver, QLatin1String(name));
                ASSERT_NE(button, nullptr) << name;
                EXPECT_TRUE(button->isVisible()) << name;
                EXPECT_TRUE(inside.contains(button->mapRectToScene(QRectF(0, 0, button->width(), button->height())))) << name;
                EXPECT_FALSE(scrolled->isAncestorOf(button)) << name << " would scroll out of sight";
            }
            EXPECT_GE(scrolled->height(), 150.0) << "the engraver's own controls keep room";
            const qreal content = layerList->property("contentHeight").toReal();
            if (layerCount == 1) {
                EXPECT_LT(layerList->height() - content, 1.0) << "no empty room below the layers";
            } else {
                EXPECT_GT(content, layerList->height()) << "the layers scroll";
                QQuickItem* row = findItem(layerList, QStringLiteral("layerRow0"));
                ASSERT_NE(row, nullptr);
                EXPECT_GE(layerList->height(), row->height()) << "a whole layer stays in sight";
            }
        }
    }
    window->resize(1280, 800);
}

// The picture panel's mode shows on the canvas at once: a grey ramp in its greys, then only in
// black and white; undone, in greys again.
TEST_F(MainWindow, ThePicturePanelsModeShowsOnTheCanvas)
{
    QImage ramp(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x)
            ramp.setPixel(x, y, qRgb(x, x, x));
    const QRectF box = QRectF(20, 20, 128, 32).translated(canvas->getBackgroundRect().topLeft());
    ASSERT_TRUE(app()->importPictureAt(ramp, box));
    VgShape* picture = app()->project()->getShapes().first();
    ASSERT_EQ(app()->project()->getSelectedShapes(), QList<VgShape*>{picture});
    QQuickItem* mode = itemIn(QStringLiteral("picturePanel"), QStringLiteral("pictureMode"));
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(mode->isVisible());
    // The share of the picture's pixels on the canvas that are neither near black nor near white.
    const auto greyShare = [&] {
        const QImage shown = pictureOf(canvas);
        const QRect inside = app()->project()->getTransformWork().mapRect(picture->getPath().boundingRect()).toAlignedRect().adjusted(4, 4, -4, -4);
        int grey = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                grey += qAbs(qGray(shown.pixel(x, y)) - 128) < 100 ? 1 : 0;
        return double(grey) / (inside.width() * inside.height());
    };
    ASSERT_GT(greyShare(), 0.6);
    chooseIn(mode, QStringLiteral("Black and white"));
    EXPECT_LT(greyShare(), 0.03);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_GT(greyShare(), 0.6);
}

// The picture panel folds to its heading, giving the canvas under it back, and opens again.
TEST_F(MainWindow, ThePicturePanelFoldsToItsHeading)
{
    QImage photo(64, 32, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    ASSERT_TRUE(app()->importPictureAt(photo, QRectF(20, 20, 64, 32).translated(canvas->getBackgroundRect().topLeft())));
    settle();
    QQuickItem* panel = findItem(window->contentItem(), QStringLiteral("picturePanel"));
    ASSERT_NE(panel, nullptr);
    const qreal open = panel->height();
    QQuickItem* heading = findItem(panel, QStringLiteral("pictureCollapse"));
    click(heading);
    settle();
    EXPECT_FALSE(findItem(panel, QStringLiteral("pictureMode"))->isVisible());
    EXPECT_LT(panel->height(), open / 3);
    click(heading);
    settle();
    EXPECT_TRUE(findItem(panel, QStringLiteral("pictureMode"))->isVisible());
    EXPECT_EQ(panel->height(), open);
}

// A right click on a layer flashes its shapes on the canvas: they go and come back, and stay.
TEST_F(MainWindow, ARightClickOnALayerFlashesItsShapes)
{
    drawRectangle();
    click(itemIn(QStringLiteral("designToolBar"), QStringLiteral("toolSelect")));
    QTest::keyClick(window, Qt::Key_Escape);
    VgShape* rectangle = app()->project()->getShapes().first();
    VgLayer* layer = rectangle->getLayer();
    // The outline's pixels on the canvas: darker than the grid, along the rectangle's box.
    const auto outlinePixels = [&] {
        const QImage shown = pictureOf(canvas);
        const QRect box = app()->project()->getTransformWork().mapRect(rectangle->getPath().boundingRect()).toAlignedRect();
        int count = 0;
        for (int y = box.top() - 2; y <= box.bottom() + 2; ++y)
            for (int x = box.left() - 2; x <= box.right() + 2; ++x) {
                const bool onEdge = qAbs(x - box.left()) <= 2 || qAbs(x - box.right()) <= 2 || qAbs(y - box.top()) <= 2
                                    || qAbs(y - box.bottom()) <= 2;
                count += onEdge && qGray(shown.pixel(x, y)) < 200 ? 1 : 0;
            }
        return count;
    };
    const int drawn = outlinePixels();
    ASSERT_GT(drawn, 200);
    QQuickItem* layerRow = findItem(window->contentItem(), QStringLiteral("layerRow%1").arg(layers().indexOf(layer)));
    ASSERT_NE(layerRow, nullptr);
    settle();
    // On the layer's name, away from its controls.
    QTest::mouseClick(window, Qt::RightButton, {}, layerRow->mapToScene(QPointF(34, 12)).toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return outlinePixels() < drawn / 10; }, 5000)) << "the shapes go";
    EXPECT_TRUE(QTest::qWaitFor([&] { return outlinePixels() == drawn; }, 5000)) << "and come back";
    EXPECT_TRUE(QTest::qWaitFor([&] { return canvas->getFlashLayer() < 0; }, 5000));
    EXPECT_EQ(outlinePixels(), drawn);
}

// The system's request to quit goes through the window's own close check: unsaved changes are
// offered for saving first, and Cancel keeps the window and the design; with nothing unsaved the
// window closes.
TEST_F(MainWindow, AQuitRequestClosesThroughTheWindowsOwnCheck)
{
    drawRectangle();
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(app(), &quit);
    QObject* offer = openPopup(QStringLiteral("saveOfferDialog"));
    ASSERT_NE(offer, nullptr);
    QMetaObject::invokeMethod(offer, "reject");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(app()->project()->getShapes().size(), 1);

    app()->clearProject();
    QCoreApplication::sendEvent(app(), &quit);
    EXPECT_FALSE(window->isVisible());
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
}

// The head goes to a position typed in the engraver panel, and to a point clicked on the canvas
// with the placing tool, on the networked engraver (loopback).
TEST_F(MainWindow, TheHeadGoesToATypedPositionAndToAPlaceClickedOnTheCanvas)
{
    fakes::FakeNetEngraver fake;
    DeviceCtl* machines = app()->deviceCtl();
    const int profile = machines->currConfigIdx();
    ASSERT_TRUE(connectNetEngraver(fake));
    const auto at = [&fake](double x, double y) {
        return QTest::qWaitFor([&] { return qAbs(fake.state().x - x) < 0.01 && qAbs(fake.state().y - y) < 0.01; }, 15000);
    };
    // The panel scrolls to the control first, as a user would.
    const auto shown = [this](const QString& name) {
        QQuickItem* panel = findItem(window->contentItem(), QStringLiteral("engraverPanel"));
        QQuickItem* control = findItem(panel, name);
        auto* flickable = findItemWhere(panel, [](QQuickItem* i) { return i->inherits("QQuickFlickable"); });
        if (control && flickable) {
            auto* content = flickable->property("contentItem").value<QQuickItem*>();
            flickable->setProperty("contentY", std::max(0.0, control->mapToItem(content, QPointF(0, 0)).y() - 20));
        }
        return control;
    };

    typeInto(shown(QStringLiteral("moveX")), QStringLiteral("12.5"));
    typeInto(shown(QStringLiteral("moveY")), QStringLiteral("30"));
    click(shown(QStringLiteral("moveTo")));
    EXPECT_TRUE(at(12.5, 30)) << fake.state().x << ", " << fake.state().y;

    click(shown(QStringLiteral("laserMove")));
    ASSERT_EQ(canvas->state(), QLatin1String("LaserMove"));
    const QPoint place(static_cast<int>(canvas->width() / 2) - 40, static_cast<int>(canvas->height() / 2) + 30);
    const QPointF expected = canvas->getBackgroundGrid()->getTransform().map(
        app()->project()->getTransformWork().inverted().map(QPointF(place)));
    settle();
    QTest::mouseClick(window, Qt::LeftButton, {}, onCanvas(place.x(), place.y()));
    EXPECT_TRUE(at(expected.x(), expected.y())) << fake.state().x << ", " << fake.state().y;
    click(shown(QStringLiteral("laserMove")));
    EXPECT_EQ(canvas->state(), QLatin1String("Select"));

    app()->deviceManager()->disconnectCurrentDevice();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !machines->currDevice() || machines->currDevice()->status() == Device::DISCONNECT; }, 15000));
    machines->setCurrConfigIdx(profile);
}

// The networked engraver's camera sees a material's QR code on the bed while the lid is open. The
// window offers the material the cloud names for the code and applies it where the user says.
class MaterialCodeWindow : public MainWindow
{
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        ASSERT_TRUE(cloud.start());
        savedAddresses = app()->webCommon()->addresses();
        CloudAddresses addresses = savedAddresses;
        addresses.apiBase = cloud.baseUrl();
        app()->webCommon()->setAddresses(addresses);
        QObject::connect(app(), &VgApplication::showToastMessage, &toastWatch,
                         [this](const QString& text) { toasts << text; });

        lay(QString());
        profile = app()->deviceCtl()->currConfigIdx();
        ASSERT_TRUE(connectNetEngraver(fake));
        // The engraver reports its camera, then the lid opened.
        auto* capture = app()->findChild<VGCaptureController*>();
        ASSERT_NE(capture, nullptr);
        fake.push(R"({"module":"camera","isExist":true})");
        ASSERT_TRUE(QTest::qWaitFor([&] { return capture->status() == CaptureStatus::Running; }, 15000));
        fake.push(R"({"module":"safeDoor","curState":1})");
        ASSERT_TRUE(QTest::qWaitFor([&] { return capture->isScanning(); }, 15000));
        toasts.clear();
    }
    void TearDown() override
    {
        fake.push(R"({"module":"safeDoor","curState":0})");
        app()->deviceManager()->disconnectCurrentDevice();
        EXPECT_TRUE(QTest::qWaitFor([] { return !app()->deviceCtl()->currDevice() || app()->deviceCtl()->currDevice()->status() == Device::DISCONNECT; }, 15000));
        app()->deviceCtl()->setCurrConfigIdx(profile);
        app()->webCommon()->setAddresses(savedAddresses);
        app()->materials()->setAnswerTimeout(15000);
        app()->materials()->setRepeatHold(VgApplicationMaterials::kRepeatHoldMs);
        app()->setBtnStatus(0);
        app()->setFlagstatus(1);
        app()->reqMaterialNo();
        MainWindow::TearDown();
    }

    // What lies on the bed: a QR code of text, or nothing for an empty text, in a photo of the
    // size this model's camera takes.
    void lay(const QString& text)
    {
        QImage bed(3280, 2460, QImage::Format_RGB32);
        bed.fill(QColor(120, 110, 100));
        if (!text.isEmpty())
            barcodePictures::drawCode(bed, text, QRect(1900, 1200, 600, 600));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        bed.save(&buffer, "JPG", 90);
        fake.updateState([jpeg](fakes::NetEngraverState& s) { s.photo = jpeg; });
    }
    int photosTaken() const { return fake.requestPaths().count("/media/getCapturePhoto"); }
    int materialRequests() const
    {
        const QList<fakes::HttpRequest> requests = cloud.requests();
        return static_cast<int>(std::count_if(requests.cbegin(), requests.cend(), [](const fakes::HttpRequest& request) {
            return request.path.startsWith("/pc-api/materialUsers/get/");
        }));
    }
    QObject* offer() { return openPopup(QStringLiteral("materialCodeDialog")); }
    bool offered() { return QTest::qWaitFor([this] { return offer() != nullptr; }, 20000); }
    // A button of the open offer by its text, as the user sees it.
    void answer(const QString& buttonText)
    {
        auto* footer = offer()->property("footer").value<QQuickItem*>();
        ASSERT_NE(footer, nullptr);
        click(findItemWhere(footer, [&](QQuickItem* item) {
            return item->inherits("QQuickAbstractButton") && item->property("text").toString() == buttonText;
        }));
    }
    // The scans go on for a few more photos.
    void scanAFewTimes()
    {
        const int taken = photosTaken();
        EXPECT_TRUE(QTest::qWaitFor([&] { return photosTaken() >= taken + 3; }, 20000));
    }

    fakes::FakeNetEngraver fake;
    fakes::FakeCloudServer cloud;
    CloudAddresses savedAddresses;
    int profile = 0;
    QStringList toasts;
};

TEST_F(MaterialCodeWindow, AScannedMaterialIsOfferedAndAppliedToTheLayersChosen)
{
    app()->insertLayerAction(1);
    app()->setCurrLayer(0);
    const QList<VgLayer*> layers = app()->project()->layerList();
    ASSERT_EQ(layers.size(), 2);
    const QJsonObject walnut{{"name", "Walnut"}, {"materialCode", "M-17"}, {"materialType", "3"}, {"thickness", "3"},
                             {"params", QJsonArray{QJsonObject{{"power", "10"}, {"cut", "10,100,1"}, {"engrave", "3000,30,1"}}}}};
    const QJsonObject cork{{"name", "Cork"}, {"materialCode", "M-18"}, {"materialType", "5"}, {"thickness", "2"}};
    cloud.answer("/pc-api/materialUsers/get/17", fakes::cloudReply(1, walnut));
    cloud.answer("/pc-api/materialUsers/get/18", fakes::cloudReply(1, cork));

    // Refused: the sticker that stays on the bed is not offered again.
    lay(QStringLiteral("https://m.test/material?code=17"));
    ASSERT_TRUE(offered());
    EXPECT_TRUE(inPopup(offer(), QStringLiteral("materialCodeMessage"))->property("text").toString().contains("Walnut"));
    EXPECT_TRUE(offer()->property("title").toString().contains("Material"));
    answer(QStringLiteral("No"));
    EXPECT_EQ(offer(), nullptr);
    scanAFewTimes();
    EXPECT_EQ(offer(), nullptr);
    EXPECT_EQ(materialRequests(), 1);
    EXPECT_EQ(app()->project()->getMapNameIndex("Walnut"), 0);

    // Another sticker: offered at once, and taken for the current layer only.
    lay(QStringLiteral("https://m.test/material?code=18"));
    ASSERT_TRUE(offered());
    answer(QStringLiteral("Yes"));
    EXPECT_EQ(offer(), nullptr);
    const int corkCode = app()->project()->getMapNameIndex("Cork");
    EXPECT_NE(corkCode, 0);
    EXPECT_EQ(layers.at(0)->getMaterialNameCode(), corkCode);
    EXPECT_NE(layers.at(1)->getMaterialNameCode(), corkCode);
    EXPECT_EQ(app()->getCurrLayerMaterialName(), "Cork");
    // Applied and still lying there: the same material, not a new offer.
    scanAFewTimes();
    EXPECT_EQ(offer(), nullptr);
    EXPECT_EQ(materialRequests(), 2);

    // The first sticker again, now for all layers.
    lay(QStringLiteral("https://m.test/material?code=17"));
    ASSERT_TRUE(offered());
    click(inPopup(offer(), QStringLiteral("materialCodeAllLayers")));
    answer(QStringLiteral("Yes"));
    const int walnutCode = app()->project()->getMapNameIndex("Walnut");
    EXPECT_NE(walnutCode, 0);
    for (VgLayer* layer : layers) {
        EXPECT_EQ(layer->getMaterialNameCode(), walnutCode);
        EXPECT_EQ(layer->getMaterialThickness(), 3.0);
    }
    EXPECT_TRUE(toasts.isEmpty()) << toasts.join('\n').toStdString();
}

// A scan that leads to no material says why, opens no offer and lets scanning go on.
TEST_F(MaterialCodeWindow, AScanThatNamesNoMaterialSaysWhyAndScanningGoesOn)
{
    app()->materials()->setAnswerTimeout(800);
    cloud.answer("/pc-api/materialUsers/get/404", fakes::cloudReply(0, QJsonValue(), QStringLiteral("not found")));
    cloud.answer("/pc-api/materialUsers/get/77", fakes::delayed(fakes::cloudReply(1, QJsonObject{{"name", "Late"}}), 5000));
    cloud.answer("/pc-api/materialUsers/get/88", fakes::rawReply("<html>busy</html>"));
    const struct
    {
        const char* onTheBed;
        const char* told;
    } cases[] = {
        {"https://m.test/no-query", "The code on the bed is not a material code."},
        {"https://m.test/material?code=404", "No material is known for the code 404."},
        {"https://m.test/material?code=77", "The material service did not answer in time for the code 77."},
        {"https://m.test/material?code=88", "The material service sent an unreadable answer for the code 88."},
    };
    for (const auto& scan : cases) {
        SCOPED_TRACE(scan.onTheBed);
        toasts.clear();
        lay(QString::fromLatin1(scan.onTheBed));
        ASSERT_TRUE(QTest::qWaitFor([&] { return toasts.contains(QString::fromLatin1(scan.told)); }, 20000)) << toasts.join('\n').toStdString();
        EXPECT_EQ(toasts, QStringList{QString::fromLatin1(scan.told)});
        EXPECT_EQ(offer(), nullptr);
        // Told once while the code stays on the bed.
        scanAFewTimes();
        EXPECT_EQ(toasts.size(), 1);
    }

    // Scanning was not left blocked: a known material is offered next.
    cloud.answer("/pc-api/materialUsers/get/19", fakes::cloudReply(1, QJsonObject{{"name", "Slate"}, {"materialCode", "M-19"}}));
    lay(QStringLiteral("https://m.test/material?code=19"));
    ASSERT_TRUE(offered());
    answer(QStringLiteral("No"));
}

} // namespace mainWindowTest

int main(int argc, char** argv)
{
    return runMainWindowTests(argc, argv);
}
