#pragma once
// A developer's seam: one serial port the system's list never shows (the fake engraver's
// pseudo-terminal), added to the list discovery reads, so that the serial road runs by hand
// without an engraver.
#include "device/serial/SerialPortEnumerator.h"

#include <QString>
#include <memory>
#include <optional>

namespace vg::device {

// The port a value "<path>,<vendor id>:<product id>" names (ids in hexadecimal, e.g.
// "/dev/pts/4,303a:4001") when the path is a character device under /dev; else nothing, and the
// reason goes to the log.
std::optional<SerialPortEntry> extraSerialPort(const QString& value);

// The ports of base, then extra.
std::shared_ptr<const SerialPortEnumerator> withExtraSerialPort(std::shared_ptr<const SerialPortEnumerator> base,
                                                                SerialPortEntry extra);

} // namespace vg::device
