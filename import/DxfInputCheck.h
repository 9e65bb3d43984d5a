#pragma once
// Checks a DXF file and restates its element counts before dxflib reads it. dxflib trusts the
// file: it sizes arrays from the counts an entity states (an overflowing product under-
// allocates), replays the previous entity's points when a count is missing, fills a count
// larger than the data with zero points, writes a bulge given before the first vertex out of
// bounds and loops forever on a line longer than its buffer. So a file that is not group code
// and value pairs, has a line or a number dxflib cannot take, holds more points than the
// limits below or ends before its EOF marker is refused with a reason; otherwise every
// LWPOLYLINE, SPLINE and LEADER gets, at its start, the counts of the data it really holds.
#include <QByteArray>
#include <QString>
#include <string>

class DxfGroupSink;

class DxfInputCheck
{
public:
    static constexpr qint64 kMaxFileBytes = 256ll * 1024 * 1024;
    static constexpr int kMaxLineLength = 1023; // dxflib's line buffer, less its terminator
    static constexpr int kMaxVertices = 1000000;
    static constexpr int kMaxSplineControlPoints = 100000;
    static constexpr int kMaxSplineKnots = kMaxSplineControlPoints + 64;
    static constexpr int kMaxSplineFitPoints = 100000;
    static constexpr int kMaxSplineDegree = 25;

    // The file as dxflib may read it, or an empty array with what is wrong in error.
    static QByteArray prepare(const QByteArray& bytes, QString* error);
    // The same in one pass: the groups of that text go to sink as each entity is checked, and
    // false comes with what is wrong in error. A sink that makes something keeps it only when
    // the whole file passes, since the error may lie after groups already handed on.
    static bool check(const QByteArray& bytes, DxfGroupSink* sink, QString* error);
    // A text of the file: UTF-8 when it is valid UTF-8, else Windows-1252, the code page of
    // older drawings.
    static QString decodeText(const std::string& text);
};
