/*
 * Checks the layout of a text into glyph outlines and caret rectangles, and the mapping between
 * caret positions and points. An Input goes into the constructor, which does the whole layout; the
 * tests then read glyphPaths() and caretRects() and pass the rectangles to the static caret
 * functions together with the same font and text. Expected numbers come from QFontMetricsF on the
 * same font or from a second, plain layout, so few are written out. Everything rests on the font
 * check, since a substituted font would change the measurements.
 */
#include "document/VgTextLayout.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Text is measured on a packaged font so that the numbers do not depend on the machine.
QFont pinnedFont()
{
    // A pixel size does not depend on the screen's resolution, as a point size would.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    return font;
}

VgTextLayout::Input input(const QString& text)
{
    // The anchor is the left end of the first line's baseline: x = 10, y = 50. Fields not set here
    // keep their defaults, and each test changes just those it is about.
    VgTextLayout::Input in;
    in.anchor = QPointF(10, 50);
    in.text = text;
    in.font = pinnedFont();
    return in;
}

double advance(const QString& s)
{
    // The fractional advance is kept, since rounding it would break the exact comparisons with the
    // caret rectangles.
    return QFontMetricsF(pinnedFont()).horizontalAdvance(s);
}

QRectF boundsOf(const QList<QPainterPath>& glyphs)
{
    // A null rectangle is neutral in united(), so the start value does not pull the origin into
    // the result.
    QRectF r;
    for (const QPainterPath& g : glyphs)
        r = r.united(g.boundingRect());
    return r;
}

} // namespace

TEST(VgTextLayout, FontIsPinned)
{
    // QFontInfo tells which font is really used, while QFont would just repeat the family asked
    // for. Qt substitutes a missing font without an error.
    ASSERT_EQ(QFontInfo(pinnedFont()).family(), QStringLiteral("DejaVu Sans"));
}

TEST(VgTextLayout, StraightLineGlyphsAndCarets)
{
    const VgTextLayout layout(input(QStringLiteral("ab")));
    const double h = QFontMetricsF(pinnedFont()).height();
    ASSERT_EQ(layout.glyphPaths().size(), 2);
    // One rectangle per character and one for the end of the line.
    ASSERT_EQ(layout.caretRects().size(), 3);
    const QRectF a = layout.caretRects()[0];
    const QRectF b = layout.caretRects()[1];
    const QRectF end = layout.caretRects()[2];
    EXPECT_DOUBLE_EQ(a.left(), 10);
    EXPECT_DOUBLE_EQ(a.width(), advance(QStringLiteral("a")));
    EXPECT_DOUBLE_EQ(b.left(), 10 + advance(QStringLiteral("a")));
    // The line end has no width and stands at the start of the next line, one line height further
    // down, not behind the b.
    EXPECT_EQ(end.width(), 0);
    EXPECT_DOUBLE_EQ(end.left(), 10);
    EXPECT_DOUBLE_EQ(end.top(), a.top() + h);
    EXPECT_LT(a.top(), 50); // the line box reaches above the baseline

    // Glyphs sit on the baseline at the pen: a's ink inside its advance, b's right of it.
    const QRectF ga = layout.glyphPaths()[0].boundingRect();
    const QRectF gb = layout.glyphPaths()[1].boundingRect();
    EXPECT_NEAR(ga.bottom(), 50, 0.5);
    // The font is 20 pixels high, so the ink of a small letter stays within 20 above the baseline.
    EXPECT_GT(ga.top(), 50 - 20);
    EXPECT_GE(ga.left(), 10);
    EXPECT_LT(ga.right(), b.left() + 0.5);
    EXPECT_GE(gb.left(), b.left() - 0.5);
    EXPECT_LT(gb.top(), ga.top()); // b's ascender

    VgTextLayout::Input spaced = input(QStringLiteral("ab"));
    spaced.letterSpace = 5;
    const VgTextLayout wide(spaced);
    // The letter space goes in after a character: the first glyph keeps its place, the second
    // moves by one space of 5.
    EXPECT_NEAR(wide.glyphPaths()[1].boundingRect().left() - gb.left(), 5, 1e-9);
    EXPECT_NEAR(wide.glyphPaths()[0].boundingRect().left(), ga.left(), 1e-9);
}

TEST(VgTextLayout, LinesAndBreaks)
{
    const VgTextLayout blank(input(QString("a\n\nb")));
    EXPECT_EQ(blank.glyphPaths().size(), 2);
    ASSERT_EQ(blank.caretRects().size(), 5); // a, line end, line end, b, line end
    EXPECT_EQ(blank.caretRects()[1].width(), 0);
    EXPECT_EQ(blank.caretRects()[2].width(), 0);
    EXPECT_GT(blank.caretRects()[3].width(), 0);
    const double h = QFontMetricsF(pinnedFont()).height();
    // The empty line takes a full line height, so the baselines of a and b are 2 * h apart. Both
    // letters are round at the bottom and reach slightly below the baseline, hence the tolerance.
    EXPECT_NEAR(blank.glyphPaths()[1].boundingRect().bottom() - blank.glyphPaths()[0].boundingRect().bottom(), 2 * h, 0.5);

    VgTextLayout::Input spaced = input(QString("a\nb"));
    spaced.lineSpace = 7;
    const VgTextLayout apart(spaced);
    // The line space is added once per step to the next line, on top of the line height.
    EXPECT_NEAR(apart.glyphPaths()[1].boundingRect().bottom() - apart.glyphPaths()[0].boundingRect().bottom(), h + 7, 0.5);

    const VgTextLayout lf(input(QString("x\ny")));
    // CR LF and a lone CR each count as one break. Two breaks would add a caret rectangle and put
    // y a line lower.
    for (const QString& text : {QString("x\r\ny"), QString("x\ry")}) {
        const VgTextLayout other(input(text));
        EXPECT_EQ(other.caretRects(), lf.caretRects());
        ASSERT_EQ(other.glyphPaths().size(), 2);
        EXPECT_EQ(other.glyphPaths()[1].boundingRect(), lf.glyphPaths()[1].boundingRect());
    }

    const VgTextLayout empty(input(QString()));
    EXPECT_TRUE(empty.glyphPaths().isEmpty());
    // Without any text there is not even a rectangle for the line end, so callers must cope with
    // an empty list.
    EXPECT_TRUE(empty.caretRects().isEmpty());
}

TEST(VgTextLayout, Alignment)
{
    const QString text("WWWW\nii");
    const double shortfall = advance("WWWW") - advance("ii");
    const QRectF left = VgTextLayout(input(text)).glyphPaths()[4].boundingRect();
    // 0 is left, 1 right, 2 centred, and the unknown value 3 behaves like 0. The shorter line
    // moves by the whole or half the width it lacks.
    const struct { int align; double shift; } cases[] = {{0, 0}, {1, shortfall}, {2, shortfall / 2}, {3, 0}};
    for (const auto& c : cases) {
        VgTextLayout::Input in = input(text);
        in.align = c.align;
        const VgTextLayout layout(in);
        // Glyph 4 is the first i, after the four W; the break has no glyph. The first line is the
        // widest and therefore stays put under every alignment.
        EXPECT_NEAR(layout.glyphPaths()[4].boundingRect().left() - left.left(), c.shift, 1e-9) << c.align;
        EXPECT_NEAR(layout.glyphPaths()[0].boundingRect().left(), VgTextLayout(input(text)).glyphPaths()[0].boundingRect().left(), 1e-9);
    }
}

TEST(VgTextLayout, UpperArc)
{
    VgTextLayout::Input in = input(QStringLiteral("ABCDE"));
    // A positive angle bends the line over the top of a circle. The text's width becomes the arc
    // length, so the radius is the width divided by the angle in radians.
    in.curveAngle = 180;
    const VgTextLayout arc(in);
    const VgTextLayout straight(input(QStringLiteral("ABCDE")));
    ASSERT_EQ(arc.glyphPaths().size(), 5);
    // Carets stay where the straight line puts them.
    EXPECT_EQ(arc.caretRects(), straight.caretRects());

    // Half a turn is pi radians, hence width / pi. Width and radius are both cut to whole units,
    // which the layout has to match closely enough for the tolerances below.
    const int radius = static_cast<int>(static_cast<int>(advance("ABCDE")) / M_PI);
    const QRectF middle = arc.glyphPaths()[2].boundingRect();
    const QRectF upright = straight.glyphPaths()[2].boundingRect();
    // The middle glyph stands upright on the baseline at the top of the circle.
    EXPECT_NEAR(middle.width(), upright.width(), 0.5);
    EXPECT_NEAR(middle.height(), upright.height(), 0.5);
    EXPECT_NEAR(middle.bottom(), 50, 1.5);
    EXPECT_NEAR(middle.center().x(), upright.center().x(), 2.5); // whole-unit circle centre
    // The ends run down the sides of the half circle, reading left to right.
    const QRectF first = arc.glyphPaths()[0].boundingRect();
    const QRectF last = arc.glyphPaths()[4].boundingRect();
    // Five letters of similar width put the first and last centres about 72 degrees from the top.
    // They drop by about 0.69 of the radius and lie about 0.95 of it to the side, so half a radius
    // leaves room.
    EXPECT_GT(first.center().y(), middle.center().y() + radius / 2.0);
    EXPECT_GT(last.center().y(), middle.center().y() + radius / 2.0);
    EXPECT_LT(first.center().x(), middle.center().x() - radius / 2.0);
    EXPECT_GT(last.center().x(), middle.center().x() + radius / 2.0);
}

TEST(VgTextLayout, LowerArc)
{
    VgTextLayout::Input in = input(QStringLiteral("ABCDE"));
    // The sign chooses the side and the size of the angle sets the radius. Here the circle lies
    // above the text, with the middle glyph at its lowest point.
    in.curveAngle = -180;
    const VgTextLayout arc(in);
    const VgTextLayout straight(input(QStringLiteral("ABCDE")));
    const int radius = static_cast<int>(static_cast<int>(advance("ABCDE")) / M_PI);
    const QRectF middle = arc.glyphPaths()[2].boundingRect();
    const QRectF upright = straight.glyphPaths()[2].boundingRect();
    EXPECT_NEAR(middle.width(), upright.width(), 0.5);
    EXPECT_NEAR(middle.bottom(), 50, 1.5);
    EXPECT_NEAR(middle.center().x(), upright.center().x(), 2.5); // whole-unit circle centre
    const QRectF first = arc.glyphPaths()[0].boundingRect();
    const QRectF last = arc.glyphPaths()[4].boundingRect();
    // The line bends upwards at both ends.
    EXPECT_LT(first.center().y(), middle.center().y() - radius / 2.0);
    EXPECT_LT(last.center().y(), middle.center().y() - radius / 2.0);
    EXPECT_LT(first.center().x(), middle.center().x());
    EXPECT_GT(last.center().x(), middle.center().x());
}

TEST(VgTextLayout, FullCircleAndStraightCases)
{
    VgTextLayout::Input full = input(QStringLiteral("ABCDEFGHIJKL"));
    full.curveAngle = 360;
    const VgTextLayout circle(full);
    // Around the whole circle: the glyph centres surround the circle's centre on every side.
    const QRectF ring = boundsOf(circle.glyphPaths());
    const QPointF centre = ring.center();
    int quadrants[4] = {0, 0, 0, 0};
    for (const QPainterPath& g : circle.glyphPaths()) {
        const QPointF c = g.boundingRect().center();
        // Bit 0 stands for right and bit 1 for below, so 0 is the top left quarter and 3 the
        // bottom right. Twelve letters give about three each; two are enough because their widths
        // differ.
        ++quadrants[(c.x() > centre.x() ? 1 : 0) + (c.y() > centre.y() ? 2 : 0)];
    }
    for (int q : quadrants)
        EXPECT_GE(q, 2);
    EXPECT_NEAR(ring.width(), ring.height(), 3);

    // Lays the text out as given and once more with no angle and no editing, then compares
    // exactly. The input is taken by value, so resetting the fields does not reach the caller's
    // copy.
    const auto sameAsStraight = [](VgTextLayout::Input in) {
        const VgTextLayout bent(in);
        in.curveAngle = 0;
        in.isEditing = false;
        const VgTextLayout straight(in);
        if (bent.glyphPaths().size() != straight.glyphPaths().size())
            return false;
        for (int i = 0; i < bent.glyphPaths().size(); ++i)
            if (bent.glyphPaths()[i] != straight.glyphPaths()[i])
                return false;
        return bent.caretRects() == straight.caretRects();
    };
    VgTextLayout::Input twoLines = input(QString("AB\nCD"));
    // An angle bends a single line only; text with a break stays straight.
    twoLines.curveAngle = 90;
    EXPECT_TRUE(sameAsStraight(twoLines));
    VgTextLayout::Input editing = input(QStringLiteral("ABCD"));
    editing.curveAngle = 90;
    // While the text is edited its glyphs stay straight, in line with the carets, which are not
    // bent either.
    editing.isEditing = true;
    EXPECT_TRUE(sameAsStraight(editing));
    // A narrow letter bent by a full turn has a radius below one unit: straight, not a division by zero.
    VgTextLayout::Input narrow = input(QStringLiteral("i"));
    // The radius is the width divided by 2 * pi, about 6.28, so a letter narrower than that ends
    // up with radius 0 after the cut to whole units.
    narrow.curveAngle = 360;
    EXPECT_TRUE(sameAsStraight(narrow));
    narrow.curveAngle = -360;
    EXPECT_TRUE(sameAsStraight(narrow));

    // Beyond a full turn nothing but the line end.
    VgTextLayout::Input beyond = input(QStringLiteral("AB"));
    // The angle is not wrapped round: 400 does not act like 40.
    beyond.curveAngle = 400;
    const VgTextLayout none(beyond);
    EXPECT_TRUE(none.glyphPaths().isEmpty());
    EXPECT_EQ(none.caretRects().size(), 1);
}

TEST(VgTextLayout, CaretPlacement)
{
    const QFont font = pinnedFont();
    const QString text("ab");
    const VgTextLayout layout(input(text));
    const QList<QRectF>& rects = layout.caretRects();
    // Text metrics count from the baseline with y pointing down, so this top is negative.
    // Subtracting it below moves the caret down from the top of the line box.
    const double top = QFontMetricsF(font).boundingRect("Text").top();
    const double ls = 4;

    // Position 2 is behind the last character, so the caret takes b's right edge plus half the
    // letter space instead of the line end's rectangle, which stands on the next line.
    EXPECT_EQ(VgTextLayout::caretFor(rects, font, ls, text, 2),
              QTransform::fromTranslate(rects[1].right() + ls / 2, rects[1].top() - top));
    // In front of a character the caret stands half a letter space to its left, in the middle of
    // the gap.
    EXPECT_EQ(VgTextLayout::caretFor(rects, font, ls, text, 0),
              QTransform::fromTranslate(rects[0].left() - ls / 2, rects[0].top() - top));
    // A position past the end of the text falls back to the last rectangle.
    EXPECT_EQ(VgTextLayout::caretFor(rects, font, ls, text, 5),
              QTransform::fromTranslate(rects[2].left() - ls / 2, rects[2].top() - top));
    EXPECT_EQ(VgTextLayout::caretFor({}, font, ls, text, 1), QTransform());

    QTransform caret;
    int position = 7;
    // Left of the first character by more than half the letter space: nothing.
    EXPECT_FALSE(VgTextLayout::caretAt(rects, font, ls, text, QPointF(rects[0].left() - ls, 45), caret, position));
    // A miss leaves the position as it was, so callers can go on using the old one.
    EXPECT_EQ(position, 7);
    // The right half of b puts the caret after it.
    ASSERT_TRUE(VgTextLayout::caretAt(rects, font, ls, text, QPointF(rects[1].right() - 1, 45), caret, position));
    EXPECT_EQ(position, 2);
    EXPECT_EQ(caret, QTransform::fromTranslate(rects[1].right() + ls / 2, rects[1].top() - top));
    // The left half of a character puts the caret in front of it, which for b is position 1.
    ASSERT_TRUE(VgTextLayout::caretAt(rects, font, ls, text, QPointF(rects[1].left() + 1, 45), caret, position));
    EXPECT_EQ(position, 1);
}

TEST(VgTextLayout, CrLfIsOneCaretStep)
{
    const QFont font = pinnedFont();
    const QString crlf("x\r\ny");
    const QString lf("x\ny");
    const VgTextLayout layout(input(crlf));
    // The list holds x, line end, y, line end. CR LF has a single rectangle, so rectangle indexes
    // and text positions drift apart by one after it.
    const QList<QRectF>& rects = layout.caretRects();
    // Positions before y and at the end agree with the LF text, shifted by the extra character.
    EXPECT_EQ(VgTextLayout::caretFor(rects, font, 0, crlf, 3), VgTextLayout::caretFor(rects, font, 0, lf, 2));
    EXPECT_EQ(VgTextLayout::caretFor(rects, font, 0, crlf, 4), VgTextLayout::caretFor(rects, font, 0, lf, 3));
    EXPECT_EQ(VgTextLayout::caretFor(rects, font, 0, crlf, 1), VgTextLayout::caretFor(rects, font, 0, lf, 1));

    QTransform caret;
    int position = 0;
    ASSERT_TRUE(VgTextLayout::caretAt(rects, font, 0, crlf, rects[2].center() - QPointF(1, 0), caret, position));
    EXPECT_EQ(position, 3); // before y, past both break characters
    ASSERT_TRUE(VgTextLayout::caretAt(rects, font, 0, crlf, rects[2].center() + QPointF(1, 0), caret, position));
    EXPECT_EQ(position, 4);

    // Position 2 lies between CR and LF and shares index 1 with position 1. The way back from
    // index 1 gives 1, so the loop leaves position 2 out of the reverse check.
    const struct { int position; int index; } table[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}};
    for (const auto& row : table) {
        EXPECT_EQ(VgTextLayout::caretIndexOfPosition(crlf, row.position), row.index) << row.position;
        if (row.position != 2)
            EXPECT_EQ(VgTextLayout::positionOfCaretIndex(crlf, row.index), row.position);
    }
}
