#pragma once
// The system's own reports of engravers' USB devices: a udev monitor of USB devices where the
// system offers one, else a poll of the serial ports once a second. Either reports only the
// engravers' USB ids.
#include "device/discovery/UsbWatcherPlatform.h"
#include "device/serial/SerialPortEnumerator.h"

#include <memory>

namespace vg::device {

std::shared_ptr<UsbWatcherPlatform> createSystemUsbPlatform(std::shared_ptr<const SerialPortEnumerator> ports);

} // namespace vg::device
