#pragma once
// The outline a shape is painted, framed, cut and split along: its path with its corner radii.
#include <QPainterPath>

class Custom;
class VgShape;

// A "Rectangle" rounds each corner by its own radius; any other shape every corner by its radius.
QPainterPath roundedOutline(const VgShape* shape);
// The rectangle's path with its per-corner radii; unchanged when it has no radius at all.
QPainterPath roundedRectangleOutline(const Custom* rectangle);
