/*
 * Decodes small test files from demuxer to frame and checks order, timing, refusal of packets and
 * the fallback from hardware to software. A demuxer supplies the stream, a codec context made from
 * it configures the decoder, and packets then go in while frames come out. Frames can lag behind
 * their packets, so a full decode has to end with a drain. Warnings are collected through a global
 * pointer and a Qt message handler, set only around the call under test.
 */
#include "FFmpegPointers.h"
#include "MediaDecoding.h"
#include "MediaFiles.h"

#include "vg_av/mxav/AVDecoderFF.h"
#include "vg_av/mxav/AVDecoderFFHW.h"
#include "vg_av/mxav/AudioResampler.h"
#include "vg_av/mxav/AVDemuxer.h"
#include "vg_av/mxav/MXAV_Global.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// A Qt message handler is a plain function and cannot carry state, so the list to fill is reached
// through this pointer. Null means that nothing is collected.
QStringList* capturedWarnings = nullptr;

// Messages are not passed on to the previous handler: whatever is not collected is lost while this
// one is installed.
void captureWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (capturedWarnings && type == QtWarningMsg)
        capturedWarnings->append(message);
}

// Timestamps count in units of the stream's time base; rescaling them makes positions comparable
// whatever base the file uses.
qint64 milliseconds(const AVFrame* frame, const AVStream* stream)
{
    return av_rescale_q(frame->pts, stream->time_base, AVRational{1, 1000});
}

} // namespace

TEST(AVDecoder, everyFrameOfABFrameFileDecodesInOrderInSoftware)
{
    mxav::AVDemuxer demuxer;
    demuxer.setUrl(mediatest::bframeMp4());
    ASSERT_TRUE(demuxer.load());
    const AVStream* stream = demuxer.videoStream();
    ASSERT_NE(stream, nullptr);

    QStringList warnings;
    capturedWarnings = &warnings;
    // The devices are tried inside setCodecContext(), so the handler has to be in place before
    // that call.
    const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
    mxav::AVDecoderFFHW decoder;
    // The temporary owner is gone at the end of this statement, so the decoder cannot count on
    // this context afterwards.
    decoder.setCodecContext(mediatest::CodecContextPtr(mxav::newCodecContext(stream)).get());
    qInstallMessageHandler(previous);
    capturedWarnings = nullptr;
    // No hardware device exists here: the three tries fail and the decoder stays in software.
    EXPECT_EQ(warnings, (QStringList{"[mxav::AVDecoderFFHW::setCodecContext] - not found decoder: dxva2",
                                     "[mxav::AVDecoderFFHW::setCodecContext] - not found decoder: cuda",
                                     "[mxav::AVDecoderFFHW::setCodecContext] - not found decoder: qsv"}));
    ASSERT_TRUE(decoder.open());
    EXPECT_FALSE(decoder.open()) << "a second open";

    // The reorder delay leaves the last frames in the decoder until the drain hands them over.
    std::vector<qint64> positions;
    mediatest::decodeStream(demuxer, decoder, stream,
                            [&](const AVFrame* frame) { positions.push_back(milliseconds(frame, stream)); });
    EXPECT_TRUE(decoder.isDraining());
    EXPECT_TRUE(decoder.isEof());

    // Ten seconds at 25 frames a second, 40 ms apart. B-frame packets arrive in decoding order, so
    // this even rise shows that frames come out in display order; the last is at 249 * 40 = 9960
    // ms.
    ASSERT_EQ(positions.size(), 250u);
    for (size_t i = 0; i < positions.size(); ++i)
        ASSERT_EQ(positions[i], qint64(i) * 40) << i;
    EXPECT_EQ(positions.back(), 9960);

    decoder.close();
    // Closing also clears the drain and end marks that the full decode has just set.
    EXPECT_FALSE(decoder.isOpen());
    EXPECT_FALSE(decoder.isDraining());
    EXPECT_FALSE(decoder.isEof());
    EXPECT_EQ(decoder.frame(), nullptr);
}

TEST(AVDecoder, packetRefusedWithEagainIsNotTaken)
{
    mxav::AVDemuxer demuxer;
    demuxer.setUrl(mediatest::bframeMp4());
    ASSERT_TRUE(demuxer.load());
    mxav::AVDecoderFF decoder;
    EXPECT_FALSE(decoder.open()) << "no codec context yet";
    decoder.setCodecContext(mediatest::CodecContextPtr(mxav::newCodecContext(demuxer.videoStream())).get());
    ASSERT_TRUE(decoder.open());
    // Packets sent without taking their frames fill the decoder until it refuses the next one.
    bool accepted = true;
    // The limit of 20 ends the loop should the decoder never refuse. A failed read would stop it
    // as well, which is why the error code is checked afterwards.
    for (int i = 0; i < 20 && accepted; ++i)
        accepted = demuxer.readFrame() && decoder.sendPacket(demuxer.packet());
    ASSERT_FALSE(accepted);
    EXPECT_EQ(decoder.lastError(), AVERROR(EAGAIN));
    ASSERT_TRUE(demuxer.readFrame());
    // No frame was taken in between, so the decoder is still full and decode() meets the same
    // refusal. On Linux -11 is AVERROR(EAGAIN).
    EXPECT_FALSE(decoder.decode(demuxer.packet()));
    EXPECT_EQ(decoder.lastError(), -11);
}

TEST(AVDecoder, audioDecoderNeverTriesDevices)
{
    mxav::AVDemuxer demuxer;
    demuxer.setUrl(mediatest::toneWav());
    ASSERT_TRUE(demuxer.load());
    QStringList warnings;
    capturedWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
    // This is the class that tries hardware for video; given a sound stream it must stay silent.
    mxav::AVDecoderFFHW decoder;
    decoder.setCodecContext(mediatest::CodecContextPtr(mxav::newCodecContext(demuxer.audioStream())).get());
    qInstallMessageHandler(previous);
    capturedWarnings = nullptr;
    EXPECT_TRUE(warnings.isEmpty());
    ASSERT_TRUE(decoder.open());
    ASSERT_TRUE(demuxer.readFrame());
    // PCM has no reorder delay, so the very first packet already yields a frame.
    ASSERT_TRUE(decoder.decode(demuxer.packet()));
    EXPECT_EQ(decoder.frame()->format, AV_SAMPLE_FMT_S16);
    EXPECT_EQ(decoder.frame()->ch_layout.nb_channels, 2);
}

TEST(AVDecoder, aacOfAnAudioVideoFileResamplesToTheOutputFormat)
{
    mxav::AVDemuxer demuxer;
    demuxer.setUrl(mediatest::avMp4());
    ASSERT_TRUE(demuxer.load());
    ASSERT_NE(demuxer.videoStream(), nullptr);
    const AVStream* stream = demuxer.audioStream();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->codecpar->codec_id, AV_CODEC_ID_AAC);

    mxav::AVDecoderFF decoder;
    ASSERT_TRUE(mxav::openForStream(decoder, stream));
    mxav::AudioResampler resampler;
    AVChannelLayout stereo{};
    av_channel_layout_default(&stereo, 2);
    // The input side comes from the stream's parameters, before any frame is decoded. For sound,
    // codecpar->format holds a sample format as a plain int, hence the cast.
    ASSERT_TRUE(resampler.open(stream->codecpar->ch_layout, AVSampleFormat(stream->codecpar->format),
                               stream->codecpar->sample_rate, stereo, AV_SAMPLE_FMT_S16, 44100));
    qint64 samples = 0;
    // The file also carries video, so the stream is passed along to say which packets belong to
    // this decoder.
    mediatest::decodeStream(demuxer, decoder, stream, [&](const AVFrame* frame) {
        if (resampler.convert(frame))
            samples += resampler.frame()->nb_samples;
    });
    // Four seconds make 176400 samples. The tolerance of 2048 equals two AAC frames of 1024
    // samples, room for codec padding and the resampler's delay.
    EXPECT_NEAR(double(samples), 4 * 44100.0, 2048.0);
}
