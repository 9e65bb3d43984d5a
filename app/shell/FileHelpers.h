#pragma once
// Emptying a folder and finding the newest file of a suffix, used around crash reports and at quit;
// writing a file whole or not at all.
#include <QByteArray>
#include <QDateTime>
#include <QString>

// Removes the folder's entries, folders from the bottom up; hidden entries stay. False only when
// the path is empty or names no folder.
bool removeDirContents(const QString& path);
// Absolute path of the newest file "*.<suffix>" (any letter case), or an empty string.
QString findLatestFile(const QString& folder, const QString& suffix);
// The same among the files modified not later than the limit.
QString findLatestFileBefore(const QString& folder, const QString& suffix, const QDateTime& limit);
// Writes the bytes into a file beside the target that replaces it only once complete, so a failed
// or interrupted write leaves an earlier file as it was; ownerOnly makes the file 0600. False with
// the reason in error (optional). The folder must exist.
bool writeFileWhole(const QString& path, const QByteArray& bytes, bool ownerOnly, QString* error = nullptr);
