#pragma once
// DXF drawings that the import benchmarks read, made in memory.
#include <QByteArray>

namespace dxf_drawings {

// A coordinate as a drawing writes it: four decimals.
QByteArray num(double v);
// Lines, arcs, circles, bulged polylines, cubic splines and block inserts in equal shares, on a
// grid of 4 mm cells, 250 a row, in seven colours.
QByteArray mixedDrawing(int entities);

} // namespace dxf_drawings
