#pragma once
// A place on a Path's command list where the back-data polyline must have a vertex.

struct CutPosition {
    int piece = -1; // command index
    double t = 0.0; // parameter on that command
};

// Order of cut positions: by command index, then by parameter; -1, 0 or 1.
int comparePositions(CutPosition const& a, CutPosition const& b);
