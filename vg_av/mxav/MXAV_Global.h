#pragma once
// The media layer's global part: FFmpeg is prepared once per process, FFmpeg's messages reach the
// program log, and an opened input can be described as text.
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdarg>

extern "C" {
#include <libavutil/pixfmt.h>
}

class QTextStream;
struct AVCodecContext;
struct AVDictionary;
struct AVFormatContext;
struct AVFrame;
struct AVStream;

namespace mxav {

// The per-thread tag printed first in the layer's "[%d] [%s] - " lines; nothing sets it.
int logTag();
// shortFunctionName of a compiler signature, for the "[%s]" field of the layer's lines.
QByteArray functionName(const char* signature);

// The highest FFmpeg level that reaches the program log (AV_LOG_FATAL at start).
void setFFmpegLogLevel(int level);
int ffmpegLogLevel();
using FFmpegLogHandler = void (*)(void*, int, const char*, va_list);
// Installs the handler, or FFmpeg's default one for null.
void setFFmpegLogHandler(FFmpegLogHandler handler);
void qtav_ffmpeg_log_callback(void* context, int level, const char* format, va_list arguments);

// FFmpeg's names of pixel and sample formats, "none" for unknown ones.
const char* pixelFormatName(int format);
const char* sampleFormatName(int format);
// A failed libavcodec call, to FFmpeg's own log as a warning: "Error <call> @<line> <file>: (<code>) <text>".
void logFailedCall(const char* call, int line, const char* file, int code);
// FFmpeg's text for an error code (64-byte buffer, as the log lines use it).
QString errorText(int code);
// Copies one codec context into another through codec parameters, plus the settings that
// parameters do not carry (time bases, frame rate, encoder tuning); returns FFmpeg's code.
int copyCodecContext(AVCodecContext* target, const AVCodecContext* source);

// The stream's codec context as FFmpeg 4 kept it in the stream: filled from its codec
// parameters, with the stream's time base for packets; owned by the caller (null on failure).
AVCodecContext* newCodecContext(const AVStream* stream);

QString describeFormat(AVFormatContext* context, const QUrl& url, bool isOutput);
void describeStream(QTextStream& stream, AVFormatContext* context, int index, bool isOutput);
void describeMetadata(QTextStream& stream, const AVDictionary* metadata, const QString& indent);

// Diagnostics: lists written to the log at debug level.
void av_dump_input_formats();
void av_dump_output_formats();
void av_dump_supported_video_decoder();
void av_dump_supported_video_encoder();
void av_dump_devices();

// A copy that shares no buffer with the source; owned by the caller; null on failure.
AVFrame* av_frame_clone_deep(const AVFrame* source);
bool isChromaSubsampled(AVPixelFormat format);

} // namespace mxav

// The writing function's short name, valid for the statement it appears in.
#define MXAV_FUNC (mxav::functionName(Q_FUNC_INFO).constData())
