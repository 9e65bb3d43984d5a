/*
 * Checks SVG import from the text of a single length up to the finished records. Most tests put a
 * document together with svg(), write it through SvgFiles and render it with a WkSvgHelper, then
 * compare the bounds, colours or pictures of the records, with positions in millimetres. Others
 * call the length parser or the sanitizer directly, or paint on the helper as an ordinary paint
 * device. Many index the records by the order of the elements in the document, so the order of
 * shapes in a test document matters.
 */
#include "import/SvgLength.h"
#include "import/SvgSanitizer.h"
#include "import/WkSvgHelper.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// Owns a temporary directory for the documents of a test. The paths it hands out are good only
// while the object lives, so it has to outlast the rendering.
class SvgFiles
{
public:
    // Opening for writing empties an existing file, so a second call with the default name
    // replaces the first document. The file is closed, and with that flushed, as the function
    // returns.
    QString write(const QByteArray& content, const QString& name = QStringLiteral("doc.svg"))
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }

private:
    QTemporaryDir m_dir;
};

// Builds a root element around the body. The attributes go in as they stand and may be empty; the
// xlink namespace is declared so that a body can use xlink:href.
QByteArray svg(const QByteArray& attributes, const QByteArray& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" " + attributes + ">"
        + body + "</svg>";
}

// The path is stored in the coordinates it was drawn in and the transform leads to millimetres.
// Mapping the path first gives the box of the shape itself; mapping its box could give a larger
// one under rotation.
QRectF mappedBounds(const WkSvgRecord& r)
{
    return r.transform.map(r.path).boundingRect();
}

// Renders a document given as bytes. A failed render is only noted, since the function returns a
// value, so callers check the number of records before they index them.
QList<WkSvgRecord> recordsOf(const QByteArray& document)
{
    SvgFiles files;
    WkSvgHelper helper;
    EXPECT_TRUE(helper.render(files.write(document))) << helper.errorString().toStdString();
    return helper.records();
}

// Keeps the order of the records, so the n-th picture stays the n-th.
QList<WkSvgRecord> ofKind(const QList<WkSvgRecord>& records, WkSvgRecord::Kind kind)
{
    QList<WkSvgRecord> out;
    for (const WkSvgRecord& r : records)
        if (r.kind == kind)
            out.append(r);
    return out;
}

// A picture of one colour, 4 by 2 pixels, encoded in memory. The test of inline images checks for
// exactly this size.
QByteArray png(const QColor& colour)
{
    QImage img(4, 2, QImage::Format_ARGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// Most significant byte first, as PNG stores its numbers: 20000, or 0x4e20, becomes the bytes 00
// 00 4e 20.
QByteArray bigEndian32(quint32 v)
{
    QByteArray out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((v >> shift) & 0xff);
    return out;
}

// A PNG file of the given size whose pixel data is missing: its header is all a reader needs
// to tell the size.
QByteArray pngHeader(quint32 width, quint32 height)
{
    // A chunk's length counts its data alone, while the checksum also covers the four letters of
    // the type. With a wrong checksum a reader could reject the file before it ever looked at the
    // size.
    auto chunk = [](const QByteArray& type, const QByteArray& data) {
        const QByteArray body = type + data;
        return bigEndian32(quint32(data.size())) + body
            + bigEndian32(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))));
    };
    // Width and height lead the header chunk, four bytes each.
    const QByteArray header = bigEndian32(width) + bigEndian32(height) + QByteArray::fromHex("0806000000");
    return QByteArray::fromHex("89504e470d0a1a0a") + chunk("IHDR", header) + chunk("IDAT", {}) + chunk("IEND", {});
}

// Compresses in one go, so that a document can be fed in as an .svgz file would hold it.
QByteArray gzip(const QByteArray& data)
{
    z_stream s{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&s, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() gives an upper limit for the compressed size, so the single call with
    // Z_FINISH has room to reach the end of the stream.
    QByteArray out(int(deflateBound(&s, uLong(data.size()))), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    s.avail_in = uInt(data.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    deflate(&s, Z_FINISH);
    // Cuts off the zero bytes left over from the upper limit.
    out.resize(int(s.total_out));
    deflateEnd(&s);
    return out;
}

// Compares position and size to a millionth. Failures are reported from in here, so a caller that
// loops sets a SCOPED_TRACE to show which case it was.
void expectRectNear(const QRectF& a, const QRectF& b)
{
    EXPECT_NEAR(a.left(), b.left(), 1e-6);
    EXPECT_NEAR(a.top(), b.top(), 1e-6);
    EXPECT_NEAR(a.width(), b.width(), 1e-6);
    EXPECT_NEAR(a.height(), b.height(), 1e-6);
}

} // namespace

TEST(SvgLength, unitsAreReadAt96UserUnitsPerInch)
{
    struct Case
    {
        const char* text;
        bool accepted;
        double mm;
    };
    // 96 pixels, 72 points and 6 picas are each one inch, and a bare number counts as pixels.
    // Blanks around the whole are fine but not between number and unit; units are matched in lower
    // case only, and a unit without a number reads as 0. Percent, em and ex have no fixed size and
    // are refused.
    const Case cases[] = {{"210mm", true, 210},  {"21cm", true, 210},     {"8.5in", true, 215.9},  {" 297mm ", true, 297},
                          {"-5mm", true, -5},    {"+5mm", true, 5},       {"1.5e1mm", true, 15},   {"mm", true, 0},
                          {"72pt", true, 25.4},  {"6pc", true, 25.4},     {"96px", true, 25.4},    {"96", true, 25.4},
                          {"100%", false, 0},    {"2em", false, 0},       {"3ex", false, 0},       {"210 mm", false, 0},
                          {"21O mm", false, 0},  {"", false, 0},          {"10MM", false, 0},      {"1e", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as the opposite of what is expected, so a parser that leaves the flag untouched
        // fails the case.
        bool ok = !c.accepted;
        const double mm = parseSvgLength(QString::fromLatin1(c.text), &ok);
        EXPECT_EQ(ok, c.accepted);
        if (c.accepted)
            EXPECT_NEAR(mm, c.mm, 1e-9);
    }
    bool ok = true;
    // Three hundred ones are about 1.1e299, which a double could still hold; the number has to be
    // refused all the same.
    parseSvgNumber(QString(300, QLatin1Char('1')), &ok);
    EXPECT_FALSE(ok);
}

// The size is in millimetres and needs both sides: one missing or relative length makes the whole
// size invalid. The svg element is found whatever the case of its name and also below another
// root.
TEST(SvgLength, documentFrameComesFromTheFirstSvgElement)
{
    EXPECT_EQ(svgDocumentFrame("<SVG width=\"10mm\" height=\"2cm\"/>").size, QSizeF(10, 20));
    EXPECT_EQ(svgDocumentFrame("<a><svg width=\"1in\" height=\"1in\"/></a>").size, QSizeF(25.4, 25.4));
    EXPECT_FALSE(svgDocumentFrame("<svg width=\"210mm\" height=\"100%\"/>").size.isValid());
    EXPECT_FALSE(svgDocumentFrame("<svg width=\"210mm\"/>").size.isValid());
    EXPECT_FALSE(svgDocumentFrame("<g/>").size.isValid());
    EXPECT_FALSE(svgDocumentFrame("not xml").size.isValid());
    // Commas and blanks both separate the four numbers, and exponents are allowed.
    EXPECT_TRUE(svgDocumentFrame("<svg viewBox=\"0,0 10 1e1\"/>").hasViewBox);
    // Too few or too many numbers, a width of zero, a negative height and plain letters each leave
    // the document without a view box.
    for (const char* bad : {"", "0 0 10", "0 0 0 10", "0 0 10 -1", "a b c d", "0 0 10 10 10"})
        EXPECT_FALSE(svgDocumentFrame(QByteArray("<svg viewBox=\"") + bad + "\"/>").hasViewBox) << bad;
}

TEST(SvgImport, pageUnitsGiveTheTrueSizeWithAndWithoutViewBox)
{
    // A square in the middle of the page, half its side: with a view box it is drawn in the
    // box's units, without one in user units at 96 per inch.
    struct Case
    {
        const char* length;
        double mm;
    };
    const Case cases[] = {{"100mm", 100}, {"10cm", 100},   {"4in", 101.6},  {"300pt", 105.833333},
                          {"25pc", 105.833333}, {"400px", 105.833333}, {"400", 105.833333}};
    for (const Case& c : cases) {
        for (const bool withViewBox : {true, false}) {
            SCOPED_TRACE(std::string(c.length) + (withViewBox ? " with view box" : " without view box"));
            // The side of the page in user units: 80 by the view box, otherwise the length at 96
            // per inch, which is 384 for 4in.
            const double side = withViewBox ? 80.0 : c.mm * 96 / 25.4;
            QByteArray attributes = QByteArray("width=\"") + c.length + "\" height=\"" + c.length + "\"";
            if (withViewBox)
                attributes += " viewBox=\"0 0 80 80\"";
            // For 4in without a view box the square starts at 96 and is 192 wide, which has to
            // come out as 25.4 and 50.8 mm. Twelve digits keep the rounding of the text far below
            // the tolerance of 0.01 mm.
            const QByteArray square = "<rect x=\"" + QByteArray::number(side / 4, 'g', 12) + "\" y=\""
                + QByteArray::number(side / 4, 'g', 12) + "\" width=\"" + QByteArray::number(side / 2, 'g', 12)
                + "\" height=\"" + QByteArray::number(side / 2, 'g', 12) + "\" fill=\"red\"/>";
            const QList<WkSvgRecord> records = recordsOf(svg(attributes, square));
            ASSERT_EQ(records.size(), 1);
            const QRectF bounds = mappedBounds(records[0]);
            EXPECT_NEAR(bounds.left(), c.mm / 4, 0.01);
            EXPECT_NEAR(bounds.top(), c.mm / 4, 0.01);
            EXPECT_NEAR(bounds.width(), c.mm / 2, 0.01);
            EXPECT_NEAR(bounds.height(), c.mm / 2, 0.01);
        }
    }
}

// A page size that is relative, malformed or missing gives no millimetres to work with. The page
// is then as large as Qt's renderer takes it to be, at 96 pixels per inch.
TEST(SvgImport, relativePageSizesFallBackToTheRenderersSize)
{
    const QByteArray body = "<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"red\"/>";
    // In the second size the blank before the unit makes the width unreadable, although the height
    // alone would be fine.
    for (const QByteArray& size : {QByteArray("width=\"210mm\" height=\"100%\""), QByteArray("width=\"210 mm\" height=\"105mm\""),
                                   QByteArray("width=\"2em\" height=\"1em\""), QByteArray()}) {
        SCOPED_TRACE(size.constData());
        const QByteArray doc = svg(size + " viewBox=\"0 0 100 50\"", body);
        QSvgRenderer renderer(doc);
        const QList<WkSvgRecord> records = recordsOf(doc);
        ASSERT_EQ(records.size(), 1);
        // The rectangle fills the view box, so its bounds are those of the page. The expected size
        // comes from a second renderer that reads the same bytes.
        expectRectNear(mappedBounds(records[0]), QRectF(QPointF(0, 0), QSizeF(renderer.defaultSize()) * 25.4 / 96.0));
    }
}

TEST(SvgImport, outlineColourIsTheStrokeElseTheFill)
{
    const QList<WkSvgRecord> records = recordsOf(svg("width=\"100mm\" height=\"100mm\" viewBox=\"0 0 100 100\"",
        "<path d=\"M0 0 L10 0 L10 10\" fill=\"none\" stroke=\"#ff0000\"/>"
        "<rect x=\"20\" y=\"0\" width=\"10\" height=\"10\" fill=\"#0000ff\"/>"
        "<rect x=\"40\" y=\"0\" width=\"10\" height=\"10\" fill=\"#0000ff\" stroke=\"#00ff00\"/>"
        "<rect x=\"60\" y=\"0\" width=\"10\" height=\"10\" fill=\"none\" stroke=\"none\"/>"
        "<circle cx=\"85\" cy=\"5\" r=\"5\" fill=\"#123456\"/>"
        "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/><stop offset=\"1\" stop-color=\"blue\"/>"
        "</linearGradient></defs><rect y=\"20\" width=\"10\" height=\"10\" fill=\"url(#g)\"/>"
        "<rect x=\"20\" y=\"20\" width=\"10\" height=\"10\" fill=\"none\" stroke=\"url(#g)\"/>"));
    // Seven shapes, six records: the rectangle with neither fill nor stroke leaves none, so the
    // circle stands at index 3.
    ASSERT_EQ(records.size(), 6);
    EXPECT_EQ(records[0].colour, QColor("#ff0000"));
    EXPECT_EQ(records[1].colour, QColor("#0000ff"));
    EXPECT_EQ(records[2].colour, QColor("#00ff00"));
    EXPECT_EQ(records[3].colour, QColor("#123456"));
    // Gradients have no single colour: filled or stroked with one, the outline is black.
    EXPECT_EQ(records[4].colour, QColor(Qt::black));
    EXPECT_EQ(records[5].colour, QColor(Qt::black));
    expectRectNear(mappedBounds(records[1]), QRectF(20, 0, 10, 10));
}

TEST(SvgImport, textBecomesOutlinesScaledWithTheRenderTransform)
{
    const QList<WkSvgRecord> records = recordsOf(svg("width=\"100mm\" height=\"50mm\" viewBox=\"0 0 200 100\"",
        "<text x=\"10\" y=\"40\" font-family=\"DejaVu Sans\" font-size=\"20\" fill=\"#00aa00\">HH</text>"));
    ASSERT_FALSE(records.isEmpty());
    // Starts as a null rectangle, which uniting ignores, so the result spans just the records,
    // into however many of them the text is split.
    QRectF bounds;
    for (const WkSvgRecord& r : records) {
        EXPECT_EQ(r.colour, QColor("#00aa00"));
        bounds |= mappedBounds(r);
    }
    // Capital letters of a 20-unit font at half scale: about 7 mm tall, on the baseline at 20 mm.
    EXPECT_GT(bounds.height(), 5.0);
    EXPECT_LT(bounds.height(), 10.0);
    // The page shows 200 units in 100 mm, so the baseline at 40 lies at 20 mm and x = 10 at 5 mm.
    // The wider tolerance on the left leaves room for the blank margin a font puts before its
    // first letter.
    EXPECT_NEAR(bounds.bottom(), 20.0, 0.5);
    EXPECT_NEAR(bounds.left(), 5.0, 1.5);
}

TEST(SvgImport, blankTextMakesNoOutline)
{
    // Blank runs draw nothing: no record may hold a path without a segment.
    const QList<WkSvgRecord> records = recordsOf(svg("width=\"100mm\" height=\"50mm\" viewBox=\"0 0 200 100\"",
        "<text x=\"10\" y=\"40\" font-family=\"DejaVu Sans\" font-size=\"20\" fill=\"#00aa00\">"
        "<tspan> </tspan><tspan x=\"10\" y=\"80\">H</tspan><tspan>\t \n</tspan></text>"
        "<text xml:space=\"preserve\" x=\"10\" y=\"90\" fill=\"#00aa00\" stroke=\"#00aa00\"><tspan> </tspan></text>"));
    // The one visible letter guarantees a record; without it the loop below would pass without
    // checking anything.
    ASSERT_FALSE(records.isEmpty());
    for (const WkSvgRecord& r : records) {
        EXPECT_EQ(r.colour, QColor("#00aa00"));
        // A move alone is one element, so two are the least that can draw something.
        EXPECT_GE(r.path.elementCount(), 2);
        EXPECT_FALSE(r.path.boundingRect().isEmpty());
    }
}

// Shows first that the outside files are there to be read, then that none of them reaches the
// records.
TEST(SvgImport, inlineImagesAreRecordedAndExternalOnesNeverRead)
{
    SvgFiles files;
    const QString localPng = files.write(png(Qt::red), QStringLiteral("local.png"));
    const QString css = files.write("rect { fill: #00ff00 }", QStringLiteral("style.css"));
    // Blue stands for the picture inside the document and red for the one on disk, so the colour
    // tells where a picture came from.
    const QByteArray dataUri = "data:image/png;base64," + png(Qt::blue).toBase64();
    const QByteArray doc = "<?xml-stylesheet type=\"text/css\" href=\"" + css.toUtf8() + "\"?>"
        + svg("width=\"100mm\" height=\"100mm\" viewBox=\"0 0 100 100\"",
              "<image x=\"0\" y=\"0\" width=\"40\" height=\"20\" xlink:href=\"" + dataUri + "\"/>"
              "<image x=\"50\" y=\"0\" width=\"40\" height=\"20\" xlink:href=\"local.png\"/>"
              "<image x=\"50\" y=\"50\" width=\"40\" height=\"20\" href=\"local.png\"/>"
              "<image x=\"0\" y=\"50\" width=\"40\" height=\"20\" xlink:href=\"" + dataUri + "\"/>"
              "<image x=\"50\" y=\"80\" width=\"10\" height=\"10\" xlink:href=\"data:image/svg+xml;base64,"
              + svg("width=\"4\" height=\"4\"", "<image width=\"4\" height=\"4\" xlink:href=\"" + localPng.toUtf8() + "\"/>")
                    .toBase64()
              + "\"/>"
              "<rect x=\"0\" y=\"80\" width=\"10\" height=\"10\"/>");
    // Written beside local.png, so the relative references resolve for a reader that follows them.
    const QString path = files.write(doc);

    // Qt's renderer alone reads the local picture and the style sheet, and the local picture
    // again through the inline SVG picture.
    QSvgRenderer raw(path);
    // At 100 by 100 pixels one unit of the view box is one pixel, so the points probed below can
    // be read straight from the coordinates of the elements.
    QImage canvas(100, 100, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter p(&canvas);
        raw.render(&p);
    }
    // If these three failed, the checks on the helper would prove nothing, as the references would
    // have been dead anyway.
    EXPECT_EQ(canvas.pixelColor(70, 10), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(5, 85), QColor(Qt::green));
    EXPECT_EQ(canvas.pixelColor(55, 85), QColor(Qt::red));

    WkSvgHelper helper;
    ASSERT_TRUE(helper.render(path));
    const QList<WkSvgRecord> images = ofKind(helper.records(), WkSvgRecord::Image);
    // Of five image elements only the two with inline PNG data remain. The two links to local.png
    // and the inline SVG picture make no record.
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images[0].image.size(), QSize(4, 2));
    EXPECT_EQ(images[0].image.pixelColor(0, 0), QColor(Qt::blue));
    expectRectNear(images[0].rect, QRectF(0, 0, 40, 20));
    expectRectNear(images[1].rect, QRectF(0, 50, 40, 20));
    const QList<WkSvgRecord> outlines = ofKind(helper.records(), WkSvgRecord::Outline);
    ASSERT_EQ(outlines.size(), 1);
    // The rectangle names no colour of its own. Black, the default fill of SVG, shows that the
    // green of the style sheet did not get in.
    EXPECT_EQ(outlines[0].colour, QColor(Qt::black));
}

// Paints on the helper directly, without a document, to pin down which call makes which record.
TEST(SvgImport, engineRecordsEachDrawingCall)
{
    WkSvgHelper device;
    {
        QPainter p(&device);
        p.setPen(QPen(Qt::red));
        const QPointF pts[] = {{0, 0}, {10, 0}, {10, 10}};
        p.drawPolyline(pts, 3);
        p.drawPolygon(pts, 3);
        // Points make no record, so the rectangles follow at index 2.
        p.drawPoints(pts, 3);
        p.drawRects(QVector<QRectF>{{0, 0, 1, 1}, {5, 5, 1, 1}});
        p.drawLines(QVector<QLineF>{{0, 0, 1, 1}, {2, 2, 3, 3}});
        p.drawEllipse(QRectF(0, 0, 4, 2));
        QPainterPath twice;
        twice.addRect(20, 20, 5, 5);
        p.drawPath(twice);
        p.setPen(QPen(Qt::blue));
        p.drawPath(twice);
        p.setPen(Qt::black);
        // Applies to what is drawn from here on; the text's position and transform below both show
        // the factor 2.
        p.scale(2, 2);
        p.drawText(QPointF(10, 20), QStringLiteral("Hi"));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(30, 30, 1, 1)); // neither stroked nor filled: no record
    }
    const QList<WkSvgRecord>& r = device.records();
    // The polyline, the polygon, two rectangles, two lines, the ellipse, the text and the path
    // drawn twice make nine.
    ASSERT_EQ(r.size(), 9);
    EXPECT_FALSE(QPointF(r[0].path.elementAt(0)) == r[0].path.currentPosition()); // polyline stays open
    EXPECT_EQ(r[1].path.currentPosition(), QPointF(0, 0));                         // polygon is closed
    EXPECT_EQ(r[2].path.boundingRect(), QRectF(0, 0, 1, 1));
    EXPECT_EQ(r[3].path.boundingRect(), QRectF(5, 5, 1, 1));
    // A line is a move and one segment.
    EXPECT_EQ(r[4].path.elementCount(), 2);
    EXPECT_EQ(r[6].path.boundingRect(), QRectF(0, 0, 4, 2));
    // The text run is recorded at once, so it stands ahead of the outline drawn before it.
    EXPECT_EQ(r[7].kind, WkSvgRecord::Text);
    EXPECT_EQ(r[7].text, QStringLiteral("Hi"));
    // The position is already mapped, (10, 20) times 2. The transform is recorded beside it, so
    // applying it to the position would scale twice.
    EXPECT_EQ(r[7].position, QPointF(20, 40));
    EXPECT_EQ(r[7].transform, QTransform::fromScale(2, 2));
    // The outline drawn twice is one record, coloured by its last drawing.
    EXPECT_EQ(r[8].path.boundingRect(), QRectF(20, 20, 5, 5));
    EXPECT_EQ(r[8].colour, QColor(Qt::blue));
}

TEST(SvgImport, compressedAndBrokenFiles)
{
    const QByteArray doc = svg("width=\"10mm\" height=\"10mm\"", "<rect width=\"5\" height=\"5\" fill=\"red\"/>");
    // Compressed input is recognised by its content: the file is still called doc.svg.
    EXPECT_EQ(recordsOf(gzip(doc)).size(), 1);

    SvgFiles files;
    WkSvgHelper helper;
    // Besides plain text and an empty file, the document loses its last eight bytes, which leaves
    // the tag of the rectangle open, and the gzip stream breaks off after 20 bytes.
    for (const QByteArray& bad : {QByteArray("not an svg"), doc.left(doc.size() - 8), gzip(doc).left(20), QByteArray()}) {
        // One helper takes all the broken files in turn; after each it must hold no records and
        // have a message.
        EXPECT_FALSE(helper.render(files.write(bad)));
        EXPECT_TRUE(helper.records().isEmpty());
        EXPECT_FALSE(helper.errorString().isEmpty());
    }
    // A path to a file that does not exist fails like unreadable content.
    EXPECT_FALSE(helper.render(files.write(doc) + ".missing"));
}

TEST(SvgSanitizer, keepsInternalReferencesOnly)
{
    EXPECT_TRUE(SvgSanitizer::isInternalReference(QStringLiteral("#grad")));
    const QString pngUri = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png(Qt::red).toBase64());
    EXPECT_TRUE(SvgSanitizer::isInternalReference(pngUri));
    // A blank in front does not turn an inline picture into an outside one.
    EXPECT_TRUE(SvgSanitizer::isInternalReference(QLatin1Char(' ') + pngUri));
    // Only bounded raster pictures: an inline SVG would be rendered with its own references,
    // and a small file may state a size that takes gigabytes to decode.
    EXPECT_FALSE(SvgSanitizer::isInternalReference(pngUri.toUpper()));
    // The same picture without the base64 marker is refused.
    EXPECT_FALSE(SvgSanitizer::isInternalReference(QStringLiteral("data:image/png,") + QString::fromLatin1(png(Qt::red))));
    EXPECT_FALSE(SvgSanitizer::isInternalReference(QStringLiteral("data:image/svg+xml;base64,")
                                                  + QString::fromLatin1(svg("width=\"1\" height=\"1\"", "").toBase64())));
    // 20000 by 20000 pixels at four bytes each would take 1.6 GB, though the file itself is tiny.
    // The size is judged from the header, as the file holds no pixel data.
    EXPECT_FALSE(SvgSanitizer::isInternalReference(QStringLiteral("data:image/png;base64,")
                                                  + QString::fromLatin1(pngHeader(20000, 20000).toBase64())));
    // 64 million pixels, about 256 MB, are still accepted, so the limit lies between the two
    // sizes.
    EXPECT_TRUE(SvgSanitizer::isInternalReference(QStringLiteral("data:image/png;base64,")
                                                 + QString::fromLatin1(pngHeader(8000, 8000).toBase64())));
    // Files, network addresses and absolute paths are all refused by the form of the reference.
    EXPECT_FALSE(SvgSanitizer::isInternalReference(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(SvgSanitizer::isInternalReference(QStringLiteral("http://127.0.0.1/a.png")));
    EXPECT_FALSE(SvgSanitizer::isInternalReference(QStringLiteral("/dev/stdin")));
    QString error;
    // The input mixes what must survive with what must go: the entity is replaced by its value 12,
    // the reference to another file and the comment disappear, and the escaped sign in the text
    // must be escaped again, or the output would no longer be well-formed.
    const QByteArray out = SvgSanitizer::sanitize(
        "<!DOCTYPE svg [<!ENTITY w \"12\">]><svg width=\"&w;\"><use xlink:href=\"#a\"/><use xlink:href=\"b.svg#a\"/>"
        "<!-- note --><text>a &lt; b</text></svg>",
        &error);
    EXPECT_TRUE(out.contains("width=\"12\"")) << out.constData();
    EXPECT_TRUE(out.contains("xlink:href=\"#a\""));
    EXPECT_FALSE(out.contains("b.svg"));
    EXPECT_FALSE(out.contains("note"));
    EXPECT_TRUE(out.contains("a &lt; b"));
}

TEST(SvgImport, seedDocumentsRenderThroughTheSanitizer)
{
    // The fuzzing seeds cover gradients, patterns, references, nested documents, styles, text,
    // images and compression: each renders, and the three references of use.svg are all drawn.
    const QDir dir(QStringLiteral(SCORVANE_TEST_DATA_DIR "/import/svg-seeds"));
    const QStringList files = dir.entryList(QDir::Files);
    // A wrong or empty directory would otherwise let the loop pass without rendering a single
    // file.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        WkSvgHelper helper;
        ASSERT_TRUE(helper.render(dir.filePath(name))) << helper.errorString().toStdString();
        EXPECT_FALSE(helper.records().isEmpty());
        if (name == QLatin1String("use.svg"))
            EXPECT_EQ(helper.records().size(), 3);
    }
}

TEST(SvgImport, patternPaintedShapesKeepTheirOutlines)
{
    // Qt paints nothing for a pattern: such shapes come in black, as with a gradient.
    const QList<WkSvgRecord> records = recordsOf(svg("width=\"100mm\" height=\"100mm\" viewBox=\"0 0 100 100\"",
        "<style>.hatched { fill: url(#hatch) }</style>"
        "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"url(#hatch)\"/>"
        "<rect x=\"20\" y=\"0\" width=\"10\" height=\"10\" style=\"fill:url('#hatch');stroke:none\"/>"
        "<rect x=\"40\" y=\"0\" width=\"10\" height=\"10\" class=\"hatched\"/>"
        "<rect x=\"60\" y=\"0\" width=\"10\" height=\"10\" fill=\"url(#hatch) #00ff00\"/>"
        "<rect x=\"80\" y=\"0\" width=\"10\" height=\"10\" fill=\"none\" stroke=\"url(#hatch)\"/>"
        "<defs><pattern id=\"hatch\" width=\"4\" height=\"4\" patternUnits=\"userSpaceOnUse\">"
        "<rect width=\"2\" height=\"4\" fill=\"#ff0000\"/></pattern></defs>"));
    // Each shape refers to the pattern in another way: by attribute, quoted in a style, through a
    // class, with a fallback colour, and as a stroke. The pattern is defined after its users, so
    // references must work forwards, and its own rectangle may not count as a sixth record.
    ASSERT_EQ(records.size(), 5);
    for (int i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        // Holds for the fourth shape too: its green fallback colour is not used.
        EXPECT_EQ(records[i].colour, QColor(Qt::black));
        // The shapes stand 20 apart. The stroked one has the same bounds as the rest, since its
        // path is the bare outline without the width of the line.
        expectRectNear(mappedBounds(records[i]), QRectF(20 * i, 0, 10, 10));
    }
}

// Uses load(), which reports failure when a well-formed document yields nothing to draw: an empty
// one, one with definitions only, and one whose only shape has neither fill nor stroke.
TEST(SvgImport, aFileWithNothingToImportIsReported)
{
    SvgFiles files;
    WkSvgHelper helper;
    for (const QByteArray& body : {QByteArray(), QByteArray("<defs><pattern id=\"p\"><rect width=\"2\" height=\"2\"/></pattern></defs>"),
                                   QByteArray("<rect width=\"5\" height=\"5\" fill=\"none\"/>")}) {
        SCOPED_TRACE(body.constData());
        EXPECT_FALSE(helper.load(files.write(svg("width=\"10mm\" height=\"10mm\"", body))));
        EXPECT_TRUE(helper.getShapes().isEmpty());
        // The wording matters here: it sets this case apart from a file that could not be read.
        EXPECT_TRUE(helper.errorString().contains(QStringLiteral("nothing"))) << helper.errorString().toStdString();
    }
}

TEST(SvgImport, picturesKeepTheirAspectInTheirBox)
{
    // A 4 by 2 picture, red on the left half and blue on the right, in a 40 by 40 box.
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    // PNG keeps the pixels unchanged, so the colours can be compared exactly further down.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QByteArray href = "data:image/png;base64," + bytes.toBase64();
    struct Case
    {
        const char* fit; // nullptr: no attribute
        QRectF rect;
        QSize pixels;
    };
    // Fitted whole, the picture is scaled by 10 to 40 by 20, and the spare 20 of the height goes
    // above, below or half to each side: y is 20, 0 or 10. Sliced, it is scaled by 20 to 80 by 40,
    // so only half its width shows and the record keeps 2 of the 4 columns. With "none" it is
    // stretched over the box, and a leading "defer" changes nothing.
    const Case cases[] = {{nullptr, {0, 10, 40, 20}, {4, 2}},         {"xMidYMid meet", {0, 10, 40, 20}, {4, 2}},
                          {"xMinYMin", {0, 0, 40, 20}, {4, 2}},        {"defer xMaxYMax meet", {0, 20, 40, 20}, {4, 2}},
                          {"none", {0, 0, 40, 40}, {4, 2}},            {"xMidYMid slice", {0, 0, 40, 40}, {2, 2}},
                          {"xMinYMid slice", {0, 0, 40, 40}, {2, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fit ? c.fit : "default");
        const QByteArray fit = c.fit ? QByteArray(" preserveAspectRatio=\"") + c.fit + "\"" : QByteArray();
        const QList<WkSvgRecord> images = ofKind(recordsOf(svg("width=\"100mm\" height=\"100mm\" viewBox=\"0 0 100 100\"",
            "<image x=\"0\" y=\"0\" width=\"40\" height=\"40\"" + fit + " xlink:href=\"" + href + "\"/>")), WkSvgRecord::Image);
        ASSERT_EQ(images.size(), 1);
        expectRectNear(images[0].rect, c.rect);
        EXPECT_EQ(images[0].image.size(), c.pixels);
    }
    // Sliced in the middle, the box shows the middle of the picture; at the left, its left.
    const QByteArray sliced = "<image width=\"40\" height=\"40\" preserveAspectRatio=\"xMidYMid slice\" xlink:href=\"" + href + "\"/>";
    // The middle slice keeps columns 1 and 2, one red and one blue. value(0) yields an empty
    // record if there is no picture, so the colour checks fail instead of the indexing.
    const QImage middle = ofKind(recordsOf(svg("viewBox=\"0 0 100 100\"", sliced)), WkSvgRecord::Image).value(0).image;
    EXPECT_EQ(middle.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(middle.pixelColor(1, 0), QColor(Qt::blue));
    QByteArray left = sliced;
    left.replace("xMidYMid", "xMinYMid");
    // The left slice keeps columns 0 and 1, both red, so the second column tells it from the
    // middle one.
    const QImage leftPart = ofKind(recordsOf(svg("viewBox=\"0 0 100 100\"", left)), WkSvgRecord::Image).value(0).image;
    EXPECT_EQ(leftPart.pixelColor(1, 1), QColor(Qt::red));
}
