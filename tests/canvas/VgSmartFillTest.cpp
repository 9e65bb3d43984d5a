// The smart-fill overlay driven through its window at 2 view pixels per millimetre, 20 pixels in.
#include "canvas/VgSmartFill.h"

#include "tests/QtPrinters.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

// Shows a real window with the overlay as its child item, so that presses, moves and releases
// reach it through the window's own event delivery.
class SmartFill : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QQuickWindow>();
        window->resize(800, 600);
        // Never deleted here: the item hangs below the window's content item and must not be used
        // once the window is reset.
        overlay = new VgSmartFill(window->contentItem());
        overlay->setSize(QSizeF(800, 600));
        // Qt applies the left factor first, so points are scaled and then shifted: (10, 10)
        // becomes (40, 40). With the factors swapped it would be (60, 60).
        overlay->setTransformCanvas(QTransform::fromScale(2, 2) * QTransform::fromTranslate(20, 20));
        window->show();
        QTest::qWaitForWindowExposed(window.get());
        overlay->enter(QString());
    }

    void TearDown() override
    {
        // The button state belongs to the application, not to the window, so a button left down
        // would leak into the next test.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
            if (QGuiApplication::mouseButtons() & button)
                QTest::mouseRelease(window.get(), button, {}, QPoint(1, 1));
        }
        window.reset();
    }

    // Canvas millimetres to window pixels, px(40, 30) being (100, 80). It repeats the transform
    // from SetUp, so it holds only while the view is unchanged.
    static QPoint px(double x, double y) { return QPoint(qRound(2 * x) + 20, qRound(2 * y) + 20); }

    void moveTo(const QPoint& at, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = {})
    {
        QMouseEvent event(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, buttons, mods);
        QCoreApplication::sendEvent(window.get(), &event);
    }
    void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers mods = {},
              Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(window.get(), button, mods, from);
        moveTo((from + to) / 2, button, mods);
        moveTo(to, button, mods);
        QTest::mouseRelease(window.get(), button, mods, to);
    }

    std::unique_ptr<QQuickWindow> window;
    VgSmartFill* overlay = nullptr;
};

TEST_F(SmartFill, NewRectanglesKeepTheDirectionTheyWereDrawnIn)
{
    drag(px(10, 10), px(40, 30));
    EXPECT_EQ(overlay->getRect(), QRectF(10, 10, 30, 20));
    // Handle 8 is the whole rectangle in view pixels: 2 * 10 + 20 = 40 for the corner, 60 by 40
    // for the size.
    EXPECT_EQ(overlay->getHandles().value(8), QRectF(40, 40, 60, 40));
    overlay->exit();
    EXPECT_EQ(overlay->getRect(), QRectF(0, 0, 0, 0));
    EXPECT_FALSE(overlay->isVisible());

    overlay->enter(QString());
    drag(px(40, 30), px(10, 10));
    EXPECT_EQ(overlay->getRect(), QRectF(40, 30, -30, -20));
    // Drawn backwards it counts as empty: the next press outside its handles starts anew.
    drag(px(100, 100), px(110, 105));
    EXPECT_EQ(overlay->getRect(), QRectF(100, 100, 10, 5));
    // A press outside a rectangle that is not empty does nothing.
    drag(px(200, 200), px(220, 220));
    EXPECT_EQ(overlay->getRect(), QRectF(100, 100, 10, 5));
}

TEST_F(SmartFill, HandlesMoveAndResizeTheRectangle)
{
    // Distances are in millimetres. Dragging the corner of the 30 by 20 rectangle by (15, 2) gives
    // the factors 45 / 30 = 1.5 and 22 / 20 = 1.1; without Shift the larger one scales both sides.
    // With Control the centre stays put: widening to 45 about x = 25 puts the left edge at 25 -
    // 22.5 = 2.5.
    const struct
    {
        QPoint from;
        QPointF by;
        Qt::KeyboardModifiers mods;
        QRectF expected;
    } cases[] = {
        {px(40, 30), {15, 2}, {}, {10, 10, 45, 30}},                    // corner: the larger factor 1.5
        {px(40, 30), {15, 2}, Qt::ShiftModifier, {10, 10, 45, 22}},     // free: 1.5 and 1.1
        {QPoint(103, 60), {15, 7}, {}, {10, 10, 45, 20}},               // right edge, 3 px outside
        {QPoint(103, 60), {15, 7}, Qt::ShiftModifier, {10, 10, 45, 20}},
        {QPoint(103, 60), {15, 7}, Qt::ControlModifier, {2.5, 10, 45, 20}}, // both sides
        {px(25, 20), {5, 5}, {}, {15, 15, 30, 20}},                     // inside: moved
        {px(10, 10), {-10, -10}, Qt::ControlModifier, {2.5, 5, 45, 30}}, // corner about the centre
    };
    for (const auto& c : cases) {
        // Entering again drops the rectangle of the previous case. Otherwise the press at (10, 10)
        // could land in it and move it instead of drawing.
        overlay->enter(QString());
        drag(px(10, 10), px(40, 30));
        ASSERT_EQ(overlay->getRect(), QRectF(10, 10, 30, 20));
        drag(c.from, c.from + QPoint(qRound(2 * c.by.x()), qRound(2 * c.by.y())), c.mods);
        EXPECT_EQ(overlay->getRect(), c.expected) << ::testing::PrintToString(c.from);
    }

    // A rectangle without width cannot be resized by any handle.
    overlay->enter(QString());
    drag(px(10, 10), px(10, 30));
    ASSERT_EQ(overlay->getRect(), QRectF(10, 10, 0, 20));
    // The press hits the lower end of the line, so it counts as a handle and starts no new
    // rectangle, and a width of 0 gives no factor to scale by.
    drag(px(10, 30), px(30, 50));
    EXPECT_EQ(overlay->getRect(), QRectF(10, 10, 0, 20));
}

TEST_F(SmartFill, WheelAndMiddleButtonChangeOnlyTheView)
{
    drag(px(10, 10), px(40, 30));
    QSignalSpy transformChanged(overlay, &VgSmartFill::transformCanvasChanged);
    QSignalSpy backgroundChanged(overlay, &VgSmartFill::rectBackgroundChanged);
    const QTransform before = overlay->getTransformCanvas();
    QWheelEvent down(QPointF(100, 100), window->mapToGlobal(QPoint(100, 100)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(overlay, &down);
    // Zooming by 0.9 about the cursor: (100, 100) is moved to the origin, scaled and moved back,
    // so it stays put while pixel 40 goes to 46.
    const QTransform zoomed = before * QTransform::fromTranslate(-100, -100) * QTransform::fromScale(0.9, 0.9) *
                              QTransform::fromTranslate(100, 100);
    EXPECT_EQ(overlay->getTransformCanvas(), zoomed);
    EXPECT_EQ(overlay->getRect(), QRectF(10, 10, 30, 20));
    EXPECT_EQ(overlay->getHandles().value(8), zoomed.mapRect(QRectF(10, 10, 30, 20)));
    EXPECT_EQ(transformChanged.count(), 1);
    EXPECT_EQ(backgroundChanged.count(), 1);

    drag(QPoint(300, 300), QPoint(330, 290), {}, Qt::MiddleButton);
    EXPECT_EQ(overlay->getTransformCanvas(), zoomed * QTransform::fromTranslate(30, -10));
    EXPECT_EQ(overlay->getRect(), QRectF(10, 10, 30, 20));
}

TEST_F(SmartFill, DimsOutsideTheSampleFrame)
{
    overlay->setRectBackground(QRectF(50, 50, 100, 100));
    // The frame is set in millimetres, but the property reads in view pixels: 2 * 50 + 20 = 120.
    EXPECT_EQ(overlay->property("rectBackground").toRectF(), QRectF(120, 120, 200, 200));
    drag(px(60, 60), px(80, 80));
    QImage image(800, 600, QImage::Format_ARGB32);
    // On a transparent ground the alpha values read below are the overlay's own.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    overlay->paint(&painter);
    painter.end();
    EXPECT_EQ(image.pixelColor(10, 10).alpha(), 0x7F);
    EXPECT_EQ(image.pixelColor(10, 10).red(), 0);
    EXPECT_EQ(image.pixelColor(130, 300).alpha(), 0); // inside the frame, outside the rectangle
    EXPECT_EQ(image.pixelColor(141, 141), QColor(Qt::white)); // corner handle of the rectangle
}
