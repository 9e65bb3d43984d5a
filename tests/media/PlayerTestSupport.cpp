/*
 * Gives the player tests their instruments: a wait that keeps the event loop turning, a speeded-up
 * time source, and recorders for signals, pictures, sound and device writes. Pictures, sound and
 * positions are stored under a mutex and read back as copies, since they may arrive on other
 * threads. The rest of PlayerEvents is filled through queued calls and needs the event loop to
 * run, which waitUntil sees to.
 */
#include "PlayerTestSupport.h"

#include "vg_av/MonotonicTime.h"
#include "vg_av/QmlMediaPlayer.h"
#include "vg_av/QmlAVSource.h"
#include "vg_av/mxav/AVDemuxer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
}

namespace mediatest {
namespace {

std::atomic<int> clockFactor{1};

QElapsedTimer& realClock()
{
    static QElapsedTimer timer;
    return timer;
}

} // namespace

// Tests the condition before the time limit, so one that already holds succeeds even with a
// timeout of 0. Without processEvents the queued signals would not arrive and a condition on them
// would not change.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

void PlayerEvents::watch(QmlMediaPlayer* player)
{
    // Queued: the player reports from its engine's threads.
    connect(player, &QmlMediaPlayer::loaded, this, [this] { ++loaded; }, Qt::QueuedConnection);
    connect(player, &QmlMediaPlayer::errorOccurred, this, [this] { ++errors; }, Qt::QueuedConnection);
    connect(
        player, &QmlMediaPlayer::finished, this,
        [this](bool aborted) {
            finished.append(aborted);
            order << QStringLiteral("finished:%1").arg(int(aborted));
        },
        Qt::QueuedConnection);
    connect(
        player, &QmlMediaPlayer::runningChanged, this,
        [this, player] { order << QStringLiteral("running:%1").arg(int(player->running())); }, Qt::QueuedConnection);
    connect(
        player, &QmlMediaPlayer::pausedChanged, this,
        [this, player] { order << QStringLiteral("paused:%1").arg(int(player->paused())); }, Qt::QueuedConnection);
    // Direct: each value as the engine sets it.
    connect(
        player, &QmlMediaPlayer::positionChanged, this,
        [this, player] {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_positions.push_back(player->position());
        },
        Qt::DirectConnection);
}

std::vector<qint64> PlayerEvents::positions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_positions;
}

FastClock::FastClock(int factor)
{
    // The timer must run and the factor be set before the source is installed, since now() may be
    // called from then on.
    realClock().start();
    clockFactor = factor;
    MonotonicTime::setSource(&FastClock::now);
}

FastClock::~FastClock()
{
    MonotonicTime::setSource(nullptr);
}

qint64 FastClock::now()
{
    // Multiplies before dividing to keep fractions of a millisecond: 2.5 ms of real time at factor
    // 10 is 25 ms, giving 1000025.
    return 1000000 + realClock().nsecsElapsed() * clockFactor / 1000000;
}

RecordingSink::RecordingSink(QObject* source)
{
    setSource(source);
}

RecordingSink::~RecordingSink()
{
    // Detaches here, while the vectors, the mutex and the overrides still exist.
    detach();
}

bool RecordingSink::sendFrameV(int, const AVFrame* frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pictures.push_back(frame ? frame->pts : -1);
    return true;
}

bool RecordingSink::sendFrameA(int, const AVFrame* frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto* samples = reinterpret_cast<const qint16*>(frame->data[0]);
    const int channels = frame->ch_layout.nb_channels;
    // Takes the samples as interleaved 16-bit values: with two channels it keeps indexes 0, 2, 4
    // and so on.
    for (int i = 0; i < frame->nb_samples; ++i)
        m_left.push_back(samples[i * channels]);
    return true;
}

std::vector<qint64> RecordingSink::pictures() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pictures;
}

std::vector<qint16> RecordingSink::leftChannel() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_left;
}

void RecordingSink::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pictures.clear();
    m_left.clear();
}

AudioOutputBackend::OpenResult FakeAudioBackend::open(int index, const QAudioFormat&)
{
    if (!m_state->formatSupported)
        return OpenResult::FormatNotSupported;
    m_state->openIndex = index;
    return OpenResult::Opened;
}

qint64 FakeAudioBackend::write(const char* data, qint64 size)
{
    m_state->writes.append(int(size));
    m_state->written.append(data, int(size));
    // The full size is taken without a look at bytesFree, which then shrinks. Nothing here raises
    // it again, so a test makes room through State.
    m_state->bytesFree -= int(size);
    return size;
}

double toneFrequency(const std::vector<qint16>& samples, int rate)
{
    // Leaves out the first and last quarter, so the edges of the sound do not count. For 88200
    // samples at a rate of 44100 the window is 44100 long, and 440 crossings give 440 Hz.
    const size_t from = samples.size() / 4;
    const size_t to = samples.size() * 3 / 4;
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return to > from ? crossings * double(rate) / double(to - from) : 0.0;
}

AVRational videoTimeBase(const QString& path)
{
    mxav::AVDemuxer demuxer;
    demuxer.setUrl(path);
    // A file that does not load or has no video stream gives a time base of milliseconds.
    return demuxer.load() && demuxer.videoStream() ? demuxer.videoStream()->time_base : AVRational{1, 1000};
}

} // namespace mediatest
