#pragma once
// Applies relative transforms to shapes: one per shape, or one for all.
#include <QList>
#include <QTransform>
#include <QUndoCommand>

class VgShape;

class VgTransformShapeCommand : public QUndoCommand
{
public:
    VgTransformShapeCommand(const QList<VgShape*>& shapes, const QList<QTransform>& transforms);
    void undo() override;
    void redo() override;

private:
    void apply(bool inverse);

    QList<VgShape*> shapes;
    QList<QTransform> transforms;
};
