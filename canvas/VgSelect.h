#pragma once
// The selection item over the canvas: it follows the project's selection and its box. For now
// it holds what the canvas relies on (activation with the Select state, the selection box, the
// hovered shape and the transform of a handle drag); the handles and their drags grow here.
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QTransform>
#include <QVariant>

class VgShape;
class WkProject;

class VgSelect : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QVariant selectBoundingRect READ getSelectBoundingRect NOTIFY onSelectBoundingRectChanged)
public:
    explicit VgSelect(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    // Entering the Select state: the project's last shape becomes the selection; the item shows
    // and takes the left, right and middle buttons and hover.
    void activate(WkProject* project);
    // Every other state: hidden, no buttons, no hover, empty selection.
    void deactivate();
    void clearHoverShape();
    VgShape* getHoverShape() const { return hoverShape; }
    // The transform of the handle drag in progress; the identity outside a drag.
    QTransform getDragTransform() const { return dragTransform; }

    Q_INVOKABLE void clear();
    // Rebuilds the selection box from the project's selection.
    Q_INVOKABLE void updateSelected();
    Q_INVOKABLE QVariant getSelectBoundingRect() const { return QVariant(selectBoundingRect); }

signals:
    void transformTo(const QList<VgShape*>& shapes, const QList<QTransform>& transforms);
    void onSelectBoundingRectChanged();
    void onEditNode(VgShape* shape);
    void onEditText(VgShape* shape, const QPointF& point);
    void selectedChanged();

private:
    WkProject* project = nullptr;
    QRectF selectBoundingRect;
    QTransform dragTransform;
    VgShape* hoverShape = nullptr;
};
