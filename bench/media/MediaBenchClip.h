#pragma once
// The benchmarks' clip: 6 s of 1920 x 1080, 25 fps H.264 (x264 "veryfast") with an AAC tone,
// written once per run into a temporary folder; empty when it could not be made.
#include <QString>

constexpr int clipFps = 25;
constexpr double clipSeconds = 6.0;

const QString& clip1080p();
