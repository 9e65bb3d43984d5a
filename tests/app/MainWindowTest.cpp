// The main window as the program loads it, driven offscreen by synthesized input on its real
// items. Any QML warning of the run fails it: they mean a broken binding or a missing name.
#include "app/VgApplication.h"
#include "canvas/VgCanvas.h"
#include "document/WkProject.h"
#include "tests/AppTestRun.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace mainWindowTest {

QStringList qmlWarnings;
QtMessageHandler previousHandler = nullptr;

void collectQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool fromQml = message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String("ReferenceError"))
                         || message.contains(QLatin1String("TypeError"))
                         || message.contains(QLatin1String("Binding loop"));
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml)
        qmlWarnings.append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

VgApplication* app()
{
    return static_cast<VgApplication*>(QCoreApplication::instance());
}

class MainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = qobject_cast<QQuickWindow*>(app()->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        // The smallest size the window is laid out for; the offscreen screen itself is smaller.
        window->resize(1280, 800);
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        canvas = window->findChild<VgCanvas*>(QStringLiteral("designCanvas"));
        ASSERT_NE(canvas, nullptr);
        ASSERT_EQ(app()->getCanvas(), canvas);
        app()->clearProject();
    }
    void TearDown() override { EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join(QLatin1Char('\n')).toStdString(); }

    // Through the visual tree: the delegates of a repeater are not the QObject children of the window.
    static QQuickItem* findItem(QQuickItem* root, const QString& objectName)
    {
        if (root->objectName() == objectName)
            return root;
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = findItem(child, objectName))
                return found;
        }
        return nullptr;
    }
    QPoint centreOf(const QString& objectName) const
    {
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
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("toolRectangle")));
    ASSERT_EQ(canvas->state(), QLatin1String("Rectangle"));
    const QPoint from = onCanvas(120, 150);
    const QPoint to = onCanvas(260, 240);
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    moveTo((from + to) / 2);
    moveTo(to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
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
            return shown.value(0).toString() == QLatin1String("File parsing failed");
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

} // namespace mainWindowTest

int main(int argc, char** argv)
{
    return runAppTests(argc, argv, [](VgApplication& app) {
        mainWindowTest::previousHandler = qInstallMessageHandler(mainWindowTest::collectQmlWarnings);
        if (::testing::GTEST_FLAG(list_tests))
            return 0;
        app.initQmlEngine();
        return app.engine()->rootObjects().isEmpty() ? 1 : 0;
    });
}
