#pragma once
// The two rulers laid over the design canvas: a band along the top and one along the left edge
// with labelled ticks in the user's length unit, and a marker at the work origin. The item covers
// the canvas, but only what it paints becomes textures: a canvas-sized picture would be painted,
// uploaded and blended over the whole canvas on every frame for two narrow bands and a mark.
#include <QPainterPath>
#include <QPointF>
#include <QQuickItem>
#include <QRegion>
#include <QString>
#include <QVector>

class QPainter;

class VgTickMark : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int originCanvasIndex READ getOriginCanvasIndex WRITE setOriginCanvasIndex NOTIFY
                   originCanvasIndexChanged)
    Q_PROPERTY(QPointF originCanvas READ getOriginCanvas WRITE setOriginCanvas NOTIFY originCanvasChanged)
    Q_PROPERTY(double interval READ getInterval WRITE setInterval NOTIFY onIntervalChanged)
    Q_PROPERTY(double transformScale WRITE setTransformScale NOTIFY transformScaleChanged)
public:
    // One labelled tick: its position along the ruler in item pixels and its text.
    struct Tick
    {
        double position;
        QString label;
    };

    explicit VgTickMark(QQuickItem* parent = nullptr);
    ~VgTickMark() override;

    int getOriginCanvasIndex() const { return m_originCanvasIndex; }
    void setOriginCanvasIndex(int index);
    QPointF getOriginCanvas() const { return m_originCanvas; }
    void setOriginCanvas(const QPointF& point);
    double getInterval() const { return m_interval; }
    // Written as given; a zero, negative or non-finite interval leaves the rulers without ticks.
    void setInterval(double interval) { m_interval = interval; }
    double getTransformScale() const { return m_transformScale; }
    void setTransformScale(double scale);
    const QPainterPath& getMarker() const { return m_marker; }

    Q_INVOKABLE void updateMark();

    void buildOriginMarker();
    // Halves or doubles the interval until a tick spacing lies strictly between 10 and 30 pixels.
    void adaptInterval();
    // The labelled ticks of the top ruler over the given width, in item x pixels.
    QVector<Tick> horizontalTicks(double width) const;
    // The labelled ticks of the left ruler over the given height, in the ruler's rotated frame
    // (item y is minus the position).
    QVector<Tick> verticalTicks(double height) const;
    // A tick value with two decimals when it has a fraction, none otherwise.
    static QString formatLabel(double value);

    // Paints the rulers and the marker in item coordinates, as one picture of the whole item.
    void paint(QPainter* painter);
    // The part of the item that paint() may touch: the two bands and the marker, with their pens.
    QRegion paintedRegion() const;

signals:
    void onIntervalChanged();
    void transformScaleChanged();
    void originCanvasChanged();
    void originCanvasIndexChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QVector<Tick> ticks(double origin, double length, double direction, double sign) const;
    double horizontalSign() const;
    double verticalSign() const;

    int m_originCanvasIndex = 0;
    QPointF m_originCanvas;
    QPainterPath m_marker;
    double m_interval = 10.0;
    double m_transformScale = 1.0;
};
