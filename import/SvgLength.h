#pragma once
// The physical size of an SVG document, from its root element's width and height, at 96 user
// units per inch as browsers and drawing programs take them. Percentages and relative units
// leave the size to the renderer.
#include <QByteArray>
#include <QSizeF>
#include <QString>

// A number at the start of text: sign, digits, fraction, exponent (at most 255 characters).
// accepted is false when anything follows it; an empty text reads as 0 and is accepted.
double parseSvgNumber(const QString& text, bool* accepted);
// One length attribute in millimetres (mm, cm, in, pt, pc, px or a bare number of user
// units); not accepted for %, em, ex and junk.
double parseSvgLength(const QString& text, bool* accepted);

struct SvgDocumentFrame
{
    QSizeF size;             // millimetres; invalid when width or height is missing or relative
    bool hasViewBox = false; // a view box of four numbers with a positive width and height
};

// The frame of the first svg element.
SvgDocumentFrame svgDocumentFrame(const QByteArray& bytes);
