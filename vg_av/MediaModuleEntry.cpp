/*
 * Compares versions before registering, so a mismatched loader leaves the QML type system
 * untouched.
 */
#include "vg_av/MediaModuleEntry.h"

#include "vg_av/MediaQmlTypes.h"

extern "C" __attribute__((visibility("default"))) bool scorvaneMediaRegisterTypes(int version)
{
    if (version != media::moduleVersion)
        return false;
    registerMediaQmlTypes();
    return true;
}
