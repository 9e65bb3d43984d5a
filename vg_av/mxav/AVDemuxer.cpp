/*
 * Carries a source from URL to packets through one AVFormatContext: setUrl and setOptions collect
 * what load needs, load picks an input format and possibly a custom byte source, opens and probes,
 * and readFrame then refills a single packet. The interrupt state sits in an object that FFmpeg
 * polls while it blocks. Custom formats and openers live in process-wide maps that demuxers share
 * under one mutex, so they must be registered before the load that needs them. unload ends a
 * session and drops the options, while URL and format name stay for another load.
 */
#include "vg_av/mxav/AVDemuxer.h"

#include "app/shell/Utils.h"
#include "vg_av/mxav/AVDeviceLibrary.h"
#include "vg_av/mxav/AVMediaIO.h"
#include "vg_av/mxav/MXAV_Global.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QUrlQuery>

#include <atomic>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mathematics.h>
#include <libavutil/pixdesc.h>
}

namespace {

// Guards both maps below. It is not recursive, and load holds it while running probe callbacks, so
// a probe that registers a format or an opener would deadlock.
QMutex& registryMutex()
{
    static QMutex mutex;
    return mutex;
}

// Iterated in name order: when two formats claim the same URL, the one whose name sorts first
// wins.
QMap<QString, const AVInputFormat*>& customInputFormats()
{
    static QMap<QString, const AVInputFormat*> formats;
    return formats;
}

QMap<QString, mxav::AVMediaOpener>& customOpeners()
{
    static QMap<QString, mxav::AVMediaOpener> openers;
    return openers;
}

// Probe data with the URL as file name and an empty (zero-padded) buffer.
AVProbeData probeData(const QByteArray& url)
{
    static const uint8_t padding[AVPROBE_PADDING_SIZE] = {};
    AVProbeData data{};
    data.filename = url.constData();
    data.buf = const_cast<uint8_t*>(padding);
    data.buf_size = 0;
    return data;
}

} // namespace

namespace mxav {

// Allocated separately so that its address, which FFmpeg keeps as opaque, stays fixed for the life
// of the format context.
struct AVDemuxer::InterruptContext
{
    int (*callback)(void*) = nullptr;
    void* opaque = nullptr;
    std::atomic<int> status{0};
    QElapsedTimer timer; // running while a blocking call is in progress
    // Zero or less switches the time limit off; a negative status still interrupts.
    std::atomic<int> timeoutMs{10000};
    bool abortOnTimeout = true;

    // A nonzero answer makes FFmpeg abandon the blocking call. The status is tested before the
    // timer, so an abort also reaches calls that run without a TimedCall, such as the
    // av_seek_frame in seek.
    static int interrupted(void* opaque)
    {
        auto* context = static_cast<InterruptContext*>(opaque);
        if (!context)
            return -1;
        if (context->status < 0)
            return 1;
        const int timeout = context->timeoutMs;
        if (timeout <= 0 || !context->timer.isValid() || !context->timer.hasExpired(timeout))
            return 0;
        context->timer.invalidate();
        return context->abortOnTimeout ? 1 : 0;
    }
};

namespace {

// Runs one blocking FFmpeg call under the interrupt time limit.
class TimedCall
{
public:
    // The limit covers one scope. Opening and probing each start the timer afresh, so with the
    // default of 10000 ms a load can spend up to about 10 s in each of them.
    explicit TimedCall(QElapsedTimer& timer) : m_timer(timer) { m_timer.start(); }
    ~TimedCall() { m_timer.invalidate(); }
    TimedCall(const TimedCall&) = delete;
    TimedCall& operator=(const TimedCall&) = delete;

private:
    QElapsedTimer& m_timer;
};

} // namespace

AVDemuxer::AVDemuxer(int mode)
    : m_packet(av_packet_alloc()), m_mode(mode), m_interrupt(std::make_unique<InterruptContext>())
{
    m_interrupt->callback = &InterruptContext::interrupted;
    m_interrupt->opaque = m_interrupt.get();
}

// unload must run first: it unreferences m_packet and closes the context, which still points to
// m_interrupt. It releases the byte source only together with an open context, so one left by a
// failed open goes here.
AVDemuxer::~AVDemuxer()
{
    unload();
    av_packet_free(&m_packet);
    m_mediaIO.reset();
}

void AVDemuxer::setUrl(const QString& url)
{
    static const QString prefix = QStringLiteral("ff://");
    if (!url.startsWith(prefix)) {
        m_url = url;
        return;
    }
    const QString rest = url.mid(prefix.size());
    const int question = rest.indexOf(QLatin1Char('?'));
    if (question < 0) {
        m_url = rest;
        return;
    }
    m_url = rest.left(question);
    const QUrlQuery query(rest.mid(question + 1));
    for (const auto& item : query.queryItems(QUrl::FullyDecoded))
        av_dict_set(&m_options, item.first.toUtf8().constData(), item.second.toUtf8().constData(), 0);
}

// Merges copies of the entries, so the caller keeps its dictionary; a key already present is
// overwritten.
void AVDemuxer::setOptions(const AVDictionary* options)
{
    av_dict_copy(&m_options, options, 0);
}

void AVDemuxer::setInterruptStatus(int status)
{
    m_interrupt->status = status;
}

void AVDemuxer::setInterruptTimeout(int milliseconds)
{
    m_interrupt->timeoutMs = milliseconds;
}

// Returns true at once when already loaded, so a new URL takes effect only after unload. After a
// failure the context may still exist; the next load or unload closes it.
bool AVDemuxer::load(qint64 startMs)
{
    if (m_isLoaded)
        return true;
    if (m_url.isEmpty()) {
        qWarning("[%d] [%s] - source is empty", logTag(), MXAV_FUNC);
        return false;
    }
    if (m_url.startsWith(QLatin1String("rtsp://"))) {
        // Asks for the media over TCP first, if the server offers it.
        av_dict_set(&m_options, "rtsp_flags", "prefer_tcp", 0);
        if (m_mode == 1) {
            av_dict_set(&m_options, "abs_timestamp_mode", "1", 0);
            av_dict_set(&m_options, "initial_pause", "1", 0);
        }
    }
    if (m_formatName.isEmpty() && m_url.startsWith(QLatin1String("mxtcp://")))
        m_formatName = QStringLiteral("mpegts");
    const QByteArray url = m_url.toUtf8();

    const AVInputFormat* inputFormat = nullptr;
    if (!m_formatName.isEmpty()) {
        const QByteArray name = m_formatName.toUtf8();
        inputFormat = av_find_input_format(name.constData());
        // Devices are among the formats only once their library is loaded.
        if (!inputFormat && avdevices())
            inputFormat = av_find_input_format(name.constData());
        // FFmpeg's own formats and devices win over a registered format of the same name.
        if (!inputFormat) {
            QMutexLocker lock(&registryMutex());
            inputFormat = customInputFormats().value(m_formatName);
        }
    }
    // With no format found by name, the registered ones judge the URL alone, as the probe buffer
    // is empty; only the top score counts. If none claims it, inputFormat stays null and FFmpeg
    // detects the format itself.
    if (!inputFormat) {
        QMutexLocker lock(&registryMutex());
        for (const AVInputFormat* format : qAsConst(customInputFormats())) {
            const AVProbeData data = probeData(url);
            if (format->read_probe && format->read_probe(&data) == AVPROBE_SCORE_MAX) {
                inputFormat = format;
                break;
            }
        }
    }

    if (m_formatContext) // left by a load that failed after opening
        avformat_close_input(&m_formatContext);
    m_formatContext = avformat_alloc_context();
    if (!m_formatContext) {
        qWarning("[%d] [%s] - avformat_alloc_context error", logTag(), MXAV_FUNC);
        return false;
    }
    // Set before opening, since avformat_open_input may already block on the network.
    m_formatContext->interrupt_callback.callback = m_interrupt->callback;
    m_formatContext->interrupt_callback.opaque = m_interrupt->opaque;
    m_formatContext->flags |= AVFMT_FLAG_GENPTS;

    // Copied out of the map so that the lock is released before open runs, which may block.
    AVMediaOpener opener{};
    {
        QMutexLocker lock(&registryMutex());
        for (const AVMediaOpener& candidate : qAsConst(customOpeners())) {
            const AVProbeData data = probeData(url);
            if (candidate.probe && candidate.probe(&data) == AVPROBE_SCORE_MAX) {
                opener = candidate;
                break;
            }
        }
    }
    if (opener.open) {
        AVMediaIO* io = nullptr;
        int result = 0;
        {
            TimedCall call(m_interrupt->timer);
            result = opener.open(m_formatContext, &io, url.constData(), 1);
        }
        if (result != 0) {
            delete io;
            m_lastError = -5;
            qCritical("[%d] [%s] - open error: %s", logTag(), MXAV_FUNC, url.constData());
            return false;
        }
        // m_mediaIO owns the source, and the source owns its AVIOContext. The custom I/O flag
        // keeps avformat_close_input from closing that context itself.
        m_mediaIO.reset(io);
        m_formatContext->pb = io ? io->avioContext() : nullptr;
        m_formatContext->flags |= AVFMT_FLAG_CUSTOM_IO;
    }

    int result = 0;
    {
        TimedCall call(m_interrupt->timer);
        // On failure FFmpeg frees the context and sets m_formatContext to null. Afterwards
        // m_options holds just the entries that nothing consumed.
        result = avformat_open_input(&m_formatContext, url.constData(), inputFormat, &m_options);
    }
    if (result < 0) {
        m_lastError = result;
        qCritical("[%d] [%s] - avformat_open_input failed(%s): %s", logTag(), MXAV_FUNC,
                  qUtf8Printable(errorText(result)), url.constData());
        return false;
    }
    // Seeking before the probe lets it read packets from the start position on; av_read_play then
    // starts a network stream that was opened paused.
    if (startMs > 0) {
        seek(startMs);
        av_read_play(m_formatContext);
    }
    {
        TimedCall call(m_interrupt->timer);
        result = avformat_find_stream_info(m_formatContext, nullptr);
    }
    if (result < 0) {
        m_lastError = result;
        qCritical("[%d] [%s] - avformat_find_stream_info failed: %s", logTag(), MXAV_FUNC,
                  qUtf8Printable(errorText(result)));
        return false;
    }
    // Probing can report success although it was cut short, so the status is checked once more.
    // unload also sets it back to 0.
    if (m_interrupt->status < 0) {
        unload();
        qWarning("[%d] [%s] - user interupted", logTag(), MXAV_FUNC);
        return false;
    }

    m_isLoaded = true;
    const AVInputFormat* format = m_formatContext->iformat;
    // Either the byte source can seek or the format brings its own seek function, as network
    // protocols may.
    m_isSeekable = (m_formatContext->pb && (m_formatContext->pb->seekable & AVIO_SEEKABLE_NORMAL)) ||
                   (format && (format->read_seek || format->read_seek2));
    const int audio = av_find_best_stream(m_formatContext, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    const int video = av_find_best_stream(m_formatContext, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // A missing audio or video stream leaves its pointer null and does not fail the load.
    m_audioStream = audio >= 0 ? m_formatContext->streams[audio] : nullptr;
    m_videoStream = video >= 0 ? m_formatContext->streams[video] : nullptr;
    qDebug("[%d] [%s] - %s: %s", logTag(), MXAV_FUNC, url.constData(), qUtf8Printable(summary()));
    return true;
}

QString AVDemuxer::summary() const
{
    QString text;
    if (m_videoStream && m_videoStream->codecpar) {
        const AVCodecParameters* parameters = m_videoStream->codecpar;
        // FFmpeg 5 keeps no codec context in the stream; its average frame rate is what the probe found.
        const AVRational rate = m_videoStream->avg_frame_rate;
        // The rate is an integer quotient: 30000/1001 is logged as 29, an unknown rate as -1.
        text += QString::asprintf("Video [%d:%dx%d:%d:%s:%s] ", m_videoStream->index, parameters->width,
                                  parameters->height, rate.den == 0 ? -1 : rate.num / rate.den,
                                  pixelFormatName(AVPixelFormat(parameters->format)),
                                  avcodec_get_name(parameters->codec_id));
    }
    if (m_audioStream && m_audioStream->codecpar) {
        const AVCodecParameters* parameters = m_audioStream->codecpar;
        text += QString::asprintf("Audio [%d:%dx%d:%s:%s] ", m_audioStream->index, parameters->sample_rate,
                                  parameters->ch_layout.nb_channels,
                                  sampleFormatName(AVSampleFormat(parameters->format)),
                                  avcodec_get_name(parameters->codec_id));
    }
    if (m_url.contains(QLatin1String(".mp4")))
        text += QStringLiteral("Duration %1").arg(Utils::formatDuration(duration() - startTime(), true));
    return text;
}

// Each call releases the previous packet's data, so a caller that needs it longer must take its
// own reference. The error code is preset to EAGAIN and stays so after a successful read; go by
// the return value.
bool AVDemuxer::readFrame()
{
    if (!m_formatContext)
        return false;
    m_lastError = AVERROR(EAGAIN);
    av_packet_unref(m_packet);
    int result = 0;
    {
        TimedCall call(m_interrupt->timer);
        result = av_read_frame(m_formatContext, m_packet);
    }
    if (result >= 0) {
        m_atEnd = false;
        return true;
    }
    // Some formats report another error at the end of their data, so the byte source is asked too.
    // EAGAIN merely means no packet yet and is not logged.
    if (result == AVERROR_EOF || (m_formatContext->pb && avio_feof(m_formatContext->pb)))
        m_atEnd = true;
    m_lastError = result;
    if (result != AVERROR(EAGAIN))
        qDebug("[%d] [%s] - av_read_frame: %s", logTag(), MXAV_FUNC, qUtf8Printable(errorText(result)));
    return false;
}

// The target is in microseconds with stream index -1, or in the default stream's time base in mode
// 1.
bool AVDemuxer::seek(qint64 ms)
{
    if (!m_formatContext)
        return false;
    int streamIndex = -1;
    qint64 target = ms * 1000;
    if (m_mode == 1) {
        streamIndex = av_find_default_stream_index(m_formatContext);
        if (streamIndex < 0)
            return false;
        // Removes the local UTC offset from ms. At UTC+1, ms = 3601000 loses 3600000 and leaves
        // 1000 ms, which is 90000 ticks in a 1/90000 time base.
        const qint64 offsetMs = qint64(QDateTime::currentDateTime().offsetFromUtc()) * 1000;
        target = av_rescale_q((ms - offsetMs) * 1000, AVRational{1, 1000000},
                              m_formatContext->streams[streamIndex]->time_base);
    } else {
        const qint64 start = m_formatContext->start_time;
        const qint64 length = m_formatContext->duration;
        // Positions are absolute: a file that starts late cannot seek before its start.
        const bool known = start != AV_NOPTS_VALUE && length != AV_NOPTS_VALUE;
        // With a start of 1400000 and a length of 10000000, positions from 1400 to 11400 ms pass
        // and 1000 ms is refused. If either value is unknown, FFmpeg decides.
        if (known && (target < start || start + length < target)) {
            qWarning("[%d] [%s] - out range[%ld, %ld]: %lld", logTag(), MXAV_FUNC, long(start), long(start + length),
                     static_cast<long long>(target));
            return false;
        }
    }
    // The backward flag picks a seek point at or before the target, so the first packets may be
    // earlier than asked.
    const int result = av_seek_frame(m_formatContext, streamIndex, target, AVSEEK_FLAG_BACKWARD);
    if (result < 0) {
        m_lastError = result;
        qCritical("[%d] [%s] - av_seek_frame: %s", logTag(), MXAV_FUNC, qUtf8Printable(errorText(result)));
        return false;
    }
    m_atEnd = false;
    return true;
}

bool AVDemuxer::unload()
{
    av_packet_unref(m_packet);
    if (m_formatContext) {
        avformat_close_input(&m_formatContext);
        m_mediaIO.reset();
        qDebug("[%d] [%s] - %s", logTag(), MXAV_FUNC, qUtf8Printable(m_url));
    }
    av_dict_free(&m_options);
    m_atEnd = false;
    m_audioStream = nullptr;
    m_videoStream = nullptr;
    m_isLoaded = false;
    m_interrupt->status = 0;
    m_lastError = 0;
    return true;
}

// Milliseconds from FFmpeg's microseconds, rounded down: 12345678 gives 12345. Zero also stands
// for unknown.
qint64 AVDemuxer::duration() const
{
    if (!m_formatContext || m_formatContext->duration == AV_NOPTS_VALUE)
        return 0;
    return m_formatContext->duration / 1000;
}

qint64 AVDemuxer::startTime() const
{
    if (!m_formatContext || m_formatContext->start_time == AV_NOPTS_VALUE)
        return 0;
    return m_formatContext->start_time / 1000;
}

// Stores the pointer, not a copy, and entries are never removed, so the format must live as long
// as the process. The same name replaces the earlier entry.
void AVDemuxer::registerInputFormat(const AVInputFormat* format)
{
    if (!format || !format->name)
        return;
    QMutexLocker lock(&registryMutex());
    customInputFormats().insert(QString::fromUtf8(format->name), format);
}

// The struct is copied, but its name and callbacks must stay valid for later loads.
void AVDemuxer::registerOpener(const AVMediaOpener& opener)
{
    if (!opener.name)
        return;
    QMutexLocker lock(&registryMutex());
    customOpeners().insert(QString::fromUtf8(opener.name), opener);
}

} // namespace mxav
