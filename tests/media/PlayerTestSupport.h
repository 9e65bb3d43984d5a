#pragma once
// Helpers of the player tests: a faster monotonic clock, sinks that record what reaches them and
// a sound device that records what the pump writes.
#include "vg_av/AudioOutputBackend.h"
#include "vg_av/QmlAVSink.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

#include <mutex>
#include <vector>

extern "C" {
#include <libavutil/rational.h>
}

class QmlMediaPlayer;

namespace mediatest {

// Runs the event loop until condition holds; false when timeoutMs passed first.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 15000);

// What a player reports, received on the GUI thread in the order it was sent. Made before the
// player it watches, so that it outlives the player's threads.
class PlayerEvents : public QObject
{
public:
    void watch(QmlMediaPlayer* player);

    int loaded = 0;
    int errors = 0;
    QList<bool> finished;
    // "running:<0|1>", "paused:<0|1>" and "finished:<0|1>", in order.
    QStringList order;
    // Every position reported, as it was sent.
    std::vector<qint64> positions() const;

private:
    mutable std::mutex m_mutex;
    std::vector<qint64> m_positions;
};

// While it lives, the player's monotonic clock runs factor times faster than real time.
class FastClock
{
public:
    explicit FastClock(int factor);
    ~FastClock();
    FastClock(const FastClock&) = delete;
    FastClock& operator=(const FastClock&) = delete;
    static qint64 now();
};

// A sink bound to a player that keeps the timestamps of the pictures (null ones as -1) and the
// left channel of the sound that reach it.
class RecordingSink : public QmlAVSink
{
public:
    explicit RecordingSink(QObject* source);
    ~RecordingSink() override;

    bool sendFrameV(int sourceId, const AVFrame* frame) override;
    bool sendFrameA(int sourceId, const AVFrame* frame) override;
    std::vector<qint64> pictures() const;
    std::vector<qint16> leftChannel() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<qint64> m_pictures;
    std::vector<qint16> m_left;
};

// A device with the given names that takes up to bytesFree bytes a pump tick.
class FakeAudioBackend : public AudioOutputBackend
{
public:
    struct State
    {
        QStringList devices;
        int periodSize = 1764;
        int bytesFree = 1 << 20;
        bool formatSupported = true;
        int openIndex = -1;
        QList<int> writes; // byte counts, in order
        QByteArray written;
        double volume = 1.0;
    };

    explicit FakeAudioBackend(State* state) : m_state(state) {}
    QStringList deviceNames() const override { return m_state->devices; }
    OpenResult open(int index, const QAudioFormat& format) override;
    void close() override { m_state->openIndex = -1; }
    bool isOpen() const override { return m_state->openIndex >= 0; }
    int periodSize() const override { return m_state->periodSize; }
    int bytesFree() const override { return m_state->bytesFree; }
    qint64 write(const char* data, qint64 size) override;
    double volume() const override { return m_state->volume; }
    void setVolume(double volume) override { m_state->volume = volume; }

private:
    State* m_state;
};

// Rising zero crossings a second over the middle half of the samples.
double toneFrequency(const std::vector<qint16>& samples, int rate);
// The time base of the file's video stream.
AVRational videoTimeBase(const QString& path);

} // namespace mediatest
