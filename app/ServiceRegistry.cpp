#include "app/ServiceRegistry.h"

ServiceMap& serviceRegistry()
{
    static ServiceMap map;
    return map;
}

namespace {
Device* currentDevicePointer = nullptr;
}

Device* globalCurrentDevice()
{
    return currentDevicePointer;
}

void setGlobalCurrentDevice(Device* device)
{
    currentDevicePointer = device;
}
