/*
 * Saves programs into a temporary folder and compares the bytes on disk, or the lines read back,
 * with what was given. The locale codec and the rotate diameter belong to the whole process, so
 * the tests that change them set them again before they end.
 */
#include "gcode/WkGCode.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QUrl>
#include <gtest/gtest.h>

TEST(WkGCodeFile, SavesLinesWithoutAFinalLineFeedAndReadsThemBack)
{
    QTemporaryDir dir;
    // Neither folder exists yet in the fresh directory, so saving has to make both.
    const QString path = dir.filePath("jobs/new/job.gcode");
    WkGCode gcode;
    ASSERT_TRUE(gcode.saveGCode(QUrl::fromLocalFile(path).toString(), {"G90", "M2"}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("G90\nM2"));
    file.close();

    // The empty second line must survive the way out and back.
    ASSERT_TRUE(gcode.saveGCode(path, {"G0X1", "", "; note", "M2"}));
    EXPECT_EQ(gcode.readGCode(QUrl::fromLocalFile(path).toString()), QStringList({"G0X1", "", "; note", "M2"}));
}

// Under a locale of another encoding the program's UTF-8 lines are converted a piece at a time;
// a piece never ends inside a character, however the lines fall on the piece bounds.
TEST(WkGCodeFile, AnotherLocaleEncodingGetsTheWholeProgramConverted)
{
    QTextCodec* const before = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    QStringList lines;
    // Each pass adds two lines, so 75000 passes. The two accented letters take two bytes each in
    // UTF-8 and one in ISO-8859-1.
    for (int i = 0; lines.size() < 150000; ++i)
        lines << QString::fromUtf8("; Ebene \xc3\xa4\xc3\xb6 %1").arg(i) << QStringLiteral("G1X0.1S%1").arg(i % 1000);
    QTemporaryDir dir;
    const QString path = dir.filePath("latin.gcode");
    const bool saved = WkGCode().saveGCode(path, lines);
    // Put back before the first assertion, because a failing ASSERT leaves the test at once and
    // later tests would run under the wrong codec.
    QTextCodec::setCodecForLocale(before);
    ASSERT_TRUE(saved);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GT(bytes.size(), 1 << 20) << "more than one piece";
    EXPECT_TRUE(bytes == lines.join('\n').toLatin1());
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
    // Setting the same value again must not signal, hence a count of one.
    first.setRotateD(42.5);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_DOUBLE_EQ(second.rotateD(), 42.5);
    EXPECT_DOUBLE_EQ(WkGCode::getRotateD(), 42.5);
    first.setRotateD(0.0);
}
