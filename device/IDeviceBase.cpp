#include "device/IDeviceBase.h"

namespace vg::device {

namespace {
const char* const modelNames[] = {"BL-Laser Vektan",        "BL-Laser Vektan Pro",   "Brimlode Vektan Q7",
                                  "Brimlode Vektan Q7 Pro", "Brimlode Vektan2",      "Brimlode Vektan2 Pro",
                                  "Brimlode Vektan2 Pro 60W", "Brimlode Vektan2 Pro S", "Brimlode Vektan R5"};
}

IDeviceBase::IDeviceBase(EDeviceType type, QObject* parent)
    : QObject(parent), m_type(type)
{
}

QString IDeviceBase::displayName() const
{
    const int index = static_cast<int>(m_type);
    return index >= 0 && index <= VektanR5 ? QString::fromLatin1(modelNames[index]) : QString();
}

} // namespace vg::device
