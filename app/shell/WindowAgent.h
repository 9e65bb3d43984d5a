#pragma once
// Frameless main window: removes the system frame and lets the program's own head bar act as the
// title bar (QML type WindowAgent of "QWindowKit" 1.0). Moving and resizing are handed to the
// window system with startSystemMove and startSystemResize.
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QQuickItem;
class QQuickWindow;
class QMouseEvent;

class WindowAgent : public QObject
{
    Q_OBJECT
public:
    enum SystemButtonType {
        Unknown,
        WindowIcon,
        Help,
        Minimize,
        Maximize,
        Close,
    };
    Q_ENUM(SystemButtonType)

    explicit WindowAgent(QObject* parent = nullptr);

    // Makes the window frameless and starts serving it.
    Q_INVOKABLE bool setup(QQuickWindow* window);
    // Presses on this item, outside the hit-test-visible items, move the window.
    Q_INVOKABLE void setTitleBar(QQuickItem* item);
    // Items inside the title bar that take the pointer themselves.
    Q_INVOKABLE void setHitTestVisible(QQuickItem* item, bool visible = true);
    Q_INVOKABLE void setSystemButton(SystemButtonType type, QQuickItem* item);
    // Window attributes of other platforms' frames; none exists here.
    Q_INVOKABLE bool setWindowAttribute(const QString& key, const QVariant& value);
    // Keeps the other states, adds the minimized state and drops the active one.
    Q_INVOKABLE void showMinimized();

    // The border strip (in pixels) that starts a resize.
    static constexpr int borderWidth = 5;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Qt::Edges edgesAt(const QPoint& position) const;
    bool inTitleBar(const QPoint& position) const;
    void updateCursor(const QPoint& position);

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_titleBar;
    QList<QPointer<QQuickItem>> m_hitTestVisible;
    QMap<SystemButtonType, QPointer<QQuickItem>> m_systemButtons;
};
