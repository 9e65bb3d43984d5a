#pragma once
// Media for the tests, made on first use and once per test program into a temporary folder.
#include <QString>

namespace mediatest {

// 10 s, 25 fps, 320 x 240 MPEG-4 in MP4 with B-frames and a key frame every 2.2 s, no sound.
QString bframeMp4();
// 10 s, 44100 Hz stereo signed 16-bit WAV with a 1 kHz tone.
QString toneWav();
// 4 s MP4 with MPEG-4 video and an AAC 1 kHz tone.
QString avMp4();
// 1.2 s of the same, for playing again and again.
QString shortAvMp4();
// 3 s of MPEG-4 video with 1 s of AAC sound.
QString shortSoundAvMp4();
// 4 s, 44100 Hz stereo signed 16-bit WAV with a 1 kHz tone.
QString shortToneWav();
// 4 s MPEG transport stream with an MP2 1 kHz tone, starting at 1.5 s.
QString toneTs();

} // namespace mediatest
