#pragma once
// The node editor's fields, shared by its sources.
#include "canvas/VgEditNode.h"
#include "document/VgShape.h"

#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTransform>

class QAction;
class QUndoCommand;
class VgCanvas;

class VgEditNodePrivate
{
public:
    explicit VgEditNodePrivate(VgEditNode* editor)
        : q(editor)
    {
    }

    static QPointF at(const QPainterPath& path, int index) { return path.elementAt(index); }
    // The element ends a cubic: it and its predecessor are curve data.
    static bool isCurveEnd(const QPainterPath& path, int index);
    // A cubic's first handle, or the second handle that precedes a cubic's end.
    static bool isControlPoint(const QPainterPath& path, int index);

    QTransform work() const { return transform ? *transform : QTransform(); }
    // View pixels per work millimetre.
    double scale() const;
    QPointF toWork(const QPointF& item) const { return work().inverted().map(item); }
    VgCanvas* canvas() const;
    // Writes the edited shape's path (identity transform) without touching the snapshot.
    void writeShapePath(const QPainterPath& path);
    // Pushes a node-edit command from the snapshot to `after`.
    void pushEdit(const QPainterPath& after, const QList<int>& selectionBefore, const QList<int>& selectionAfter);
    void push(QUndoCommand* command);
    // Rebuilds the outline of the group that holds the edited shape.
    void refreshGroup();
    void emitSelectionMode();
    // One cubic split in item pixels at the point nearest to the candidate; false when it
    // cannot be split.
    bool splitCubicAtCandidate(QPainterPath& out, const QPainterPath& path, int curveTo) const;

    VgEditNode* q;
    // Cleared when the shape is deleted under the editor, as when the design is cleared.
    QPointer<VgShape> graphic;
    QPainterPath editPath;
    QTransform* transform = nullptr;
    QPointer<WkProject> project;
    QPointer<QUndoStack> undoStack;
    QPointF pressPos;
    QPointF movePos;
    QPointF releasePos;
    QRectF rubberBand;
    QList<int> nodeIndexes;
    QList<int> selectedIndexes;
    QList<int> handleIndexes;
    QList<int> dragIndexes;
    int hoverIndex = -1;
    int pressedHandle = -1;
    QList<QPointF> nodePoints;
    QList<QLineF> handleLines;
    QPointF newNodePoint;
    bool showNewNode = false;
    int pendingNodeMode = -1;
    QList<QPointF> snapTargets;
    QAction* addAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* sharpenAction = nullptr;
    QAction* curveAction = nullptr;
    QAction* exitAction = nullptr;
};
