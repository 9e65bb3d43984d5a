#pragma once
// The picture view of the position calibration: a photo fitted into the item, panned by dragging
// and zoomed by the wheel, on which the user double-clicks up to four marks (kept in photo
// pixels) and removes the last with a right click. The marks are drawn as red crosses joined
// into a quadrilateral.
#include <QImage>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVariant>

class VgImageShow : public QQuickPaintedItem
{
    Q_OBJECT
public:
    explicit VgImageShow(QQuickItem* parent = nullptr);

    // The application data folder, where the stored photo "/image/9.jpg" lies.
    void setAppDir(const QString& dir);
    QList<QPointF> points() const;
    QRectF drawRect() const;
    double zoom() const;
    QTransform viewTransform() const;

    Q_INVOKABLE void updateImage(const QImage& image, int flag);
    Q_INVOKABLE void updateImage(const QImage& image);
    Q_INVOKABLE void updateImage();
    Q_INVOKABLE void reset();
    Q_INVOKABLE bool checkImageExists(const QString& filePath);
    Q_INVOKABLE bool pointsCheck() const;
    Q_INVOKABLE void pointsClear();

    void paint(QPainter* painter) override;

signals:
    void doubleClickImagePos(const QVariant& point);
    void rightClickImagePos();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void applyTransform(const QTransform& transform);

    QImage image;
    QImage background;
    QTransform transform;
    QRectF rect;
    QPointF lastMousePos;
    QList<QPointF> marks;
    double scale = 1.0;
    QString appDir;
};
