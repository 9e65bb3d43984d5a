/*
 * Only passes the parent on; derived classes raise the signals.
 */
#include "device/discovery/UsbWatcherPlatform.h"

namespace vg::device {

UsbWatcherPlatform::UsbWatcherPlatform(QObject* parent)
    : QObject(parent)
{
}

} // namespace vg::device
