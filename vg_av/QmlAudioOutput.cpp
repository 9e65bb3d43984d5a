/*
 * Takes decoded sound from the source's thread and feeds it to an audio device from the GUI
 * thread. sendFrameA() appends each frame to a byte queue, sped up first when the backlog is
 * large, and update() moves whole device periods from that queue to the backend. One timer shared
 * by the live outputs drives update() through pumpAll(); the first output creates it and the last
 * one destroys it. The private lock covers the queue, the tempo changer and the backend's open
 * state, because frames and resets may arrive while the pump is running.
 */
#include "vg_av/QmlAudioOutput.h"

#include "vg_av/AudioOutputBackend.h"
#include "vg_av/AudioTempoSoundTouch.h"
#include "vg_av/PcmAudioFormat.h"
#include "vg_av/QmlAVSource.h"
#include "vg_av/QtAudioOutputBackend.h"
#include "vg_av/mxav/MXAV_Global.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QDebug>
#include <QTimer>

#include <mutex>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

constexpr int outputRate = 44100;
constexpr int outputChannels = 2;
constexpr int pumpIntervalMs = 20;
// Pump ticks without new sound after which a last part-period is written too.
constexpr int quietTicksBeforeRemainder = 2;

// The static is built on first use and handed out by reference, so setBackendFactory() can assign
// to it before an output exists.
QmlAudioOutput::BackendFactory& backendFactory()
{
    static QmlAudioOutput::BackendFactory factory;
    return factory;
}

// The outputs and the pump, GUI thread only.
QList<QmlAudioOutput*>& liveOutputs()
{
    static QList<QmlAudioOutput*> outputs;
    return outputs;
}

std::unique_ptr<QTimer>& pumpTimer()
{
    static std::unique_ptr<QTimer> timer;
    return timer;
}

} // namespace

class QmlAudioOutputPrivate
{
public:
    QAudioFormat format = pcmAudioFormat(outputRate, outputChannels);
    std::unique_ptr<AudioOutputBackend> backend;
    QStringList devices;
    int deviceIndex = -1;
    mutable std::mutex lock; // guards everything below, and the backend's open state
    QByteArray queue;
    AudioTempoSoundTouch tempoChanger;
    bool heardSound = false; // a frame came since the last pump tick
    int quietTicks = 0;
};

void QmlAudioOutput::setBackendFactory(BackendFactory factory)
{
    backendFactory() = std::move(factory);
}

// The thresholds are tested from the highest down and are exclusive. At 44100 Hz they lie at
// 441000, 220500, 88200 and 8820 samples, so a backlog of 100000 gives 1.5 and one of exactly 8820
// gives 0.
double QmlAudioOutput::catchUpTempo(double backlog, int sampleRate)
{
    const double rate = sampleRate;
    if (backlog > 10.0 * rate)
        return 10.0;
    if (backlog > 5.0 * rate)
        return 2.0;
    if (backlog > 2.0 * rate)
        return 1.5;
    if (backlog > 0.2 * rate)
        return 1.2;
    return 0.0;
}

QmlAudioOutput::QmlAudioOutput(QObject* parent) : QmlAVSink(parent), d(std::make_shared<QmlAudioOutputPrivate>())
{
    d->backend = backendFactory() ? backendFactory()(this) : std::make_unique<QtAudioOutputBackend>(this);
    d->devices = d->backend->deviceNames();
    d->tempoChanger.open(d->format);
    if (!pumpTimer()) {
        pumpTimer() = std::make_unique<QTimer>();
        QObject::connect(pumpTimer().get(), &QTimer::timeout, &QmlAudioOutput::pumpAll);
        pumpTimer()->start(pumpIntervalMs);
    }
    liveOutputs().append(this);
    // deviceIndex starts at -1, so this call counts as a change and opens the first device.
    setDeviceIndex(0);
    // A new source has to learn the wanted format before it can convert to it. A source that is
    // not a QmlAVSource is left alone.
    connect(this, &QmlAVSink::sourceChanged, this, [this] {
        if (auto* player = qobject_cast<QmlAVSource*>(source())) {
            player->setAudioSampleRate(d->format.sampleRate());
            player->setAudioChannelCount(d->format.channelCount());
        }
    });
}

QmlAudioOutput::~QmlAudioOutput()
{
    // Detaching comes before the device closes, and the output leaves the list pumpAll() walks
    // before its memory goes.
    detach();
    {
        std::lock_guard<std::mutex> lock(d->lock);
        d->backend->close();
    }
    liveOutputs().removeAll(this);
    if (liveOutputs().isEmpty())
        pumpTimer().reset();
    qDebug("[%s]", MXAV_FUNC);
}

double QmlAudioOutput::volume() const
{
    std::lock_guard<std::mutex> lock(d->lock);
    return d->backend->isOpen() ? d->backend->volume() : 0.0;
}

void QmlAudioOutput::setVolume(double volume)
{
    {
        std::lock_guard<std::mutex> lock(d->lock);
        if (!d->backend->isOpen() || qFuzzyCompare(volume, d->backend->volume()))
            return;
        d->backend->setVolume(volume);
    }
    // Emitted after the lock is released: a slot that reads volume() locks the same non-recursive
    // mutex and would otherwise deadlock.
    emit volumeChanged();
}

bool QmlAudioOutput::isAvailable() const
{
    return d->devices.size() > 1;
}

int QmlAudioOutput::deviceIndex() const
{
    return d->deviceIndex;
}

void QmlAudioOutput::setDeviceIndex(int index)
{
    if (index == d->deviceIndex)
        return;
    d->deviceIndex = index;
    emit deviceIndexChanged();
    initialize();
}

int QmlAudioOutput::queuedBytes() const
{
    std::lock_guard<std::mutex> lock(d->lock);
    return d->queue.size();
}

QStringList QmlAudioOutput::audioOutputDevices() const
{
    // The list starts at the second device, so entry 0 here belongs to deviceIndex 1.
    return d->devices.size() < 2 ? QStringList() : d->devices.mid(1);
}

// Reopens the device for the current index, also after cleanup(). An index outside the list leaves
// it closed; volume() then reads 0 and sendFrameA() refuses frames. The result is reported outside
// the lock because volumeChanged may lead straight back into volume().
void QmlAudioOutput::initialize()
{
    AudioOutputBackend::OpenResult result = AudioOutputBackend::OpenResult::Failed;
    {
        std::lock_guard<std::mutex> lock(d->lock);
        d->backend->close();
        if (d->deviceIndex < 0 || d->deviceIndex >= d->devices.size())
            return;
        result = d->backend->open(d->deviceIndex, d->format);
    }
    switch (result) {
    case AudioOutputBackend::OpenResult::FormatNotSupported:
        qWarning("[%s] - format not supported.", MXAV_FUNC);
        return;
    case AudioOutputBackend::OpenResult::Failed:
        qWarning("[%s] - open failed: %s", MXAV_FUNC, qUtf8Printable(d->devices.at(d->deviceIndex)));
        return;
    case AudioOutputBackend::OpenResult::Opened:
        qInfo("[%s] - %s", MXAV_FUNC, qUtf8Printable(d->devices.at(d->deviceIndex)));
        emit volumeChanged();
        return;
    }
}

void QmlAudioOutput::cleanup()
{
    std::lock_guard<std::mutex> lock(d->lock);
    d->backend->close();
}

bool QmlAudioOutput::sendFrameA(int, const AVFrame* frame)
{
    if (!enabled() || !frame || frame->nb_samples == 0)
        return false;
    // The tempo changer is used under the lock too: a reset may come from another thread.
    std::lock_guard<std::mutex> lock(d->lock);
    if (!d->backend->isOpen())
        return false;
    // Bytes for one sample of all channels: a frame of 1024 samples in 4096 bytes gives 4. With
    // 88200 bytes queued and nothing in the tempo changer, the backlog is 22050 - 1024 = 21026
    // samples, which selects tempo 1.2.
    const int bytesPerSample = frame->linesize[0] / frame->nb_samples;
    const double backlog =
        double(d->tempoChanger.numUnprocessedSamples()) + double(d->queue.size() / bytesPerSample) - frame->nb_samples;
    const double tempo = catchUpTempo(backlog, d->format.sampleRate());
    d->heardSound = true;
    // Past ten seconds the queue is emptied and this frame is dropped as well, yet it still counts
    // as accepted.
    if (tempo >= 10.0) {
        d->queue.clear();
        return true;
    }
    const AVFrame* bytes = frame;
    if (tempo > 0.0) {
        d->tempoChanger.process(frame, tempo);
        bytes = d->tempoChanger.frame();
    } else {
        // At normal speed the frame bypasses the tempo changer, so leftovers inside it would later
        // come out in the wrong place.
        d->tempoChanger.clear();
    }
    // The tempo changer may hold its input back and give out nothing for this frame.
    if (bytes->nb_samples > 0)
        d->queue.append(reinterpret_cast<const char*>(bytes->data[0]), bytes->linesize[0]);
    return true;
}

void QmlAudioOutput::resetAudio()
{
    std::lock_guard<std::mutex> lock(d->lock);
    d->queue.clear();
    d->tempoChanger.clear();
}

void QmlAudioOutput::update()
{
    std::lock_guard<std::mutex> lock(d->lock);
    d->quietTicks = d->heardSound ? 0 : d->quietTicks + 1;
    d->heardSound = false;
    AudioOutputBackend& device = *d->backend;
    if (!device.isOpen())
        return;
    const int period = device.periodSize();
    if (period <= 0)
        return;
    // Only whole periods go out here: with a period of 1764 bytes, 5000 queued bytes and enough
    // room, two are written and 1472 bytes stay for a later tick.
    while (device.bytesFree() >= period && d->queue.size() >= period) {
        device.write(d->queue.constData(), period);
        d->queue.remove(0, period);
    }
    // The last part-period of a stream would wait for sound that never comes: once no sound has
    // come for a while, it goes out as it is.
    if (!d->queue.isEmpty() && d->queue.size() < period && d->quietTicks >= quietTicksBeforeRemainder &&
        device.bytesFree() >= d->queue.size()) {
        device.write(d->queue.constData(), d->queue.size());
        d->queue.clear();
    }
}

void QmlAudioOutput::pumpAll()
{
    // qAsConst keeps the loop from detaching the shared list. A disabled output is skipped, so its
    // queued bytes stay where they are.
    for (QmlAudioOutput* output : qAsConst(liveOutputs())) {
        if (output->enabled())
            output->update();
    }
}
