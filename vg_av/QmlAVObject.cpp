/*
 * Keeps each object on the tick list for its lifetime; the destructor asks for existing(), so
 * teardown never makes a new timer.
 */
#include "vg_av/QmlAVObject.h"

#include "vg_av/QmlAVObjectTimer.h"

QmlAVObject::QmlAVObject(QObject* parent) : QObject(parent)
{
    QmlAVObjectTimer::instance()->add(this);
}

QmlAVObject::~QmlAVObject()
{
    if (QmlAVObjectTimer* timer = QmlAVObjectTimer::existing())
        timer->remove(this);
}
