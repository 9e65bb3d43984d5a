#include "tests/document/ProjectFixture.h"

#include "app/shell/AutoSave.h"
#include "tests/QtPrinters.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <memory>

using namespace std::chrono_literals;

namespace autosavetest {

// The application's three status queries, as a test sets them.
class ScriptedAutoSave : public AutoSave
{
public:
    bool save = true;

protected:
    bool shouldSave() const override { return save; }
};

class AutoSaveTest : public projecttest::ProjectTest
{
protected:
    void SetUp() override
    {
        // A home of its own: test programs run side by side, and the recovery file's name is fixed.
        qputenv("HOME", home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        ProjectTest::SetUp();
        addDesign();
        saver = std::make_unique<ScriptedAutoSave>();
        saver->setProject(&project);
        QFile::remove(saver->getTmpFilePath());
        QDir().mkpath(QFileInfo(saver->getTmpFilePath()).absolutePath());
    }

    void TearDown() override
    {
        if (saver) {
            saver->stop();
            QThreadPool::globalInstance()->waitForDone();
            QFile::remove(saver->getTmpFilePath());
        }
        ProjectTest::TearDown();
    }

    bool fileAppearsWithin(int milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThreadPool::globalInstance()->waitForDone(10);
            if (saver->getTmpFile() == 1)
                return true;
        }
        return false;
    }

    QTemporaryDir home;
    std::unique_ptr<ScriptedAutoSave> saver;
};

}  // namespace autosavetest

using autosavetest::AutoSaveTest;
using autosavetest::ScriptedAutoSave;

TEST_F(AutoSaveTest, writesTheRecoveryFileOnlyAfterAFullPeriod)
{
    EXPECT_TRUE(saver->getTmpFilePath().endsWith("/_auto_save_temporary.vnx"));
    const QString path = saver->getTmpFilePath();
    saver->setPeriod(300ms);
    QElapsedTimer timer;
    timer.start();
    saver->start();
    saver->start();  // a second start starts nothing
    ASSERT_TRUE(fileAppearsWithin(5000));
    EXPECT_GE(timer.elapsed(), 300);
    EXPECT_EQ(saver->getTmpFilePath(), path);

    // The recovery file is a project file the project opens again.
    WkProject recovered;
    ASSERT_TRUE(recovered.open(path));
    EXPECT_EQ(recovered.getShapes().size(), project.getShapes().size());
    EXPECT_TRUE(project.getSavePath().isEmpty());
}

TEST_F(AutoSaveTest, writesNothingWhileTheQueriesSayNo)
{
    saver->save = false;
    saver->setPeriod(50ms);
    saver->start();
    EXPECT_FALSE(fileAppearsWithin(400));
    saver->save = true;
    EXPECT_TRUE(fileAppearsWithin(5000));
}

TEST_F(AutoSaveTest, stopEndsTheLoopWithoutWaitingOutThePeriod)
{
    saver->stop();  // stopping a stopped object does nothing
    saver->setPeriod(60s);
    saver->start();
    QElapsedTimer timer;
    timer.start();
    saver->stop();
    EXPECT_LT(timer.elapsed(), 5000);
    // Restarting after a stop runs a fresh loop.
    saver->setPeriod(50ms);
    saver->start();
    EXPECT_TRUE(fileAppearsWithin(5000));
}

TEST_F(AutoSaveTest, recoveryFileCanBeLoadedAndDeleted)
{
    EXPECT_EQ(saver->getTmpFile(), 0);
    EXPECT_EQ(saver->deleteTmpFile(), 0);
    project.save(saver->getTmpFilePath());
    EXPECT_EQ(saver->getTmpFile(), 1);

    // The next start, once this instance has ended, finds the copy and loads it.
    const QString path = saver->getTmpFilePath();
    saver.reset();
    WkProject other;
    ScriptedAutoSave loader;
    ASSERT_EQ(loader.getTmpFilePath(), path);
    loader.setProject(&other);
    loader.loadTmpFile();
    EXPECT_EQ(other.getShapes().size(), 4);
    EXPECT_EQ(other.getSavePath(), path);

    EXPECT_EQ(loader.deleteTmpFile(), 1);
    EXPECT_EQ(loader.getTmpFile(), 0);
    EXPECT_EQ(loader.deleteTmpFile(), 0);
}

TEST_F(AutoSaveTest, aSecondLiveInstanceKeepsAndDeletesOnlyItsOwnCopy)
{
    project.save(saver->getTmpFilePath());
    const QString firstPath = saver->getTmpFilePath();

    // A start beside a live (perhaps stalled) instance: the first one's copy is neither offered
    // to it nor deleted when it closes.
    {
        ScriptedAutoSave second;
        ASSERT_FALSE(second.getTmpFilePath().isEmpty());
        EXPECT_NE(second.getTmpFilePath(), firstPath);
        EXPECT_EQ(second.getTmpFile(), 0);
        project.save(second.getTmpFilePath());
        EXPECT_EQ(second.getTmpFile(), 1);
        EXPECT_EQ(second.deleteTmpFile(), 1);
    }
    EXPECT_EQ(saver->getTmpFile(), 1);
    EXPECT_TRUE(QFile::exists(firstPath));

    // Once the first instance is gone its copy is the next start's, and offered back.
    ScriptedAutoSave beside;
    saver.reset();
    ScriptedAutoSave next;
    EXPECT_EQ(next.getTmpFilePath(), firstPath);
    EXPECT_EQ(next.getTmpFile(), 1);
    EXPECT_NE(beside.getTmpFilePath(), firstPath);
    next.deleteTmpFile();
}

TEST(AutoSaveApplication, withoutTheApplicationObjectNothingIsSaved)
{
    // The real queries need the application object; a plain program never saves.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    WkProject project;
    AutoSave autoSave;
    autoSave.setProject(&project);
    autoSave.setPeriod(20ms);
    QFile::remove(autoSave.getTmpFilePath());
    autoSave.start();
    QTest::qWait(200);
    autoSave.stop();
    EXPECT_EQ(autoSave.getTmpFile(), 0);
}
