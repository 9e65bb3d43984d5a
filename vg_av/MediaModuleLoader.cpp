#include "vg_av/MediaModuleLoader.h"

#include "source/tools/ModuleEntry.h"
#include "vg_av/MediaModuleEntry.h"

#include <QDebug>

namespace media {

namespace {

// Never unloaded: the registered types and the players they made run its code.
bool load()
{
    const auto registerTypes = reinterpret_cast<RegisterTypes>(
        codecs::moduleEntry(SCORVANE_MEDIA_MODULE, SCORVANE_MEDIA_MODULE_NAME, registerTypesSymbol, "the media player"));
    if (!registerTypes)
        return false;
    if (!registerTypes(moduleVersion)) {
        qWarning().noquote() << "the media module" << SCORVANE_MEDIA_MODULE_NAME << "belongs to another build";
        return false;
    }
    return true;
}

} // namespace

bool loadPlayerTypes()
{
    static const bool loaded = load();
    return loaded;
}

} // namespace media
