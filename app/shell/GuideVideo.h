#pragma once
#include <QString>

namespace vg::util {

// The program version, and the same parsed and printed again by QVersionNumber.
QString programVersion();
QString normalisedVersion();
// "Novice_Guide_<entry>.mp4" for the last guide-video entry not greater than the version (text order).
QString guideVideoFileName();
// Expected MD5 digest of that video, 32 lower-case hexadecimal digits.
QString guideVideoMd5();

} // namespace vg::util
