#pragma once
// The QObject side of every media object: a member of the shared tick timer's list.
#include <QObject>

class QmlAVObject : public QObject
{
public:
    explicit QmlAVObject(QObject* parent = nullptr);
    ~QmlAVObject() override;

    // Called by the shared tick timer, once a second.
    virtual void timerTick() {}
};
