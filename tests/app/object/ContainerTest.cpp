/*
 * Checks job containers: a JSON header ended by a zero byte, then a body with two previews, the
 * layer information and the program. The format tests call WkGCodeContainer directly with contents
 * short enough to count by hand. The SaveContainerTest cases go through the application, which
 * answers later through a script callback, and take the saved file apart with the same Container
 * helper. Header offsets count from the first body byte, so the header's own length does not shift
 * them.
 */
#include "AppObjectFixture.h"

#include "gcode/GcodeProgram.h"
#include "gcode/WkGCodeContainer.h"
#include "tests/gcode/GrblGrammar.h"

#include <QFile>
#include <QImage>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Splits a file at its first zero byte. JSON text holds no raw zero, so that byte ends the header
// even if the previews and gaps behind it contain more.
struct Container
{
    QJsonObject header;
    QByteArray body;

    explicit Container(const QByteArray& file)
    {
        const int end = file.indexOf('\0');
        header = QJsonDocument::fromJson(file.left(end)).object();
        body = file.mid(end + 1);
    }
    // A missing key reads as 0, just like a real offset of 0.
    int offset(const char* key) const { return header.value(QLatin1String(key)).toInt(); }
    // The end is exclusive and counts body bytes, not a length; the caller subtracts the eight
    // zero bytes between two sections.
    QByteArray part(const char* from, int to) const { return body.mid(offset(from), to - offset(from)); }
};

} // namespace

TEST(GCodeContainerFormatTest, ChecksumIsModbusCrc16)
{
    EXPECT_EQ(WkGCodeContainer::crc16Modbus("123456789"), 0x4B37);
    EXPECT_EQ(WkGCodeContainer::crc16Modbus(QByteArray()), 0xFFFF);
}

TEST(GCodeContainerFormatTest, LayoutOffsetsGapsAndChecksum)
{
    const QByteArray small("SMALL-PNG"), large("LARGE-PNG-BYTES");
    const QJsonObject layers{{"list", QJsonArray{QJsonObject{{"layerid", "00"}}}}};
    QTemporaryDir folder;
    const QString path = folder.filePath("job.cgc");
    QString error;
    ASSERT_TRUE(WkGCodeContainer::write(path, WkGCodeContainer::encodeHead(small, large, layers),
                                        GcodeProgram::fromLines({"abc", "defg", "hi"}), &error))
        << error.toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray file = written.readAll();
    const Container c(file);
    // The previews take 9 and 15 bytes, so the layer information starts at 9 + 15 + 8 = 32. Its
    // compact JSON is 27 bytes long, which puts the program at 32 + 27 + 8 = 67. The checksum
    // covers those first 67 bytes, gaps included.
    const QByteArray crc = QByteArray::number(WkGCodeContainer::crc16Modbus(c.body.left(67)));
    EXPECT_EQ(file.left(file.indexOf('\0')), "{\"bigpng_offset\":9,\"crc\":" + crc +
                                                 ",\"gcode_offset\":67,\"layerinfo_offset\":32,\"smallpng_offset\":0}");
    EXPECT_EQ(c.part("smallpng_offset", c.offset("bigpng_offset")), small);
    EXPECT_EQ(c.part("bigpng_offset", c.offset("layerinfo_offset") - 8), large);
    EXPECT_EQ(c.body.mid(c.offset("layerinfo_offset") - 8, 8), QByteArray(8, '\0'));
    EXPECT_EQ(c.body.mid(c.offset("gcode_offset") - 8, 8), QByteArray(8, '\0'));
    EXPECT_EQ(QJsonDocument::fromJson(c.part("layerinfo_offset", c.offset("gcode_offset") - 8)).object(), layers);
    EXPECT_EQ(c.body.mid(c.offset("gcode_offset")), QByteArray("abc\ndefg\nhi")) << "11 bytes, no final line end";

    QByteArray changedProgram = file;
    changedProgram[changedProgram.size() - 1] = 'X';
    EXPECT_EQ(Container(changedProgram).header, c.header) << "the program is outside the checksum";
}

TEST(GCodeContainerFormatTest, MaterialDescriptions)
{
    struct Case
    {
        QString size;
        double thickness;
        QString name;
        QString expected;
    };
    // A size of "-1" and a thickness of -1 are left out, but the star stays with the thickness and
    // "mm" is written in every row. An empty name leaves no trailing space.
    const Case cases[] = {
        {"150*150", 3, "Basswood", "150*150*3mm Basswood"},
        {"150*150", -1, "Basswood", "150*150mm Basswood"},
        {"-1", 2.5, "Acrylic", "*2.5mm Acrylic"},
        {"-1", -1, "", "mm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WkGCodeContainer::materialInfo(c.size, c.thickness, c.name), c.expected) << c.expected.toStdString();
}

TEST(GCodeContainerFormatTest, PreviewsKeepTheAspectCentredOnWhite)
{
    QImage master(1024, 1024, QImage::Format_ARGB32);
    master.fill(Qt::transparent);
    const QImage small = WkGCodeContainer::preview(master, WkGCodeContainer::kSmallPreview);
    EXPECT_EQ(small.size(), QSize(176, 105));
    EXPECT_EQ(small.pixel(0, 0), qRgb(255, 255, 255));
    QImage black(1024, 1024, QImage::Format_ARGB32);
    black.fill(Qt::black);
    const QImage framed = WkGCodeContainer::preview(black, QSize(320, 240));
    // A 230 x 230 square centred: white margins left and right.
    EXPECT_EQ(framed.pixel(40, 120), qRgb(255, 255, 255));
    // The square covers x from 45 to 274, so x = 40 is margin and x = 160 is picture. Stretched
    // over all 320 pixels, both would be black.
    EXPECT_EQ(framed.pixel(160, 120), qRgb(0, 0, 0));
}

class SaveContainerTest : public AppObjectFixture
{
protected:
    // Saves and waits for the script's answer.
    bool save(const QString& path)
    {
        QJSEngine engine;
        // The answer starts undefined so that a refusal, false, differs from no answer yet. On a
        // timeout the EXPECT fails the test and false is returned.
        const QJSValue callback = engine.evaluate("var answer = undefined; (function (ok) { answer = ok; })");
        app()->saveCGcode(QUrl::fromLocalFile(path).toString(), callback);
        EXPECT_TRUE(waitFor([&] { return !engine.globalObject().property("answer").isUndefined(); }));
        EXPECT_TRUE(waitFor([&] { return !app()->isGCodeTaskBusy(); }));
        return engine.globalObject().property("answer").toBool();
    }

    QTemporaryDir folder;
};

TEST_F(SaveContainerTest, WritesPreviewsLayersAndTheProgram)
{
    VgLayer* line = addLayer(VgLayer::Line);
    line->setSpeed(1200);
    line->setPower(40);
    addSquare(line, QRectF(10, 10, 30, 20));
    // The jobs folder does not exist yet and the suffix is in capitals: the save has to make the
    // one and accept the other.
    const QString path = folder.filePath("jobs/Job.CGC");
    ASSERT_TRUE(save(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Container c(file.readAll());
    EXPECT_EQ(c.offset("smallpng_offset"), 0);
    EXPECT_EQ(QImage::fromData(c.part("smallpng_offset", c.offset("bigpng_offset"))).size(), QSize(176, 105));
    EXPECT_EQ(QImage::fromData(c.part("bigpng_offset", c.offset("layerinfo_offset") - 8)).size(), QSize(320, 240));
    EXPECT_EQ(c.offset("crc"), WkGCodeContainer::crc16Modbus(c.body.left(c.offset("gcode_offset"))));
    const QJsonArray layers = QJsonDocument::fromJson(c.part("layerinfo_offset", c.offset("gcode_offset") - 8))
                                  .object()
                                  .value("list")
                                  .toArray();
    // Every layer of the project is listed, also the one it starts with, which holds no shape
    // here; the added layer comes last.
    EXPECT_EQ(layers.size(), project()->layerList().size());
    EXPECT_EQ(layers.last().toObject().value("mode").toString(), "Line");
    EXPECT_TRUE(layers.last().toObject().contains("materialInfo"));
    const QStringList program = QString::fromLocal8Bit(c.body.mid(c.offset("gcode_offset"))).split('\n');
    EXPECT_TRUE(program.join('|').contains("F1200")) << program.join(" | ").toStdString();
    EXPECT_EQ(grblGrammarError(program), QString());
}

TEST_F(SaveContainerTest, RefusalsAnswerFalseAndLeaveFilesAlone)
{
    addSquare(addLayer(VgLayer::Line), QRectF(10, 10, 30, 20));
    EXPECT_FALSE(save(folder.filePath("job.gcode")));
    EXPECT_FALSE(QFile::exists(folder.filePath("job.gcode")));

    // A folder that cannot be made: a file stands where it would be.
    QFile blocker(folder.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(save(folder.filePath("blocked/job.cgc")));

    QSemaphore gate;
    // The semaphore starts at zero, so the callback blocks in acquire and the task stays busy
    // until the release below.
    ASSERT_TRUE(app()->execGenGCodeTask([&gate](const GcodeProgram&) { gate.acquire(); }));
    QJSEngine engine;
    // save() cannot be used here, as it also waits for the task to end. The checks up to the
    // release are EXPECTs, because leaving early would strand the task on a semaphore that is
    // gone.
    app()->saveCGcode(QUrl::fromLocalFile(folder.filePath("busy.cgc")).toString(),
                      engine.evaluate("var answer = undefined; (function (ok) { answer = ok; })"));
    EXPECT_TRUE(waitFor([&] { return !engine.globalObject().property("answer").isUndefined(); }));
    EXPECT_FALSE(engine.globalObject().property("answer").toBool()) << "a job is being generated";
    gate.release();
    // The callback refers to gate, so the task must be over before the test returns.
    EXPECT_TRUE(waitFor([&] { return !app()->isGCodeTaskBusy(); }));
    EXPECT_FALSE(QFile::exists(folder.filePath("busy.cgc")));
}
