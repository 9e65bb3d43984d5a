/*
 * Keeps a sink's source property and its places in that source's lists in step. Changing the
 * source leaves the old lists before joining the new ones.
 */
#include "vg_av/QmlAVSink.h"

#include "vg_av/QmlAVSource.h"

QmlAVSink::QmlAVSink(QObject* parent) : QmlAVObject(parent) {}

QmlAVSink::~QmlAVSink()
{
    detach();
}

void QmlAVSink::detach()
{
    // Leaving the lists stops later deliveries; unregistering then waits for one already running.
    // A second detach changes nothing.
    setSource(nullptr);
    unregisterObject();
}

void QmlAVSink::setSource(QObject* source)
{
    if (m_source == source)
        return;
    if (auto* current = qobject_cast<QmlAVSource*>(m_source.data())) {
        current->removeAudioSink(this);
        current->removeVideoSink(this);
    }
    m_source = source;
    // An object of another type is still stored as the source, but there are no lists to join.
    if (auto* next = qobject_cast<QmlAVSource*>(source)) {
        next->appendAudioSink(this);
        next->appendVideoSink(this);
    }
    emit sourceChanged();
}

void QmlAVSink::setEnabled(bool enabled)
{
    // The exchange yields the old value in one step, so the signal comes only on a real change.
    if (m_enabled.exchange(enabled) != enabled)
        emit enabledChanged();
}
