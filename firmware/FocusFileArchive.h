#pragma once
// The zip archive in which an engraver's calibration files travel to the cloud: one member per
// entry, in the given order, at the archive's root, deflated. libzip is loaded with the zip module the
// first time an archive is written; without it, writing fails with a warning.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class FocusFileArchive
{
public:
    using Entry = QPair<QString, QByteArray>;
    // What becomes of the archive when an entry cannot be added.
    enum OnFailedEntry {
        CompleteArchive, // the entries before it are written out
        DiscardArchive   // nothing is written
    };
    // 0 is the library's default level, 1 to 9 the deflate levels. True when every entry was
    // added and the archive was written.
    static bool write(const QList<Entry>& entries, const QString& path, int level, OnFailedEntry onFailure);
};
