#pragma once
// Placed in a QML window's item tree, makes that window frameless and lets the user resize it by
// dragging its borders and corners.
#include <QHash>
#include <QObject>
#include <QQmlParserStatus>

class QWindow;
class QMouseEvent;
struct WindowEdgeState;

class FramelessWindowHelper : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit FramelessWindowHelper(QObject* parent = nullptr);
    ~FramelessWindowHelper() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void classBegin() override;
    // Watches the window of the nearest QML root item among the Qt parents.
    void componentComplete() override;

private:
    void handlePress(WindowEdgeState* state, QMouseEvent* event);
    void handleMove(WindowEdgeState* state, QMouseEvent* event);

    QHash<QWindow*, WindowEdgeState*> m_states;
};
