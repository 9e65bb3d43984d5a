#pragma once
// The arc of one bulged polyline segment; angles in degrees, counter-clockwise with y up.
struct WkDxfArc
{
    double cx = 0;
    double cy = 0;
    double cz = 0;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
};
