/*
 * Empties folders, picks the newest matching file and replaces files in one step. The two searches
 * share one scan, the open-ended one passing a date far ahead as its limit. Removal calls itself
 * for each subfolder and carries on past entries it cannot delete.
 */
#include "app/shell/FileHelpers.h"

#include "app/shell/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool removeDirContents(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    QDir dir(path);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        // A link is removed itself; the folder it points at is never entered.
        if (entry.isFile() || entry.isSymLink()) {
            QFile::remove(entry.absoluteFilePath());
            continue;
        }
        removeDirContents(entry.absoluteFilePath());
        // rmdir takes only an empty folder, so one that still holds a hidden entry stays, and the
        // result does not show it.
        dir.rmdir(entry.fileName());
    }
    return true;
}

QString findLatestFile(const QString& folder, const QString& suffix)
{
    static const QDateTime farFuture =
        QDateTime::fromString(QStringLiteral("2099-01-01 00:00:00"), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return findLatestFileBefore(folder, suffix, farFuture);
}

QString findLatestFileBefore(const QString& folder, const QString& suffix, const QDateTime& limit)
{
    const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*.") + suffix},
                                                             QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    const QFileInfo* candidate = nullptr;
    for (const QFileInfo& entry : entries) {
        const QDateTime modified = entry.lastModified();
        if (modified > limit)
            continue;
        // Strictly newer, so of two files with the same time the one listed first is kept.
        if (!candidate || modified > candidate->lastModified())
            candidate = &entry;
    }
    return candidate ? candidate->absoluteFilePath() : QString();
}

bool writeFileWhole(const QString& path, const QByteArray& bytes, bool ownerOnly, QString* error)
{
    QSaveFile file(path);
    // The order matters: permissions are narrowed before any byte is written, and commit, which
    // puts the file in the target's place, comes last. After an earlier failure the QSaveFile
    // discards its temporary file.
    if (!file.open(QIODevice::WriteOnly) || (ownerOnly && !vg::util::makeFilePrivate(file))
        || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
