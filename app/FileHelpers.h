#pragma once
// Emptying a folder and finding the newest file of a suffix, used around crash reports and at quit.
#include <QDateTime>
#include <QString>

// Removes the folder's entries, folders from the bottom up; hidden entries stay. False only when
// the path is empty or names no folder.
bool removeDirContents(const QString& path);
// Absolute path of the newest file "*.<suffix>" (any letter case), or an empty string.
QString findLatestFile(const QString& folder, const QString& suffix);
// The same among the files modified not later than the limit.
QString findLatestFileBefore(const QString& folder, const QString& suffix, const QDateTime& limit);
