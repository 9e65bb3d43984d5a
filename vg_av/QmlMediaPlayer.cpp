/*
 * Presents the playback engine to QML, turning property writes and slot calls into engine work and
 * engine reports into signals. Play, pause, seek and step requests become closures in the engine's
 * command queue, which the demuxer thread empties one at a time, while source changes, speed
 * changes and stop() act on the engine directly. Plain state lives in atomics and text state under
 * textMutex, so getters can be called from either side. Seeks that are not immediate first pass
 * through a single-shot timer that keeps only the latest position.
 */
#include "vg_av/QmlMediaPlayer.h"

#include "app/shell/Utils.h"
#include "vg_av/QmlMediaPlayerPrivate.h"
#include "vg_av/mxav/MXAV_Global.h"

#include <QDebug>

namespace {

constexpr int seekDebounceMs = 200;
constexpr qint64 stepMs = 5000;

// 0 ≤ pos ≤ 1 is a fraction of the duration (1 is the end, not 1 ms); anything else milliseconds.
qint64 seekTarget(double pos, qint64 duration)
{
    // With a duration of 200000, 0.25 becomes 50000 and 1.0 becomes 200000, while 1500.7 is cut to
    // 1500 ms. While the duration is still 0, a fraction leads to 0.
    return qint64((pos >= 0.0 && pos <= 1.0) ? pos * double(duration) : pos);
}

// Stores a changed value; true when it changed.
template <typename T>
bool storeChanged(std::atomic<T>& field, T value)
{
    // Exchanging in one atomic step means that when two threads store the same new value, only one
    // of them sees a change and emits.
    return field.exchange(value) != value;
}

} // namespace

QmlMediaPlayer::QmlMediaPlayer(QObject* parent) : QmlAVSource(parent), d(std::make_shared<QmlMediaPlayerPrivate>())
{
    // Must be set before reset(), which reports every cleared value through owner.
    d->owner = this;
    d->reset();
    d->seekTimer.setSingleShot(true);
    connect(&d->seekTimer, &QTimer::timeout, this, [this] {
        // The timer fires on this object's thread, but seeking belongs to the demuxer thread. The
        // pending position is read when the command runs, and -1.0 then means that nothing is
        // waiting any more.
        d->enqueue([this] {
            const double pending = d->pendingSeekPosition;
            if (pending == -1.0)
                return;
            d->seek(seekTarget(pending, d->duration), -1);
            // Cleared after the request is made and before the demuxer loop carries it out,
            // because setPosition() would otherwise refuse the new position that
            // handleSeekRequest() reports.
            d->pendingSeekPosition = -1.0;
        });
    });
}

QmlMediaPlayer::~QmlMediaPlayer()
{
    // The engine stops while this object is still whole, since its thread and queued commands call
    // back into it.
    d->stop();
    d.reset();
    qDebug("[%s]", "QmlMediaPlayer::~QmlMediaPlayer");
}

bool QmlMediaPlayer::autoLoad() const
{
    return d->autoLoad;
}

void QmlMediaPlayer::setAutoLoad(bool value)
{
    if (storeChanged(d->autoLoad, value))
        emit autoLoadChanged();
}

bool QmlMediaPlayer::autoPlay() const
{
    return d->autoPlay;
}

void QmlMediaPlayer::setAutoPlay(bool value)
{
    if (storeChanged(d->autoPlay, value))
        emit autoPlayChanged();
}

bool QmlMediaPlayer::autoStop() const
{
    return d->autoStop;
}

void QmlMediaPlayer::setAutoStop(bool value)
{
    if (storeChanged(d->autoStop, value))
        emit autoStopChanged();
}

double QmlMediaPlayer::speed() const
{
    return d->speed;
}

void QmlMediaPlayer::setSpeed(double value)
{
    // Media that cannot seek turns every request into 1.0, so a faster speed left over from
    // earlier media is brought back as well.
    if (!d->seekable)
        value = 1.0;
    if (qFuzzyCompare(value, d->speed.load()))
        return;
    // Stored as well as passed on: the value outlives the run, and runDemuxerThread() applies it
    // to the clocks of the next one.
    d->speed = value;
    emit speedChanged();
    d->setSpeed(value);
}

QString QmlMediaPlayer::source() const
{
    std::lock_guard<std::mutex> lock(d->textMutex);
    return d->source;
}

void QmlMediaPlayer::setSource(const QString& value)
{
    {
        std::lock_guard<std::mutex> lock(d->textMutex);
        // Stored before start(), which reads the source again under this mutex. The lock ends
        // before the signal so that slots can call source().
        d->source = value;
    }
    emit sourceChanged();
    if (!value.isEmpty())
        d->start();
    else
        d->stop();
}

bool QmlMediaPlayer::running() const
{
    return d->running;
}

bool QmlMediaPlayer::paused() const
{
    return d->paused;
}

bool QmlMediaPlayer::loading() const
{
    return d->loading;
}

bool QmlMediaPlayer::buffering() const
{
    return d->buffering;
}

bool QmlMediaPlayer::seekable() const
{
    return d->seekable;
}

bool QmlMediaPlayer::hasAudio() const
{
    return d->hasAudio;
}

bool QmlMediaPlayer::hasVideo() const
{
    return d->hasVideo;
}

qint64 QmlMediaPlayer::duration() const
{
    return d->duration;
}

qint64 QmlMediaPlayer::position() const
{
    return d->position;
}

QVariantMap QmlMediaPlayer::metadata() const
{
    std::lock_guard<std::mutex> lock(d->textMutex);
    return d->metadata;
}

QString QmlMediaPlayer::errorString() const
{
    std::lock_guard<std::mutex> lock(d->textMutex);
    return d->errorString;
}

QString QmlMediaPlayer::mediaDesc() const
{
    std::lock_guard<std::mutex> lock(d->textMutex);
    return d->mediaDesc;
}

QString QmlMediaPlayer::bytesPerSecs() const
{
    const qint64 bytes = d->bytesPerSecond;
    // A negative rate reads as empty text; 0 is formatted like other values.
    return bytes < 0 ? QString() : Utils::formatBytes(bytes) + QStringLiteral("/s");
}

bool QmlMediaPlayer::extractSingleChannel() const
{
    return d->extractSingleChannel;
}

void QmlMediaPlayer::setExtractSingleChannel(bool value)
{
    if (storeChanged(d->extractSingleChannel, value))
        emit extractSingleChannelChanged();
}

int QmlMediaPlayer::extractChannelIndex() const
{
    return d->extractChannelIndex;
}

void QmlMediaPlayer::setExtractChannelIndex(int value)
{
    if (storeChanged(d->extractChannelIndex, value))
        emit extractChannelIndexChanged();
}

void QmlMediaPlayer::setRunning(bool value)
{
    if (storeChanged(d->running, value))
        emit runningChanged();
}

void QmlMediaPlayer::setPaused(bool value)
{
    // The clocks are touched only on a real change, so repeated pause reports do not freeze them
    // again.
    if (!storeChanged(d->paused, value))
        return;
    emit pausedChanged();
    if (value)
        d->pause();
    else
        d->play();
}

void QmlMediaPlayer::setLoading(bool value)
{
    if (storeChanged(d->loading, value))
        emit loadingChanged();
}

void QmlMediaPlayer::setBuffering(bool value)
{
    if (storeChanged(d->buffering, value))
        emit bufferingChanged();
}

void QmlMediaPlayer::setSeekable(bool value)
{
    if (storeChanged(d->seekable, value))
        emit seekableChanged();
}

void QmlMediaPlayer::setHasAudio(bool value)
{
    if (storeChanged(d->hasAudio, value))
        emit hasAudioChanged();
}

void QmlMediaPlayer::setHasVideo(bool value)
{
    if (storeChanged(d->hasVideo, value))
        emit hasVideoChanged();
}

void QmlMediaPlayer::setHasAttacedPicture(bool value)
{
    if (storeChanged(d->hasAttachedPicture, value))
        emit hasAttacedPictureChanged();
}

void QmlMediaPlayer::setDuration(qint64 value)
{
    if (storeChanged(d->duration, value))
        emit durationChanged();
}

void QmlMediaPlayer::setPosition(qint64 value)
{
    // While a seek waits, reports from playback would pull the displayed position back to the old
    // place.
    if (d->pendingSeekPosition != -1.0)
        return;
    if (storeChanged(d->position, value))
        emit positionChanged();
}

void QmlMediaPlayer::setMetadata(const QVariantMap& value)
{
    {
        std::lock_guard<std::mutex> lock(d->textMutex);
        if (d->metadata == value)
            return;
        d->metadata = value;
    }
    // Comparing and storing share one lock, but the signal goes out after it, because a slot
    // reading metadata() would block on the same mutex. The two text setters below follow the same
    // order.
    emit metadataChanged();
}

void QmlMediaPlayer::setErrorString(const QString& value)
{
    {
        std::lock_guard<std::mutex> lock(d->textMutex);
        if (d->errorString == value)
            return;
        d->errorString = value;
    }
    emit errorStringChanged();
}

void QmlMediaPlayer::setMediaDesc(const QString& value)
{
    {
        std::lock_guard<std::mutex> lock(d->textMutex);
        if (d->mediaDesc == value)
            return;
        d->mediaDesc = value;
    }
    emit mediaDescChanged();
}

void QmlMediaPlayer::setBytesPerSecs(qint64 value)
{
    if (storeChanged(d->bytesPerSecond, value))
        emit bytesPerSecsChanged();
}

void QmlMediaPlayer::timerTick()
{
    // Reading and zeroing in one step loses no bytes that the demuxer thread adds meanwhile. The
    // count is a rate per second only if ticks come one second apart.
    setBytesPerSecs(d->byteCounter.exchange(0));
}

int QmlMediaPlayer::audioSampleRate() const
{
    return d->outputSampleRate;
}

void QmlMediaPlayer::setAudioSampleRate(int rate)
{
    d->outputSampleRate = rate;
}

int QmlMediaPlayer::audioChannelCount() const
{
    return d->outputChannelCount;
}

void QmlMediaPlayer::setAudioChannelCount(int channels)
{
    d->outputChannelCount = channels;
}

void QmlMediaPlayer::play()
{
    // A new run pauses on its first frame without autoPlay; the resume queued behind it plays on.
    if (!d->running)
        d->start();
    // Has to follow start(), which empties the command queue and would throw this resume away.
    d->enqueue([this] { setPaused(false); });
}

void QmlMediaPlayer::pause()
{
    d->enqueue([this] { setPaused(true); });
}

void QmlMediaPlayer::seek(double pos, bool immediate)
{
    if (!immediate) {
        if (d->seekTimer.isActive())
            d->seekTimer.stop();
        // Set at once rather than when the timer fires, so that position reports are held back
        // during the wait too. Calls at 0, 100 and 150 ms lead to one seek at about 350 ms, to the
        // last position.
        d->pendingSeekPosition = pos;
        d->seekTimer.start(seekDebounceMs);
        return;
    }
    // The target is worked out when the command runs, so a fraction uses the duration known at
    // that moment.
    d->enqueue([this, pos] { d->seek(seekTarget(pos, d->duration), -1); });
}

void QmlMediaPlayer::seek(double pos)
{
    seek(pos, false);
}

void QmlMediaPlayer::stop()
{
    d->stop();
}

void QmlMediaPlayer::enqueueSeek(qint64 target, qint64 tolerance)
{
    d->enqueue([this, target, tolerance] { d->seek(target, tolerance); });
}

void QmlMediaPlayer::stepForward()
{
    // Unlike a fractional seek, the target is fixed at the call: from 12000 ms it is 17000,
    // however long the command waits in the queue.
    enqueueSeek(d->position + stepMs, 1000);
}

void QmlMediaPlayer::stepBackward()
{
    enqueueSeek(d->position - stepMs, 1000);
}

void QmlMediaPlayer::playNextOneFrame()
{
    if (d->running && d->paused && d->hasVideo)
        d->stepOneFrame = true;
}

void QmlMediaPlayer::playPrevOneFrame()
{
    // Stepping back is a short seek: from 10000 ms it aims at 9950 with a tolerance of 100. As the
    // player is paused, handleSeekRequest() raises stepOneFrame again.
    if (d->running && d->paused && d->hasVideo)
        enqueueSeek(d->position - 50, 100);
}
