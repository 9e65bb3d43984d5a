#pragma once
// Rounds corners: one radius for every shape, or four corner radii for a single rectangle.
#include <QList>
#include <QUndoCommand>

class Custom;
class VgShape;

class VgRadiuseShapeCommand : public QUndoCommand
{
public:
    VgRadiuseShapeCommand(const QList<VgShape*>& shapes, int radius);
    // Corners in the caller's order: upper-left, upper-right, lower-right, lower-left.
    VgRadiuseShapeCommand(const QList<VgShape*>& shapes, int lu, int ru, int rd, int ld);
    void undo() override;
    void redo() override;

private:
    // Corner order of the records: upper-left, lower-left, upper-right, lower-right.
    struct Corners
    {
        int lu = 0, ld = 0, ru = 0, rd = 0;
    };

    Custom* singleRectangle() const;

    QList<VgShape*> shapes;
    QList<int> previousRadius;
    int radius = 0;
    Corners corners;
    Corners previousCorners;
};
