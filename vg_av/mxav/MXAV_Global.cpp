/*
 * Connects FFmpeg's logging to the program log and supplies the media layer's helpers for names,
 * error text, codec contexts, frame copies and descriptions of opened files. A static object
 * installs the log callback while the program loads; from then on a message is filtered by a
 * shared atomic level, mapped to a program level and passed to Logger. describeFormat() builds one
 * text by handing the same stream to the metadata and stream functions. The dump functions walk
 * FFmpeg's registries and write what they find at debug level.
 */
#include "vg_av/mxav/MXAV_Global.h"

#include "app/shell/LogPrefix.h"
#include "app/shell/Logger.h"
#include "app/shell/Utils.h"
#include "vg_av/mxav/AVDeviceLibrary.h"

#include <QStringList>
#include <QTextStream>

#include <atomic>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
}

namespace {

// Atomic because FFmpeg may log from its own worker threads while another thread changes the
// level.
std::atomic<int> ffmpegLevel{AV_LOG_FATAL};
thread_local int threadLogTag = 0;

// Prepares FFmpeg's log while the program loads, before main; the devices come with their library
// on first use (avdevices()).
struct FFmpegStartup
{
    FFmpegStartup()
    {
        // This level is read by FFmpeg's default callback; the callback installed below filters by
        // ffmpegLevel instead.
        av_log_set_level(AV_LOG_FATAL);
        av_log_set_callback(mxav::qtav_ffmpeg_log_callback);
    }
};
const FFmpegStartup ffmpegStartup;

// The program log level of an FFmpeg level, or -1 for levels that never reach the log.
int programLogLevel(int level)
{
    // AV_LOG_PANIC and AV_LOG_VERBOSE have no case, so their messages are dropped even when the
    // level filter lets them through.
    switch (level) {
    case AV_LOG_FATAL: return 5;
    case AV_LOG_ERROR: return 4;
    case AV_LOG_WARNING: return 3;
    case AV_LOG_INFO: return 2;
    case AV_LOG_DEBUG: return 1;
    case AV_LOG_TRACE: return 0;
    default: return -1;
    }
}

QString durationText(qint64 microseconds)
{
    // formatDuration gets milliseconds: 1500000 microseconds are passed as 1500.
    return Utils::formatDuration(microseconds / 1000, true);
}

void logNameList(const char* function, const QStringList& names)
{
    qDebug("[%s] - %s", function, qUtf8Printable(names.join(QStringLiteral(", "))));
}

// Logs the devices that next() walks, each followed by what list() reports for it (when given).
template <typename Format, typename List>
void logDevices(const char* title, const Format* (*next)(const Format*), List list)
{
    qDebug("%s", title);
    // Null asks for the first device, and each device passed back yields its successor until null
    // ends the walk.
    for (const Format* device = next(nullptr); device; device = next(device)) {
        qDebug("  %s(%s)", device->name, device->long_name);
        list(device);
    }
}

void logDeviceList(const AVDeviceInfoList* list)
{
    for (int i = 0; i < list->nb_devices; ++i) {
        const AVDeviceInfo* info = list->devices[i];
        // The star marks the default device; FFmpeg reports -1 when there is none, and then no
        // line gets a star.
        qDebug("    %s %s [%s]", i == list->default_device ? "*" : " ", info->device_name, info->device_description);
    }
}

} // namespace

namespace mxav {

int logTag()
{
    return threadLogTag;
}

QByteArray functionName(const char* signature)
{
    return QByteArray::fromStdString(shortFunctionName(signature));
}

// Affects only qtav_ffmpeg_log_callback. After setFFmpegLogHandler(nullptr), FFmpeg's default
// handler still goes by the level set at startup.
void setFFmpegLogLevel(int level)
{
    ffmpegLevel = level;
}

int ffmpegLogLevel()
{
    return ffmpegLevel;
}

// Null does not bring back this layer's callback; for that, pass qtav_ffmpeg_log_callback itself.
void setFFmpegLogHandler(FFmpegLogHandler handler)
{
    av_log_set_callback(handler ? handler : av_log_default_callback);
}

void qtav_ffmpeg_log_callback(void* context, int level, const char* format, va_list arguments)
{
    level &= 0xff; // FFmpeg may add colour bits above the level
    // FFmpeg's numbers grow with verbosity, so a larger level means a less important message.
    if (level > ffmpegLevel)
        return;
    // Read once, at the first message that passes the level: the answer holds for the process.
    static const bool disabled = qgetenv("disable_ffmpeg_log") == "1";
    if (disabled)
        return;
    const int programLevel = programLogLevel(level);
    if (programLevel < 0)
        return;
    va_list copy;
    va_copy(copy, arguments); // the caller may still use its list
    const QString text = QString::vasprintf(format, copy);
    va_end(copy);
    const char* item = "?";
    if (context) {
        // A logging context is a struct whose first member points to its AVClass, hence the double
        // pointer. The class supplies the name shown in the prefix.
        const AVClass* avClass = *static_cast<AVClass**>(context);
        if (avClass)
            item = avClass->item_name ? avClass->item_name(context) : av_default_item_name(context);
    }
    // The item name is filled in before the text is appended, so a "%1" inside the message stays
    // as it is. Trimming removes the newline that FFmpeg messages usually end with.
    const QString message = (QStringLiteral("[FFmpeg:%1] ").arg(QString::fromUtf8(item)) + text).trimmed();
    Logger::log(__FILE__, __LINE__, "mxav::qtav_ffmpeg_log_callback", programLevel, message);
}

// The result is a static string that the caller must not free.
const char* pixelFormatName(int format)
{
    const char* name = av_get_pix_fmt_name(AVPixelFormat(format));
    return name ? name : "none";
}

const char* sampleFormatName(int format)
{
    const char* name = av_get_sample_fmt_name(AVSampleFormat(format));
    return name ? name : "none";
}

// The message goes through the installed FFmpeg handler, so with the starting level AV_LOG_FATAL
// this layer's callback drops it until the level is raised to at least AV_LOG_WARNING. The code is
// printed as unsigned hex: -22 appears as 0xffffffea.
void logFailedCall(const char* call, int line, const char* file, int code)
{
    av_log(nullptr, AV_LOG_WARNING, "Error %s @%d %s: (%#x) %s\n", call, line, file, unsigned(code),
           qUtf8Printable(errorText(code)));
}

QString errorText(int code)
{
    char buffer[64] = {};
    // For an unknown code av_strerror still writes a generic text with the number, so its result
    // is not needed.
    av_strerror(code, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}

// The parameters serve as a temporary carrier and are freed whether or not the copy succeeds. The
// target is only configured, not opened.
int copyCodecContext(AVCodecContext* target, const AVCodecContext* source)
{
    AVCodecParameters* parameters = avcodec_parameters_alloc();
    if (!parameters)
        return AVERROR(ENOMEM);
    int result = avcodec_parameters_from_context(parameters, source);
    if (result >= 0)
        result = avcodec_parameters_to_context(target, parameters);
    avcodec_parameters_free(&parameters);
    if (result < 0)
        return result;
    // These assignments follow the parameter copy so that nothing it sets can replace them.
    target->time_base = source->time_base;
    target->pkt_timebase = source->pkt_timebase;
    target->framerate = source->framerate;
    target->gop_size = source->gop_size;
    target->max_b_frames = source->max_b_frames;
    target->keyint_min = source->keyint_min;
    target->flags = source->flags;
    target->flags2 = source->flags2;
    target->thread_count = source->thread_count;
    target->thread_type = source->thread_type;
    target->qmin = source->qmin;
    target->qmax = source->qmax;
    target->global_quality = source->global_quality;
    target->compression_level = source->compression_level;
    target->strict_std_compliance = source->strict_std_compliance;
    target->rc_max_rate = source->rc_max_rate;
    target->rc_min_rate = source->rc_min_rate;
    target->rc_buffer_size = source->rc_buffer_size;
    return 0;
}

// No codec is chosen here, only the codec id from the parameters; the caller passes the codec when
// opening the context.
AVCodecContext* newCodecContext(const AVStream* stream)
{
    AVCodecContext* context = avcodec_alloc_context3(nullptr);
    // Freeing also sets the pointer to null, so the check below covers a failed allocation and
    // failed parameters alike.
    if (context && avcodec_parameters_to_context(context, stream->codecpar) < 0)
        avcodec_free_context(&context);
    if (context)
        context->pkt_timebase = stream->time_base;
    return context;
}

void describeMetadata(QTextStream& stream, const AVDictionary* metadata, const QString& indent)
{
    stream << QString::asprintf("%sMetadata:\n", qUtf8Printable(indent));
    const AVDictionaryEntry* entry = nullptr;
    // Passing the previous entry back continues the walk behind it. A null dictionary yields no
    // entries, which leaves just the heading.
    while ((entry = av_dict_get(metadata, "", entry, AV_DICT_IGNORE_SUFFIX)))
        stream << QString::asprintf("%s  %-16s: %s\n", qUtf8Printable(indent), entry->key, entry->value);
}

// The index must be below nb_streams. If the temporary context cannot be set up, the stream is
// left out entirely, its metadata included.
void describeStream(QTextStream& stream, AVFormatContext* context, int index, bool isOutput)
{
    const AVStream* avStream = context->streams[index];
    // avcodec_string() takes a codec context, while the stream carries only parameters, so one is
    // built for this call.
    AVCodecContext* codecContext = avcodec_alloc_context3(nullptr);
    if (!codecContext)
        return;
    if (avcodec_parameters_to_context(codecContext, avStream->codecpar) < 0) {
        avcodec_free_context(&codecContext);
        return;
    }
    char summary[256] = {};
    avcodec_string(summary, sizeof summary, codecContext, isOutput ? 1 : 0);
    avcodec_free_context(&codecContext);

    static const struct
    {
        int flag;
        const char* tag;
    } dispositions[] = {
        {AV_DISPOSITION_DEFAULT, " (default)"},
        {AV_DISPOSITION_DUB, " (dub)"},
        {AV_DISPOSITION_ORIGINAL, " (original)"},
        {AV_DISPOSITION_COMMENT, " (comment)"},
        {AV_DISPOSITION_LYRICS, " (lyrics)"},
        {AV_DISPOSITION_KARAOKE, " (karaoke)"},
        {AV_DISPOSITION_FORCED, " (forced)"},
        {AV_DISPOSITION_HEARING_IMPAIRED, " (hearing impaired)"},
        {AV_DISPOSITION_VISUAL_IMPAIRED, " (visual impaired)"},
        {AV_DISPOSITION_CLEAN_EFFECTS, " (clean effects)"},
        {AV_DISPOSITION_ATTACHED_PIC, " (attached pic)"},
        {AV_DISPOSITION_TIMED_THUMBNAILS, " (timed thumbnails)"},
        {AV_DISPOSITION_CAPTIONS, " (captions)"},
        {AV_DISPOSITION_DESCRIPTIONS, " (descriptions)"},
        {AV_DISPOSITION_METADATA, " (metadata)"},
        {AV_DISPOSITION_DEPENDENT, " (dependent)"},
        {AV_DISPOSITION_STILL_IMAGE, " (still image)"},
    };
    stream << QString::asprintf("  Stream #%d: %s", index, summary);
    for (const auto& disposition : dispositions) {
        // Dispositions are bit flags, so several tags can follow one another in table order, such
        // as " (default) (forced)".
        if (avStream->disposition & disposition.flag)
            stream << disposition.tag;
    }
    stream << '\n';
    describeMetadata(stream, avStream->metadata, QStringLiteral("    "));
}

QString describeFormat(AVFormatContext* context, const QUrl& url, bool isOutput)
{
    QString text;
    QTextStream stream(&text);
    stream << '\n';
    // A context without a format gets an empty name, so asprintf does not receive a null string.
    const char* formatName = isOutput ? (context->oformat ? context->oformat->name : "")
                                      : (context->iformat ? context->iformat->name : "");
    stream << QString::asprintf("%s %s %s '%s':\n", isOutput ? "Output" : "Input",
                                formatName, isOutput ? "to" : "from", qUtf8Printable(url.toString()));
    describeMetadata(stream, context->metadata, QStringLiteral("  "));
    // Duration, start and bit rate are written for inputs only.
    if (!isOutput) {
        const QString duration =
            context->duration == AV_NOPTS_VALUE ? QStringLiteral("N/A") : durationText(context->duration);
        // Microseconds become milliseconds: a start_time of 1400000 gives ", start: 1400". An
        // unknown start leaves the field out.
        const QString start = context->start_time == AV_NOPTS_VALUE
                                  ? QString()
                                  : QStringLiteral(", start: %1").arg(context->start_time / 1000, 0, 10);
        // A bit rate of 0 counts as unknown. The division drops the remainder, so 128500 gives
        // "128 kb/s".
        const QString bitRate = context->bit_rate == 0 ? QStringLiteral("N/A")
                                                       : QStringLiteral("%1 kb/s").arg(context->bit_rate / 1000);
        stream << QString::asprintf("  Duration: %s%s, bitrate: %s\n", qUtf8Printable(duration),
                                    qUtf8Printable(start), qUtf8Printable(bitRate));
    }
    for (unsigned int i = 0; i < context->nb_streams; ++i)
        describeStream(stream, context, int(i), isOutput);
    // The stream buffers its output, and the return value is formed before its destructor would
    // flush it; without this call the end of the text could be lost.
    stream.flush();
    return text;
}

void av_dump_input_formats()
{
    // Called ahead of the walk so that formats from the device library can be listed too.
    avdevices();
    QStringList names;
    // The iterator keeps its position in this variable; null starts at the first entry.
    void* opaque = nullptr;
    while (const AVInputFormat* format = av_demuxer_iterate(&opaque))
        names << QString::fromUtf8(format->name);
    logNameList(MXAV_FUNC, names);
}

void av_dump_output_formats()
{
    avdevices();
    QStringList names;
    void* opaque = nullptr;
    while (const AVOutputFormat* format = av_muxer_iterate(&opaque))
        names << QString::fromUtf8(format->name);
    logNameList(MXAV_FUNC, names);
}

namespace {

// Takes FFmpeg's own decoder or encoder test as the filter. The names are those of
// implementations, so one video format can appear several times.
QStringList videoCodecNames(int (*isKind)(const AVCodec*))
{
    QStringList names;
    void* opaque = nullptr;
    while (const AVCodec* codec = av_codec_iterate(&opaque)) {
        if (isKind(codec) && codec->type == AVMEDIA_TYPE_VIDEO)
            names << QString::fromUtf8(codec->name);
    }
    return names;
}

} // namespace

void av_dump_supported_video_decoder()
{
    logNameList(MXAV_FUNC, videoCodecNames(av_codec_is_decoder));
}

void av_dump_supported_video_encoder()
{
    logNameList(MXAV_FUNC, videoCodecNames(av_codec_is_encoder));
}

void av_dump_devices()
{
    const AVDeviceFunctions* devices = avdevices();
    if (!devices)
        return;
    // Audio devices are listed by name only; const void* lets the same lambda take input and
    // output formats.
    const auto nothing = [](const void*) {};
    logDevices("Audio Input:", devices->inputAudioNext, nothing);
    logDevices("Audio Output:", devices->outputAudioNext, nothing);
    logDevices("Video Input:", devices->inputVideoNext, [devices](const AVInputFormat* device) {
        AVDeviceInfoList* list = nullptr;
        const int result = devices->listInputSources(device, nullptr, nullptr, &list);
        // A device that cannot enumerate its sources gets this line, and the walk goes on with the
        // next one.
        if (result < 0)
            qDebug("    Cannot list sources: %s", qUtf8Printable(errorText(result)));
        else
            logDeviceList(list);
        // The list is handed back after a failure as well, when it may still be null.
        devices->freeListDevices(&list);
    });
    logDevices("Video Output:", devices->outputVideoNext, [devices](const AVOutputFormat* device) {
        AVDeviceInfoList* list = nullptr;
        if (devices->listOutputSinks(device, nullptr, nullptr, &list) < 0)
            qDebug("    Cannot list sinks");
        else
            logDeviceList(list);
        devices->freeListDevices(&list);
    });
}

AVFrame* av_frame_clone_deep(const AVFrame* source)
{
    AVFrame* copy = av_frame_alloc();
    if (!copy)
        return nullptr;
    // av_frame_get_buffer() derives the allocation from these fields: format and size for
    // pictures, format, sample count and channel layout for audio. They must therefore be set
    // first.
    copy->format = source->format;
    copy->width = source->width;
    copy->height = source->height;
    copy->nb_samples = source->nb_samples;
    int result = av_channel_layout_copy(&copy->ch_layout, &source->ch_layout);
    // Each step runs only while result is not negative, so the first failure skips the rest and
    // reaches the cleanup below. Alignment 1 packs the rows without padding, so the copy's line
    // sizes can be smaller than the source's.
    if (result >= 0 && (result = av_frame_copy_props(copy, source)) < 0)
        qWarning("[%s] - av_frame_copy_props failed: %d", MXAV_FUNC, result);
    else if (result >= 0 && (result = av_frame_get_buffer(copy, 1)) < 0)
        qWarning("[%s] - av_frame_get_buffer failed: %d", MXAV_FUNC, result);
    else if (result >= 0 && (result = av_frame_copy(copy, source)) < 0)
        qWarning("[%s] - av_frame_copy failed: %d", MXAV_FUNC, result);
    // av_frame_free() also nulls the pointer, which makes null the return value on failure.
    if (result < 0)
        av_frame_free(&copy);
    return copy;
}

bool isChromaSubsampled(AVPixelFormat format)
{
    int horizontal = 0;
    int vertical = 0;
    // The two values are shifts: 4:2:0 gives 1 and 1, 4:2:2 gives 1 and 0, both true; 4:4:4 gives
    // 0 and 0, so false. An unknown format makes the call fail and also counts as false.
    return av_pix_fmt_get_chroma_sub_sample(format, &horizontal, &vertical) == 0 && (horizontal > 0 || vertical > 0);
}

} // namespace mxav
