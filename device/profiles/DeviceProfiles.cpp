/*
 * Finds a profile by its exact, case-sensitive display name, passing over entries whose profile
 * has been deleted.
 */
#include "device/profiles/DeviceProfiles.h"

#include "device/profiles/DeviceConfig.h"

DeviceConfig* DeviceProfiles::byName(const QString& displayName) const
{
    for (const QPointer<DeviceConfig>& config : configs) {
        if (config && config->displayName() == displayName)
            return config;
    }
    return nullptr;
}
