/*
 * Holds the paths in one list whose front is the newest entry. Loading checks only the form of a
 * path, not the disk, so a vanished file can stay listed until dropMissing or remove takes it out.
 * Adding does ask the disk, and both adding and removing compare absolute paths.
 */
#include "app/shell/RecentFileList.h"

#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>

namespace {

bool recentFileAcceptable(const QString& path)
{
    return !path.isEmpty() && path.size() <= RecentFileList::maxPathLength && QFileInfo(path).isAbsolute();
}

} // namespace

RecentFileList RecentFileList::fromJson(const QJsonValue& value)
{
    RecentFileList list;
    for (const QJsonValue& entry : value.toArray()) {
        // Tested before each entry, so the first ten acceptable ones win.
        if (list.m_paths.size() == maxEntries)
            break;
        const QString path = entry.toString();
        if (entry.isString() && recentFileAcceptable(path) && !list.m_paths.contains(path))
            list.m_paths.append(path);
    }
    return list;
}

QJsonValue RecentFileList::toJson() const
{
    return QJsonArray::fromStringList(m_paths);
}

bool RecentFileList::add(const QString& path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || path.size() > maxPathLength || !file.isFile())
        return false;
    const QString absolute = file.absoluteFilePath();
    // Taking the older entry out first moves a reopened file to the front: adding b to [a, b]
    // gives [b, a].
    m_paths.removeAll(absolute);
    m_paths.prepend(absolute);
    while (m_paths.size() > maxEntries)
        m_paths.removeLast();
    return true;
}

bool RecentFileList::remove(const QString& path)
{
    return m_paths.removeAll(QFileInfo(path).absoluteFilePath()) > 0;
}

bool RecentFileList::dropMissing()
{
    const int before = m_paths.size();
    m_paths.erase(std::remove_if(m_paths.begin(), m_paths.end(), [](const QString& path) { return !QFileInfo(path).isFile(); }),
                  m_paths.end());
    return m_paths.size() != before;
}
