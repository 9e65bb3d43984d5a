#pragma once
// The format in which the player hands sound to its outputs: interleaved signed 16-bit
// little-endian PCM.
#include <QAudioFormat>

QAudioFormat pcmAudioFormat(int sampleRate, int channelCount);
