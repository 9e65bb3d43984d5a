/*
 * Holds a text's content and font settings and turns them into a cuttable outline. Setters only
 * store values; genPath feeds them to the layout, keeps the glyph outlines and caret rectangles in
 * object coordinates, and writes the mapped path and frame into the base shape. Hit tests and
 * bounds read those mapped results, while caret lookups use the stored rectangles and apply the
 * transform themselves. After a setting changes, all of these stay as they were until genPath runs
 * again.
 */
#include "document/VgText.h"

#include "document/JsonCodecs.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgTextLayout.h"
#include "document/VgTextWeld.h"

#include <QFontMetricsF>
#include <QJsonObject>

#include <cmath>

// Groups the layout settings in one member, so that genPath and clone can hand them over whole;
// the rest is layout results and editor state.
class VgTextPrivate
{
public:
    VgTextPrivate()
    {
        QFont& font = in.font;
        font.setFamily(QStringLiteral("Microsoft YaHei UI"));
        font.setPixelSize(20);
        font.setBold(false);
        font.setItalic(false);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    }

    // anchor, text, font, lineSpace, letterSpace, align, curveAngle and isEditing: what the layout reads.
    VgTextLayout::Input in;
    double oldCurveAngle = 0;
    double oldTop = 0;
    QList<QPainterPath> glyphPaths;
    QList<QRectF> caretRects;
    bool focus = false;
    int posCursor = 0;
    bool weld = false;
};

VgText::VgText(QObject* parent)
    : VgShape(parent)
    , d(std::make_unique<VgTextPrivate>())
{
    // Must equal the factory's table entry, or saved text could not be created again from its
    // JSON.
    type = QStringLiteral("Text");
}

VgText::~VgText() = default;

QJsonValue VgText::toJson() const
{
    QJsonObject o;
    // The base fields go under "shape", where the factory looks for the type.
    o.insert(QStringLiteral("shape"), VgShape::toJson());
    o.insert(QStringLiteral("point"), pointToJson(d->in.anchor));
    o.insert(QStringLiteral("text"), d->in.text);
    o.insert(QStringLiteral("font"), fontToJson(d->in.font));
    o.insert(QStringLiteral("lineSpace"), d->in.lineSpace);
    o.insert(QStringLiteral("align"), d->in.align);
    o.insert(QStringLiteral("curveAngle"), d->in.curveAngle);
    o.insert(QStringLiteral("letterSpace"), d->in.letterSpace);
    o.insert(QStringLiteral("weld"), d->weld);
    return o;
}

void VgText::fromJson(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    // Restores the transform and the saved outline without a layout. Glyph paths and caret
    // rectangles are not read here, so they need a genPath call.
    VgShape::fromJson(o.value(QStringLiteral("shape")));
    d->in.anchor = pointFromJson(o.value(QStringLiteral("point")));
    d->in.font = fontFromJson(o.value(QStringLiteral("font")));
    d->in.text = jsonToString(o.value(QStringLiteral("text")));
    d->in.lineSpace = jsonToNumber(o.value(QStringLiteral("lineSpace")));
    d->in.curveAngle = jsonToNumber(o.value(QStringLiteral("curveAngle")));
    d->in.letterSpace = jsonToNumber(o.value(QStringLiteral("letterSpace")));
    // Truncated toward zero; a value no integer holds reads as 0.
    const double align = jsonToNumber(o.value(QStringLiteral("align")));
    // The range is tested before the cast, since casting a double that int cannot hold is
    // undefined. For example, 2.9 gives 2, while 3e9 and NaN give 0.
    d->in.align = std::abs(align) < 2147483648.0 ? static_cast<int>(align) : 0;
    d->weld = jsonToBool(o.value(QStringLiteral("weld")));
}

void VgText::genPath()
{
    const VgTextLayout layout(d->in);
    d->glyphPaths = layout.glyphPaths();
    d->caretRects = layout.caretRects();

    QPainterPath outline;
    // During editing the glyphs stay separate even with weld on; the welded outline appears at the
    // first genPath after editing ends.
    if (d->weld && !d->in.isEditing) {
        outline = weldGlyphOutlines(d->glyphPaths);
    } else {
        for (const QPainterPath& glyph : qAsConst(d->glyphPaths))
            outline.addPath(glyph);
    }
    // The frame is measured before mapping, so under a rotation it turns with the text instead of
    // becoming a larger upright box.
    boundingPath = transform.map(rectPath(outline.boundingRect()));
    path = transform.map(outline);
    if (layer)
        layer->setNeedUpdate(true);
    // Comes last, so that the group update finds this shape's new path and frame.
    if (isGroupOrigin())
        VgGroup::updateTopGroupPath(this);
}

int VgText::contains(const QPointF& point)
{
    // A hit anywhere in the frame counts, including the gaps between and inside letters. The index
    // is 0 whichever character was hit.
    return boundingPath.contains(point) ? 0 : -1;
}

VgShape* VgText::clone()
{
    auto* copy = new VgText(parent());
    VgShape::clone(copy);
    VgTextPrivate& c = *copy->d;
    c.in = d->in;
    // A copy starts outside editing, with focus, caret position and the old angle and top at their
    // defaults. The glyph data is copied below, so no new layout is needed.
    c.in.isEditing = false;
    c.glyphPaths = d->glyphPaths;
    c.caretRects = d->caretRects;
    c.weld = d->weld;
    return copy;
}

QRectF VgText::boundingRect()
{
    // Without an outline the bounds come from the font's metrics for one space, so they still
    // follow font and transform.
    if (path.isEmpty())
        return transform.mapRect(QFontMetricsF(d->in.font).boundingRect(QStringLiteral(" ")));
    return path.boundingRect();
}

QTransform VgText::getCursorTransform(const QPointF& pos, int& index)
{
    // The caret rectangles are in object coordinates, so the click is mapped back first. Qt
    // returns the identity for a transform it cannot invert, which leaves pos unchanged.
    const QPointF local = transform.inverted().map(pos);
    QTransform caret;
    if (!VgTextLayout::caretAt(d->caretRects, d->in.font, d->in.letterSpace, d->in.text, local, caret, index))
        caret = QTransform();
    // Qt applies the left factor first: the caret is placed in the object, then mapped to the work
    // area. After a miss this is the shape's transform alone.
    return caret * transform;
}

QTransform VgText::getCursorTransform(int position)
{
    return VgTextLayout::caretFor(d->caretRects, d->in.font, d->in.letterSpace, d->in.text, position) * transform;
}

QPointF VgText::getAnchor() const { return d->in.anchor; }
void VgText::setAnchor(const QPointF& value) { d->in.anchor = value; }
const QList<QPainterPath>& VgText::getGlyphPaths() const { return d->glyphPaths; }
const QList<QRectF>& VgText::getCaretRects() const { return d->caretRects; }
QString VgText::getText() const { return d->in.text; }
// Qt reports -1 here if setFont supplied a font sized in points.
int VgText::getTextSize() const { return d->in.font.pixelSize(); }
QString VgText::getFontString() const { return d->in.font.family(); }
void VgText::setFontString(const QString& value) { d->in.font.setFamily(value); }
QFont VgText::getFont() const { return d->in.font; }
void VgText::setFont(const QFont& value) { d->in.font = value; }
double VgText::getLetterSpace() const { return d->in.letterSpace; }
void VgText::setLetterSpace(double value) { d->in.letterSpace = value; }
double VgText::getLineSpace() const { return d->in.lineSpace; }
void VgText::setLineSpace(double value) { d->in.lineSpace = value; }
int VgText::getAlign() const { return d->in.align; }
void VgText::setAlign(int value) { d->in.align = value; }
double VgText::getCurveAngle() const { return d->in.curveAngle; }
void VgText::setCurveAngle(double angle) { d->in.curveAngle = angle; }
double VgText::getOldCurveAngle() const { return d->oldCurveAngle; }
double VgText::getOldTop() const { return d->oldTop; }
// Takes the top of the present outline in work coordinates; to remember the position before a new
// layout, call it before genPath.
void VgText::setOldTop() { d->oldTop = boundingRect().top(); }
bool VgText::getFocus() const { return d->focus; }
int VgText::getPosCursor() const { return d->posCursor; }
bool VgText::getWeld() const { return d->weld; }
bool VgText::getisEditing() const { return d->in.isEditing; }
void VgText::setisEditing(bool flag) { d->in.isEditing = flag; }

void VgText::setText(const QString& value)
{
    d->in.text = value;
    // Sent even when the text is unchanged, unlike the signals for focus and weld.
    emit onTextChanged();
}

void VgText::setTextSize(int value)
{
    d->in.font.setPixelSize(value);
    emit onTextSizeChanged();
}

int VgText::getTextStyle() const
{
    // Tested first, because bold italic would otherwise be reported as 2.
    if (d->in.font.italic() && d->in.font.bold())
        return 3;
    if (d->in.font.bold())
        return 2;
    return d->in.font.italic() ? 1 : 0;
}

void VgText::setTextStyle(int value)
{
    if (value < 0 || value > 3)
        return;
    // Both flags are written each time, so going from 3 to 1 also clears bold.
    d->in.font.setItalic(value == 1 || value == 3);
    d->in.font.setBold(value == 2 || value == 3);
}

void VgText::setOldCurveAngle(double angle)
{
    if (d->oldCurveAngle != angle)
        d->oldCurveAngle = angle;
}

void VgText::setOldTop(double top)
{
    if (d->oldTop != top)
        d->oldTop = top;
}

void VgText::setFocus(bool newFocus)
{
    if (d->focus == newFocus)
        return;
    d->focus = newFocus;
    emit focusChanged();
}

void VgText::setPosCursor(int newPosCursor)
{
    d->posCursor = newPosCursor;
    emit posCursorChanged();
}

void VgText::setWeld(bool value)
{
    if (d->weld == value)
        return;
    d->weld = value;
    emit weldChanged();
}
