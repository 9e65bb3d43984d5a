/*
 * Sends mouse, wheel, hover and key input to a test window and checks what an EventForwarder
 * passes on to its target. The target is a Recorder lying away from the forwarder, so input aimed
 * at the forwarder can reach it only by being forwarded. Recorded positions are relative to the
 * forwarder, whose corner is at (100, 100), and not to the target. Each test runs on a new window,
 * made by init and destroyed by cleanup.
 */
#include "ToolTestSuites.h"
#include "ToolTestWindow.h"

#include "imageedit/EventForwarder.h"

#include <QSignalSpy>
#include <QtTest>

namespace eventforwardertest {

// An item that records the input it handles.
class Recorder : public QQuickItem
{
public:
    explicit Recorder(QQuickItem* parent = nullptr)
        : QQuickItem(parent)
    {
        // A QQuickItem takes no mouse buttons and no hover by default. Without these calls a
        // Recorder beneath the forwarder would stay empty whatever the forwarder let through.
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptHoverEvents(true);
    }

    // Events in order of arrival, with the position as the item received it; keys have none and
    // store a null point.
    QList<QPair<QEvent::Type, QPointF>> seen;

protected:
    // The handlers leave out the base class versions, which would ignore the event and let it
    // travel on to other items.
    void mousePressEvent(QMouseEvent* e) override { seen.append({e->type(), e->localPos()}); }
    void mouseMoveEvent(QMouseEvent* e) override { seen.append({e->type(), e->localPos()}); }
    void mouseReleaseEvent(QMouseEvent* e) override { seen.append({e->type(), e->localPos()}); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { seen.append({e->type(), e->localPos()}); }
    void wheelEvent(QWheelEvent* e) override { seen.append({e->type(), e->position()}); }
    void hoverMoveEvent(QHoverEvent* e) override { seen.append({e->type(), e->posF()}); }
    void keyPressEvent(QKeyEvent* e) override { seen.append({e->type(), QPointF()}); }
};

} // namespace eventforwardertest

using eventforwardertest::Recorder;

class EventForwarderTest : public QObject
{
    Q_OBJECT

private:
    // The forwarder covers (100, 100, 200, 200); its target lies elsewhere.
    std::unique_ptr<ToolTestWindow> window;
    EventForwarder* forwarder = nullptr;

private slots:
    void init()
    {
        window = std::make_unique<ToolTestWindow>(QSize(800, 600));
        forwarder = window->add<EventForwarder>(QRectF(100, 100, 200, 200));
    }

    // Runs even when a check fails and leaves the test early, so no window outlasts its test.
    void cleanup() { window.reset(); }

    // Both rows expect the same coordinates, which shows that the target's place plays no part.
    void pointerInputReachesTheTargetUnmapped_data()
    {
        QTest::addColumn<QPointF>("targetAt");
        QTest::newRow("at the window's origin") << QPointF(0, 0);
        QTest::newRow("far from the forwarder") << QPointF(450, 320);
    }

    void pointerInputReachesTheTargetUnmapped()
    {
        QFETCH(QPointF, targetAt);
        auto* target = window->add<Recorder>(QRectF(targetAt, QSizeF(50, 50)));
        forwarder->setTarget(target);
        using Seen = QPair<QEvent::Type, QPointF>;
        window->press(QPoint(110, 120));
        window->move(QPoint(130, 140));
        window->release(QPoint(130, 140));
        // (QTest moves to the release point once more before releasing.)
        QVERIFY(!target->seen.isEmpty());
        // The press at (110, 120) less the forwarder's corner (100, 100) is (10, 20).
        QCOMPARE(target->seen.first(), Seen(QEvent::MouseButtonPress, QPointF(10, 20)));
        QVERIFY(target->seen.contains(Seen(QEvent::MouseMove, QPointF(30, 40))));
        QCOMPARE(target->seen.last(), Seen(QEvent::MouseButtonRelease, QPointF(30, 40)));
        target->seen.clear();
        QTest::mouseDClick(&window->window, Qt::LeftButton, {}, QPoint(110, 120));
        // A double click also brings ordinary presses and releases, so the list is searched rather
        // than compared whole.
        QVERIFY(target->seen.contains(Seen(QEvent::MouseButtonDblClick, QPointF(10, 20))));
        target->seen.clear();
        window->wheel(QPoint(150, 150), 120);
        QCOMPARE(target->seen, QList<Seen>{Seen(QEvent::Wheel, QPointF(50, 50))});
        target->seen.clear();
        // Entering is not passed on, moving is.
        window->move(QPoint(160, 170), Qt::NoButton);
        window->move(QPoint(165, 170), Qt::NoButton);
        // (65, 70) lies outside the 50 x 50 target and is still delivered.
        QCOMPARE(target->seen.last(), Seen(QEvent::HoverMove, QPointF(65, 70)));
    }

    void keysAreNotForwarded()
    {
        auto* target = window->add<Recorder>(QRectF(450, 320, 50, 50));
        forwarder->setTarget(target);
        // Focus makes the forwarder the receiver of the key, so an empty list means it kept the
        // key to itself.
        forwarder->forceActiveFocus();
        QTest::keyClick(&window->window, Qt::Key_A);
        QVERIFY(target->seen.isEmpty());
    }

    void targetIsHeldButNotOwned()
    {
        auto* target = window->add<Recorder>(QRectF(450, 320, 50, 50));
        QSignalSpy changes(forwarder, &EventForwarder::targetChanged);
        forwarder->setTarget(target);
        // Setting the same target again must not emit targetChanged a second time.
        forwarder->setTarget(target);
        QCOMPARE(changes.count(), 1);
        delete target;
        // The forwarder has to notice the deletion and report null instead of a dangling pointer.
        QCOMPARE(forwarder->target(), nullptr);
        // Without a target the press stops at the forwarder: the item beneath sees nothing.
        auto* beneath = window->add<Recorder>(QRectF(100, 100, 200, 200));
        // Items added later lie on top, so the lower z is what puts this one under the forwarder.
        beneath->setZ(-1);
        window->click(QPoint(150, 150));
        QVERIFY(beneath->seen.isEmpty());
    }
};

// Returns the suite as a plain QObject, so a caller can run it without seeing the class.
std::unique_ptr<QObject> makeEventForwarderTest()
{
    return std::make_unique<EventForwarderTest>();
}

#include "EventForwarderTest.moc"
