/*
 * Runs playback on a demuxer thread that opens the media, reads packets into the audio and video
 * queues and closes everything when the run ends. Each pass of its loop takes one queued command,
 * carries out a requested seek, checks for the end, updates the buffering state and then reads or
 * waits briefly. Marker packets travel through the same queues as the data to announce a seek or
 * the end of the stream. Other threads reach the run through atomics, the command list under
 * m_commandMutex, and the clocks and demuxer under m_objectMutex. start() always stops the
 * previous run first.
 */
#include "vg_av/QmlMediaPlayerPrivate.h"

#include "vg_av/AudioTempoSoundTouch.h"
#include "vg_av/Clock.h"
#include "vg_av/DecoderState.h"
#include "vg_av/FrameQueue.h"
#include "vg_av/MonotonicTime.h"
#include "vg_av/PacketQueue.h"
#include "vg_av/PlayerPacing.h"
#include "vg_av/QmlMediaPlayer.h"
#include "vg_av/mxav/AVDecoder.h"
#include "vg_av/mxav/AVDemuxer.h"
#include "vg_av/mxav/AudioResampler.h"
#include "vg_av/mxav/MXAV_Global.h"

#include <QDebug>

#include <chrono>

extern "C" {
#include <libavcodec/packet.h>
#include <libavformat/avformat.h>
}

namespace {

// A queue has enough once it holds more than this, so from the eleventh packet on.
constexpr int enoughPackets = 10;
constexpr qint64 audioOnlyReadAhead = 52428800; // bytes a network audio stream reads ahead

} // namespace

QmlMediaPlayerPrivate::QmlMediaPlayerPrivate()
    : m_flushPacket(av_packet_alloc()), m_endPacket(av_packet_alloc())
{
    // The two markers are made once and put into the queues again for each seek or end, so they
    // live as long as this object.
    m_flushPacket->flags |= PacketQueue::FlushFlag;
    m_endPacket->flags |= PacketQueue::EndFlag;
    m_demuxerThread.setObjectName(QStringLiteral("PlayerDemuxer"));
    m_videoDecoderThread.setObjectName(QStringLiteral("PlayerDecoderV"));
    m_videoPlayThread.setObjectName(QStringLiteral("PlayerPlayV"));
    m_audioDecoderThread.setObjectName(QStringLiteral("PlayerDecoderA"));
    m_audioPlayThread.setObjectName(QStringLiteral("PlayerPlayA"));
}

QmlMediaPlayerPrivate::~QmlMediaPlayerPrivate()
{
    stop();
    m_demuxerThread.clearTasks();
    m_demuxerThread.stop();
    // Freed only after the demuxer thread was stopped, since its loop puts these packets into the
    // queues.
    av_packet_free(&m_flushPacket);
    av_packet_free(&m_endPacket);
}

void QmlMediaPlayerPrivate::start()
{
    stop();
    {
        std::lock_guard<std::mutex> lock(m_commandMutex);
        // Commands meant for the previous run must not act on the new media.
        m_commands.clear();
    }
    {
        std::lock_guard<std::mutex> lock(textMutex);
        if (source.isEmpty())
            return;
    }
    // stop() has just raised this flag; the new run would leave its loop at once if it were not
    // lowered before posting. With an empty source it stays raised.
    m_abort = false;
    // Running from now on, so that a play() right after this plays instead of starting again.
    owner->setRunning(true);
    m_demuxerThread.clearTasks();
    m_demuxerThread.post([this] { runDemuxerThread(); });
}

void QmlMediaPlayerPrivate::stop()
{
    // The loop looks at this flag only between passes, so the demuxer is told separately below,
    // under the lock because another thread may be using or replacing it.
    m_abort = true;
    {
        std::lock_guard<std::mutex> lock(m_objectMutex);
        if (m_demuxer)
            m_demuxer->setInterruptStatus(-1);
    }
    m_demuxerThread.stop();
}

void QmlMediaPlayerPrivate::reset()
{
    pendingSeekPosition = -1.0; // so that the position below is not held back
    owner->setPosition(0);
    owner->setDuration(0);
    owner->setHasVideo(false);
    owner->setHasAttacedPicture(false);
    owner->setHasAudio(false);
    owner->setSeekable(false);
    owner->setBuffering(false);
    owner->setLoading(false);
    owner->setPaused(false);
    owner->setMetadata({});
    owner->setMediaDesc(QString());
    // The timer belongs to another thread when a run calls this, and a QTimer may only be stopped
    // from its own. invokeMethod queues the call in that case and runs it directly in the
    // constructor.
    QMetaObject::invokeMethod(&seekTimer, "stop");
    m_seekRequest = false;
    m_seekTolerance = -1;
    m_seekTarget = -1;
    m_seekTime = -1;
    m_audioSeek.clear();
    m_videoSeek.clear();
    // Lets a run that starts paused still bring out its first picture.
    stepOneFrame = true;
    m_audioStartPosition = -1;
    byteCounter = 0;
    m_extractionOn = false;
    m_extractionChannel = 0;
    owner->deliverFrameV(nullptr);
    owner->resetAudioSinks();
}

void QmlMediaPlayerPrivate::pause()
{
    if (!hasAudio && !playsVideo())
        return;
    std::lock_guard<std::mutex> lock(m_objectMutex);
    if (playsVideo() && m_video.clock)
        m_video.clock->setPaused(true);
    if (hasAudio && m_audio.clock)
        m_audio.clock->setPaused(true);
    if (m_externalClock) {
        m_externalClock->set(m_externalClock->get(), 0);
        m_externalClock->setPaused(true);
    }
    qDebug("[%s]", MXAV_FUNC);
}

void QmlMediaPlayerPrivate::play()
{
    if (!hasAudio && !playsVideo())
        return;
    std::lock_guard<std::mutex> lock(m_objectMutex);
    if (playsVideo() && m_video.clock) {
        // The video and external clocks are set to their own reading while still paused and only
        // then released, so they go on from the value they stood at.
        m_video.clock->set(m_video.clock->get(), m_video.clock->serial());
        m_video.clock->setPaused(false);
    }
    if (hasAudio && m_audio.clock)
        m_audio.clock->setPaused(false);
    if (m_externalClock) {
        m_externalClock->set(m_externalClock->get(), 0);
        m_externalClock->setPaused(false);
    }
    qDebug("[%s]", MXAV_FUNC);
}

void QmlMediaPlayerPrivate::seek(qint64 target, qint64 tolerance)
{
    m_seekTarget = target;
    m_seekTolerance = tolerance;
    // Raised after the target and tolerance, so that whoever sees the flag finds both already
    // stored.
    m_seekRequest = true;
    m_continueRead.notify_all();
    // The position follows once the demuxer has accepted the seek, so a refused one leaves it.
    qDebug("[%s] - %lld", MXAV_FUNC, static_cast<long long>(target));
}

void QmlMediaPlayerPrivate::setSpeed(double newSpeed)
{
    if (!hasAudio && !playsVideo())
        return;
    // The player calls this on its caller's thread and the demuxer thread calls it after opening,
    // hence the lock around the clocks.
    std::lock_guard<std::mutex> lock(m_objectMutex);
    if (playsVideo() && m_video.clock)
        m_video.clock->setSpeed(newSpeed);
    if (hasAudio && m_audio.clock)
        m_audio.clock->setSpeed(newSpeed);
    if (m_externalClock)
        m_externalClock->setSpeed(newSpeed);
    qDebug("[%s] - %2f", MXAV_FUNC, newSpeed);
}

void QmlMediaPlayerPrivate::enqueue(std::function<void()> command)
{
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_commands.push_back(std::move(command));
}

// Runs at most one command, outside the lock, so a command may itself enqueue another. Taking one
// per pass lets the loop carry out a seek before the next command can overwrite its target.
void QmlMediaPlayerPrivate::takeCommand()
{
    std::function<void()> command;
    {
        std::lock_guard<std::mutex> lock(m_commandMutex);
        if (m_commands.empty())
            return;
        command = std::move(m_commands.front());
        m_commands.pop_front();
    }
    command();
}

void QmlMediaPlayerPrivate::waitForRead()
{
    std::unique_lock<std::mutex> lock(m_continueReadMutex);
    // There is no condition to test: the loop looks at everything again after waking, so a missed
    // notification costs at most about 10 ms.
    m_continueRead.wait_for(lock, std::chrono::milliseconds(10));
}

bool QmlMediaPlayerPrivate::Pipeline::finished() const
{
    // The end counts only for the queue's current serial, and only once the last frames are gone.
    // If the decoder finished serial 3 and the queue is at 4, the stream is not finished, even
    // with no frames left.
    return state && packets && frames && state->finishedSerial() == packets->serial() && frames->size() == 0;
}

void QmlMediaPlayerPrivate::endBuffering()
{
    // Only when buffering was really on: the external clock is put back to the playback position
    // so that the wait does not count as played time. The loop calls this on many passes, so the
    // check matters.
    if (buffering && m_externalClock)
        m_externalClock->set(position, 0);
    owner->setBuffering(false);
}

// Carries out the stored seek on the demuxer thread. A refused seek only drops the request,
// leaving queues, position and the loop's end state as they were.
bool QmlMediaPlayerPrivate::handleSeekRequest()
{
    const qint64 target = m_seekTarget;
    if (m_demuxer->seek(target)) {
        m_audioSeek.clear();
        m_videoSeek.clear();
        if (m_audio.packets) {
            // Flushing comes first, since the marker would otherwise be thrown out with the old
            // packets.
            m_audio.packets->flush();
            m_audio.packets->put(m_flushPacket);
            // Sound may begin later than the picture. If it starts at 4000 ms and the target is
            // 1000, the audio target stays at -1, meaning none, while the video still gets one.
            if (target >= m_audioStartPosition)
                m_audioSeek.target = target;
        }
        if (m_video.packets) {
            m_video.packets->flush();
            m_video.packets->put(m_flushPacket);
            m_videoSeek.target = target;
            // A paused player would otherwise keep showing the picture from before the seek.
            if (paused)
                stepOneFrame = true;
        }
        m_seekTime = MonotonicTime::now();
        m_seekRequest = false;
        owner->setPosition(target);
        return true;
    }
    m_seekRequest = false;
    return false;
}

void QmlMediaPlayerPrivate::StreamSeek::clear()
{
    target = -1;
    arrival = -1;
    arrived = false;
}

bool QmlMediaPlayerPrivate::arrived(qint64 framePosition, qint64 target) const
{
    return PlayerPacing::hasArrived(framePosition, target, m_seekTolerance, duration, m_seekTime,
                                    MonotonicTime::now());
}

void QmlMediaPlayerPrivate::runDemuxerThread()
{
    qDebug("[%s] - started", MXAV_FUNC);
    owner->setErrorString(QString());
    reset();
    if (!open()) {
        // A failed open ends the run here without emitting finished.
        owner->setRunning(false);
        qDebug("[%s] - ended", MXAV_FUNC);
        return;
    }
    // Comes after open(), because pausing has to reach the clocks of this run and reset() has just
    // cleared the paused state.
    if (!autoPlay)
        owner->setPaused(true);
    const double chosenSpeed = speed;
    if (!qFuzzyCompare(chosenSpeed, 1.0))
        setSpeed(chosenSpeed);

    const AVStream* videoStream = m_demuxer->videoStream();
    const AVStream* audioStream = m_demuxer->audioStream();
    AVFormatContext* context = m_demuxer->formatContext();
    QString url;
    {
        std::lock_guard<std::mutex> lock(textMutex);
        url = source;
    }
    // Both parts are needed: a plain path like music/a.mp3 has the dot but no scheme.
    const bool network = url.contains(QLatin1String("://")) && url.contains(QLatin1Char('.'));
    // Probing may already have read a short file to its end; that leftover flag must not pass for
    // the end of reading.
    if (context->pb)
        context->pb->eof_reached = 0;

    bool lastPaused = paused;
    bool atEnd = false;
    while (!m_abort) {
        takeCommand();
        if (paused != lastPaused) {
            lastPaused = paused;
            if (lastPaused)
                av_read_pause(context);
            else
                av_read_play(context);
        }
        if (m_seekRequest && handleSeekRequest())
            atEnd = false;
        // The end is not acted on while paused. Without autoStop a finished run stays here taking
        // commands, so a later seek can play on.
        if (!paused) {
            const bool audioDone = !hasAudio || m_audio.finished();
            const bool videoDone = !playsVideo() || m_video.finished();
            if (audioDone && videoDone) {
                if (autoStop)
                    break;
                waitForRead();
                continue;
            }
        }
        if (network && !m_demuxer->atEnd()) {
            const bool audioStarving = !hasAudio || (m_audio.state->finishedSerial() != m_audio.packets->serial() &&
                                                     m_audio.packets->count() < 2);
            const bool videoStarving = !playsVideo() || (m_video.state->finishedSerial() != m_video.packets->serial() &&
                                                         m_video.packets->count() < 2);
            // A missing stream counts as starving, so the last test rules out media with neither.
            // One audio packet beside five video packets is not buffering, because both present
            // streams must run short.
            if (audioStarving && videoStarving && (hasAudio || playsVideo()))
                owner->setBuffering(true);
        }
        const bool audioEnough = !hasAudio || m_audio.packets->count() > enoughPackets;
        const bool videoEnough = !playsVideo() || m_video.packets->count() > enoughPackets;
        // Reading pauses once each stream has enough packets, except for network media with sound
        // only, which reads on up to 50 MiB. There, 11 packets already end buffering while reading
        // continues.
        if (!network || !hasAudio || playsVideo() || m_audio.packets->size() >= audioOnlyReadAhead) {
            if (audioEnough && videoEnough) {
                endBuffering();
                waitForRead();
                continue;
            }
        } else if (audioEnough) {
            endBuffering();
        }
        // Keeps the end markers from being put again on every pass; an accepted seek clears the
        // flag.
        if (atEnd) {
            waitForRead();
            continue;
        }
        if (m_demuxer->readFrame()) {
            const AVPacket* packet = m_demuxer->packet();
            // Counts packets of streams that are not played too, since they were also transferred.
            byteCounter += packet->size;
            if (m_video.packets && videoStream && packet->stream_index == videoStream->index)
                m_video.packets->put(packet);
            else if (m_audio.packets && audioStream && packet->stream_index == audioStream->index)
                m_audio.packets->put(packet);
            continue;
        }
        if (m_demuxer->atEnd()) {
            if (m_video.packets)
                m_video.packets->put(m_endPacket);
            if (m_audio.packets)
                m_audio.packets->put(m_endPacket);
            atEnd = true;
            endBuffering();
        }
        // An I/O error ends the run even without autoStop; after other failed reads the loop waits
        // briefly and tries again.
        if (context->pb && context->pb->error != 0)
            break;
        waitForRead();
    }
    // Copied before anything is reported: a slot on runningChanged may call start(), which lowers
    // the flag.
    const bool aborted = m_abort;
    close();
    // Not running any more before finished, so that play() from finished starts the next run.
    owner->setRunning(false);
    emit owner->finished(aborted);
    qDebug("[%s] - ended", MXAV_FUNC);
}
