#pragma once
// An invisible item that hands the pointer input it receives, unchanged, to another item: laid
// over a live image of the design canvas, it lets that image be used like the canvas itself.
#include <QPointer>
#include <QQuickItem>

class EventForwarder : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
public:
    explicit EventForwarder(QQuickItem* parent = nullptr);

    QQuickItem* target() const;
    void setTarget(QQuickItem* value);

signals:
    void targetChanged();

protected:
    bool event(QEvent* event) override;

private:
    // Not owned; reads as empty once the target is gone.
    QPointer<QQuickItem> m_target;
};
