#pragma once
// Work table of the polyline simplification: the span's points, parameters and segment lengths,
// kept between the attempts of one run so that a growing span only loads its new points.
#include "geometry/boolean/PathDescr.h"

#include <2geom/point.h>

#include <vector>

struct FittingTable {
    int spanCount = 0;   // points of the span of the last attempt
    int capacity = 0;    // entries allocated in each array
    int loadedCount = 0; // points whose coordinates and lengths are loaded
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> work;
    std::vector<double> t;
    std::vector<double> l;
    double totalLength = 0;

    void grow(int newCapacity);
};

// Least-squares inner control points of a cubic from `start` to result.point through the points
// (x[i], y[i]) at parameters t[i]; sets result's tangents. False (tangents zero) when singular.
bool solveCubicTangents(Geom::Point const& start, PathDescrCubicTo& result, double const* x, double const* y,
                        double* work, double const* t, int n);

// One Newton-Raphson step of the parameter t of the Bezier P0 C1 C2 P3 toward `point`.
double refineParameter(Geom::Point const& point, Geom::Point const& p0, Geom::Point const& c1,
                       Geom::Point const& c2, Geom::Point const& p3, double t);
