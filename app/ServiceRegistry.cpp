#include "app/ServiceRegistry.h"

#include <atomic>

ServiceMap& serviceRegistry()
{
    static ServiceMap map;
    return map;
}

namespace {
// Written on the GUI thread, read by G-code generation on the pool.
std::atomic<Device*> currentDevicePointer{nullptr};
}

Device* globalCurrentDevice()
{
    return currentDevicePointer.load();
}

void setGlobalCurrentDevice(Device* device)
{
    currentDevicePointer.store(device);
}
