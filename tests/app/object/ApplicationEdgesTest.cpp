// The edges of the application object: opening requests from the platform, other events left to
// Qt, the quit work, and the 3D-to-2D program's output and layout.
#include "app/shell/SystemConfigCtl.h"
#include "app/VgApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace appedgestest {

// Calls the running application object directly and checks its signals, the files it leaves in its
// data folder and the results of its static helpers. There is no fixture, so whatever a test sets
// on the shared object stays set unless the test undoes it, as the last one does with the
// converter's path.
VgApplication* application()
{
    return qobject_cast<VgApplication*>(QCoreApplication::instance());
}


TEST(ApplicationEdges, fileOpenEmitsThePathAndOtherEventsReachQt)
{
    QSignalSpy path(application(), &VgApplication::pathChanged);
    QFileOpenEvent open(QUrl::fromLocalFile("/tmp/x y.vnx"));
    QCoreApplication::sendEvent(application(), &open);
    ASSERT_EQ(path.count(), 1);
    EXPECT_EQ(path.first().first().toString(), "file:///tmp/x y.vnx");

    // Queued calls and timers addressed to the application object still run.
    bool ran = false;
    // A queued call reaches its target as an event, so an event handler that swallowed what it
    // does not know would leave the flag false.
    QMetaObject::invokeMethod(application(), [&ran] { ran = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 5000));
}

TEST(ApplicationEdges, quitSavesTheMaterialsAndEmptiesTheTemporaryFolder)
{
    const QString appDir = application()->getAppDir();
    QDir().mkpath(appDir + "/tmp/sub");
    QFile leftover(appDir + "/tmp/sub/file.vnx");
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    application()->addCustomMaterial({{"materialName", "Quit test"}});
    // With the file gone, finding it afterwards proves that the quit sequence wrote it.
    QFile::remove(appDir + "/conf/material.conf");

    application()->runQuitSequence();
    EXPECT_TRUE(QDir(appDir + "/tmp").isEmpty());
    QFile saved(appDir + "/conf/material.conf");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("Quit test"));
    EXPECT_TRUE(QFile::exists(appDir + "/conf/scorvane.conf"));
}

TEST(ApplicationEdges, converterOutputNamesSvgFilesAndSeveralAreLaidOutInAGrid)
{
    // Leading blanks, a missing blank after the colon and a trailing carriage return are all
    // accepted; lines without the exact svg_path: mark are dropped.
    EXPECT_EQ(VgApplication::svgPathsFromOutput("noise\n  svg_path: /a/b.svg \r\nsvg_path:/c/é.svg\nsvg_pathx\n"),
              QStringList({"/a/b.svg", "/c/é.svg"}));

    QRectF grid;
    // Each cell is as large as the area. Three by two cells make 300 x 100 around the centre (50,
    // 25), so the left edge is 50 - 150 = -100 and the first centre -100 + 50 = -50. Cells fill
    // row by row.
    const QList<QPointF> five = VgApplication::gridCentres(5, QRectF(0, 0, 100, 50), &grid);
    EXPECT_EQ(grid, QRectF(-100, -25, 300, 100)); // 3 columns, 2 rows around the area's centre
    EXPECT_EQ(five, QList<QPointF>({{-50, 0}, {50, 0}, {150, 0}, {-50, 50}, {50, 50}}));
    VgApplication::gridCentres(4, QRectF(0, 0, 100, 50), &grid);
    EXPECT_EQ(grid.size(), QSizeF(200, 100));
}

TEST(ApplicationEdges, theConverterGetsLanguageWorkAreaAndDataFolderAndRunsOnceAtATime)
{
    QTemporaryDir dir;
    const QString script = dir.path() + "/convert.sh";
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The script writes its arguments beside itself, and the sleep keeps it running while the
    // second start is tried.
    file.write("#!/bin/sh\necho \"$@\" > \"$0.args\"\nsleep 0.3\necho svg_path: /none.svg\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    application()->systemConfig()->setLanguage(3);
    application()->set3DTo2DProgram(script);
    application()->open3DTo2DProgram();
    application()->open3DTo2DProgram();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(script + ".args"); }, 5000));
    // The shell creates the file before echo fills it, so existence alone is not enough. 600 ms
    // also outlasts the script's sleep of 0.3 s.
    QTest::qWait(600);
    QFile args(script + ".args");
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll().trimmed(), ("0 0 0 " + application()->getAppDir()).toUtf8());
    application()->set3DTo2DProgram(QString());
}

} // namespace appedgestest
