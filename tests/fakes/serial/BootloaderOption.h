#pragma once
// The fake engraver program's boot-loader mode: with "--bootloader" a serial firmware update runs
// to its end (the boot loader takes and checks the image, then the controller comes back).
#include "FakeSerialEngraver.h"

#include <string>

namespace fakes {

// True when arg is the boot-loader switch; it then gives options a boot loader.
bool takeBootloaderOption(const std::string& arg, FakeSerialOptions& options);
// What the boot loader took, for the line printed at the end; empty without one.
std::string bootloaderSummary(const FakeSerialOptions& options);

} // namespace fakes
