#pragma once
// The node editor over the canvas: while one shape is node-edited it shows the nodes of its
// outline and the handles of the selected nodes, lets the user select, drag, add, delete,
// sharpen and curve nodes with the mouse and the arrow keys, and records every change as an
// undo command. Idle (no shape, no mouse buttons) otherwise. Paths are in work coordinates;
// the item paints in canvas pixels through the project's work transform.
#include "canvas/VgOverlayItem.h"

#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <memory>

class QAction;
class QUndoCommand;
class QUndoStack;
class VgEditNodePrivate;
class VgShape;
class WkProject;

class VgEditNode : public VgOverlayItem
{
    Q_OBJECT
public:
    explicit VgEditNode(QQuickItem* parent = nullptr);
    ~VgEditNode() override;

    void paint(QPainter* painter) override;

    // Work millimetres to item pixels: the project's transform, shared and not owned.
    void setTransform(QTransform* transform);
    // The project edited and the undo stack its edits go on; without a stack an edit still
    // takes effect, only it cannot be undone.
    void setDocument(WkProject* project, QUndoStack* undoStack);
    WkProject* project() const;

    Q_INVOKABLE void clear();
    Q_INVOKABLE void setGraphic(VgShape* shape);
    // Rebuilds the node list, the shown handles and their lines from the shape's path.
    Q_INVOKABLE void updateNodes();
    // Installs a path on the edited shape (identity transform) and takes it as the snapshot.
    Q_INVOKABLE void setPath(const QPainterPath& path);
    Q_INVOKABLE void setSelectIndexes(const QList<int>& indexes);
    Q_INVOKABLE void editNodeEnterAction(VgShape* shape);
    Q_INVOKABLE void enter(VgShape* shape);
    Q_INVOKABLE void editNodeExitAction();
    Q_INVOKABLE void exit();
    Q_INVOKABLE void addNodeAction();
    // Inserts a node at the hover candidate; the point argument is not used.
    Q_INVOKABLE void addNode(const QPainterPath& path, const QPointF& point);
    Q_INVOKABLE void deleteNodeAction();
    // Removes the given nodes and returns the new path.
    Q_INVOKABLE QPainterPath deleteNode(const QPainterPath& path, const QList<int>& indexes);
    Q_INVOKABLE void curveNodeAction();
    Q_INVOKABLE void sharpenNodeAction();
    Q_INVOKABLE void symmetryNodeAction();
    Q_INVOKABLE void asymmetryNodeAction();
    Q_INVOKABLE void angularSymmetryNodeAction();
    // Operation 0 sharpens the selected nodes, 1 makes their segments curves.
    Q_INVOKABLE void editNode(const QPainterPath& path, const QList<int>& selectedIndexes, int operation);
    Q_INVOKABLE bool checkShowNewNode() const;
    Q_INVOKABLE bool checkSelectedIndexesIsEmpty() const;
    Q_INVOKABLE bool graphicPathElementCountIsAvailable() const;
    Q_INVOKABLE bool checkgraphicPathElementCountNotOne() const;

    // Element indexes of a path's nodes: move-tos, line-tos and cubic ends, in order.
    static QList<int> nodeElementIndexes(const QPainterPath& path);
    static QList<QPointF> nodePositions(const QPainterPath& path);
    // The node a control point belongs to, or -1.
    static int getCorrelationPoint(const QPainterPath& path, int index);
    // The control point on the other side of the same node, or -1.
    static int getOppositeHandle(const QPainterPath& path, int index);
    // One node kind per element, derived from the geometry.
    static QList<int> classifyNodeKinds(const QPainterPath& path);
    static bool isClosed(const QPainterPath& path);
    // The kind shared by every selected node, or -1.
    int selectedNodeMode();
    int getPendingNodeMode() const;
    void resetPendingNodeMode();

    VgShape* getGraphic() const;
    QList<int> getSelectIndexes() const;
    QList<int> getNodeIndexes() const;
    QList<int> getHandleIndexes() const;
    QList<QPointF> getNodePoints() const;
    QPointF getNewNodePoint() const;
    QRectF getRubberBand() const;
    // Add, Delete, Sharpen, Curve and Exit, in that order.
    QList<QAction*> nodeActions() const;

    // Replaces the point by the nearest target within 10 pixels (divided by the scale).
    static bool snapToNearest(QPointF& point, const QList<QPointF>& targets, double scale);

signals:
    void editNodeEnter();
    void editNodeExit();
    void updateGraphic();
    void sig_SelectNodeChange(int mode);

protected:
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The translation of the opposite control point while control point e is dragged.
    QTransform coupledHandleTransform(int e);
    // Sharpens the node when a lone handle was released on it with its twin already there.
    void setAadsorptionReleaseMod();

    friend class VgEditNodePrivate;
    std::unique_ptr<VgEditNodePrivate> d;
};
