/*
 * Checks a frameless window whose title bar and borders are handled by the agent. Mouse events are
 * sent straight to the window, and the tests then read its state or cursor. The fixed geometry
 * from SetUp decides what each position hits, so a change there means changing the positions too.
 */
#include "app/shell/WindowAgent.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace {

void windowAgentSend(QWindow& window, QEvent::Type type, QPoint position, Qt::MouseButton button = Qt::NoButton)
{
    // sendEvent delivers before it returns, so the result can be checked on the next line without
    // an event loop.
    QMouseEvent event(type, position, window.mapToGlobal(position), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace

class WindowAgentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setGeometry(50, 50, 600, 400);
        titleBar.setParentItem(window.contentItem());
        titleBar.setSize(QSizeF(600, 40));
        button.setParentItem(&titleBar);
        // Covers x from 500 to 540 over the full height of the bar, so the point (520, 20) hits
        // the button and (200, 20) the bare bar.
        button.setPosition(QPointF(500, 0));
        button.setSize(QSizeF(40, 40));
        window.show();
        ASSERT_TRUE(agent.setup(&window));
        agent.setTitleBar(&titleBar);
        agent.setHitTestVisible(&button);
    }
    QQuickWindow window;
    QQuickItem titleBar;
    QQuickItem button;
    // Declared last and so destroyed before the window and items it was given.
    WindowAgent agent;
};

TEST_F(WindowAgentTest, SetupMakesTheWindowFrameless)
{
    EXPECT_TRUE(window.flags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(agent.setup(&window)); // one window an agent
    // An attribute name that is not supported is reported by false.
    EXPECT_FALSE(agent.setWindowAttribute(QStringLiteral("no-system-buttons"), true));
}

TEST_F(WindowAgentTest, DoubleClickOnTheTitleBarTogglesMaximized)
{
    windowAgentSend(window, QEvent::MouseButtonDblClick, QPoint(520, 20), Qt::LeftButton); // on the button
    EXPECT_FALSE(window.windowStates() & Qt::WindowMaximized);
    windowAgentSend(window, QEvent::MouseButtonDblClick, QPoint(200, 20), Qt::LeftButton);
    EXPECT_TRUE(window.windowStates() & Qt::WindowMaximized);
    windowAgentSend(window, QEvent::MouseButtonDblClick, QPoint(200, 20), Qt::LeftButton);
    EXPECT_FALSE(window.windowStates() & Qt::WindowMaximized);
    windowAgentSend(window, QEvent::MouseButtonDblClick, QPoint(200, 200), Qt::LeftButton); // below the bar
    EXPECT_FALSE(window.windowStates() & Qt::WindowMaximized);
}

TEST_F(WindowAgentTest, BorderCursors)
{
    // Two pixels from the left edge and far from the corners, so only the width can be dragged.
    windowAgentSend(window, QEvent::MouseMove, QPoint(2, 200));
    EXPECT_EQ(window.cursor().shape(), Qt::SizeHorCursor);
    // The last pixel of the 600 by 400 window, where the right and bottom borders meet.
    windowAgentSend(window, QEvent::MouseMove, QPoint(599, 399));
    EXPECT_EQ(window.cursor().shape(), Qt::SizeFDiagCursor);
    // Back inside, the cursor must be reset, or the resize shape would stay.
    windowAgentSend(window, QEvent::MouseMove, QPoint(300, 200));
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(WindowAgentTest, ShowMinimizedKeepsTheOtherStates)
{
    window.showMaximized();
    agent.showMinimized();
    EXPECT_TRUE(window.windowStates() & Qt::WindowMinimized);
    // Window states are flags: minimized is added to maximized, so the window can come back
    // maximized, and only the active flag goes.
    EXPECT_TRUE(window.windowStates() & Qt::WindowMaximized);
    EXPECT_FALSE(window.windowStates() & Qt::WindowActive);
}
