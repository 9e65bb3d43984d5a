#pragma once
// Objects that QML creates announce themselves here when they are ready; their owner, whom they
// cannot reach, listens and hands them the peers they use. The announcement goes up as a signal:
// an object never learns who listens.
#include <QObject>

class ItemAnnouncer : public QObject
{
    Q_OBJECT
public:
    static ItemAnnouncer& instance();
    void announce(QObject* item);

signals:
    void announced(QObject* item);
};
