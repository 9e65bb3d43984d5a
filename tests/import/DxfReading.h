#pragma once
// What the import reads from a DXF file, for the tests that look at the outlines it makes.
#include "import/WkDxfHelper.h"

#include <QString>
#include <QTransform>
#include <QVector>

struct DxfReading
{
    int result = -1;
    QString error;
    QVector<WkDxfDrawingPath> paths;
    QTransform unit;
    QTransform flip;
};

inline DxfReading readDxf(const QString& path)
{
    WkDxfHelper helper;
    DxfReading reading;
    reading.result = helper.read(path);
    reading.error = helper.errorString();
    reading.paths = helper.drawingPaths();
    reading.unit = helper.unitTransform();
    reading.flip = helper.flipTransform();
    return reading;
}
