#pragma once
// The outline edits the user applies to the design: closing open lines into shapes, splitting
// shapes into their single segments, and cutting closed shapes apart along a line drawn on the
// canvas. Each edit replaces shapes through one undo command on the undo stack it is given.
#include <QObject>
#include <QPainterPath>
#include <memory>

class QUndoStack;
class ShapeOperationPrivate;
class VgGroup;
class VgLayerModel;
class WkProject;

class ShapeOperation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double closeLimit READ getCloseLimit WRITE setCloseLimit NOTIFY closeLimitChanged)
    Q_PROPERTY(SplitLineType splitLineType READ getSplitLineType WRITE setSplitLineType NOTIFY splitLineTypeChanged)
public:
    // The form of the line the canvas draws in its "Split" state.
    enum SplitLineType { Line = 0, Lock = 1 };
    Q_ENUM(SplitLineType)

    explicit ShapeOperation(QObject* parent = nullptr);
    ~ShapeOperation() override;

    // The design edited, the stack its edits go on, and the layer list that shows new layers;
    // without a project and a stack the edits do nothing.
    void setProject(WkProject* project);
    void setUndoStack(QUndoStack* stack);
    void setLayerModel(VgLayerModel* model);

    // Largest gap in millimetres that closing bridges.
    double getCloseLimit() const;
    void setCloseLimit(double value);
    SplitLineType getSplitLineType() const;
    void setSplitLineType(SplitLineType value);

signals:
    void closeLimitChanged();
    void splitLineTypeChanged();
    // An edit replaced shapes: the views repaint.
    void shapesReplaced();

public:
    // Replaces the open lines of the selection by shapes joined and closed within closeLimit;
    // selected groups are dissolved.
    Q_INVOKABLE void closeShapes();
    // Replaces each selected outline of several segments by one shape per segment; selected
    // groups are dissolved.
    Q_INVOKABLE void splitShapes();
    // Cuts the closed members of a group crossed by the split line and queues the group's
    // replacement; true when a member was cut (the caller then queues the group's removal).
    Q_INVOKABLE bool SplitGroup(VgGroup* g);
    // Cuts every closed shape of the design that the line (work coordinates) crosses.
    Q_INVOKABLE void splitShapesByLine(const QPainterPath& line);

private:
    std::unique_ptr<ShapeOperationPrivate> d;
};
