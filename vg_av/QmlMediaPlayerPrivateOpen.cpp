// Opening and closing a source: demuxer, decoders, resampler, tempo, queues, clocks and threads.
#include "vg_av/QmlMediaPlayerPrivate.h"

#include "vg_av/AudioTempoSoundTouch.h"
#include "vg_av/Clock.h"
#include "vg_av/DecoderState.h"
#include "vg_av/FrameQueue.h"
#include "vg_av/PacketQueue.h"
#include "vg_av/PcmAudioFormat.h"
#include "vg_av/QmlMediaPlayer.h"
#include "vg_av/mxav/AVDecoderFF.h"
#include "vg_av/mxav/AVDecoderFFHW.h"
#include "vg_av/mxav/AVDemuxer.h"
#include "vg_av/mxav/AudioResampler.h"
#include "vg_av/mxav/MXAV_Global.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStringList>
#include <QUrl>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// The numbers of decoded frames the video and audio queues are opened to hold.
constexpr int videoFrameCapacity = 5;
constexpr int audioFrameCapacity = 9;

// Adds the dictionary's entries (all, or those named in filter) as trimmed text.
void copyMediaMetadata(QVariantMap& map, const AVDictionary* dictionary, const QStringList& filter = {})
{
    const AVDictionaryEntry* entry = nullptr;
    // An empty key with the ignore-suffix flag matches every entry, and passing the previous entry
    // back in moves on to the next; null ends the walk.
    while ((entry = av_dict_get(dictionary, "", entry, AV_DICT_IGNORE_SUFFIX))) {
        const QString key = QString::fromLatin1(entry->key).trimmed();
        // The filter is compared with the trimmed key, case included. Inserting replaces an
        // earlier value of the same key, so what is copied later wins: a stream's "rotate"
        // overrides the container's.
        if (filter.isEmpty() || filter.contains(key))
            map.insert(key, QString::fromLatin1(entry->value).trimmed());
    }
}

} // namespace

// Wires one stream's objects together. The frame queue and the decoder state get plain pointers to
// the packet queue, and the state also one to the decoder, so neither may be used once those are
// gone; close releases them in that order. Must run before the stream's two threads are posted.
void QmlMediaPlayerPrivate::buildPipeline(Pipeline& pipeline, int capacity, mxav::AVDecoder* decoder)
{
    pipeline.packets = std::make_shared<PacketQueue>();
    pipeline.frames = std::make_shared<FrameQueue>();
    pipeline.frames->open(pipeline.packets.get(), capacity);
    pipeline.state = std::make_shared<DecoderState>();
    pipeline.state->open(pipeline.packets.get(), decoder, &m_continueRead);
    auto clock = std::make_shared<Clock>(pipeline.packets->serialPointer());
    // No position and no serial yet; the play thread sets both with the first frame it delivers.
    clock->set(-1, -1);
    // Only the clock needs the lock, because the GUI thread reaches it. The other members are
    // filled in before any thread that uses them has started.
    std::lock_guard<std::mutex> lock(m_objectMutex);
    pipeline.clock = clock;
}

// Returns true once at least one stream is playing. On a failed or aborted load only the demuxer
// has to be dropped; when no stream could be set up, close undoes the rest. m_abort must be false
// on entry, or even a successful load is thrown away.
bool QmlMediaPlayerPrivate::open()
{
    QString url;
    {
        // The address is copied so that the text lock is not held during the load, which can take
        // long.
        std::lock_guard<std::mutex> lock(textMutex);
        url = source;
    }
    auto demuxer = std::make_shared<mxav::AVDemuxer>(0);
    demuxer->setUrl(url);
    {
        // Published before the load begins, so that the GUI thread can interrupt a load in
        // progress.
        std::lock_guard<std::mutex> lock(m_objectMutex);
        m_demuxer = demuxer;
    }
    owner->setLoading(true);
    qInfo("[%d] [%s] - open input begin: %s", mxav::logTag(), MXAV_FUNC, qUtf8Printable(url));
    if (demuxer->load(-1)) {
        qInfo("[%d] [%s] - open input end: true", mxav::logTag(), MXAV_FUNC);
    } else {
        const QString text = mxav::errorText(demuxer->lastError());
        qCritical("[%d] [%s] - open input end: %d(%s)", mxav::logTag(), MXAV_FUNC, demuxer->lastError(),
                  qUtf8Printable(text));
        owner->setErrorString(QCoreApplication::translate("QmlMediaPlayer", "Loading failed: ") + text);
    }
    owner->setLoading(false);
    if (m_abort || !demuxer->isLoaded()) {
        // A source that was opened and then stopped is not held until the next one.
        std::lock_guard<std::mutex> lock(m_objectMutex);
        m_demuxer.reset();
        return false;
    }

    QVariantMap metadata;
    copyMediaMetadata(metadata, demuxer->formatContext()->metadata);
    // Holds one message only: an audio failure replaces that of the video stream.
    QString error;
    // Each stream that opens gets its pipeline; one that fails does not keep the other from playing.
    if (const AVStream* stream = demuxer->videoStream()) {
        m_videoDecoder = std::make_shared<mxav::AVDecoderFFHW>();
        if (!mxav::openForStream(*m_videoDecoder, stream)) {
            qCritical("[%s] - video decoder open failed.", MXAV_FUNC);
            // Without a decoder hasVideo is not set here, and everything below treats the stream
            // as absent.
            m_videoDecoder.reset();
            error = QCoreApplication::translate("QmlMediaPlayer", "The video decoder could not be opened");
        } else {
            // Kept for the decoder thread, which turns timestamps into milliseconds and works out
            // frame durations with them.
            m_videoTimeBase = stream->time_base;
            m_videoFrameRate = stream->avg_frame_rate;
            owner->setHasVideo(true);
            // A cover picture still gets a pipeline, but playsVideo is then false and the audio
            // thread does not wait for it.
            owner->setHasAttacedPicture(stream->disposition & AV_DISPOSITION_ATTACHED_PIC);
            copyMediaMetadata(metadata, stream->metadata, {QStringLiteral("orientation"), QStringLiteral("rotate")});
            metadata.insert(QStringLiteral("width"), stream->codecpar->width);
            metadata.insert(QStringLiteral("height"), stream->codecpar->height);
        }
    }
    if (const AVStream* stream = demuxer->audioStream()) {
        m_audioDecoder = std::make_shared<mxav::AVDecoderFF>();
        if (!mxav::openForStream(*m_audioDecoder, stream)) {
            qCritical("[%s] - audio decoder open failed.", MXAV_FUNC);
            m_audioDecoder.reset();
            error = QCoreApplication::translate("QmlMediaPlayer", "The audio decoder could not be opened");
        } else {
            const AVCodecContext* decoded = m_audioDecoder->codecContext();
            const int channels = decoded->ch_layout.nb_channels;
            // Copied once per source: the resampler below is opened for this choice, so a later
            // change of the setting must not reach the running decoder thread.
            m_extractionOn = extractSingleChannel;
            m_extractionChannel = extractChannelIndex;
            // A channel the source lacks switches extraction off. With stereo, 0 and 1 are
            // accepted, while 2 leaves both channels in.
            if (m_extractionChannel < 0 || m_extractionChannel >= channels)
                m_extractionOn = false;
            AVChannelLayout inLayout{};
            AVChannelLayout outLayout{};
            // With extraction on, the decoder thread hands the resampler frames of one channel, so
            // its input layout must be mono whatever the source has.
            av_channel_layout_default(&inLayout, m_extractionOn ? 1 : channels);
            av_channel_layout_default(&outLayout, outputChannelCount);
            m_resampler = std::make_shared<mxav::AudioResampler>();
            if (!m_resampler->open(inLayout, decoded->sample_fmt, decoded->sample_rate, outLayout, AV_SAMPLE_FMT_S16,
                                   outputSampleRate)) {
                qCritical("[%s] - audio resample open failed.", MXAV_FUNC);
                m_resampler.reset();
                // Decoded audio is of no use without the resampler, so the decoder goes too and
                // hasAudio is not set.
                m_audioDecoder.reset();
                error = QCoreApplication::translate("QmlMediaPlayer", "The audio resampler could not be set up");
            } else {
                m_audioTimeBase = stream->time_base;
                owner->setHasAudio(true);
                // Describes the source, not the extracted or resampled output.
                metadata.insert(QStringLiteral("channels"), uint(stream->codecpar->ch_layout.nb_channels));
                metadata.insert(QStringLiteral("samplerate"), stream->codecpar->sample_rate);
            }
        }
    }
    // Reported even if the other stream opened and goes on to play.
    if (!error.isEmpty())
        owner->setErrorString(error);

    // The clock both play threads pace against exists before they start.
    auto external = std::make_shared<Clock>();
    external->set(-1, -1);
    {
        std::lock_guard<std::mutex> lock(m_objectMutex);
        m_externalClock = external;
    }
    if (hasVideo)
        buildPipeline(m_video, videoFrameCapacity, m_videoDecoder.get());
    if (hasAudio) {
        buildPipeline(m_audio, audioFrameCapacity, m_audioDecoder.get());
        // Opened for the output format, since the frames it gets have already been resampled.
        m_tempo = QSharedPointer<AudioTempoSoundTouch>::create();
        m_tempo->open(pcmAudioFormat(outputSampleRate, outputChannelCount));
    }
    if (!hasVideo && !hasAudio) {
        emit owner->errorOccurred(error);
        // No thread body has been posted yet, so this only releases what was built.
        close();
        return false;
    }
    // Every pipeline object exists before the first thread starts, since each play thread also
    // looks at the other stream.
    if (hasVideo) {
        m_videoDecoderThread.post([this] { runVideoDecodeThread(); });
        m_videoPlayThread.post([this] { runVideoPlayThread(); });
    }
    if (hasAudio) {
        m_audioDecoderThread.post([this] { runAudioDecodeThread(); });
        m_audioPlayThread.post([this] { runAudioPlayThread(); });
    }

    owner->setMetadata(metadata);
    owner->setDuration(demuxer->duration() - demuxer->startTime());
    // A source without a known positive duration counts as not seekable, whatever the demuxer
    // says.
    owner->setSeekable(demuxer->duration() > 0 && demuxer->isSeekable());
    // A speed chosen for an earlier source does not carry over to one that cannot be sought.
    if (!seekable)
        owner->setSpeed(1.0);
    const QString description = mxav::describeFormat(demuxer->formatContext(), QUrl(url, QUrl::TolerantMode), false);
    owner->setMediaDesc(description);
    qDebug("[%s] - %s", MXAV_FUNC, qUtf8Printable(description));
    if (m_extractionOn)
        qDebug("[%s] - Audio extract single channel", MXAV_FUNC);
    // Comes last, so that a listener finds metadata, duration and description in place. The
    // threads already run by then, so frames may be delivered before it.
    emit owner->loaded();
    return true;
}

// Ends playback in a fixed order: flag, wake, stop, release. It also works on a half-built player,
// since every pointer is checked or merely reset. m_abort stays true afterwards.
void QmlMediaPlayerPrivate::close()
{
    // Set before the queues are woken, so that a thread returning from a wait finds it and leaves
    // its loop.
    m_abort = true;
    // All four threads end before anything they use is released.
    for (const Pipeline* pipeline : {&m_video, &m_audio}) {
        if (pipeline->packets)
            pipeline->packets->abort();
        if (pipeline->frames)
            pipeline->frames->wakeAll();
    }
    for (WorkerThread* thread : {&m_videoPlayThread, &m_videoDecoderThread, &m_audioPlayThread, &m_audioDecoderThread}) {
        // Drops a body that was posted but has not begun, so that stop has only a running one to
        // end.
        thread->clearTasks();
        thread->stop();
    }
    {
        // The GUI thread may be using these at this moment; under the lock it finds either a live
        // object or null.
        std::lock_guard<std::mutex> lock(m_objectMutex);
        m_video.clock.reset();
        m_audio.clock.reset();
        m_externalClock.reset();
        m_demuxer.reset();
    }
    // State and frames point into the packet queue, so the packets go last. The state also points
    // to the decoder, which is closed only after this loop.
    for (Pipeline* pipeline : {&m_video, &m_audio}) {
        pipeline->state.reset();
        pipeline->frames.reset();
        pipeline->packets.reset();
    }
    for (std::shared_ptr<mxav::AVDecoder>* decoder : {&m_videoDecoder, &m_audioDecoder}) {
        if (*decoder)
            (*decoder)->close();
        decoder->reset();
    }
    m_tempo.reset();
    m_resampler.reset();
    // Runs when no thread is left that could write playback state again.
    reset();
    qDebug("[%s]", MXAV_FUNC);
}
