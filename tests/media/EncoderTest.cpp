/*
 * Checks the encoder layer against FFmpeg's own structures. One test encodes a single silent AAC
 * packet and reads the stream description that the call fills in beside it. The other passes a
 * prepared codec context to an encoder object, reads back the private option it set for that
 * codec, and then opens it.
 */
#include "vg_av/mxav/AVEncoderFF.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
}

TEST(AVEncoderFF, silentAacPacket)
{
    AVCodecParameters* parameters = avcodec_parameters_alloc();
    AVPacket* packet = mxav::encodeSilentPacket(AV_CODEC_ID_AAC, 2, 44100, AV_SAMPLE_FMT_FLTP, 1024, parameters);
    ASSERT_NE(packet, nullptr);
    EXPECT_GT(packet->size, 0);
    // Duration is counted in samples: 1024 of them at 44100 Hz last about 23.2 ms.
    EXPECT_EQ(packet->duration, 1024);
    EXPECT_EQ(packet->pos, -1);
    EXPECT_EQ(parameters->sample_rate, 44100);
    EXPECT_EQ(parameters->ch_layout.nb_channels, 2);
    EXPECT_EQ(parameters->format, AV_SAMPLE_FMT_FLTP);
    av_packet_free(&packet);
    avcodec_parameters_free(&parameters);
}

TEST(AVEncoderFF, onlyLibx264VideoIsTunedForAnimation)
{
    const struct
    {
        const char* encoder;
        const char* tune; // null: no such option
    } cases[] = {{"libx264", "animation+zerolatency"}, {"mpeg4", nullptr}};
    for (const auto& row : cases) {
        const AVCodec* codec = avcodec_find_encoder_by_name(row.encoder);
        ASSERT_NE(codec, nullptr) << row.encoder;
        AVCodecContext* context = avcodec_alloc_context3(codec);
        context->width = 64;
        context->height = 64;
        context->pix_fmt = AV_PIX_FMT_YUV420P;
        context->time_base = AVRational{1, 25};
        mxav::AVEncoderFF encoder;
        encoder.setCodecContext(context);
        // The caller's context is gone before anything is checked, so the encoder must work from
        // settings of its own.
        avcodec_free_context(&context);
        uint8_t* tune = nullptr;
        // A negative result means that the codec has no such option. The string stays null then,
        // which av_free accepts; otherwise it is an allocation that the test must free.
        const int found = av_opt_get(encoder.codecContext()->priv_data, "tune", 0, &tune);
        if (row.tune) {
            ASSERT_GE(found, 0);
            EXPECT_STREQ(reinterpret_cast<char*>(tune), row.tune);
        } else {
            EXPECT_LT(found, 0);
        }
        av_free(tune);
        EXPECT_TRUE(encoder.open());
    }
}
