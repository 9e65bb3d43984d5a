/*
 * Checks that the G-code line buffer gives back exactly the lines put into it, as a string list,
 * as joined text and as program text, through append, prepend, copy and move. A small program
 * covers odd contents and one of 300,000 lines covers growth. The last test generates the same
 * raster and vector job once as a string list and once as a buffer, saves both, and needs the
 * lines and the file bytes to agree in both modes.
 */
#include "GcodeTestSupport.h"

#include "document/VgJobItem.h"
#include "document/VgLayer.h"
#include "gcode/GcodeLines.h"
#include "gcode/MachineSetup.h"
#include "gcode/WkGCode.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <random>
#include <string>
#include <vector>

TEST(GcodeLines, KeepsEveryLineWhateverItHolds)
{
    // Empty lines, a line that holds a line feed (the footer's), and text beyond ASCII.
    const QStringList lines = {"G90", "", "$H\n", QString::fromUtf8("; Layer Gravur \xc3\xa4"), "\n", "M2"};
    GcodeLines program;
    program.append(lines);
    EXPECT_EQ(program.size(), lines.size());
    // An entry may hold a line feed of its own, so the lines can't be found again by splitting the
    // text: the "$H" with its line feed has to come back as one entry, not as "$H" and an empty
    // one.
    EXPECT_EQ(program.toStringList(), lines);
    const QByteArray joined = lines.join('\n').toUtf8();
    // joined() puts a line feed between the lines only, while text() also ends the last line with
    // one.
    EXPECT_EQ(std::string(program.joined()), joined.toStdString());
    EXPECT_EQ(std::string(program.text()), joined.toStdString() + '\n');

    GcodeLines head;
    head.append("G21");
    GcodeLines tail;
    tail.append("M5");
    program.prepend(head);
    program.append(tail);
    EXPECT_EQ(program.toStringList(), QStringList{"G21"} + lines + QStringList{"M5"});

    // The copy is taken before the move because it is the reference for the moved-to buffer
    // further down.
    GcodeLines copy(program);
    GcodeLines moved(std::move(program));
    EXPECT_TRUE(program.isEmpty());
    EXPECT_EQ(program.byteSize(), 0u);
    program.append("G0X1");
    EXPECT_EQ(program.toStringList(), QStringList{"G0X1"}) << "a moved-from buffer is reusable";
    EXPECT_EQ(moved.toStringList(), copy.toStringList());
    EXPECT_TRUE(GcodeLines().toStringList().isEmpty());
    EXPECT_EQ(GcodeLines().joined().size(), 0u);
}

// Past a megabyte of text and of lengths the storage changes kind and then grows by remapping:
// every line, of every length the short copies treat apart and about the one-byte length limit,
// survives that, a prepend and a copy.
TEST(GcodeLines, KeepsEveryLineOfALargeProgram)
{
    std::string letters;
    // A line starts at most 4 characters in and is at most 259 long, so 263 characters are needed;
    // with fewer, substr would cut the long lines short without an error.
    while (letters.size() < 300)
        letters += "G1X-0123456789.YSF;abcdefghijklmnopqrstuvwxyz";
    GcodeLines program;
    std::string expected;
    std::vector<std::string> lines;
    // i = 4985 is 5 * 997 and gives 255 bytes, i = 5982 gives 256, so both sides of the one-byte
    // limit occur.
    for (int i = 0; i < 300000; ++i) {
        // 0 to 40 bytes, and now and then 250 to 259.
        const size_t length = i % 997 == 0 ? 250 + size_t(i / 997) % 10 : size_t(i * 7) % 41;
        lines.push_back(letters.substr(size_t(i) % 5, length));
        program.append(lines.back());
        expected += lines.back() + '\n';
    }
    ASSERT_EQ(program.size(), int(lines.size()));
    EXPECT_EQ(program.text(), expected);

    GcodeLines head;
    head.append("$H");
    head.append(std::string(300, 'M'));
    program.prepend(head);
    const GcodeLines copy(program);
    EXPECT_EQ(copy.text(), "$H\n" + std::string(300, 'M') + "\n" + expected);
    // The two head lines take the indexes -2 and -1, so that index 0 meets the first generated
    // line and a complete walk ends at lines.size().
    int index = -2;
    for (const std::string_view line : copy) {
        if (index == -1 && line != std::string(300, 'M')) {
            ADD_FAILURE() << "the long head line: " << line;
            break;
        }
        // Stops at the first wrong line, since one shifted boundary could otherwise report nearly
        // all the lines after it. The index check below then fails as well.
        if (index >= 0 && line != lines[size_t(index)]) {
            ADD_FAILURE() << "line " << index << ": " << line;
            break;
        }
        ++index;
    }
    EXPECT_EQ(index, int(lines.size()));
}

namespace {

QByteArray fileBytes(const QString& path)
{
    // A file that can't be opened reads as empty, and two of those would compare equal, so the
    // test asserts both saves before it compares.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A noisy picture (a new power almost every pixel), odd in rows as the producer makes them.
QImage noisyPicture()
{
    // On the 6.1 by 4.1 mm rectangle at a 0.1 mm interval this is one pixel per step and 41 rows.
    // The fixed seed repeats the same picture in each run.
    QImage picture(61, 41, QImage::Format_Grayscale8);
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> grey(0, 255);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.scanLine(y)[x] = static_cast<uchar>(grey(rng));
    return picture;
}

} // namespace

using GcodeProgramBufferTest = GcodeGlobalsTest;

TEST_F(GcodeProgramBufferTest, SavesTheBytesOfTheStringListForRasterAndVectorJobs)
{
    VgLayer image;
    image.setMaterial(0, 3.0, QString(), QString(), {}); // a new layer has no mode records yet
    image.setName(QString::fromUtf8("Bild \xc3\xa9"));
    image.setMode(VgLayer::Image);
    image.setFillInterval(0.1);
    image.setSpeed(6000);
    image.setPower(80);
    image.setOverScan(5);
    VgJobItem picture;
    // The items only point to their layers, so both layers have to outlive the generation below.
    picture.layer = &image;
    picture.image = noisyPicture();
    picture.minPower = 20;
    picture.path.addRect(QRectF(3, 4, 6.1, 4.1));
    VgLayer line;
    line.setMaterial(0, 3.0, QString(), QString(), {});
    line.setName("02");
    line.setMode(VgLayer::Line);
    line.setSpeed(1500);
    line.setPower(60);
    VgJobItem outline;
    outline.outline = true;
    outline.layer = &line;
    outline.path.addEllipse(QRectF(1, 1, 12, 9));

    QTemporaryDir dir;
    WkGCode gcode;
    followMachine(gcode);
    const MachineSetup setup = machine();
    for (const int mode : {0, 1}) {
        const QStringList list = gcode.genGCodes({picture, outline}, true, mode);
        const GcodeProgram buffer(gcode.genProgram({picture, outline}, setup, true, mode));
        // The picture has 61 * 41 = 2,501 pixels of noise; two nearly empty programs would agree
        // without proving anything.
        ASSERT_GT(list.size(), 1000);
        EXPECT_EQ(buffer.lines().toStringList(), list) << "mode " << mode;
        const QString fromList = dir.filePath(QStringLiteral("list%1.gc").arg(mode));
        const QString fromBuffer = dir.filePath(QStringLiteral("buffer%1.gc").arg(mode));
        ASSERT_TRUE(gcode.saveGCode(fromList, list));
        ASSERT_TRUE(gcode.saveProgram(fromBuffer, buffer));
        EXPECT_EQ(fileBytes(fromBuffer), fileBytes(fromList)) << "mode " << mode;
        EXPECT_GRBL(list);
    }
}
