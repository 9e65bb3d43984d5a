/*
 * Checks how the demuxer turns a URL into an open input: options taken from the query or added for
 * a scheme, custom byte sources, formats chosen by name, seeking, and the ways out of a source
 * that never answers. The usual order is setUrl(), load(), then readFrame() or seek(), with
 * lastError() telling why a call failed. Network cases stay on the loopback address, with a port
 * that refuses or a listener that says nothing. Times are in milliseconds.
 */
#include "MediaFiles.h"
#include "tests/fakes/SilentListener.h"

#include "vg_av/mxav/AVDemuxer.h"
#include "vg_av/mxav/AVMediaIO.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <cstring>
#include <thread>


extern "C" {
#include <libavformat/avformat.h>
}

namespace {

// A missing option gives a null string, which compares equal to the empty strings expected in the
// tables below.
QString option(const mxav::AVDemuxer& demuxer, const char* key)
{
    const AVDictionaryEntry* entry = av_dict_get(demuxer.options(), key, nullptr, 0);
    return entry ? QString::fromUtf8(entry->value) : QString();
}

// The demuxer's address of a loopback port.
QString tcpUrl(int port)
{
    return QStringLiteral("tcp://127.0.0.1:%1").arg(port);
}

// A byte source over a file read into memory, served to the demuxer by a custom opener.
class MemoryIO : public mxav::AVMediaIO
{
public:
    explicit MemoryIO(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    bool isSeekable() const override { return true; }
    qint64 read(char* data, qint64 maxSize) override
    {
        // Reads are cut to what is left, so at the end the count is 0 and nothing is copied. This
        // relies on seek() keeping the position between 0 and the size.
        const qint64 count = qMin(maxSize, qint64(m_bytes.size()) - m_position);
        std::memcpy(data, m_bytes.constData() + m_position, size_t(count));
        m_position += count;
        return count;
    }
    bool seek(qint64 offset, int whence) override
    {
        // Any other whence, SEEK_SET among them, counts from the start.
        const qint64 base = whence == SEEK_CUR ? m_position : whence == SEEK_END ? m_bytes.size() : 0;
        // The offset just past the last byte is allowed; the next read there returns 0.
        if (base + offset < 0 || base + offset > m_bytes.size())
            return false;
        m_position = base + offset;
        return true;
    }
    qint64 position() const override { return m_position; }
    qint64 size() const override { return m_bytes.size(); }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};

// A loopback port with nobody listening: connections are refused at once.
int closedPort()
{
    // The listener is destroyed on return, which frees the port while its number is still known.
    fakes::SilentListener listener(4);
    return listener.port();
}

// Scores as FFmpeg's own probes do: the maximum claims the source, 0 leaves every other URL alone.
int probeMxtcp(const AVProbeData* data)
{
    return std::strncmp(data->filename, "mxtcp://", 8) == 0 ? AVPROBE_SCORE_MAX : 0;
}

// Ignores the address and serves the bytes of a test file. Zero means success and a negative value
// failure; the new object is handed over through io and not kept here.
int openMxtcp(AVFormatContext*, mxav::AVMediaIO** io, const char*, int)
{
    QFile file(mediatest::toneTs());
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    *io = new MemoryIO(file.readAll());
    return 0;
}

} // namespace

TEST(AVDemuxer, ffUrlCarriesOptionsInItsQuery)
{
    mxav::AVDemuxer withQuery;
    withQuery.setUrl(QStringLiteral("ff:///data/video.mp4?probesize=32&analyzeduration=0"));
    EXPECT_EQ(withQuery.url(), QStringLiteral("/data/video.mp4"));
    EXPECT_EQ(option(withQuery, "probesize"), QStringLiteral("32"));
    EXPECT_EQ(option(withQuery, "analyzeduration"), QStringLiteral("0"));

    mxav::AVDemuxer plain;
    plain.setUrl(QStringLiteral("ff:///data/video.mp4"));
    EXPECT_EQ(plain.url(), QStringLiteral("/data/video.mp4"));
    EXPECT_EQ(av_dict_count(plain.options()), 0);
}

TEST(AVDemuxer, rtspSchemeGetsTcpAndAbsoluteTimeOptions)
{
    const int port = closedPort(); // only the options matter: the connection is refused
    // The scheme is matched with its case, so RTSP in capitals gets none of the options. Mode 1
    // adds the two absolute time options, while prefer_tcp is set in both modes.
    const struct
    {
        const char* scheme;
        int mode;
        const char* tcp;
        const char* absolute;
    } cases[] = {
        {"rtsp", 0, "prefer_tcp", ""},
        {"rtsp", 1, "prefer_tcp", "1"},
        {"RTSP", 0, "", ""},
    };
    for (const auto& row : cases) {
        mxav::AVDemuxer demuxer(row.mode);
        demuxer.setUrl(QStringLiteral("%1://127.0.0.1:%2/live").arg(QLatin1String(row.scheme)).arg(port));
        EXPECT_FALSE(demuxer.load());
        EXPECT_EQ(option(demuxer, "rtsp_flags"), QLatin1String(row.tcp)) << row.scheme << row.mode;
        EXPECT_EQ(option(demuxer, "abs_timestamp_mode"), QLatin1String(row.absolute));
        EXPECT_EQ(option(demuxer, "initial_pause"), QLatin1String(row.absolute));
    }
}

TEST(AVDemuxer, mxtcpSourceIsReadAsTransportStreamThroughACustomOpener)
{
    mxav::AVDemuxer::registerOpener({"mxtcp-memory", probeMxtcp, openMxtcp});
    mxav::AVDemuxer demuxer;
    // Nothing has to listen at this address, as the opener never connects to it.
    demuxer.setUrl(QStringLiteral("mxtcp://127.0.0.1:9/stream"));
    ASSERT_TRUE(demuxer.load());
    // The test names no format: the demuxer itself settles on transport stream for this source.
    EXPECT_EQ(demuxer.formatName(), QStringLiteral("mpegts"));
    EXPECT_STREQ(demuxer.formatContext()->iformat->name, "mpegts");
    ASSERT_NE(demuxer.audioStream(), nullptr);
    EXPECT_EQ(demuxer.videoStream(), nullptr);
    EXPECT_TRUE(demuxer.readFrame());

    // A transport stream starts late: positions are absolute, so nothing before its start is sought.
    const qint64 start = demuxer.startTime();
    ASSERT_GT(start, 0);
    EXPECT_FALSE(demuxer.seek(start - 1));
    EXPECT_TRUE(demuxer.seek(start + 1000));
}

TEST(AVDemuxer, deviceFormatIsFoundByNameThoughItsLibraryLoadsLate)
{
    // lavfi is one of FFmpeg's devices that needs no hardware: a filter graph as the input.
    mxav::AVDemuxer demuxer;
    // With the format named, the URL is read as a filter description and not as a file path.
    demuxer.setFormatName(QStringLiteral("lavfi"));
    demuxer.setUrl(QStringLiteral("testsrc=size=32x24:rate=5:duration=1"));
    ASSERT_TRUE(demuxer.load());
    EXPECT_STREQ(demuxer.formatContext()->iformat->name, "lavfi");
    EXPECT_NE(demuxer.videoStream(), nullptr);
    EXPECT_TRUE(demuxer.readFrame());
}

TEST(AVDemuxer, seekRangeEndOfInputAndRestart)
{
    mxav::AVDemuxer demuxer;
    demuxer.setUrl(mediatest::bframeMp4());
    ASSERT_TRUE(demuxer.load(-1));
    EXPECT_TRUE(demuxer.load()) << "a second load keeps the open input";
    // 250 frames of 40 ms each.
    EXPECT_EQ(demuxer.duration(), 10000);
    EXPECT_EQ(demuxer.startTime(), 0);
    EXPECT_TRUE(demuxer.isSeekable());
    EXPECT_NE(demuxer.videoStream(), nullptr);
    EXPECT_EQ(demuxer.audioStream(), nullptr);

    // Both ends of the range are valid targets: 0 and 10000 are accepted, one millisecond beyond
    // either is not.
    EXPECT_TRUE(demuxer.seek(10000));
    EXPECT_FALSE(demuxer.seek(10001));
    EXPECT_FALSE(demuxer.seek(-1));

    int packets = 0;
    // The seek to 10000 above moved the position, so counting has to begin with a rewind.
    ASSERT_TRUE(demuxer.seek(0));
    while (demuxer.readFrame())
        ++packets;
    EXPECT_EQ(packets, 250);
    EXPECT_TRUE(demuxer.atEnd());
    // readFrame() returns false for the end and for errors alike; this code shows that the loop
    // stopped at the end.
    EXPECT_EQ(demuxer.lastError(), AVERROR_EOF);
    EXPECT_TRUE(demuxer.seek(5000));
    EXPECT_FALSE(demuxer.atEnd());

    EXPECT_TRUE(demuxer.unload());
    EXPECT_FALSE(demuxer.isLoaded());
    EXPECT_EQ(demuxer.formatContext(), nullptr);
}

TEST(AVDemuxer, silentSourceEndsAtTheInterruptLimitOrAtOnceWhenInterrupted)
{
    fakes::SilentListener listener(4);
    {
        mxav::AVDemuxer demuxer;
        // The upper bound of 5000 ms leaves room for a slow machine but lies below the default
        // limit of 10 s, so it fails if this setting has no effect. The lower bound of 250 ms
        // allows for coarse timing.
        demuxer.setInterruptTimeout(300);
        demuxer.setUrl(tcpUrl(listener.port()));
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(demuxer.load());
        EXPECT_GE(clock.elapsed(), 250);
        EXPECT_LT(clock.elapsed(), 5000);
        // FFmpeg reports this code when its interrupt callback stops a blocking call.
        EXPECT_EQ(demuxer.lastError(), AVERROR_EXIT);
    }
    {
        mxav::AVDemuxer demuxer; // the default limit of 10 s is never reached
        demuxer.setUrl(tcpUrl(listener.port()));
        // load() blocks this thread, so the stop has to come from another one; the 200 ms give
        // load() time to start waiting.
        std::thread stopper([&demuxer] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            demuxer.setInterruptStatus(-1);
        });
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(demuxer.load());
        // EXPECT and not ASSERT: returning early would skip join(), and destroying a thread that
        // is still joinable terminates the program.
        EXPECT_LT(clock.elapsed(), 5000);
        stopper.join();
    }
}

TEST(AVDemuxer, missingOrEmptySourceFails)
{
    mxav::AVDemuxer empty;
    EXPECT_FALSE(empty.load());
    mxav::AVDemuxer missing;
    missing.setUrl(QStringLiteral("/nonexistent/clip.mp4"));
    EXPECT_FALSE(missing.load());
    // The system's reason reaches the caller as FFmpeg's negative error code.
    EXPECT_EQ(missing.lastError(), AVERROR(ENOENT));
}
