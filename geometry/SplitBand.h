#pragma once
// Cutting outlines apart along a drawn line: the line widened into a thin closed band, and what
// is left of an outline outside that band.
#include <QList>
#include <QPainterPath>

// The band 0.004 mm wide around the line, reaching 0.002 mm beyond its ends; empty when the line
// gives none or lies beyond what the integer clipper can hold.
QPainterPath splitBandAround(const QPainterPath& line);
// The outline less the band, one path per piece left.
QList<QPainterPath> cutAlongBand(const QPainterPath& outline, const QPainterPath& band);
