#pragma once
// Opens one media source with libavformat, finds its best audio and video streams, reads its
// packets and seeks by milliseconds. Blocking FFmpeg calls end when another thread sets a
// negative interrupt status, and opening, probing and reading also after a time limit.
#include <QString>
#include <QtGlobal>

#include <memory>

struct AVDictionary;
struct AVFormatContext;
struct AVInputFormat;
struct AVPacket;
struct AVProbeData;
struct AVStream;

namespace mxav {

class AVMediaIO;

// A custom opener: probe answers 100 for the URLs it serves; open makes their byte source.
struct AVMediaOpener
{
    const char* name;
    int (*probe)(const AVProbeData* data);
    int (*open)(AVFormatContext* context, AVMediaIO** io, const char* url, int flags);
};

class AVDemuxer
{
public:
    // mode 1: absolute RTSP timestamps, seeking by wall-clock time.
    explicit AVDemuxer(int mode = 0);
    AVDemuxer(const AVDemuxer&) = delete;
    AVDemuxer& operator=(const AVDemuxer&) = delete;
    ~AVDemuxer();

    // "ff://<url>?key=value&…" carries FFmpeg options in its query.
    void setUrl(const QString& url);
    void setOptions(const AVDictionary* options);
    void setFormatName(const QString& name) { m_formatName = name; }
    // startMs above 0 seeks there before the stream information is read.
    bool load(qint64 startMs = -1);
    bool readFrame();
    bool seek(qint64 ms);
    bool unload();
    // Callable from any thread: -1 aborts the blocking call in progress and every later one.
    void setInterruptStatus(int status);
    // The limit of one blocking call (10000 ms by default).
    void setInterruptTimeout(int milliseconds);

    qint64 duration() const;
    qint64 startTime() const;
    AVStream* audioStream() const { return m_audioStream; }
    AVStream* videoStream() const { return m_videoStream; }
    AVPacket* packet() const { return m_packet; }
    AVFormatContext* formatContext() const { return m_formatContext; }
    const AVDictionary* options() const { return m_options; }
    const QString& url() const { return m_url; }
    const QString& formatName() const { return m_formatName; }
    bool isLoaded() const { return m_isLoaded; }
    bool atEnd() const { return m_atEnd; }
    bool isSeekable() const { return m_isSeekable; }
    int lastError() const { return m_lastError; }

    static void registerInputFormat(const AVInputFormat* format);
    static void registerOpener(const AVMediaOpener& opener);

private:
    struct InterruptContext;

    QString summary() const;

    AVFormatContext* m_formatContext = nullptr;
    AVDictionary* m_options = nullptr;
    AVStream* m_audioStream = nullptr;
    AVStream* m_videoStream = nullptr;
    AVPacket* m_packet = nullptr;
    QString m_url;
    QString m_formatName;
    bool m_isLoaded = false;
    bool m_atEnd = false;
    bool m_isSeekable = false;
    int m_mode = 0;
    int m_lastError = 0;
    std::unique_ptr<InterruptContext> m_interrupt;
    std::shared_ptr<AVMediaIO> m_mediaIO;
};

} // namespace mxav
