#pragma once
// FFmpeg's pixel formats that Qt's video frames show as they are, both ways.
#include <QVideoFrame>

extern "C" {
#include <libavutil/pixfmt.h>
}

// Format_Invalid for a format Qt cannot show.
QVideoFrame::PixelFormat qtPixelFormat(AVPixelFormat format);
// AV_PIX_FMT_NONE for a format without an FFmpeg counterpart; Format_YUV420P gives YUV420P.
AVPixelFormat ffmpegPixelFormat(QVideoFrame::PixelFormat format);
