/*
 * Converts audio frames between sample formats, rates and channel layouts with libswresample. open
 * fixes both sides and allocates a large scratch buffer; convert resamples into it and copies the
 * result into an output frame of exact size, which is reused from call to call.
 */
#include "vg_av/mxav/AudioResampler.h"

#include "vg_av/mxav/MXAV_Global.h"

#include <QDebug>

#include <cstring>

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

namespace mxav {

AudioResampler::~AudioResampler()
{
    close();
}

bool AudioResampler::open(const AVChannelLayout& inLayout, AVSampleFormat inFormat, int inRate,
                          const AVChannelLayout& outLayout, AVSampleFormat outFormat, int outRate)
{
    // A context left by a failed initialisation is reused.
    if (swr_alloc_set_opts2(&m_swr, const_cast<AVChannelLayout*>(&outLayout), outFormat, outRate,
                            const_cast<AVChannelLayout*>(&inLayout), inFormat, inRate, 0, nullptr) < 0 ||
        !m_swr) {
        qWarning("[%s] - swr_alloc_set_opts failed", MXAV_FUNC);
        return false;
    }
    const int result = swr_init(m_swr);
    if (result < 0) {
        qWarning("[%s] - swr_init failed: %s", MXAV_FUNC, qUtf8Printable(errorText(result)));
        return false;
    }
    av_channel_layout_uninit(&m_inLayout);
    av_channel_layout_uninit(&m_outLayout);
    // Own copies, since a layout may hold allocated memory; convert stamps the output one on each
    // frame.
    av_channel_layout_copy(&m_inLayout, &inLayout);
    av_channel_layout_copy(&m_outLayout, &outLayout);
    m_inFormat = inFormat;
    m_inRate = inRate;
    m_outFormat = outFormat;
    m_outRate = outRate;
    av_frame_free(&m_outputFrame);
    av_frame_free(&m_sampleBuffer);
    m_outputFrame = av_frame_alloc();
    m_sampleBuffer = av_frame_alloc();
    // Room for two seconds of output, 96000 samples per channel at 48000 Hz. What does not fit
    // stays queued inside the resampler.
    m_sampleBuffer->nb_samples = 2 * outRate;
    m_sampleBuffer->format = outFormat;
    m_sampleBuffer->sample_rate = outRate;
    av_channel_layout_copy(&m_sampleBuffer->ch_layout, &outLayout);
    if (av_frame_get_buffer(m_sampleBuffer, 0) < 0) {
        av_frame_free(&m_sampleBuffer);
        av_frame_free(&m_outputFrame);
        return false;
    }
    qDebug("[%d] [%s] - %d/%d/%s -> %d/%d/%s", logTag(), MXAV_FUNC, inRate, inLayout.nb_channels,
           sampleFormatName(inFormat), outRate, outLayout.nb_channels, sampleFormatName(outFormat));
    m_opened = true;
    return true;
}

// The input must match what open was given, as nothing here compares them. False also covers the
// case where the resampler yielded no samples yet.
bool AudioResampler::convert(const AVFrame* in)
{
    if (!m_opened || !in)
        return false;
    const int count = swr_convert(m_swr, m_sampleBuffer->data, m_sampleBuffer->nb_samples,
                                  const_cast<const uint8_t**>(in->extended_data), in->nb_samples);
    if (count <= 0)
        return false;
    // Releases the previous result, so its data must be used or referenced before the next call.
    av_frame_unref(m_outputFrame);
    m_outputFrame->nb_samples = count;
    m_outputFrame->format = m_outFormat;
    m_outputFrame->sample_rate = m_outRate;
    av_channel_layout_copy(&m_outputFrame->ch_layout, &m_outLayout);
    m_outputFrame->pts = in->pts;
    m_outputFrame->pkt_dts = in->pkt_dts;
    // Alignment 1 makes linesize[0] the exact number of bytes per plane: 480 stereo 16-bit samples
    // take 1920 bytes interleaved, or 960 in each of two planes.
    if (av_frame_get_buffer(m_outputFrame, 1) < 0)
        return false;
    for (int plane = 0; plane < AV_NUM_DATA_POINTERS && m_outputFrame->data[plane]; ++plane)
        std::memcpy(m_outputFrame->data[plane], m_sampleBuffer->data[plane], size_t(m_outputFrame->linesize[0]));
    return true;
}

// Drops samples still queued in the resampler. The pointers become null, so a repeated call does
// nothing more.
bool AudioResampler::close()
{
    av_frame_free(&m_outputFrame);
    av_frame_free(&m_sampleBuffer);
    swr_free(&m_swr);
    av_channel_layout_uninit(&m_inLayout);
    av_channel_layout_uninit(&m_outLayout);
    m_opened = false;
    return true;
}

} // namespace mxav
