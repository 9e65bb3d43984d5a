#pragma once
// A media sink: it names its source through its source property and stands in both of that
// source's sink lists; each output kind ignores the frames of the other kind.
#include "vg_av/IAVSink.h"
#include "vg_av/QmlAVObject.h"

#include <QPointer>

#include <atomic>

class QmlAVSink : public QmlAVObject, public IAVSink
{
    Q_OBJECT
    Q_INTERFACES(IAVSink)
    Q_PROPERTY(QObject* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit QmlAVSink(QObject* parent = nullptr);
    ~QmlAVSink() override;

    QObject* source() const { return m_source; }
    void setSource(QObject* source);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void sourceChanged();
    void enabledChanged();

protected:
    // Leaves the source's lists and the registry; outputs call it before they free their state,
    // so that no play thread reaches them afterwards.
    void detach();

private:
    QPointer<QObject> m_source;
    std::atomic<bool> m_enabled{true};
};
