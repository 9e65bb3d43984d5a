#pragma once
// The overlay of the smart-fill dialog: it dims everything outside the sample frame and lets the
// user draw one rectangle around the sample workpiece, move and resize it with handles, and zoom
// and pan the view. The rectangle, in work coordinates, is what the automatic fill matches.
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QString>
#include <QTransform>

class VgCursor;

class VgSmartFill : public QQuickPaintedItem
{
    Q_OBJECT
    // Written in work coordinates, read in view coordinates.
    Q_PROPERTY(QRectF rectBackground READ getRectBackground WRITE setRectBackground NOTIFY rectBackgroundChanged)
    Q_PROPERTY(QTransform transformCanvas READ getTransformCanvas WRITE setTransformCanvas NOTIFY
                   transformCanvasChanged)
public:
    // Announces itself: its owner hands it the handle cursors.
    explicit VgSmartFill(QQuickItem* parent = nullptr);
    // The handle cursors; none leaves the pointer as it is.
    void setCursors(VgCursor* cursors);

    QRectF getRectBackground() const;
    void setRectBackground(const QRectF& rect);
    QTransform getTransformCanvas() const;
    void setTransformCanvas(const QTransform& transform);
    // The handles in view pixels: corners 0..3, edges 4..7, the inside 8.
    const QList<QRectF>& getHandles() const { return handles; }

    // Starts with no rectangle and takes the mouse; the device is not used.
    Q_INVOKABLE void enter(const QString& deviceId);
    Q_INVOKABLE void exit();
    // The user's rectangle as drawn: a rectangle drawn towards the top-left keeps its negative size.
    Q_INVOKABLE QRectF getRect() const;

    void paint(QPainter* painter) override;

signals:
    void rectBackgroundChanged();
    void transformCanvasChanged();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;

private:
    void updateHandles(const QRectF& viewRect);
    int handleAt(const QPointF& viewPoint) const;
    // The move or resize of rectangle r by handle n from p0 to p (work coordinates).
    static QTransform dragTransform(int n, const QPointF& p0, const QPointF& p, const QRectF& r,
                                    Qt::KeyboardModifiers modifiers);
    // Zooms the view by factor about a view point.
    void zoomAbout(const QPointF& centre, double factor);
    void rebuildHandles();

    QRectF rectBackground{0, 0, 0, 0};
    VgCursor* cursors = nullptr;
    QRectF selectionRect{0, 0, 0, 0};
    QList<QRectF> handles;
    int pressedHandle = -1;
    bool creating = false;
    QTransform pendingDrag;
    QPointF pressPoint;
    QPointF lastViewPoint;
    QTransform transformCanvas;
};
