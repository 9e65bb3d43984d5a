#pragma once
// Writes small media files for the tests and benchmarks through the media layer's encoder and
// libavformat: a moving picture and a sine tone, interleaved by time.
#include <QString>

extern "C" {
#include <libavcodec/codec_id.h>
#include <libavutil/pixfmt.h>
}

namespace mediatest {

struct VideoTrack
{
    const char* encoder = "mpeg4";
    int width = 320;
    int height = 240;
    int fps = 25;
    int maxBFrames = 2;
    int gopSize = 12;
    AVPixelFormat pixelFormat = AV_PIX_FMT_YUV420P;
    const char* preset = nullptr; // encoder option "preset", when set
};

struct AudioTrack
{
    const char* encoder = "aac";
    int sampleRate = 44100;
    int channels = 2;
    double toneHz = 1000.0;
};

struct MediaSpec
{
    double seconds = 10.0;
    double startSeconds = 0.0; // timestamps begin here
    double audioSeconds = -1.0; // the sound's own length when not negative
    const char* container = nullptr; // from the file name when null
    bool withVideo = false;
    VideoTrack video;
    bool withAudio = false;
    AudioTrack audio;
};

// Writes the file; false (with a message on stderr) on any failure.
bool generateMedia(const MediaSpec& spec, const QString& path);

} // namespace mediatest
