#pragma once
// A media source: it keeps the ids of its audio and video sinks and hands each decoded frame to
// the sinks of the matching list that still exist.
#include "vg_av/IAVSource.h"
#include "vg_av/QmlAVObject.h"

#include <QList>
#include <QQmlListProperty>

#include <atomic>

class QmlAVSink;
struct AVFrame;

class QmlAVSource : public QmlAVObject, public IAVSource
{
    Q_OBJECT
    Q_INTERFACES(IAVSource)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QQmlListProperty<QmlAVSink> audioOutputs READ audioOutputs)
    Q_PROPERTY(QQmlListProperty<QmlAVSink> videoOutputs READ videoOutputs)

public:
    explicit QmlAVSource(QObject* parent = nullptr);
    ~QmlAVSource() override;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    QQmlListProperty<QmlAVSink> audioOutputs();
    QQmlListProperty<QmlAVSink> videoOutputs();

    // The format an audio output wants its sound in.
    virtual int audioSampleRate() const { return 0; }
    virtual void setAudioSampleRate(int) {}
    virtual int audioChannelCount() const { return 0; }
    virtual void setAudioChannelCount(int) {}
    // Hand a frame (or, for video, null) to every sink of the list; true whatever they answer.
    virtual bool deliverFrameV(const AVFrame* frame);
    virtual bool deliverFrameA(const AVFrame* frame);
    virtual void resetAudioSinks();

public slots:
    void appendAudioSink(QmlAVSink* value);
    void removeAudioSink(QmlAVSink* value);
    void appendAudioSinkId(int id);
    void removeAudioSinkId(int id);
    void appendVideoSink(QmlAVSink* value);
    void removeVideoSink(QmlAVSink* value);
    void appendVideoSinkId(int id);
    void removeVideoSinkId(int id);

signals:
    void enabledChanged();

private:
    enum class Kind { Audio, Video };
    QList<int>& sinkIds(Kind kind) { return kind == Kind::Audio ? m_audioSinkIds : m_videoSinkIds; }
    void appendId(Kind kind, int id);
    void removeId(Kind kind, int id);
    // A copy of the list, taken under the registry lock.
    QList<int> sinkIdsCopy(Kind kind);
    QQmlListProperty<QmlAVSink> listProperty(Kind kind);

    static void listAppend(QQmlListProperty<QmlAVSink>* list, QmlAVSink* sink);
    static int listCount(QQmlListProperty<QmlAVSink>* list);
    static QmlAVSink* listAt(QQmlListProperty<QmlAVSink>* list, int index);
    static void listClear(QQmlListProperty<QmlAVSink>* list);

    std::atomic<bool> m_enabled{true};
    // Changed under the registry lock, so a delivery pass copies a whole list.
    QList<int> m_audioSinkIds;
    QList<int> m_videoSinkIds;
};
