#pragma once
// The one tick timer of all media objects: each tick calls timerTick on every registered object.
#include <QList>
#include <QTimer>

#include <mutex>

class QmlAVObject;

class QmlAVObjectTimer : public QTimer
{
public:
    // Made by the first media object; lives as long as the application object.
    static QmlAVObjectTimer* instance();
    // The timer if it exists (it is gone once the application object is).
    static QmlAVObjectTimer* existing();

    void add(QmlAVObject* object);
    void remove(QmlAVObject* object);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    explicit QmlAVObjectTimer(QObject* parent);

    QList<QmlAVObject*> m_objects;
    std::mutex m_mutex;
};
