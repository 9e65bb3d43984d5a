/*
 * Fans frames out to sinks that are known by id only, in one list for audio and one for video.
 * Both lists are guarded by the registry lock. Delivery copies a list, then visits each sink with
 * the lock free, so a slow sink does not block list changes. The QML list properties work on the
 * same ids through static callbacks.
 */
#include "vg_av/QmlAVSource.h"

#include "vg_av/QmlAVSink.h"

QmlAVSource::QmlAVSource(QObject* parent) : QmlAVObject(parent) {}

QmlAVSource::~QmlAVSource()
{
    {
        // The inner block frees the lock before unregisterObject takes it again; the mutex is not
        // recursive.
        std::lock_guard<std::mutex> lock(registryMutex());
        m_audioSinkIds.clear();
        m_videoSinkIds.clear();
    }
    unregisterObject();
}

void QmlAVSource::setEnabled(bool enabled)
{
    if (m_enabled.exchange(enabled) != enabled)
        emit enabledChanged();
}

void QmlAVSource::appendId(Kind kind, int id)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    // Ids stay unique, so a sink added both by its source property and by a QML list gets each
    // frame once.
    if (!sinkIds(kind).contains(id))
        sinkIds(kind).append(id);
}

void QmlAVSource::removeId(Kind kind, int id)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    // Does not wait for a delivery in progress: a sink on an already copied list can still get
    // that frame. Only its own unregistering rules this out.
    sinkIds(kind).removeAll(id);
}

QList<int> QmlAVSource::sinkIdsCopy(Kind kind)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    // The copy is complete before the lock goes, so callers can walk it while other threads change
    // the list.
    return sinkIds(kind);
}

void QmlAVSource::appendAudioSink(QmlAVSink* value)
{
    if (value)
        appendId(Kind::Audio, value->id());
}

void QmlAVSource::removeAudioSink(QmlAVSink* value)
{
    if (value)
        removeId(Kind::Audio, value->id());
}

void QmlAVSource::appendAudioSinkId(int id)
{
    // The id is not looked up; visit passes over one that no registered object has.
    appendId(Kind::Audio, id);
}

void QmlAVSource::removeAudioSinkId(int id)
{
    removeId(Kind::Audio, id);
}

void QmlAVSource::appendVideoSink(QmlAVSink* value)
{
    if (value)
        appendId(Kind::Video, value->id());
}

void QmlAVSource::removeVideoSink(QmlAVSink* value)
{
    if (value)
        removeId(Kind::Video, value->id());
}

void QmlAVSource::appendVideoSinkId(int id)
{
    appendId(Kind::Video, id);
}

void QmlAVSource::removeVideoSinkId(int id)
{
    removeId(Kind::Video, id);
}

bool QmlAVSource::deliverFrameV(const AVFrame* frame)
{
    const int sourceId = id();
    // The lock is free again when visit takes it. The frame is lent for the length of each call,
    // one sink after another on this thread.
    visit(sinkIdsCopy(Kind::Video), [&](IAVObject* object) {
        // The registry holds sources as well as sinks, so an id that belongs to no sink is passed
        // over.
        if (auto* sink = dynamic_cast<IAVSink*>(object))
            sink->sendFrameV(sourceId, frame);
    });
    // True whatever the sinks answered, and also when there are none.
    return true;
}

bool QmlAVSource::deliverFrameA(const AVFrame* frame)
{
    const int sourceId = id();
    visit(sinkIdsCopy(Kind::Audio), [&](IAVObject* object) {
        if (auto* sink = dynamic_cast<IAVSink*>(object))
            sink->sendFrameA(sourceId, frame);
    });
    return true;
}

void QmlAVSource::resetAudioSinks()
{
    // Runs on the caller's thread and returns after each sink reached has dropped its audio.
    visit(sinkIdsCopy(Kind::Audio), [](IAVObject* object) {
        if (auto* sink = dynamic_cast<IAVSink*>(object))
            sink->resetAudio();
    });
}

QQmlListProperty<QmlAVSink> QmlAVSource::audioOutputs()
{
    return listProperty(Kind::Audio);
}

QQmlListProperty<QmlAVSink> QmlAVSource::videoOutputs()
{
    return listProperty(Kind::Video);
}

QQmlListProperty<QmlAVSink> QmlAVSource::listProperty(Kind kind)
{
    // The list's data pointer tells the two lists apart.
    static Kind kinds[] = {Kind::Audio, Kind::Video};
    // The array is static because QML keeps the pointer and hands it back to the callbacks after
    // this call has returned.
    return QQmlListProperty<QmlAVSink>(this, &kinds[kind == Kind::Audio ? 0 : 1], &QmlAVSource::listAppend,
                                       &QmlAVSource::listCount, &QmlAVSource::listAt, &QmlAVSource::listClear);
}

void QmlAVSource::listAppend(QQmlListProperty<QmlAVSink>* list, QmlAVSink* sink)
{
    // Adds to this one list only and leaves the sink's source property as it is, whereas setSource
    // on the sink joins both lists.
    if (sink)
        static_cast<QmlAVSource*>(list->object)->appendId(*static_cast<Kind*>(list->data), sink->id());
}

int QmlAVSource::listCount(QQmlListProperty<QmlAVSink>* list)
{
    // Counts ids, including those whose object is gone; listAt gives null for these.
    return static_cast<QmlAVSource*>(list->object)->sinkIdsCopy(*static_cast<Kind*>(list->data)).size();
}

QmlAVSink* QmlAVSource::listAt(QQmlListProperty<QmlAVSink>* list, int index)
{
    auto* source = static_cast<QmlAVSource*>(list->object);
    // One lock covers both the list access and objectById, which requires it.
    std::lock_guard<std::mutex> lock(registryMutex());
    const QList<int>& ids = source->sinkIds(*static_cast<Kind*>(list->data));
    // The list may have shrunk since QML asked for its count, so the index is checked under the
    // lock.
    if (index < 0 || index >= ids.size())
        return nullptr;
    return dynamic_cast<QmlAVSink*>(objectById(ids.at(index)));
}

void QmlAVSource::listClear(QQmlListProperty<QmlAVSink>* list)
{
    auto* source = static_cast<QmlAVSource*>(list->object);
    std::lock_guard<std::mutex> lock(registryMutex());
    // Empties just the list the data pointer names; the other kind keeps its sinks.
    source->sinkIds(*static_cast<Kind*>(list->data)).clear();
}
