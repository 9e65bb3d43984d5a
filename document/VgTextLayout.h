#pragma once
// Lays a text shape's characters out as glyph outlines in object coordinates: lines with letter and
// line spacing, aligned left, right or centred, or a single line bent along an arc; and the caret
// rectangles of in-place editing (one per character, then a zero-width one at each line end).
// Also the caret placement on those rectangles.
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

class VgTextLayout
{
public:
    struct Input
    {
        QPointF anchor;
        QString text;
        QFont font;
        double lineSpace = 0;
        double letterSpace = 0;
        int align = 0;
        double curveAngle = 0;
        bool isEditing = false;
    };

    explicit VgTextLayout(const Input& input);

    const QList<QPainterPath>& glyphPaths() const { return m_glyphPaths; }
    const QList<QRectF>& caretRects() const { return m_caretRects; }

    // Caret placement in object coordinates (the shape transform is applied by the caller).
    // A click at p: the translation to the caret and the caret's position in text, or false
    // when p is beside every rectangle.
    static bool caretAt(const QList<QRectF>& caretRects, const QFont& font, double letterSpace, const QString& text,
                        QPointF p, QTransform& caret, int& position);
    // The translation that draws the caret at a position of text.
    static QTransform caretFor(const QList<QRectF>& caretRects, const QFont& font, double letterSpace,
                               const QString& text, int position);

    // A CR LF pair is one line break with one caret rectangle: text positions and rectangle indices
    // differ by the pairs before them.
    static int caretIndexOfPosition(const QString& text, int position);
    static int positionOfCaretIndex(const QString& text, int index);

private:
    void layOutStraight(const QString& line, QPointF& pen);
    bool layOutArc(const QString& line, QPointF& pen);
    void finishLine(const QRectF& lineRect, QPointF& pen);

    Input m_in;
    double m_lineHeight = 0;
    QList<QList<QPainterPath>> m_lines;
    QList<double> m_widths;
    double m_widest = 0;
    QList<QPainterPath> m_lineGlyphs;
    QList<QPainterPath> m_glyphPaths;
    QList<QRectF> m_caretRects;
};
