#pragma once
// The selection item over the canvas: it shows the selection box with its corner, edge,
// line-end and rotation handles, and turns the mouse into selections, rubber bands, group
// editing and move, scale, stretch and rotate drags. It never changes a shape itself: every
// geometric edit leaves as one transformTo signal, which the application makes undoable.
#include "canvas/VgOverlayItem.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <QVariant>
#include <memory>

class VgCursor;
class VgSelectPrivate;
class VgShape;
class WkProject;
struct SnapResult;

class VgSelect : public VgOverlayItem
{
    Q_OBJECT
    Q_PROPERTY(QVariant selectBoundingRect READ getSelectBoundingRect WRITE setSelectBoundingRect NOTIFY
                   onSelectBoundingRectChanged)
    Q_PROPERTY(double selectedAngle READ getSelectedAngle WRITE setSelectedAngle NOTIFY selectedAngleChanged)
public:
    explicit VgSelect(QQuickItem* parent = nullptr);
    ~VgSelect() override;

    void paint(QPainter* painter) override;

    // Entering the Select state: the project's last shape becomes the selection; the item shows
    // and takes the left, right and middle buttons and hover.
    void activate(WkProject* project);
    // The handle cursors; none leaves the pointer as it is.
    void setCursors(VgCursor* cursors);
    // Every other state: hidden, no buttons, no hover, empty selection.
    void deactivate();
    void clearHoverShape();
    VgShape* getHoverShape() const;
    // The transform of the drag in progress; the identity outside a drag.
    QTransform getDragTransform() const;
    double getSelectedAngle() const;
    // Turns the selection about its box centre so that it reads `angle` degrees.
    void setSelectedAngle(double angle);

    // Read-only views of the box and its handles, for the canvas and the tests.
    QRectF getLocalRect() const;
    QPainterPath getOutline() const;
    // Hit area of handle 0..16 in view pixels; empty when the box does not build it.
    QPainterPath getHandleArea(int index) const;
    int getActiveHandle() const;
    QRectF getRubberBand() const;
    const SnapResult& getLastSnap() const;
    bool isGroupEditMode() const;
    VgShape* getEnteredGroup() const;

    Q_INVOKABLE void clear();
    Q_INVOKABLE void selectAll();
    // Rebuilds the box, the handles and the selection type from the project's selection.
    Q_INVOKABLE void updateSelected();
    Q_INVOKABLE QVariant getSelectBoundingRect() const;
    // Maps the selection's bounding rectangle onto the given one.
    Q_INVOKABLE void setSelectBoundingRect(const QVariant& value);

signals:
    void transformTo(const QList<VgShape*>& shapes, const QList<QTransform>& transforms);
    void onSelectBoundingRectChanged();
    void onEditNode(VgShape* shape);
    void onEditText(VgShape* shape, const QPointF& point);
    void selectedChanged();
    void selectedAngleChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;

private:
    friend class VgSelectPrivate;
    // Paints again, leaving the frame while there is nothing to show.
    void refresh();
    std::unique_ptr<VgSelectPrivate> d;
};
