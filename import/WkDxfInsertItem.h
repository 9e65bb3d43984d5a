#pragma once
// One INSERT entity: where and how a block is placed, and the block definition it was read in
// (empty for an insert in the drawing itself).
#include <QString>
#include <QTransform>

struct WkDxfInsertItem
{
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double angle = 0; // degrees
    QTransform objectToWorld; // the insert's extrusion: where its own coordinate system lies
    QString enclosingBlock;
    QString blockName;
};
