/*
 * Looks up pixel formats in one table, searched from the front in either direction; a format
 * without a pair gives the invalid value of the other side.
 */
#include "vg_av/VideoPixelFormats.h"

namespace {

struct FormatPair
{
    AVPixelFormat ffmpeg;
    QVideoFrame::PixelFormat qt;
};

// Full-range YUVJ420P is shown as YUV420P; the way back takes the first match.
constexpr FormatPair formatPairs[] = {
    {AV_PIX_FMT_YUV420P, QVideoFrame::Format_YUV420P},   {AV_PIX_FMT_YUVJ420P, QVideoFrame::Format_YUV420P},
    {AV_PIX_FMT_YUYV422, QVideoFrame::Format_YUYV},      {AV_PIX_FMT_UYVY422, QVideoFrame::Format_UYVY},
    {AV_PIX_FMT_YUV422P, QVideoFrame::Format_YUV422P},   {AV_PIX_FMT_NV12, QVideoFrame::Format_NV12},
    {AV_PIX_FMT_NV21, QVideoFrame::Format_NV21},         {AV_PIX_FMT_GRAY8, QVideoFrame::Format_Y8},
    {AV_PIX_FMT_GRAY16LE, QVideoFrame::Format_Y16},      {AV_PIX_FMT_RGB24, QVideoFrame::Format_RGB24},
    {AV_PIX_FMT_BGR24, QVideoFrame::Format_BGR24},       {AV_PIX_FMT_ARGB, QVideoFrame::Format_ARGB32},
    {AV_PIX_FMT_BGRA, QVideoFrame::Format_BGRA32},       {AV_PIX_FMT_RGB565LE, QVideoFrame::Format_RGB565},
    {AV_PIX_FMT_RGB555LE, QVideoFrame::Format_RGB555},   {AV_PIX_FMT_BGR565LE, QVideoFrame::Format_BGR565},
    {AV_PIX_FMT_BGR555LE, QVideoFrame::Format_BGR555},
};

} // namespace

// YUVJ420P becomes Format_YUV420P, which ffmpegPixelFormat turns into YUV420P, so a round trip
// need not return the starting format.
QVideoFrame::PixelFormat qtPixelFormat(AVPixelFormat format)
{
    for (const FormatPair& pair : formatPairs) {
        if (pair.ffmpeg == format)
            return pair.qt;
    }
    // sendFrameV converts pictures that get this answer; a pair added to the table makes that
    // format skip the converter.
    return QVideoFrame::Format_Invalid;
}

AVPixelFormat ffmpegPixelFormat(QVideoFrame::PixelFormat format)
{
    for (const FormatPair& pair : formatPairs) {
        if (pair.qt == format)
            return pair.ffmpeg;
    }
    // Format_YV12, for example, is in no pair and ends here.
    return AV_PIX_FMT_NONE;
}
