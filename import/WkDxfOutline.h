#pragma once
// One outline to write to a DXF file: its path in work coordinates (millimetres, y down), its
// colour and the name of its layer.
#include <QColor>
#include <QPainterPath>
#include <QString>

struct WkDxfOutline
{
    QPainterPath path;
    QColor colour;
    QString layer;
};
