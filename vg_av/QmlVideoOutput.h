#pragma once
// The video output QML binds to a player (CVideoOutput) and hands to a Qt Multimedia VideoOutput
// item: it wraps each due picture without copying (converting only formats Qt cannot show) and
// presents the newest on the item's surface on the GUI thread.
#include "vg_av/QmlAVSink.h"

#include <memory>

class QmlVideoOutputPrivate;

class QmlVideoOutput : public QmlAVSink
{
    Q_OBJECT
    Q_PROPERTY(QObject* videoSurface READ videoSurface WRITE setVideoSurface NOTIFY videoSurfaceChanged)

public:
    // The type of the event that asks the GUI thread to present the newest picture.
    static constexpr int RefreshEvent = 1000;

    explicit QmlVideoOutput(QObject* parent = nullptr);
    ~QmlVideoOutput() override;

    QObject* videoSurface() const;
    // An object that is not a QAbstractVideoSurface counts as none.
    void setVideoSurface(QObject* surface);

    bool sendFrameV(int sourceId, const AVFrame* frame) override;
    bool event(QEvent* event) override;

signals:
    void videoSurfaceChanged();

public slots:
    // Presents the last picture again (or stops the surface when there is none).
    void refreshLastFrame();

private:
    void present();

    std::shared_ptr<QmlVideoOutputPrivate> d;
};
