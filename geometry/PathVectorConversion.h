#pragma once
// Crossing between the application's painter paths and lib2geom path vectors, and the quick overlap
// test the intersection command makes before it combines two shapes.
#include <QPainterPath>

#include <2geom/pathvector.h>

#include <vector>

// Every resulting path is open; a closed sub-path keeps its explicit closing line.
Geom::PathVector painterPathToPathVector(QPainterPath const& path);
// Lines and cubics only (arcs are skipped); pieces are never closed with closeSubpath.
QPainterPath pathVectorToPainterPath(Geom::PathVector const& paths);
std::vector<QPainterPath> pathVectorToPainterPaths(Geom::PathVector const& paths);
bool pathsTouch(QPainterPath const& a, QPainterPath const& b);
