// A job saved while its program is written: the lines leave the writer in pieces, at the ends of
// raster rows and of items, and the file must be the one the whole program gives.
#include "GcodeTestSupport.h"

#include "document/VgJobItem.h"
#include "document/VgLayer.h"
#include "gcode/GcodeProgram.h"
#include "gcode/GcodeLines.h"
#include "gcode/MachineSetup.h"
#include "gcode/ProgramFile.h"
#include "gcode/WkGCode.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>

#include <random>
#include <string>

namespace {

QByteArray savedBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A new power almost every pixel: about a line a pixel.
QImage noisyGreyPicture(int width, int height, int seed)
{
    QImage picture(width, height, QImage::Format_Grayscale8);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> grey(0, 255);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.scanLine(y)[x] = static_cast<uchar>(grey(rng));
    return picture;
}

// Two pictures of about 2.5 MB of program each, with an outline between them.
struct TwoPicturesJob
{
    TwoPicturesJob()
    {
        image.setMaterial(0, 3.0, QString(), QString(), {}); // a new layer has no mode records yet
        image.setName(QStringLiteral("01"));
        image.setMode(VgLayer::Image);
        image.setFillInterval(0.1);
        image.setSpeed(6000);
        image.setPower(80);
        image.setOverScan(5);
        line.setMaterial(0, 3.0, QString(), QString(), {});
        line.setName(QStringLiteral("02"));
        line.setMode(VgLayer::Line);
        line.setSpeed(1500);
        line.setPower(60);
        VgJobItem first;
        first.layer = &image;
        first.image = noisyGreyPicture(450, 451, 5);
        first.minPower = 20;
        first.path.addRect(QRectF(3, 4, 45, 45.1));
        VgJobItem outline;
        outline.outline = true;
        outline.layer = &line;
        outline.path.addEllipse(QRectF(1, 1, 60, 50));
        VgJobItem second = first;
        second.image = noisyGreyPicture(450, 451, 6);
        second.path = QPainterPath();
        second.path.addRect(QRectF(50, 4, 45, 45.1));
        items = {first, outline, second};
    }

    VgLayer image;
    VgLayer line;
    QList<VgJobItem> items;
};

} // namespace

using ProgramFileTest = GcodeGlobalsTest;

TEST_F(ProgramFileTest, AJobSavedAsItIsWrittenIsTheFileOfItsWholeProgram)
{
    const TwoPicturesJob job;
    const MachineSetup setup = machine();
    QTemporaryDir dir;
    WkGCode gcode;
    // Relative and absolute (the homing line holds a line feed of its own), then under a locale
    // of another encoding, whose pieces are converted one by one.
    struct Run
    {
        int mode;
        const char* codec;
    };
    for (const Run run : {Run{0, "UTF-8"}, Run{1, "UTF-8"}, Run{1, "ISO-8859-1"}}) {
        QTextCodec* const before = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName(run.codec));
        const QString whole = dir.filePath(QStringLiteral("whole.gc"));
        const QString streamed = dir.filePath(QStringLiteral("streamed.gc"));
        const bool wholeSaved =
            gcode.saveProgram(whole, GcodeProgram(gcode.genProgram(job.items, setup, true, run.mode)));
        const bool streamedSaved = gcode.saveProgram(streamed, job.items, setup, true, run.mode);
        QTextCodec::setCodecForLocale(before);
        ASSERT_TRUE(wholeSaved);
        ASSERT_TRUE(streamedSaved);
        const QByteArray expected = savedBytes(whole);
        ASSERT_GT(expected.size(), 4 << 20) << "the lines leave the writer several times";
        EXPECT_TRUE(savedBytes(streamed) == expected) << "mode " << run.mode << " " << run.codec;
    }
}

// A job refused part of the way is reported as not saved, and the lines that had already left do not
// stay behind: the file the user had is left as it was. A file that cannot be made is reported too.
TEST_F(ProgramFileTest, AJobRefusedPartWayLeavesWhatARefusedProgramLeaves)
{
    TwoPicturesJob job;
    VgJobItem homeless = job.items.last();
    homeless.layer = nullptr;
    job.items.append(homeless);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.gc"));
    WkGCode gcode;
    ASSERT_TRUE(gcode.saveGCode(path, {"G90", "M2"})) << "a program saved there before";
    QSignalSpy refused(&gcode, &WkGCode::generationFailed);
    EXPECT_FALSE(gcode.saveProgram(path, job.items, machine(), true, 0));
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(savedBytes(path), QByteArray("G90\nM2"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"job.gc"})) << "no piece of the program stays beside it";

    QFile blocker(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(gcode.saveProgram(dir.filePath(QStringLiteral("plain/job.gc")), job.items.mid(0, 1), machine(),
                                   true, 0));
}

// Programs of tens of megabytes are made durable beside the writing: what was synced early, what
// came after it and the last lines all end up in the file, and a save given up part of the way
// still leaves the file the user had, and nothing beside it.
TEST_F(ProgramFileTest, ALargeProgramSyncedAsItIsWrittenIsWholeOrNotThereAtAll)
{
    GcodeLines piece;
    for (int i = 0; i < 100000; ++i)
        piece.append(std::string("G1X0.1S") + std::to_string(i % 1001));
    ASSERT_GT(piece.byteSize(), size_t(1) << 20);
    QByteArray expected;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.gc"));
    ProgramFile file(path);
    ASSERT_TRUE(file.open());
    for (int i = 0; i < 40; ++i) {
        file.append(piece);
        expected += QByteArray(piece.joined().data(), static_cast<int>(piece.joined().size())) + '\n';
    }
    GcodeLines last;
    last.append("M2");
    expected += "M2";
    ASSERT_TRUE(file.commit(last));
    EXPECT_TRUE(savedBytes(path) == expected) << savedBytes(path).size() << " bytes, " << expected.size() << " expected";

    ProgramFile abandoned(path);
    ASSERT_TRUE(abandoned.open());
    for (int i = 0; i < 40; ++i)
        abandoned.append(last);
    for (int i = 0; i < 20; ++i)
        abandoned.append(piece);
    abandoned.cancel();
    EXPECT_TRUE(savedBytes(path) == expected);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"large.gc"}));
}
