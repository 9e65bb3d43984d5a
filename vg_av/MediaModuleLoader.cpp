#include "vg_av/MediaModuleLoader.h"

#include "vg_av/MediaModuleEntry.h"

#include <QDebug>
#include <QLibrary>

namespace media {

namespace {

// Never unloaded: the registered types and the players they made run its code.
bool load()
{
    QLibrary module(QStringLiteral(SCORVANE_MEDIA_MODULE));
    if (!module.load()) {
        const QString builtError = module.errorString();
        // A build tree moved elsewhere, or an installation: the library search path.
        module.setFileName(QStringLiteral(SCORVANE_MEDIA_MODULE_NAME));
        if (!module.load()) {
            qWarning().noquote() << "the media player cannot be loaded:" << builtError << ";" << module.errorString();
            return false;
        }
    }
    const auto registerTypes = reinterpret_cast<RegisterTypes>(module.resolve(registerTypesSymbol));
    if (!registerTypes || !registerTypes(moduleVersion)) {
        qWarning().noquote() << "the media module" << module.fileName() << "belongs to another build";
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
