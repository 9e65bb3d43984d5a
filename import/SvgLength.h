#pragma once
// The physical size of an SVG document, from its root element's width and height. Only
// absolute units (mm, cm, in) fix a size; anything else leaves it to the renderer.
#include <QByteArray>
#include <QSizeF>
#include <QString>

// A number at the start of text: sign, digits, fraction, exponent (at most 255 characters).
// accepted is false when anything follows it; an empty text reads as 0 and is accepted.
double parseSvgNumber(const QString& text, bool* accepted);
// One length attribute in millimetres; not accepted for %, px, pc, pt, bare numbers and junk.
double parseSvgLength(const QString& text, bool* accepted);
// The width and height of the first svg element in millimetres, or an invalid size.
QSizeF svgDocumentSize(const QByteArray& bytes);
