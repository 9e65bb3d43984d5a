#pragma once
// The audio output QML binds to a player (CAudioOutput): it queues the player's 16-bit stereo
// 44100 Hz sound, and one 20 ms timer on the GUI thread moves it to the device in whole periods.
// A growing backlog plays faster to catch up; more than ten seconds of it is thrown away.
#include "vg_av/QmlAVSink.h"

#include <QStringList>

#include <functional>
#include <memory>

class AudioOutputBackend;
class QmlAudioOutputPrivate;

class QmlAudioOutput : public QmlAVSink
{
    Q_OBJECT
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY isAvailableChanged)
    Q_PROPERTY(int deviceIndex READ deviceIndex WRITE setDeviceIndex NOTIFY deviceIndexChanged)

public:
    using BackendFactory = std::function<std::unique_ptr<AudioOutputBackend>(QObject* owner)>;
    // The device layer of outputs made from now on (Qt Multimedia's when null).
    static void setBackendFactory(BackendFactory factory);
    // The catch-up tempo for a backlog of samples per channel: 0 none, 1.2, 1.5, 2.0, or 10 (drop).
    static double catchUpTempo(double backlog, int sampleRate);

    explicit QmlAudioOutput(QObject* parent = nullptr);
    ~QmlAudioOutput() override;

    double volume() const;
    void setVolume(double volume);
    bool isAvailable() const;
    int deviceIndex() const;
    void setDeviceIndex(int index);
    // Bytes waiting for the device.
    int queuedBytes() const;

    bool sendFrameA(int sourceId, const AVFrame* frame) override;
    void resetAudio() override;

signals:
    void volumeChanged();
    void isAvailableChanged();
    void deviceIndexChanged();

public slots:
    // Moves what waits to the device, for this output alone.
    void update();
    // Names of the devices after the first (the first is what index 0 opens).
    QStringList audioOutputDevices() const;
    void initialize();
    void cleanup();

private:
    static void pumpAll();

    std::shared_ptr<QmlAudioOutputPrivate> d;
};
