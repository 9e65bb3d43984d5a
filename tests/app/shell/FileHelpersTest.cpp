/*
 * Checks the file helpers on real files in temporary folders: emptying a folder, and finding the
 * newest file with a given extension, with or without a time limit. A small helper creates the
 * files and sets their modification times, so the expected winner follows from fixed dates and not
 * from the speed of the test. The cases centre on what must be spared or skipped, such as hidden
 * entries, link targets and folders.
 */
#include "app/shell/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates missing parent folders too. The assertions end this helper alone, not the calling test,
// which goes on to its own checks.
void fileHelpersTouch(const QString& path, const QDateTime& modified = QDateTime())
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.flush(); // a later flush would stamp the file with the current time
    if (modified.isValid())
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

} // namespace

// An empty or missing path gives false, an empty folder true. A subfolder goes with its contents,
// but one holding a hidden file has to stay.
TEST(FileHelpers, RemoveDirContentsEmptiesNestedFoldersAndKeepsHiddenEntries)
{
    QTemporaryDir dir;
    EXPECT_FALSE(removeDirContents(QString()));
    EXPECT_FALSE(removeDirContents(dir.filePath(QStringLiteral("missing"))));

    const QString root = dir.filePath(QStringLiteral("root"));
    QDir().mkpath(root);
    EXPECT_TRUE(removeDirContents(root)); // empty folder

    fileHelpersTouch(root + QStringLiteral("/a.txt"));
    fileHelpersTouch(root + QStringLiteral("/sub/b.txt"));
    fileHelpersTouch(root + QStringLiteral("/sub/deeper/c.txt"));
    fileHelpersTouch(root + QStringLiteral("/keep/.hidden"));
    fileHelpersTouch(root + QStringLiteral("/.top-hidden"));
    const QString outside = dir.filePath(QStringLiteral("outside"));
    fileHelpersTouch(outside + QStringLiteral("/precious.txt"));
    // The link itself must be removed without following it: the file in the folder it points to
    // has to survive.
    ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/link")));

    EXPECT_TRUE(removeDirContents(root));
    EXPECT_TRUE(QDir(root).exists());
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/a.txt")));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/sub")));
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/keep/.hidden")));
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/.top-hidden")));
    EXPECT_FALSE(QFileInfo(root + QStringLiteral("/link")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/precious.txt")));
}

// The limit is inclusive and the extension ignores case, so atLimit.DMP wins at exactly the limit.
// One second later is already too late for newer.dmp.
TEST(FileHelpers, FindLatestFileBeforeTheLimit)
{
    QTemporaryDir dir;
    const QDateTime day(QDate(2024, 5, 3), QTime(23, 59, 59));
    fileHelpersTouch(dir.filePath(QStringLiteral("old.dmp")), day.addDays(-2));
    fileHelpersTouch(dir.filePath(QStringLiteral("atLimit.DMP")), day);
    fileHelpersTouch(dir.filePath(QStringLiteral("newer.dmp")), day.addSecs(1));
    fileHelpersTouch(dir.filePath(QStringLiteral("newest.log")), day.addDays(3));
    fileHelpersTouch(dir.filePath(QStringLiteral(".hidden.dmp")), day.addSecs(-1));
    // Created now and thus newer than the dated files, but a folder never counts as a result.
    QDir().mkpath(dir.filePath(QStringLiteral("folder.dmp")));

    EXPECT_EQ(findLatestFileBefore(dir.path(), QStringLiteral("dmp"), day), dir.filePath(QStringLiteral("atLimit.DMP")));
    EXPECT_EQ(findLatestFile(dir.path(), QStringLiteral("dmp")), dir.filePath(QStringLiteral("newer.dmp")));
    // The oldest file is two days before the limit day, so a limit three days before it leaves no
    // match and gives an empty string.
    EXPECT_EQ(findLatestFileBefore(dir.path(), QStringLiteral("dmp"), day.addDays(-3)), QString());
    EXPECT_EQ(findLatestFile(dir.path(), QStringLiteral("txt")), QString());
    EXPECT_EQ(findLatestFile(dir.filePath(QStringLiteral("missing")), QStringLiteral("dmp")), QString());
}

TEST(FileHelpers, EqualNewestTimesGiveTheFirstListed)
{
    QTemporaryDir dir;
    const QDateTime when(QDate(2024, 1, 1), QTime(12, 0));
    for (const char* name : {"a.log", "b.log", "c.log"})
        fileHelpersTouch(dir.filePath(QLatin1String(name)), when);
    // An unsorted listing has no fixed order, so the expected file is read from the folder and not
    // assumed to be a.log.
    const QFileInfoList listed =
        QDir(dir.path()).entryInfoList({QStringLiteral("*.log")}, QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    EXPECT_EQ(findLatestFile(dir.path(), QStringLiteral("log")), listed.first().absoluteFilePath());
}
