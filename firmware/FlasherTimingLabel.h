#pragma once
// The rich-text notes the factory dialog shows beside each transfer: an arrow up for an upload or
// down for a download, the milliseconds the request took, green on success and red with the
// failure text. The closing tags differ between the forms; the dialog's rich text accepts both.
#include <QString>

class FlasherTimingLabel
{
public:
    enum Direction { Upload, Download };
    // The short green form (closed by </span>): serial number written, identity read, IoT record found.
    static QString success(Direction direction, qint64 ms);
    // The green form closed by </p>: cloud uploads and the calibration value found on the server.
    static QString stored(Direction direction, qint64 ms);
    static QString failure(Direction direction, qint64 ms, const QString& message);
};
