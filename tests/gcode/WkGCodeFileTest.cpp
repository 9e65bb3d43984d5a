#include "gcode/WkGCode.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

TEST(WkGCodeFile, SavesLinesWithoutAFinalLineFeedAndReadsThemBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("jobs/new/job.gcode");
    WkGCode gcode;
    ASSERT_TRUE(gcode.saveGCode(QUrl::fromLocalFile(path).toString(), {"G90", "M2"}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("G90\nM2"));
    file.close();

    ASSERT_TRUE(gcode.saveGCode(path, {"G0X1", "", "; note", "M2"}));
    EXPECT_EQ(gcode.readGCode(QUrl::fromLocalFile(path).toString()), QStringList({"G0X1", "", "; note", "M2"}));
}

TEST(WkGCodeFile, UnwritableFileIsReportedAndUnreadableFileGivesNoLines)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("plain"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    WkGCode gcode;
    EXPECT_FALSE(gcode.saveGCode(dir.filePath("plain/job.gcode"), {"M2"})) << "a file stands where the folder should";
    EXPECT_TRUE(gcode.readGCode(dir.filePath("missing.gcode")).isEmpty());
}

TEST(WkGCodeFile, RotateDiameterIsOneValueForTheProgram)
{
    WkGCode first;
    WkGCode second;
    QSignalSpy spy(&first, &WkGCode::rotateDChanged);
    first.setRotateD(42.5);
    first.setRotateD(42.5);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_DOUBLE_EQ(second.rotateD(), 42.5);
    EXPECT_DOUBLE_EQ(WkGCode::getRotateD(), 42.5);
    first.setRotateD(0.0);
}
