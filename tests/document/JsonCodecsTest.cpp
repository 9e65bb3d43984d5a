/*
 * Checks how document values are written to JSON and read back: numbers, rectangles, transforms,
 * painter paths, fonts and pictures. The writers round, to two decimals for rectangles and paths
 * and to four for transforms, so a round trip is compared with rounded values or within a
 * tolerance. The readers report no error: missing, mistyped or malformed input turns into a
 * default such as 0, an identity transform or an empty path.
 */
#include "document/JsonCodecs.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

TEST(RoundTo, RoundsHalvesUpAfterTheFloatingPointProduct)
{
    // Halves go up, not away from zero: -0.125 * 100 is -12.5 and becomes -12, so -0.12, and -2.5
    // becomes -2.
    const struct { double x; int n; double expected; } cases[] = {
        {2.675, 2, 2.68},   // 2.675 * 100 is exactly 267.5
        {1.005, 2, 1.0},    // 1.005 * 100 is 100.4999...
        {0.125, 2, 0.13},
        {-0.125, 2, -0.12},
        {-0.005, 2, 0.0},
        {0.866025403784, 4, 0.866},
        {2.5, 0, 3.0},
        {-2.5, 0, -2.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundTo(c.x, c.n), c.expected) << c.x << " to " << c.n;
}

TEST(JsonReadingRules, FallBackForMissingAndMistypedMembers)
{
    // JSON has a single number type, so a whole double such as 7.0 is an integer. 7.5 is not
    // truncated and 1e20 does not fit an int; both give 0.
    EXPECT_EQ(jsonToInt(QJsonValue(7.0)), 7);
    EXPECT_EQ(jsonToInt(QJsonValue(7.5)), 0);
    EXPECT_EQ(jsonToInt(QJsonValue(QStringLiteral("7"))), 0);
    EXPECT_EQ(jsonToInt(QJsonValue(1e20)), 0);
    EXPECT_EQ(jsonToInt(QJsonValue()), 0);
    EXPECT_FALSE(jsonToBool(QJsonValue(1)));
    EXPECT_TRUE(jsonToBool(QJsonValue(true)));
    EXPECT_EQ(jsonToString(QJsonValue(3)), QString());
    // Unlike the integer reader, this one also parses text and ignores blanks around it. A decimal
    // comma does not parse and gives 0.
    EXPECT_DOUBLE_EQ(jsonToNumber(QJsonValue(QStringLiteral(" 12.5 "))), 12.5);
    EXPECT_DOUBLE_EQ(jsonToNumber(QJsonValue(QStringLiteral("12,5"))), 0.0);
    EXPECT_DOUBLE_EQ(jsonToNumber(QJsonValue(true)), 0.0);
}

TEST(RectCodec, KeepsFractionalMillimetres)
{
    // An 8.467 x 4.233 mm picture must reopen at its size, not as 8 x 4.
    const QRectF r = rectFromJson(rectToJson(QRectF(1.754, 2.5, 8.467, 4.233)));
    EXPECT_DOUBLE_EQ(r.x(), 1.75);
    EXPECT_DOUBLE_EQ(r.y(), 2.5);
    EXPECT_DOUBLE_EQ(r.width(), 8.47);
    EXPECT_DOUBLE_EQ(r.height(), 4.23);
    // Whole numbers written by earlier files read unchanged; text members are parsed.
    const QJsonObject old{{"x", 1}, {"y", 2}, {"w", "12.5"}, {"h", -3}};
    // The negative height is kept as it stands; the rectangle is not normalized.
    EXPECT_EQ(rectFromJson(old), QRectF(1, 2, 12.5, -3));
    EXPECT_EQ(rectFromJson(QJsonValue(5)), QRectF(0, 0, 0, 0));
}

TEST(TransformCodec, RoundsToFourDecimalsAndReadsMissingAsIdentity)
{
    QTransform t;
    t.rotate(30);
    // Applied in the rotated axes, so the offset becomes about (1.06916, 0.61728) and both parts
    // need rounding.
    t.translate(1.23456, 0);
    const QJsonObject o = transformToJson(t).toObject();
    EXPECT_EQ(o.size(), 6);
    EXPECT_DOUBLE_EQ(o.value("m11").toDouble(), 0.866);
    const QTransform back = transformFromJson(o);
    // 5e-5 is half a unit of the fourth decimal, the largest error that rounding can leave.
    EXPECT_NEAR(back.m12(), t.m12(), 5e-5);
    EXPECT_NEAR(back.dx(), t.dx(), 5e-5);
    EXPECT_TRUE(transformFromJson(QJsonValue()).isIdentity());
    EXPECT_TRUE(transformFromJson(QJsonValue(QStringLiteral("x"))).isIdentity());
}

TEST(PathCodec, WritesElementTypesAndReadsCubicsBack)
{
    QPainterPath rect;
    rect.addRect(0, 0, 20, 10);
    QJsonArray a = pathToJson(rect).toArray();
    ASSERT_EQ(a.size(), 5);
    // The numbers are QPainterPath's element types: 0 moves, 1 draws a line, 2 starts a cubic and
    // 3 carries its further points. A rectangle is one move and four lines, the last one back to
    // the start.
    const int rectTypes[] = {0, 1, 1, 1, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a.at(i).toObject().value("t").toInt(), rectTypes[i]);

    QPainterPath curve;
    curve.moveTo(0, 0);
    curve.cubicTo(1.111, 2, 3, 4, 5, 6.006);
    a = pathToJson(curve).toArray();
    ASSERT_EQ(a.size(), 4);
    const int curveTypes[] = {0, 2, 3, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.at(i).toObject().value("t").toInt(), curveTypes[i]);
    const QPainterPath back = pathFromJson(a);
    ASSERT_EQ(back.elementCount(), 4);
    // Element 1 is the first control point and element 3 the end point: 1.111 becomes 1.11 and
    // 6.006 becomes 6.01.
    EXPECT_EQ(QPointF(back.elementAt(1)), QPointF(1.11, 2));
    EXPECT_EQ(QPointF(back.elementAt(3)), QPointF(5, 6.01));
}

TEST(PathCodec, MalformedEntriesFallBack)
{
    // A trailing cubic start reads as a cubic ending at (0, 0); stray data and unknown types add nothing.
    const QJsonArray a{QJsonObject{{"t", 0}, {"p", QJsonObject{{"x", 4}, {"y", 4}}}},
                       QJsonObject{{"t", 3}, {"p", QJsonObject{{"x", 9}, {"y", 9}}}},
                       QJsonObject{{"t", -1}, {"p", QJsonObject{{"x", 9}, {"y", 9}}}},
                       QJsonObject{{"t", 1}, {"p", QJsonObject{{"x", "12.5"}, {"y", 4}}}},
                       QJsonObject{{"t", 2}, {"p", QJsonObject{{"x", 1}, {"y", 1}}}}};
    const QPainterPath p = pathFromJson(a);
    // One element for the move, one for the line and three for the cubic make 5; the entries of
    // type 3 and -1 are skipped.
    ASSERT_EQ(p.elementCount(), 5);
    EXPECT_EQ(QPointF(p.elementAt(1)), QPointF(12.5, 4));
    EXPECT_EQ(p.elementAt(2).type, QPainterPath::CurveToElement);
    EXPECT_EQ(QPointF(p.elementAt(4)), QPointF(0, 0));
    EXPECT_TRUE(pathFromJson(QJsonValue(QStringLiteral("not an array"))).isEmpty());
}

TEST(FontCodec, RoundTripsPixelFontsAndKeepsDefaultSizeForPointFonts)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(24);
    f.setItalic(true);
    f.setBold(true);
    const QJsonObject o = fontToJson(f).toObject();
    EXPECT_EQ(o.value("size").toInt(), 24);
    // The key is spelled "blod" in the JSON. Writer and reader must agree on it, or bold is lost
    // on reopening.
    EXPECT_TRUE(o.value("blod").toBool());
    const QFont back = fontFromJson(o);
    EXPECT_EQ(back.family(), f.family());
    EXPECT_EQ(back.pixelSize(), 24);
    EXPECT_TRUE(back.italic());
    EXPECT_TRUE(back.bold());

    QFont points(QStringLiteral("DejaVu Sans"), 12);
    const QJsonObject po = fontToJson(points).toObject();
    // A font set in points has a pixel size of -1, and that is what gets written. The reader then
    // leaves the default size, so the 12 points are not restored.
    EXPECT_EQ(po.value("size").toInt(), -1);
    EXPECT_EQ(fontFromJson(po).pointSizeF(), QFont().pointSizeF());
}

TEST(PictureCodec, EncodesPngBase64AndRejectsGarbage)
{
    // This format keeps colour and alpha apart without premultiplying, so a half-transparent pixel
    // can come back exactly.
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30, 200));
    const QString text = imageToBase64(image);
    EXPECT_TRUE(QByteArray::fromBase64(text.toLatin1()).startsWith("\x89PNG"));
    const QImage back = imageFromBase64(text);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), image.size());
    // The last pixel of the 3 x 2 picture, compared with its alpha of 200 included.
    EXPECT_EQ(back.pixel(2, 1), image.pixel(2, 1));
    EXPECT_EQ(imageToBase64(QImage()), QString());
    EXPECT_TRUE(imageFromBase64(QStringLiteral("not a picture!")).isNull());
}
