// The decoder threads (packets to positioned frames) and the play threads (frames paced by the
// external clock to the outputs, agreeing after a seek on which stream restarts the clock).
#include "vg_av/QmlMediaPlayerPrivate.h"

#include "vg_av/AudioTempoSoundTouch.h"
#include "vg_av/Clock.h"
#include "vg_av/DecoderState.h"
#include "vg_av/FrameQueue.h"
#include "vg_av/PacketQueue.h"
#include "vg_av/PlayerPacing.h"
#include "vg_av/QmlMediaPlayer.h"
#include "vg_av/mxav/AudioResampler.h"
#include "vg_av/mxav/MXAV_Global.h"

#include <QDebug>

#include <cstring>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/mathematics.h>
#include <libavutil/time.h>
}

namespace {

// In microseconds, so 10 ms.
constexpr int idleSleepUs = 10000;

// Rounds to whole microseconds, then cuts to milliseconds: 3003 at a time base of 1/90000 gives
// 33367 µs and so 33 ms. The timestamp must be a real one; both callers test for AV_NOPTS_VALUE
// first.
qint64 streamMilliseconds(qint64 timestamp, AVRational timeBase)
{
    return av_rescale_q(timestamp, timeBase, AVRational{1, 1000000}) / 1000;
}

// The one channel of frame into single (made anew when the sample count or format changes).
void extractChannel(const AVFrame* frame, int channel, AVFrame*& single)
{
    const int channels = frame->ch_layout.nb_channels;
    const auto format = AVSampleFormat(frame->format);
    const int bytes = av_get_bytes_per_sample(format);
    // The buffer is reused from frame to frame while its shape stays the same. It belongs to the
    // caller, who frees it when the thread ends.
    if (!single || single->nb_samples != frame->nb_samples || single->format != frame->format) {
        av_frame_free(&single);
        single = av_frame_alloc();
        single->nb_samples = frame->nb_samples;
        single->format = frame->format;
        single->sample_rate = frame->sample_rate;
        av_channel_layout_default(&single->ch_layout, 1);
        av_frame_get_buffer(single, 0);
    }
    // Planar audio has one plane per channel; extended_data also reaches those beyond the fixed
    // data array.
    if (av_sample_fmt_is_planar(format)) {
        std::memcpy(single->data[0], frame->extended_data[channel], size_t(frame->nb_samples) * size_t(bytes));
    } else {
        // Interleaved audio is picked out sample by sample. For channel 1 of 16-bit stereo, sample
        // 3 is read at byte (3 * 2 + 1) * 2 = 14 and written at byte 6.
        for (int i = 0; i < frame->nb_samples; ++i)
            std::memcpy(single->data[0] + i * bytes, frame->data[0] + (i * channels + channel) * bytes, size_t(bytes));
    }
    // The copied samples carry no time, and the frame's position is worked out from the timestamp
    // after resampling.
    single->pts = frame->pts;
    single->best_effort_timestamp = frame->best_effort_timestamp;
}

// Sleeps out a frame that is early against the external clock (true: it was paced), and pulls the
// clock to a frame more than a second behind it. sleepFor is the stream's pacing rule.
bool paceFrame(Clock& external, qint64 position, double speed, int (*sleepFor)(qint64, double), const char* function)
{
    const qint64 master = external.get();
    // Positive when the frame is early, negative when it is late.
    const qint64 diff = position - master;
    const int sleep = sleepFor(diff, speed);
    // A negative result means no wait. Zero still counts as paced: the caller leaves the frame in
    // the queue and measures it against the clock again.
    if (sleep >= 0) {
        av_usleep(unsigned(sleep) * 1000);
        return true;
    }
    // With the clock at 5000, a frame at 3900 is 1100 ms late and sets the clock back to 3900; one
    // at 4000 is exactly 1000 ms late and leaves it alone. The frame is not held back in either
    // case.
    if (diff < -1000) {
        qInfo("[%s] - sync clock: %d --> %d", function, int(master), int(position));
        external.set(position, 0);
    }
    return false;
}

} // namespace

// Duration of a frame in milliseconds, always at least 1: from the frame itself, else from the
// stream's average rate, else 40, which is 25 frames a second. A rate of 30000/1001 gives 1001000
// / 30000 = 33.
qint64 QmlMediaPlayerPrivate::videoStep(const AVFrame* frame) const
{
    if (frame->pkt_duration > 0) {
        const qint64 step = av_rescale_q(frame->pkt_duration, m_videoTimeBase, AVRational{1, 1000});
        // A duration too short to make a whole millisecond is passed over in favour of the frame
        // rate.
        if (step > 0)
            return step;
    }
    if (m_videoFrameRate.num > 0 && m_videoFrameRate.den > 0)
        return qMax<qint64>(1, 1000LL * m_videoFrameRate.den / m_videoFrameRate.num);
    return 40;
}

void QmlMediaPlayerPrivate::decodeFrames(DecoderState& state, FrameQueue& frames,
                                         const std::function<const AVFrame*(const AVFrame*, qint64&)>& prepare)
{
    AVFrame* frame = av_frame_alloc();
    while (!m_abort) {
        const int result = state.decodeFrame(frame);
        // Negative ends the thread, zero means no frame this time, and anything above is a decoded
        // frame.
        if (result < 0)
            break;
        if (result == 0)
            continue;
        // The slot is fetched before prepare runs. If prepare gives nothing, push is not called
        // and the play thread does not see the slot. A null slot ends the loop.
        FrameQueue::Slot* slot = frames.writableSlot();
        if (!slot)
            break;
        qint64 framePosition = 0;
        const AVFrame* ready = prepare(frame, framePosition);
        if (!ready)
            continue;
        // The slot may still hold an earlier frame; av_frame_ref needs an empty target, or the old
        // buffers would leak.
        av_frame_unref(slot->frame);
        av_frame_ref(slot->frame, ready);
        slot->position = framePosition;
        // The serial of the packet the frame came from, by which playFrames recognises frames that
        // a seek has made stale.
        slot->serial = state.packetSerial();
        frames.push();
    }
    av_frame_free(&frame);
}

void QmlMediaPlayerPrivate::runVideoDecodeThread()
{
    qDebug("[%s] - started", MXAV_FUNC);
    qint64 previous = 0;
    decodeFrames(*m_video.state, *m_video.frames, [&](const AVFrame* frame, qint64& framePosition) {
        // Without a timestamp, a frame comes one frame duration after the previous one.
        const qint64 step = videoStep(frame);
        framePosition =
            frame->pts != AV_NOPTS_VALUE ? streamMilliseconds(frame->pts, m_videoTimeBase) : previous + step;
        // Outside a seek, positions must not run backwards: after 400 with a step of 40, a frame
        // stamped 380 is placed at 440. While a seek target is set, a lower position is accepted,
        // as a seek backwards produces one.
        if (m_seekTarget == -1 && framePosition < previous)
            framePosition = previous + step;
        previous = framePosition;
        return frame;
    });
    qDebug("[%s] - ended", MXAV_FUNC);
}

void QmlMediaPlayerPrivate::runAudioDecodeThread()
{
    qDebug("[%s] - started", MXAV_FUNC);
    const std::shared_ptr<mxav::AudioResampler> resampler = m_resampler;
    AVFrame* single = nullptr;
    qint64 nextPosition = 0; // where a frame without a timestamp goes
    decodeFrames(*m_audio.state, *m_audio.frames, [&](const AVFrame* frame, qint64& framePosition) -> const AVFrame* {
        const AVFrame* input = frame;
        if (m_extractionOn) {
            // Done before resampling, because open set the resampler up for one channel in this
            // case.
            extractChannel(frame, m_extractionChannel, single);
            input = single;
        }
        // A frame that cannot be converted is skipped, and nextPosition stays as it was.
        if (!resampler->convert(input))
            return nullptr;
        const AVFrame* output = resampler->frame();
        framePosition =
            output->pts != AV_NOPTS_VALUE ? streamMilliseconds(output->pts, m_audioTimeBase) : nextPosition;
        // Counted on the decoded frame, before resampling: 1024 samples at 48000 Hz last 21 ms, so
        // after a frame at 1000 the next is expected at 1021.
        if (frame->sample_rate > 0)
            nextPosition = framePosition + qint64(frame->nb_samples) * 1000 / frame->sample_rate;
        // Remembers where the sound begins; from there on the video thread leaves the shown
        // position to audio. Not taken during a seek, whose first frame says nothing about the
        // start.
        if (m_audioStartPosition == -1 && m_seekTarget == -1)
            m_audioStartPosition = framePosition;
        return output;
    });
    av_frame_free(&single);
    qDebug("[%s] - ended", MXAV_FUNC);
}

void QmlMediaPlayerPrivate::playFrames(FrameQueue& frames, const PacketQueue& packets,
                                       const std::function<FrameAction(const FrameQueue::Slot&)>& play)
{
    while (!m_abort) {
        // The value that stands if the queue is empty, so that an idle round sleeps instead of
        // spinning.
        FrameAction action = FrameAction::Drop;
        while (frames.size() > 0 && !m_abort) {
            const FrameQueue::Slot& slot = *frames.currentSlot();
            // A frame from before a seek is dropped without asking play, so the callbacks see
            // frames of the current serial only, unless it changes while they run.
            action = slot.serial != packets.serial() ? FrameAction::Drop : play(slot);
            // Both leave the frame at the head of the queue, to be judged afresh in the next
            // round; Drop and Played move on to the next frame.
            if (action == FrameAction::Wait || action == FrameAction::Paced)
                break;
            frames.next();
        }
        // Waiting, or nothing left to play: look again in 10 ms. A paced frame has slept already.
        if (action != FrameAction::Paced)
            av_usleep(idleSleepUs);
    }
}

bool QmlMediaPlayerPrivate::reachesTarget(StreamSeek& seek, qint64 position) const
{
    if (seek.target == -1)
        return true;
    if (!arrived(position, seek.target))
        return false;
    // The target is cleared last. The other play thread waits while a target is set without an
    // arrival; were it cleared first, that thread could go on and compare with an arrival of -1.
    seek.arrived = true;
    seek.arrival = position;
    seek.target = -1;
    return true;
}

void QmlMediaPlayerPrivate::restartClock(Clock& external, qint64 position, bool& setsClock, StreamSeek& own,
                                         const char* function)
{
    // The flag belongs to the calling thread and is used up here, so each time it is set leads to
    // one restart.
    if (!setsClock)
        return;
    if (own.arrived)
        qDebug("[%s] - seek: %lld", function, static_cast<long long>(position));
    external.set(position, 0);
    setsClock = false;
    qDebug("[%s] - setClock: %lld", function, static_cast<long long>(position));
    // The other stream waits as long as this is set. Clearing it after the clock is set means that
    // stream is paced by the new time, not the old one.
    own.arrived = false;
}

void QmlMediaPlayerPrivate::runVideoPlayThread()
{
    const QByteArray function = MXAV_FUNC;
    qDebug("[%s] - started", function.constData());
    // Copies share ownership, so the queues and clocks stay valid for this thread as long as it
    // runs.
    const Pipeline video = m_video;
    const Pipeline audio = m_audio;
    const std::shared_ptr<Clock> external = m_externalClock;
    // Without audio, video sets the external clock on its first frame.
    bool setsClock = !hasAudio;
    playFrames(*video.frames, *video.packets, [&](const FrameQueue::Slot& slot) {
        const qint64 framePosition = slot.position;
        if (!reachesTarget(m_videoSeek, framePosition))
            return FrameAction::Drop;
        // Audio that has ended (say before the seek target) is waited for no more.
        const bool audioPlays = hasAudio && !audio.finished();
        // After a seek the streams rarely land on the same position. The one that arrives later
        // restarts the clock, and the other drops frames up to that point. With video at 10040 and
        // audio at 10010, video restarts the clock at 10040 and audio skips to there; on a tie
        // audio does it.
        if (m_videoSeek.arrived) {
            if (audioPlays) {
                // Audio has not landed yet, so it is still open which of the two came later.
                if (m_audioSeek.target != -1 && m_audioSeek.arrival == -1)
                    return FrameAction::Wait;
                if (framePosition < m_audioSeek.arrival)
                    return FrameAction::Drop;
                if (m_videoSeek.arrival > m_audioSeek.arrival) {
                    setsClock = true;
                } else if (!setsClock) {
                    // Audio will restart the clock. Clearing the flag tells the audio thread that
                    // video is in place, which is what it waits for.
                    m_videoSeek.arrived = false;
                    qDebug("[%s] - seek: %lld", function.constData(), static_cast<long long>(framePosition));
                }
            } else {
                // With no sound to agree with, video restarts the clock itself.
                setsClock = true;
            }
        }
        // No picture goes out until audio has landed and given up its own flag, so both start from
        // the same clock.
        if (audioPlays && (m_audioSeek.arrived || m_audioSeek.target != -1))
            return FrameAction::Wait;
        restartClock(*external, framePosition, setsClock, m_videoSeek, function.constData());
        // One frame is shown regardless of pause, buffering and pacing. That gives a picture for a
        // new source, as the flag starts out true.
        if (!stepOneFrame) {
            if (buffering || paused)
                return FrameAction::Wait;
            if (paceFrame(*external, framePosition, speed, &PlayerPacing::videoSleep, function.constData()))
                return FrameAction::Paced;
            // The clock is read again because paceFrame may have just moved it. At 1000, a frame
            // at 940 is dropped if the next is at 980, but shown if the next is at 1000 or none is
            // queued.
            if (video.frames->size() > 1 && video.frames->nextSlot()->position < external->get())
                return FrameAction::Drop; // late: its successor is due already
        }
        owner->deliverFrameV(slot.frame);
        // Cleared only after a delivery, so dropped frames do not use up the step.
        stepOneFrame = false;
        video.clock->set(framePosition, slot.serial);
        // With audio playing, the position follows the sound once it has begun.
        const bool audioGivesPosition =
            audioPlays && (m_audioStartPosition == -1 || framePosition >= m_audioStartPosition);
        // Silent while a seek is requested or under way, or the frame has gone stale, so that the
        // shown position does not jump back to where playback was.
        if (!m_seekRequest && m_videoSeek.target == -1 && slot.serial == video.packets->serial() && !audioGivesPosition)
            owner->setPosition(framePosition);
        return FrameAction::Played;
    });
    qDebug("[%s] - ended", function.constData());
}

void QmlMediaPlayerPrivate::runAudioPlayThread()
{
    const QByteArray function = MXAV_FUNC;
    qDebug("[%s] - started", function.constData());
    const Pipeline audio = m_audio;
    const Pipeline video = m_video;
    const std::shared_ptr<Clock> external = m_externalClock;
    const QSharedPointer<AudioTempoSoundTouch> tempo = m_tempo;
    bool setsClock = true; // audio sets the external clock on its first frame
    playFrames(*audio.frames, *audio.packets, [&](const FrameQueue::Slot& slot) {
        const qint64 framePosition = slot.position;
        if (!reachesTarget(m_audioSeek, framePosition))
            return FrameAction::Drop;
        // Video that has ended is waited for no more.
        const bool videoPlays = playsVideo() && !video.finished();
        // The counterpart of the rule in the video thread: drop up to the video's arrival, then
        // either leave the clock to video or take it.
        if (m_audioSeek.arrived) {
            if (videoPlays) {
                if (m_videoSeek.target != -1 && m_videoSeek.arrival == -1)
                    return FrameAction::Wait;
                if (framePosition < m_videoSeek.arrival)
                    return FrameAction::Drop;
                if (m_audioSeek.arrival < m_videoSeek.arrival) {
                    if (!setsClock) {
                        // Video landed later and restarts the clock; clearing the flag releases
                        // the video thread from its wait for audio.
                        m_audioSeek.arrived = false;
                        qDebug("[%s] - seek: %lld", function.constData(), static_cast<long long>(framePosition));
                    }
                } else if (m_videoSeek.arrived) {
                    // Audio landed later or on a tie, so it takes the clock, but only after the
                    // video thread has caught up and cleared its flag.
                    return FrameAction::Wait;
                } else {
                    setsClock = true;
                }
            } else {
                setsClock = true;
            }
        }
        if (videoPlays && (m_videoSeek.arrived || m_videoSeek.target != -1))
            return FrameAction::Wait;
        restartClock(*external, framePosition, setsClock, m_audioSeek, function.constData());
        // Tested after the clock restart, so a seek made while paused still completes and lets
        // video show its frame.
        if (buffering || paused)
            return FrameAction::Wait;
        // Read once, so that pacing and the choice of tempo below agree even if the speed is
        // changed meanwhile.
        const double currentSpeed = speed;
        if (paceFrame(*external, framePosition, currentSpeed, &PlayerPacing::audioSleep, function.constData()))
            return FrameAction::Paced;
        // At normal speed the samples go out untouched; otherwise the tempo stage's own frame is
        // delivered in place of the slot's.
        if (!qFuzzyCompare(currentSpeed, 1.0)) {
            tempo->process(slot.frame, currentSpeed);
            owner->deliverFrameA(tempo->frame());
        } else {
            owner->deliverFrameA(slot.frame);
        }
        audio.clock->set(framePosition, slot.serial);
        // The same guard as for video: no position is reported during a seek or from a stale
        // frame.
        if (!m_seekRequest && m_audioSeek.target == -1 && slot.serial == audio.packets->serial())
            owner->setPosition(framePosition);
        return FrameAction::Played;
    });
    qDebug("[%s] - ended", function.constData());
}
