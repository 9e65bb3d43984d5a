/*
 * Checks how FFmpeg's messages arrive in the program log, and the text that describes an opened
 * input. A helper swaps in a capturing logger, sends one message at each of seven levels through
 * av_log and returns what came through. The tests compare levels, prefixes and counts, and a child
 * process checks the switch that turns the forwarding off.
 */
#include "FFmpegPointers.h"
#include "../QtPrinters.h"
#include "LogCapture.h"
#include "MediaFiles.h"

#include "vg_av/mxav/AVDemuxer.h"
#include "vg_av/mxav/MXAV_Global.h"

#include <gtest/gtest.h>

#include <cstdlib>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
}

namespace {

// Logs one message at each level through the given context and restores the level afterwards.
std::vector<std::pair<int, QString>> logAtEveryLevel(void* context, int ffmpegLevel)
{
    // The capture has to be in place before the first message, and it puts the earlier logger back
    // when the function returns.
    mediatest::LogCapture capture;
    const int previous = mxav::ffmpegLogLevel();
    mxav::setFFmpegLogLevel(ffmpegLevel);
    // The text ends in a space and a line break so that the tests can see both trimmed.
    for (const int level : {AV_LOG_PANIC, AV_LOG_FATAL, AV_LOG_ERROR, AV_LOG_WARNING, AV_LOG_INFO, AV_LOG_VERBOSE,
                            AV_LOG_DEBUG})
        av_log(context, level, "level %d said %s \n", level, "hello");
    // The level is global to the process, so leaving it changed would affect later tests.
    mxav::setFFmpegLogLevel(previous);
    return capture.records();
}

} // namespace

TEST(FFmpegLog, levelsPrefixAndItemNames)
{
    // The context is an mpeg4 decoder's, which is where the item name in the expected prefix comes
    // from.
    mediatest::CodecContextPtr codec(avcodec_alloc_context3(avcodec_find_decoder_by_name("mpeg4")));
    const auto fatalOnly = logAtEveryLevel(codec.get(), AV_LOG_FATAL);
    ASSERT_EQ(fatalOnly.size(), 1u);
    EXPECT_EQ(fatalOnly[0].first, 5);
    EXPECT_EQ(fatalOnly[0].second, QStringLiteral("[FFmpeg:mpeg4] level 8 said hello"));

    // Verbose messages never reach the log, whatever the level; panic ones neither.
    const auto upToInfo = logAtEveryLevel(nullptr, AV_LOG_INFO);
    ASSERT_EQ(upToInfo.size(), 4u);
    // Fatal, error, warning and info, in the order sent, become program levels 5, 4, 3 and 2.
    const int expectedLevels[] = {5, 4, 3, 2};
    for (size_t i = 0; i < upToInfo.size(); ++i) {
        EXPECT_EQ(upToInfo[i].first, expectedLevels[i]);
        EXPECT_TRUE(upToInfo[i].second.startsWith(QStringLiteral("[FFmpeg:?] level "))) << i;
    }
}

TEST(FFmpegLog, disableSwitchSilencesTheProcess)
{
    // The switch is read once per process, so a child process of its own checks it.
    ::setenv("disable_ffmpeg_log", "1", 1);
    // The child exits with 0 only if nothing was captured, even at debug level; the parent sees
    // just that exit code.
    EXPECT_EXIT(
        {
            const auto records = logAtEveryLevel(nullptr, AV_LOG_DEBUG);
            std::exit(records.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    ::unsetenv("disable_ffmpeg_log");
}

TEST(FFmpegLog, describeFormatOfAnOpenedInput)
{
    mxav::AVDemuxer demuxer;
    const QString path = mediatest::bframeMp4();
    demuxer.setUrl(path);
    ASSERT_TRUE(demuxer.load());
    const QString text = mxav::describeFormat(demuxer.formatContext(), QUrl(path, QUrl::TolerantMode), false);
    const QString head =
        QStringLiteral("\nInput mov,mp4,m4a,3gp,3g2,mj2 from '%1':\n  Metadata:\n").arg(QUrl(path).toString());
    EXPECT_TRUE(text.startsWith(head)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n  Duration: 00:10.000, start: 0, bitrate: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n  Stream #0: Video: mpeg4"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" (default)\n    Metadata:\n"))) << text.toStdString();
}
