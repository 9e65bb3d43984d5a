/*
 * Checks the text shape built on top of the layout: its saved form, signals, outline, carets,
 * copying and welding. Setters change the fields, and genPath() then lays the text out, maps the
 * result by the shape's transform and marks the layer. Glyph outlines and caret rectangles stay in
 * the text's own coordinates, while the path, the bounds and hit tests use work coordinates. Tests
 * therefore call genPath() after changing the text or its style and before reading the outline.
 */
#include "document/VgText.h"

#include "document/VgGroup.h"
#include "document/VgLayer.h"

#include <QFontMetricsF>
#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {

QFont dejaVuFont()
{
    // A new text names a different family, which a machine may not have, so tests that measure set
    // this font first.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    return font;
}

} // namespace

TEST(VgText, NewShapeJson)
{
    VgText text;
    const QJsonObject o = text.toJson().toObject();
    EXPECT_EQ(o.value("shape").toObject().value("type").toString(), "Text");
    // The fallbacks here differ from the expected values, so a missing key fails the check instead
    // of passing as the default.
    EXPECT_EQ(o.value("text").toString("x"), QString());
    EXPECT_EQ(o.value("lineSpace").toDouble(-1), 0);
    EXPECT_EQ(o.value("align").toInt(-1), 0);
    EXPECT_EQ(o.value("curveAngle").toDouble(-1), 0);
    EXPECT_EQ(o.value("letterSpace").toDouble(-1), 0);
    EXPECT_EQ(o.value("weld").toBool(true), false);
    const QJsonObject font = o.value("font").toObject();
    EXPECT_EQ(font.value("family").toString(), "Microsoft YaHei UI");
    EXPECT_EQ(font.value("size").toInt(), 20);
    // The count fixes the set of saved keys: an added or dropped key shows up here.
    EXPECT_EQ(o.keys().size(), 9);
}

TEST(VgText, SettersAndSignals)
{
    VgText text;
    QSignalSpy weld(&text, &VgText::weldChanged);
    QSignalSpy changed(&text, &VgText::onTextChanged);
    QSignalSpy focus(&text, &VgText::focusChanged);
    text.setWeld(true);
    text.setWeld(true);
    // Setting the same weld value again is silent, whereas setText() signals on each call, even
    // with equal text. Listeners must not take onTextChanged as proof of a change.
    EXPECT_EQ(weld.count(), 1);
    text.setText("a");
    text.setText("a");
    EXPECT_EQ(changed.count(), 2);
    text.setFocus(false);
    EXPECT_EQ(focus.count(), 0);

    text.setTextStyle(3);
    EXPECT_EQ(text.getTextStyle(), 3);
    text.setTextStyle(4);
    // 3 is the highest style accepted; 4 is ignored and the old style stays.
    EXPECT_EQ(text.getTextStyle(), 3);
    text.setTextStyle(1);
    EXPECT_TRUE(text.getFont().italic());
    EXPECT_FALSE(text.getFont().bold());
    text.setTextSize(33);
    EXPECT_EQ(text.getFont().pixelSize(), 33);
    text.setFontString("DejaVu Sans");
    EXPECT_EQ(text.getFontString(), "DejaVu Sans");
}

TEST(VgText, OutlineInWorkCoordinates)
{
    VgLayer layer;
    VgText text;
    text.setFont(dejaVuFont());
    text.setLayer(&layer);
    // An empty text still has a box to select: one space of the font, placed by the transform.
    text.transformTo(QTransform::fromTranslate(100, 200));
    // genPath() has not been called yet, so this box does not depend on a layout.
    EXPECT_EQ(text.boundingRect(), QFontMetricsF(dejaVuFont()).boundingRect(" ").translated(100, 200));

    text.setText("a");
    // setText() comes before this reset, so the flag seen below can come from genPath() alone.
    layer.setNeedUpdate(false);
    text.genPath();
    EXPECT_TRUE(layer.getNeedUpdate());
    ASSERT_EQ(text.getGlyphPaths().size(), 1);
    const QRectF glyph = text.getGlyphPaths()[0].boundingRect();
    // The glyph outlines are not moved by the transform; the shape's bounds are the glyph's
    // shifted by (100, 200).
    EXPECT_EQ(text.boundingRect(), glyph.translated(100, 200));
    EXPECT_EQ(text.contains(glyph.center() + QPointF(100, 200)), 0);
    EXPECT_EQ(text.contains(QPointF(0, 0)), -1);

    // Laid out twice without changes: the same outline.
    const QPainterPath first = text.getPath();
    // Each run starts from the unmapped layout. Starting from the stored path would apply the
    // transform twice and move the text to (200, 400).
    text.genPath();
    EXPECT_EQ(text.getPath(), first);
}

TEST(VgText, GroupOutlineFollowsItsText)
{
    VgGroup group;
    auto* text = new VgText(&group);
    text->setFont(dejaVuFont());
    text->setText("A");
    text->genPath();
    // The group builds its outline from this list, so being the text's parent does not suffice
    // here.
    group.originShapes() << text;
    group.updateGroupPath();
    const QRectF one = group.getPath().boundingRect();
    text->setText("AAAA");
    // updateGroupPath() is not called again: genPath() of a member brings the group's outline up
    // to date itself.
    text->genPath();
    EXPECT_GT(group.getPath().boundingRect().width(), 3 * one.width());
}

TEST(VgText, CaretTransformsFollowTheShape)
{
    VgText text;
    text.setFont(dejaVuFont());
    text.setText("ab");
    text.setisEditing(true);
    text.genPath();
    const QTransform move = QTransform::fromTranslate(30, 40);
    text.transformTo(move);
    const QList<QRectF> rects = text.getCaretRects();
    ASSERT_EQ(rects.size(), 3);
    const double top = QFontMetricsF(dejaVuFont()).boundingRect("Text").top();

    // The caret is placed in the text's own coordinates first and then carried along by the
    // shape's transform. The letter space is 0, so no half gap comes in.
    EXPECT_EQ(text.getCursorTransform(0), QTransform::fromTranslate(rects[0].left(), rects[0].top() - top) * move);
    int index = 9;
    // The point is given in work coordinates, hence the added (30, 40). It lies in the left half
    // of b, which gives index 1.
    const QTransform atB = text.getCursorTransform(QPointF(rects[1].left() + 1, rects[1].center().y()) + QPointF(30, 40), index);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(atB, QTransform::fromTranslate(rects[1].left(), rects[1].top() - top) * move);
    index = 9;
    // A point that hits no character yields the shape's plain transform and leaves the index
    // alone.
    EXPECT_EQ(text.getCursorTransform(QPointF(-50, 0), index), move);
    EXPECT_EQ(index, 9);
}

TEST(VgText, JsonRoundTripAndClone)
{
    QObject owner;
    auto* text = new VgText(&owner);
    text->setFont(dejaVuFont());
    text->setText("Hi\nthere");
    text->setLineSpace(2.5);
    text->setLetterSpace(-1);
    text->setAlign(2);
    text->setCurveAngle(45);
    text->setWeld(true);
    text->setTextStyle(2);
    text->genPath();

    VgText read;
    read.fromJson(text->toJson());
    EXPECT_EQ(read.toJson(), text->toJson());
    EXPECT_TRUE(read.getGlyphPaths().isEmpty()); // the outline comes back with the saved path only
    EXPECT_FALSE(read.getPath().isEmpty());
    EXPECT_EQ(read.getTextStyle(), 2);

    QJsonObject o = text->toJson().toObject();
    o.insert("align", 1.9);
    read.fromJson(o);
    // A fractional align is cut, not rounded: 1.9 becomes 1.
    EXPECT_EQ(read.getAlign(), 1);

    // These four belong to an editing session. The copy starts without them, and the equal JSON
    // below shows that they are not saved either.
    text->setisEditing(true);
    text->setFocus(true);
    text->setPosCursor(4);
    text->setOldTop(12);
    std::unique_ptr<VgText> copy(qobject_cast<VgText*>(text->clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), &owner);
    // The copy is given the source's parent, which would delete it as well. Detaching it leaves
    // the unique_ptr as the sole owner.
    copy->setParent(nullptr);
    EXPECT_FALSE(copy->getisEditing());
    EXPECT_FALSE(copy->getFocus());
    EXPECT_EQ(copy->getPosCursor(), 0);
    EXPECT_EQ(copy->getOldTop(), 0);
    EXPECT_EQ(copy->toJson(), text->toJson());
    EXPECT_EQ(copy->getGlyphPaths().size(), text->getGlyphPaths().size());
    EXPECT_EQ(copy->getCaretRects(), text->getCaretRects());
}

TEST(VgText, WeldUnitesOverlapsAndKeepsCounters)
{
    VgText text;
    text.setFont(dejaVuFont());
    text.setText("oo");
    // Pull the second o left until the rings overlap while the counters stay apart.
    text.setLetterSpace(-4);
    text.genPath();
    const QList<QPainterPath> glyphs = text.getGlyphPaths();
    ASSERT_EQ(glyphs.size(), 2);
    const QRectF overlap = glyphs[0].boundingRect().intersected(glyphs[1].boundingRect());
    ASSERT_GT(overlap.width(), 0);
    const QPointF shared = overlap.center();
    const QPointF counter1 = glyphs[0].boundingRect().center();
    const QPointF counter2 = glyphs[1].boundingRect().center();
    // Side by side the shared part of the rings counts twice and reads as a hole.
    EXPECT_FALSE(text.getPath().contains(shared));

    text.setWeld(true);
    text.genPath();
    const QPainterPath welded = text.getPath();
    EXPECT_TRUE(welded.contains(shared));
    EXPECT_FALSE(welded.contains(counter1));
    EXPECT_FALSE(welded.contains(counter2));
    // Two separate letters have four outlines; the weld merges the two outer ones.
    EXPECT_EQ(welded.toSubpathPolygons().size(), 3); // one outline, two counters
    EXPECT_NEAR(welded.boundingRect().width(), glyphs[0].boundingRect().united(glyphs[1].boundingRect()).width(), 0.05);

    // While editing the text is never welded.
    text.setisEditing(true);
    // The editing flag takes effect at the next layout, so the outline must be built anew before
    // the check.
    text.genPath();
    EXPECT_FALSE(text.getPath().contains(shared));
}
