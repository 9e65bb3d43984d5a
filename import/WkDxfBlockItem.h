#pragma once
// One block definition: its paths with their colours and open flags (1 open, 0 closed), kept
// in three parallel lists, and its base point, the block's own origin for inserts.
#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

struct WkDxfBlockItem
{
    QString name;
    QPointF basePoint;
    QList<QPainterPath> paths;
    QList<QColor> colours;
    QList<int> openFlags;

    void append(const QPainterPath& path, const QColor& colour, int open)
    {
        paths.append(path);
        colours.append(colour);
        openFlags.append(open);
    }
    int size() const { return paths.size(); }
};
