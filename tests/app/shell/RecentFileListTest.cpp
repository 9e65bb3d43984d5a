/*
 * Follows the list of recent files through the settings object and its file on disk. Tests add,
 * check and drop paths, then recreate the settings and load the same file to see that each change
 * had already been saved. Adding asks for an existing file, while loading takes stored paths as
 * they are and only drops entries of the wrong form.
 */
#include "SystemConfigTestFixture.h"

#include "app/shell/RecentFileList.h"

#include <QJsonArray>
#include <QSignalSpy>

namespace {

// Makes an empty file, because a path without a file behind it is not listed.
QString recentTestTouch(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path;
}

} // namespace

TEST_F(SystemConfigFixture, RecentFilesKeepTheNewestTenOnceEachAndSurviveARestart)
{
    file->load(path);
    QSignalSpy changed(settings.get(), &SystemConfigCtl::recentFilesChanged);
    QStringList made;
    for (int i = 0; i < 12; ++i) {
        made.append(recentTestTouch(dir, QStringLiteral("design%1.vnx").arg(i)));
        settings->addRecentFile(made.last());
    }
    settings->addRecentFile(made.at(5));
    settings->addRecentFile(made.at(5));
    // Twelve new files and one move to the front make 13 signals.
    EXPECT_EQ(changed.count(), 13) << "the second add of the first entry changes nothing";

    // After twelve adds the list holds 11 down to 2, with 0 and 1 pushed out; adding 5 again moves
    // it to the front without costing another entry.
    const QStringList expected = {made[5], made[11], made[10], made[9], made[8], made[7], made[6], made[4], made[3], made[2]};
    EXPECT_EQ(settings->recentFiles(), expected);
    // Not files: nothing is listed.
    settings->addRecentFile(dir.filePath(QStringLiteral("never-saved.vnx")));
    settings->addRecentFile(dir.path());
    settings->addRecentFile(QString());
    EXPECT_EQ(settings->recentFiles(), expected);

    // Each change was saved at once.
    recreate();
    file->load(path);
    EXPECT_EQ(settings->recentFiles(), expected);
}

TEST_F(SystemConfigFixture, RecentFilesFromADamagedSettingsFileAreBounded)
{
    // Only the first entry is usable: the others are not text, relative, empty, one character too
    // long because of the leading slash, or a repeat.
    QJsonArray stored = {QStringLiteral("/projects/a.vnx"), 7, QJsonValue(), QStringLiteral("relative/b.vnx"),
                         QString(), QStringLiteral("/") + QString(RecentFileList::maxPathLength, QLatin1Char('x')),
                         QStringLiteral("/projects/a.vnx")};
    for (int i = 0; i < 40; ++i)
        stored.append(QStringLiteral("/projects/more%1.vnx").arg(i));
    writeFile(QJsonDocument(QJsonObject{{QStringLiteral("RecentFiles"), stored}}).toJson());
    file->load(path);
    const QStringList read = settings->recentFiles();
    ASSERT_EQ(read.size(), RecentFileList::maxEntries);
    EXPECT_EQ(read.first(), QStringLiteral("/projects/a.vnx"));
    EXPECT_EQ(read.at(1), QStringLiteral("/projects/more0.vnx"));
    // The first path and more0 to more8 fill the ten places; the other stored paths are cut off.
    EXPECT_EQ(read.last(), QStringLiteral("/projects/more8.vnx"));

    writeFile(R"({"RecentFiles": {"0": "/projects/a.vnx"}})");
    file->load(path);
    EXPECT_TRUE(settings->recentFiles().isEmpty()) << "not a list";
}

TEST_F(SystemConfigFixture, MissingRecentFilesLeaveTheListAndTheSettingsFile)
{
    file->load(path);
    const QString kept = recentTestTouch(dir, QStringLiteral("kept.vnx"));
    const QString gone = recentTestTouch(dir, QStringLiteral("gone.vnx"));
    const QString moved = recentTestTouch(dir, QStringLiteral("moved.vnx"));
    for (const QString& added : {kept, gone, moved})
        settings->addRecentFile(added);
    // One file is deleted and one renamed, so both listed paths now lead nowhere.
    QFile::remove(gone);
    QFile::rename(moved, moved + QStringLiteral(".old"));

    EXPECT_TRUE(settings->checkRecentFile(kept));
    EXPECT_FALSE(settings->checkRecentFile(gone));
    // A check drops only the path it was asked about; the renamed file stays listed until the
    // sweep below.
    EXPECT_EQ(settings->recentFiles(), (QStringList{moved, kept}));
    settings->dropMissingRecentFiles();
    EXPECT_EQ(settings->recentFiles(), QStringList{kept});
    recreate();
    file->load(path);
    EXPECT_EQ(settings->recentFiles(), QStringList{kept});

    settings->clearRecentFiles();
    recreate();
    file->load(path);
    EXPECT_TRUE(settings->recentFiles().isEmpty());
    // An empty list takes its key out of the file instead of storing an empty array.
    EXPECT_FALSE(fileObject().contains(QStringLiteral("RecentFiles")));
}
