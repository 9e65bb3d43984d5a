/*
 * Describes PCM for a given rate and channel count; a sample takes 2 bytes per channel, so a
 * stereo pair takes 4.
 */
#include "vg_av/PcmAudioFormat.h"

QAudioFormat pcmAudioFormat(int sampleRate, int channelCount)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channelCount);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}
