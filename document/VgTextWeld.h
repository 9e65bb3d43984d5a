#pragma once
// Merges a text's glyph outlines into one outline by boolean union, contour by contour, and puts
// back the counters (the holes of letters such as o and A) that the union fills.
#include <QList>
#include <QPainterPath>

QPainterPath weldGlyphOutlines(const QList<QPainterPath>& glyphs);
