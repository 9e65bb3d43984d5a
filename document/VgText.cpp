#include "document/VgText.h"

#include "document/JsonCodecs.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgTextLayout.h"

#include <QFontMetricsF>
#include <QJsonObject>

class VgTextPrivate
{
public:
    VgTextPrivate()
        : font(QStringLiteral("Microsoft YaHei UI"))
    {
        font.setPixelSize(20);
        font.setBold(false);
        font.setItalic(false);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    }

    QPointF anchor;
    QString text;
    QFont font;
    double lineSpace = 0;
    double letterSpace = 0;
    int align = 0;
    double curveAngle = 0;
    double oldCurveAngle = 0;
    double oldTop = 0;
    QList<QPainterPath> glyphPaths;
    QList<QRectF> caretRects;
    bool focus = false;
    int posCursor = 0;
    bool weld = false;
    bool isEditing = false;
};

VgText::VgText(QObject* parent)
    : VgShape(parent)
    , d(std::make_unique<VgTextPrivate>())
{
    type = QStringLiteral("Text");
}

VgText::~VgText() = default;

QJsonValue VgText::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("shape"), VgShape::toJson());
    o.insert(QStringLiteral("point"), pointToJson(d->anchor));
    o.insert(QStringLiteral("text"), d->text);
    o.insert(QStringLiteral("font"), fontToJson(d->font));
    o.insert(QStringLiteral("lineSpace"), d->lineSpace);
    o.insert(QStringLiteral("align"), d->align);
    o.insert(QStringLiteral("curveAngle"), d->curveAngle);
    o.insert(QStringLiteral("letterSpace"), d->letterSpace);
    o.insert(QStringLiteral("weld"), d->weld);
    return o;
}

void VgText::fromJson(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    VgShape::fromJson(o.value(QStringLiteral("shape")));
    d->anchor = pointFromJson(o.value(QStringLiteral("point")));
    d->font = fontFromJson(o.value(QStringLiteral("font")));
    d->text = jsonToString(o.value(QStringLiteral("text")));
    d->lineSpace = jsonToNumber(o.value(QStringLiteral("lineSpace")));
    d->curveAngle = jsonToNumber(o.value(QStringLiteral("curveAngle")));
    d->letterSpace = jsonToNumber(o.value(QStringLiteral("letterSpace")));
    // Truncated toward zero; a value no integer holds reads as 0.
    const double align = jsonToNumber(o.value(QStringLiteral("align")));
    d->align = std::abs(align) < 2147483648.0 ? static_cast<int>(align) : 0;
    d->weld = jsonToBool(o.value(QStringLiteral("weld")));
}

void VgText::genPath()
{
    VgTextLayout::Input in;
    in.anchor = d->anchor;
    in.text = d->text;
    in.font = d->font;
    in.lineSpace = d->lineSpace;
    in.letterSpace = d->letterSpace;
    in.align = d->align;
    in.curveAngle = d->curveAngle;
    in.isEditing = d->isEditing;
    const VgTextLayout layout(in);
    d->glyphPaths = layout.glyphPaths();
    d->caretRects = layout.caretRects();

    QPainterPath outline;
    for (const QPainterPath& glyph : qAsConst(d->glyphPaths))
        outline.addPath(glyph);
    boundingPath = transform.map(rectPath(outline.boundingRect()));
    path = transform.map(outline);
    if (layer)
        layer->setNeedUpdate(true);
    if (isGroupOrigin())
        VgGroup::updateTopGroupPath(this);
}

int VgText::contains(const QPointF& point)
{
    return boundingPath.contains(point) ? 0 : -1;
}

VgShape* VgText::clone()
{
    auto* copy = new VgText(parent());
    VgShape::clone(copy);
    VgTextPrivate& c = *copy->d;
    c.anchor = d->anchor;
    c.text = d->text;
    c.font = d->font;
    c.lineSpace = d->lineSpace;
    c.align = d->align;
    c.curveAngle = d->curveAngle;
    c.glyphPaths = d->glyphPaths;
    c.caretRects = d->caretRects;
    c.letterSpace = d->letterSpace;
    c.weld = d->weld;
    return copy;
}

QRectF VgText::boundingRect()
{
    if (path.isEmpty())
        return transform.mapRect(QFontMetricsF(d->font).boundingRect(QStringLiteral(" ")));
    return path.boundingRect();
}

QTransform VgText::getCursorTransform(const QPointF& pos, int& index)
{
    const QPointF local = transform.inverted().map(pos);
    QTransform caret;
    if (!VgTextLayout::caretAt(d->caretRects, d->font, d->letterSpace, d->text, local, caret, index))
        caret = QTransform();
    return caret * transform;
}

QTransform VgText::getCursorTransform(int position)
{
    return VgTextLayout::caretFor(d->caretRects, d->font, d->letterSpace, d->text, position) * transform;
}

QPointF VgText::getAnchor() const { return d->anchor; }
void VgText::setAnchor(const QPointF& value) { d->anchor = value; }
const QList<QPainterPath>& VgText::getGlyphPaths() const { return d->glyphPaths; }
const QList<QRectF>& VgText::getCaretRects() const { return d->caretRects; }
QString VgText::getText() const { return d->text; }
int VgText::getTextSize() const { return d->font.pixelSize(); }
QString VgText::getFontString() const { return d->font.family(); }
void VgText::setFontString(const QString& value) { d->font.setFamily(value); }
QFont VgText::getFont() const { return d->font; }
void VgText::setFont(const QFont& value) { d->font = value; }
double VgText::getLetterSpace() const { return d->letterSpace; }
void VgText::setLetterSpace(double value) { d->letterSpace = value; }
double VgText::getLineSpace() const { return d->lineSpace; }
void VgText::setLineSpace(double value) { d->lineSpace = value; }
int VgText::getAlign() const { return d->align; }
void VgText::setAlign(int value) { d->align = value; }
double VgText::getCurveAngle() const { return d->curveAngle; }
void VgText::setCurveAngle(double angle) { d->curveAngle = angle; }
double VgText::getOldCurveAngle() const { return d->oldCurveAngle; }
double VgText::getOldTop() const { return d->oldTop; }
void VgText::setOldTop() { d->oldTop = boundingRect().top(); }
bool VgText::getFocus() const { return d->focus; }
int VgText::getPosCursor() const { return d->posCursor; }
bool VgText::getWeld() const { return d->weld; }
bool VgText::getisEditing() const { return d->isEditing; }
void VgText::setisEditing(bool flag) { d->isEditing = flag; }

void VgText::setText(const QString& value)
{
    d->text = value;
    emit onTextChanged();
}

void VgText::setTextSize(int value)
{
    d->font.setPixelSize(value);
    emit onTextSizeChanged();
}

int VgText::getTextStyle() const
{
    if (d->font.italic() && d->font.bold())
        return 3;
    if (d->font.bold())
        return 2;
    return d->font.italic() ? 1 : 0;
}

void VgText::setTextStyle(int value)
{
    if (value < 0 || value > 3)
        return;
    d->font.setItalic(value == 1 || value == 3);
    d->font.setBold(value == 2 || value == 3);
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
