#pragma once
// Rounded corners of outlines: each corner between two straight sides becomes an arc of the given
// radius (less where the sides are too short for it); curved stretches stay as they are.
#include <QPainterPath>
#include <array>

// Two path points closer than 0.005 on each axis count as the same point.
bool isSamePathPoint(const QPainterPath::Element& a, const QPainterPath::Element& b);
// The outline with every corner rounded by radius; the path unchanged for radius 0, for fewer
// than two elements, or for a shape of curves it cannot follow.
QPainterPath pathWithCornerRadius(const QPainterPath& path, int radius);
// A rectangle outline as QPainterPath::addRect draws it (transformed or not), its corners rounded
// by their own radii in drawing order: left-up, right-up, right-down, left-down.
QPainterPath rectangleWithCornerRadii(const QPainterPath& rectangle, const std::array<int, 4>& radii);
