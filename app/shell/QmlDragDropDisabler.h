#pragma once
// Keeps drag-and-drop entries and drops away from one Quick item (QML type DragDropDisabler).
#include <QObject>
#include <memory>

class QmlDragDropDisablerPrivate;

class QmlDragDropDisabler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* target READ target WRITE setTarget NOTIFY targetChanged FINAL)
public:
    explicit QmlDragDropDisabler(QObject* parent = nullptr);
    ~QmlDragDropDisabler() override;

    QObject* target() const;
    // Watches the object when it is a Quick item, and nothing otherwise.
    void setTarget(QObject* target);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void targetChanged();

private:
    std::shared_ptr<QmlDragDropDisablerPrivate> d;
};
