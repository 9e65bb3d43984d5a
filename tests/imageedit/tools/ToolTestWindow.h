#pragma once
// A shown window for the picture tools, fed input the way the platform delivers it.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

class ToolTestWindow
{
public:
    explicit ToolTestWindow(const QSize& size)
    {
        window.resize(size);
        window.show();
        QTest::qWaitForWindowExposed(&window);
        window.requestActivate();
        QTest::qWaitForWindowActive(&window);
    }

    ~ToolTestWindow()
    {
        // No button stays down for the next test's window.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (QGuiApplication::mouseButtons() & button)
                QTest::mouseRelease(&window, button, {}, QPoint(1, 1));
        }
    }

    // An item of type T filling the given rectangle of the window.
    template <typename T>
    T* add(const QRectF& geometry)
    {
        auto* item = new T(window.contentItem());
        item->setPosition(geometry.topLeft());
        item->setSize(geometry.size());
        return item;
    }

    void press(const QPoint& at, Qt::KeyboardModifiers mods = {}) { QTest::mousePress(&window, Qt::LeftButton, mods, at); }
    void release(const QPoint& at) { QTest::mouseRelease(&window, Qt::LeftButton, {}, at); }
    void click(const QPoint& at)
    {
        press(at);
        release(at);
    }
    // QTest's move carries no buttons: the event is sent as the window would get it. Without
    // buttons it is a hover.
    void move(const QPoint& at, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QMouseEvent event(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, buttons, {});
        QCoreApplication::sendEvent(&window, &event);
    }
    void drag(const QPoint& from, const QPoint& to)
    {
        press(from);
        move((from + to) / 2);
        move(to);
        release(to);
    }
    // One notch: 120 up, -120 down.
    void wheel(const QPoint& at, int delta)
    {
        QWheelEvent event(at, window.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &event);
    }
    // The window as the screen shows it, after a fresh frame. (The software scene graph cannot
    // read back from the offscreen platform's backing store; the screen can.)
    QImage grab()
    {
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        window.update();
        swapped.wait(5000);
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    QQuickWindow window;
};

// Colours equal within a few levels (the scene graph may round differently from the painter).
inline bool sameColour(QRgb actual, QRgb expected, int tolerance = 3)
{
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance && qAbs(qGreen(actual) - qGreen(expected)) <= tolerance
        && qAbs(qBlue(actual) - qBlue(expected)) <= tolerance;
}
