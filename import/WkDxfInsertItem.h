#pragma once
// One INSERT entity: where and how a block is placed, and the block definition it was read in
// (empty for an insert in the drawing itself).
#include <QPointF>
#include <QString>
#include <QTransform>
#include <QVector>
#include <algorithm>

struct WkDxfInsertItem
{
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double angle = 0; // degrees
    // An array of copies, columns along the insert's turned x axis and rows along its y.
    int columns = 1;
    int rows = 1;
    double columnSpacing = 0;
    double rowSpacing = 0;
    QTransform objectToWorld; // the insert's extrusion: where its own coordinate system lies
    QString enclosingBlock;
    QString blockName;

    // How many copies the array places: a spacing of 0 puts all of a row or column on one spot,
    // which places it once.
    qint64 copyCount() const
    {
        return qint64(columnSpacing == 0 ? 1 : std::max(columns, 1)) * (rowSpacing == 0 ? 1 : std::max(rows, 1));
    }
    // Where each copy's insertion point lies, in the insert's own coordinate system: the grid
    // turns with the insert but keeps its spacing whatever the scale.
    QVector<QPointF> copyPoints() const
    {
        const QTransform turn = QTransform().rotate(angle);
        QVector<QPointF> points;
        points.reserve(int(copyCount()));
        for (int row = 0; row < (rowSpacing == 0 ? 1 : std::max(rows, 1)); ++row)
            for (int column = 0; column < (columnSpacing == 0 ? 1 : std::max(columns, 1)); ++column)
                points.append(QPointF(x, y) + turn.map(QPointF(column * columnSpacing, row * rowSpacing)));
        return points;
    }
};
