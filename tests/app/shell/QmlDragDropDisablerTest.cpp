/*
 * Sends drag events straight to an item that counts them, to see which ones the disabler holds
 * back. While the item is the target, entries and drops do not reach it but moves do; once the
 * target changes, the item receives entries again.
 */
#include "app/shell/QmlDragDropDisabler.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

// Counts the drag events it receives.
class DropCountingItem : public QQuickItem
{
public:
    int enters = 0;
    int moves = 0;
    int drops = 0;

protected:
    void dragEnterEvent(QDragEnterEvent*) override { ++enters; }
    void dragMoveEvent(QDragMoveEvent*) override { ++moves; }
    void dropEvent(QDropEvent*) override { ++drops; }
};

TEST(QmlDragDropDisabler, KeepsDragEntriesAndDropsAwayFromTheTarget)
{
    DropCountingItem view;
    QmlDragDropDisabler disabler;
    QSignalSpy changed(&disabler, &QmlDragDropDisabler::targetChanged);
    disabler.setTarget(&view);
    EXPECT_EQ(disabler.target(), &view);

    // The events keep a pointer to this data, so it is declared before them and outlives them.
    QMimeData mime;
    mime.setText(QStringLiteral("dragged"));
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &enter);
    QCoreApplication::sendEvent(&view, &move);
    QCoreApplication::sendEvent(&view, &drop);
    EXPECT_EQ(view.enters, 0);
    EXPECT_EQ(view.moves, 1);
    EXPECT_EQ(view.drops, 0);

    // A non-visual target is stored as none, and the old target is released.
    QObject plain;
    disabler.setTarget(&plain);
    EXPECT_EQ(disabler.target(), nullptr);
    // One signal for setting the view and one for the change to no target.
    EXPECT_EQ(changed.count(), 2);
    QCoreApplication::sendEvent(&view, &enter);
    EXPECT_EQ(view.enters, 1);
}
