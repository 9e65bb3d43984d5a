/*
 * Turns a string into glyph paths in object coordinates and into the rectangles that an editing
 * caret is placed on. The constructor does the whole layout: it splits the text into lines, passes
 * them with a shared pen to the arc or the straight layout, then shifts the finished glyphs by the
 * alignment, which has to wait until the widest line is known. Both layouts end in finishLine,
 * which records the width and moves the pen down. The static caret functions work on the
 * rectangles alone and convert between text positions and rectangle indices.
 */
#include "document/VgTextLayout.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace vgtextlayout_detail {

QPainterPath glyphAt(const QFont& font, QChar c, QPointF origin)
{
    QPainterPath glyph;
    glyph.addText(origin, font, QString(c));
    return glyph;
}

// The caret's vertical reference: the top of a capital T above the baseline.
double capitalTop(const QFont& font)
{
    // Negative for ink above the baseline, as y grows downwards; the caret functions subtract it
    // from a rectangle's top to come back down to about the baseline.
    return QFontMetricsF(font).boundingRect(QStringLiteral("Text")).top();
}

} // namespace vgtextlayout_detail

VgTextLayout::VgTextLayout(const Input& input) : m_in(input)
{
    const QFontMetricsF metrics(m_in.font);
    m_lineHeight = metrics.height();
    QPointF pen = m_in.anchor;
    if (!m_in.text.isEmpty()) {
        // CR LF stands first in the pattern so that the pair counts as one break: "a\r\nb" gives
        // two lines, not three.
        static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
        const QStringList lines = m_in.text.split(breaks);
        const bool arc = lines.size() == 1 && m_in.curveAngle != 0 && !m_in.isEditing;
        // layOutArc refuses a line before it moves the pen or adds a rectangle, so layOutStraight
        // can start from the same state.
        for (const QString& line : lines)
            if (!arc || !layOutArc(line, pen))
                layOutStraight(line, pen);
    }
    // With a widest line of 100, a line of 60 moves right by 40 for align 1 and by 20 for align 2;
    // other values leave it at the anchor.
    for (int k = 0; k < m_lines.size(); ++k) {
        QPointF offset;
        if (m_in.align == 1)
            offset = QPointF(m_widest - m_widths[k], 0);
        else if (m_in.align == 2)
            offset = QPointF(m_widest / 2 - m_widths[k] / 2, 0);
        for (const QPainterPath& glyph : qAsConst(m_lines[k]))
            m_glyphPaths.append(glyph.translated(offset));
    }
}

void VgTextLayout::layOutStraight(const QString& line, QPointF& pen)
{
    const QFontMetricsF metrics(m_in.font);
    m_lineGlyphs.clear();
    const QRectF lineRect = metrics.boundingRect(line).translated(pen);
    for (const QChar c : line) {
        m_lineGlyphs.append(vgtextlayout_detail::glyphAt(m_in.font, c, pen));
        // Characters are measured and drawn one by one, so kerning between neighbours does not
        // affect the pen.
        const double advance = metrics.horizontalAdvance(c);
        m_caretRects.append(QRectF(pen.x(), lineRect.top(), advance, lineRect.height()));
        pen.rx() += advance + m_in.letterSpace;
    }
    finishLine(lineRect, pen);
}

bool VgTextLayout::layOutArc(const QString& line, QPointF& pen)
{
    const QFontMetricsF metrics(m_in.font);
    const QRectF lineRect = metrics.boundingRect(line).translated(pen);
    m_lineGlyphs.clear();
    const bool upper = m_in.curveAngle > 0 && m_in.curveAngle <= 360;
    const bool lower = m_in.curveAngle < 0 && m_in.curveAngle >= -360;
    if (upper || lower) {
        const int width = static_cast<int>(metrics.horizontalAdvance(line));
        const int height = static_cast<int>(lineRect.height());
        const double theta = std::abs(m_in.curveAngle) * M_PI / 180.0;
        // Radius is arc length divided by angle: a width of 314 bent by 180 degrees gives 314 /
        // 3.1416 = 99.95, truncated to 99.
        const int radius = static_cast<int>(width / theta);
        // A radius that truncates to 0 (a short line bent far) has no circle to run on: lay it out straight.
        if (radius == 0)
            return false;
        const double x0 = pen.x() + (width / 2 - radius);
        double arcLength = 0;
        for (const QChar c : line)
            arcLength += metrics.horizontalAdvance(c) + m_in.letterSpace;
        const double circumference = 2 * M_PI * radius;
        // The circle's square in whole units; its centre as an integer rectangle's centre.
        const int left = static_cast<int>(x0);
        // Either way the middle of the bent text stays near the pen's baseline: the upper circle
        // hangs below it, the lower one ends half a line height above it, which glyphRadius adds
        // again.
        const int top = upper ? static_cast<int>(pen.y())
                              : static_cast<int>(pen.y() - 2 * radius - height + height / 2);
        const int cx = (left + (left + 2 * radius - 1)) / 2;
        const int cy = (top + (top + 2 * radius - 1)) / 2;
        // Centres the text on the top (90) or bottom (270) of the circle. Text covering a quarter
        // of the circumference spans 90 degrees: the upper arc runs from 135 down to 45, the lower
        // one from 225 up to 315.
        const double start = upper ? 90 + arcLength / circumference * 180 : 270 - arcLength / circumference * 180;
        const int glyphRadius = upper ? radius : radius + height / 2;
        double along = 0;
        for (const QChar c : line) {
            const double advance = metrics.horizontalAdvance(c);
            const double middle = metrics.boundingRect(QString(c)).center().x();
            const double pos = (along + middle) / circumference * 360;
            const double phi = upper ? start - pos : start + pos;
            const double phiRad = qDegreesToRadians(phi);
            QTransform place;
            // The sine is subtracted because y grows downwards. The later rotate acts on the glyph
            // first, around its own middle on the baseline, and this translation then carries it
            // to the circle.
            place.translate(cx + glyphRadius * std::cos(phiRad), cy - glyphRadius * std::sin(phiRad));
            place.rotate(upper ? 90 - phi : -90 - phi);
            m_lineGlyphs.append(place.map(vgtextlayout_detail::glyphAt(m_in.font, c, QPointF(-middle, 0))));
            along += advance + m_in.letterSpace;
            // The caret rectangles stay where the straight line would put them.
            m_caretRects.append(QRectF(pen.x(), lineRect.top(), advance, lineRect.height()));
            pen.rx() += advance + m_in.letterSpace;
        }
    }
    // Beyond a full turn either way nothing is laid out but the line end.
    finishLine(lineRect, pen);
    return true;
}

void VgTextLayout::finishLine(const QRectF& lineRect, QPointF& pen)
{
    // Includes the letter space after the last character, so aligned lines count it as part of
    // their width.
    const double width = pen.x() - m_in.anchor.x();
    m_widths.append(width);
    m_widest = std::max(m_widest, width);
    pen.setX(m_in.anchor.x());
    pen.ry() += m_lineHeight + m_in.lineSpace;
    m_lines.append(m_lineGlyphs);
    m_lineGlyphs.clear();
    // This entry stands for the line's end in the index count, but its place is the anchor's x one
    // line step down, where a following line starts.
    m_caretRects.append(
        QRectF(pen.x(), lineRect.top() + m_lineHeight + m_in.lineSpace, 0, lineRect.height()));
}

bool VgTextLayout::caretAt(const QList<QRectF>& caretRects, const QFont& font, double letterSpace,
                           const QString& text, QPointF p, QTransform& caret, int& position)
{
    const double top = vgtextlayout_detail::capitalTop(font);
    for (int i = 0; i < caretRects.size(); ++i) {
        const QRectF& c = caretRects[i];
        if (c.bottom() < p.y())
            continue;
        const double middle = c.left() + c.width() / 2;
        // Half the letter space on either side belongs to the character, so neighbours meet
        // without a gap. With left 10, width 8 and spacing 2, x from 9 up to 14 puts the caret
        // before the character, and 14 up to 19 after it.
        if (c.left() - letterSpace / 2 <= p.x() && p.x() < middle) {
            caret = QTransform::fromTranslate(c.left() - letterSpace / 2, c.top() - top);
            position = positionOfCaretIndex(text, i);
            return true;
        }
        if (middle <= p.x() && p.x() < c.left() + c.width() + letterSpace / 2) {
            caret = QTransform::fromTranslate(c.left() + c.width() + letterSpace / 2, c.top() - top);
            position = positionOfCaretIndex(text, i + 1);
            return true;
        }
    }
    return false;
}

QTransform VgTextLayout::caretFor(const QList<QRectF>& caretRects, const QFont& font, double letterSpace,
                                  const QString& text, int position)
{
    const int n = caretRects.size();
    if (n == 0)
        return QTransform();
    const double top = vgtextlayout_detail::capitalTop(font);
    const int index = std::max(caretIndexOfPosition(text, position), 0);
    if (index == n - 1) {
        // The last rectangle already lies one line down, so the caret goes to the right edge of
        // the one before it: for "ab", position 2 uses the rectangle of b.
        const QRectF& c = caretRects[std::max(n - 2, 0)];
        return QTransform::fromTranslate(c.right() + letterSpace / 2, c.top() - top);
    }
    if (index < n - 1) {
        const QRectF& c = caretRects[index];
        if (c.width() != 0)
            return QTransform::fromTranslate(c.left() - letterSpace / 2, c.top() - top);
        return QTransform::fromTranslate(c.right() + letterSpace / 2, c.top() - top);
    }
    // Past the end: at the last rectangle.
    const QRectF& c = caretRects[n - 1];
    return QTransform::fromTranslate(c.left() - letterSpace / 2, c.top() - top);
}

// In "a\r\nb" position 3, before b, gives index 2; position 2, inside the pair, gives index 1 like
// position 1.
int VgTextLayout::caretIndexOfPosition(const QString& text, int position)
{
    int pairs = 0;
    for (int i = 0; i + 1 < text.size() && i < position; ++i)
        if (text[i] == QLatin1Char('\r') && text[i + 1] == QLatin1Char('\n'))
            ++pairs;
    return position - pairs;
}

// Steps over a CR LF pair as one index: in "a\r\nb" index 2 gives position 3. Past the end of the
// text it just counts on by one.
int VgTextLayout::positionOfCaretIndex(const QString& text, int index)
{
    int position = 0;
    for (int k = 0; k < index; ++k) {
        if (position + 1 < text.size() && text[position] == QLatin1Char('\r') && text[position + 1] == QLatin1Char('\n'))
            ++position;
        ++position;
    }
    return position;
}
