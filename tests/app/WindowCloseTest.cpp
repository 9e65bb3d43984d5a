// The main window's own close button, clicked with nothing unsaved, ends the event loop and so the
// program. In a program of its own: the loop it ends does not come back.
#include "app/VgApplication.h"
#include "tests/AppTestRun.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace windowclosetest {

VgApplication* app()
{
    return static_cast<VgApplication*>(QCoreApplication::instance());
}

// A loop that the close does not end is ended by this, with a code of its own.
constexpr int notEndedMs = 20000;
constexpr int notEnded = 99;

TEST(WindowClose, theTitleBarsCloseButtonEndsTheProgram)
{
    auto* window = qobject_cast<QQuickWindow*>(app()->engine()->rootObjects().value(0));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* close = window->findChild<QQuickItem*>(QStringLiteral("windowClose"));
    ASSERT_NE(close, nullptr);
    QSignalSpy quitting(app(), &QCoreApplication::aboutToQuit);
    const QPoint at = close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint();
    QTimer::singleShot(0, window, [window, at] { QTest::mouseClick(window, Qt::LeftButton, {}, at); });
    QTimer::singleShot(notEndedMs, [] { QCoreApplication::exit(notEnded); });
    EXPECT_EQ(app()->exec(), 0) << "the window closed and the program went on";
    EXPECT_EQ(quitting.count(), 1);
}

} // namespace windowclosetest

int main(int argc, char** argv)
{
    return runAppTests(argc, argv, [](VgApplication& app) {
        if (::testing::GTEST_FLAG(list_tests))
            return 0;
        app.initQmlEngine();
        return app.engine()->rootObjects().isEmpty() ? 1 : 0;
    });
}
