#pragma once
// One INSERT entity: where and how a block is placed, and the block definition it was read in
// (empty for an insert in the drawing itself).
#include <QString>

struct WkDxfInsertItem
{
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double angle = 0; // degrees
    QString enclosingBlock;
    QString blockName;
};
