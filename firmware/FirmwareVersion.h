#pragma once
// Firmware version texts: "V" and dot-separated numbers, as engravers report them and the firmware
// service writes them, and the name a downloaded package is stored under.
#include <QString>
#include <optional>

namespace vg::firmware {

// True when version a is older than b. The leading "V" (and a "." right after it, as in
// "V.1.2.4") is dropped; the parts compare as numbers, a part that is not one counting as 0; when
// all shared parts are equal, the one with fewer parts is the older.
bool versionLessThan(const QString& a, const QString& b);

// An engraver's version with the "V" it may lack.
QString normalizeVersion(const QString& version);

// The version at the start of a service's version text ("V1.2.3_20240101" gives "V1.2.3"); none
// when it does not start with "V" and three numbers.
std::optional<QString> extractVersion(const QString& text);

// The file name a package is stored under: ".bin" appended when the name has no suffix (no "." or
// nothing after its last one).
QString packageFileName(const QString& fileName);

} // namespace vg::firmware
