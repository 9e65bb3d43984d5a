/*
 * Forwards the writing of an archive to a function looked up by name in the zip module.
 */
#include "firmware/FocusFileArchive.h"

#include "source/tools/ModuleEntry.h"

#include <QDebug>

bool FocusFileArchive::write(const QList<Entry>& entries, const QString& path, int level, OnFailedEntry onFailure)
{
    using Write = bool (*)(const QList<Entry>&, const QString&, int, OnFailedEntry);
    // Never unloaded, as every module.
    static const auto writeArchive = reinterpret_cast<Write>(
        codecs::moduleEntry(SCORVANE_ZIP_MODULE, SCORVANE_ZIP_MODULE_NAME, "scorvaneWriteFocusArchive",
                            "the zip archive of the calibration files"));
    // The lookup runs once per process and its result is kept, so after a failed one each later
    // call ends here too.
    if (!writeArchive) {
        qWarning() << "focus file archive: no zip module to write" << path;
        return false;
    }
    return writeArchive(entries, path, level, onFailure);
}
