/*
 * Checks how a window without a system frame gets its resize borders from the helper. Synthetic
 * mouse events go straight to the window, where the helper sees them before the items do. The
 * results are read from three places: the application's override cursor, the window's geometry and
 * the counters of an item that fills the window. Those counters show which events the helper
 * consumed and which it let through.
 */
#include "app/shell/FramelessWindowHelper.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

// Fills the window and counts the mouse events that reach it.
class FramelessCountingItem : public QQuickItem
{
public:
    // A QQuickItem accepts no mouse buttons by default, and without this the counters would stay
    // at 0.
    FramelessCountingItem() { setAcceptedMouseButtons(Qt::LeftButton); }
    int presses = 0;
    int moves = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

namespace {

// sendEvent() delivers before it returns, so a test can check the outcome on the next line.
void framelessSend(QWindow& window, QEvent::Type type, QPoint position, Qt::MouseButton button = Qt::NoButton,
                   Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(type, position, window.mapToGlobal(position), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

// An arrow stands for "no override", since overrideCursor() returns null then.
Qt::CursorShape framelessOverrideShape()
{
    return QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor;
}

} // namespace

class FramelessWindowHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setGeometry(100, 100, 400, 300);
        window.setMinimumSize(QSize(200, 150));
        items.setParentItem(window.contentItem());
        items.setSize(QSizeF(400, 300));
        window.show();
        helper = new FramelessWindowHelper(window.contentItem());
        // Called by hand because no QML engine creates the helper here; it takes hold of the
        // window at this point.
        helper->componentComplete();
    }
    void TearDown() override
    {
        // Override cursors form a stack shared by the whole application, so it is emptied for the
        // next test.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    QQuickWindow window;
    // Declared after the window and so destroyed before it, while its parent item still exists.
    FramelessCountingItem items;
    FramelessWindowHelper* helper = nullptr;
};

TEST_F(FramelessWindowHelperTest, WatchesTheWindowOfItsRootItem)
{
    EXPECT_TRUE(window.flags() & Qt::FramelessWindowHint);

    QQuickWindow other;
    FramelessWindowHelper orphan;
    orphan.componentComplete();
    EXPECT_FALSE(other.flags() & Qt::FramelessWindowHint);
}

// The window is 400 by 300. On the left, x 5 still belongs to the strip and x 6 does not; the
// corners give the diagonal shapes.
TEST_F(FramelessWindowHelperTest, CursorFollowsTheBorderStrips)
{
    framelessSend(window, QEvent::MouseMove, QPoint(5, 150));
    EXPECT_EQ(framelessOverrideShape(), Qt::SizeHorCursor);
    framelessSend(window, QEvent::MouseMove, QPoint(6, 150));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    framelessSend(window, QEvent::MouseMove, QPoint(399, 299));
    EXPECT_EQ(framelessOverrideShape(), Qt::SizeFDiagCursor);
    framelessSend(window, QEvent::MouseMove, QPoint(399, 0));
    EXPECT_EQ(framelessOverrideShape(), Qt::SizeBDiagCursor);
    framelessSend(window, QEvent::MouseMove, QPoint(200, 2));
    EXPECT_EQ(framelessOverrideShape(), Qt::SizeVerCursor);
}

TEST_F(FramelessWindowHelperTest, DraggingACornerResizesAndConsumesTheMoves)
{
    const QRect before = window.geometry();
    framelessSend(window, QEvent::MouseButtonPress, QPoint(398, 298), Qt::LeftButton, Qt::LeftButton);
    framelessSend(window, QEvent::MouseMove, QPoint(448, 318), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window.geometry().topLeft(), before.topLeft());
    // QRect's bottom right is the last pixel inside, so dragging to (448, 318) makes the window
    // 449 by 319.
    EXPECT_EQ(window.geometry().bottomRight(), before.topLeft() + QPoint(448, 318));
    framelessSend(window, QEvent::MouseButtonRelease, QPoint(448, 318), Qt::LeftButton, Qt::NoButton);
    // The press and the release still reach the item; the move in between is used up by the
    // resize.
    EXPECT_EQ(items.presses, 1);
    EXPECT_EQ(items.moves, 0);
    EXPECT_EQ(items.releases, 1);
}

// Dragging the right edge to x 50 would leave about 51 pixels, below the minimum of 200, so the
// window keeps its edges.
TEST_F(FramelessWindowHelperTest, RightBorderBelowTheMinimumKeepsTheOldRightEdge)
{
    const QRect before = window.geometry();
    framelessSend(window, QEvent::MouseButtonPress, QPoint(399, 150), Qt::LeftButton, Qt::LeftButton);
    framelessSend(window, QEvent::MouseMove, QPoint(50, 150), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window.geometry().right(), before.right());
    EXPECT_EQ(window.geometry().left(), before.left());
}

TEST_F(FramelessWindowHelperTest, MaximizedWindowIgnoresMoves)
{
    window.showMaximized();
    // Read after maximizing, so that the comparison covers the drag alone.
    const QRect before = window.geometry();
    framelessSend(window, QEvent::MouseMove, QPoint(2, 100));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    framelessSend(window, QEvent::MouseButtonPress, QPoint(2, 100), Qt::LeftButton, Qt::LeftButton);
    framelessSend(window, QEvent::MouseMove, QPoint(40, 100), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window.geometry(), before);
    // The helper lets the drag through. The earlier move had no button held, so it does not count
    // as a mouse move for the item.
    EXPECT_EQ(items.moves, 1);
}
