#pragma once
// A rectangle with rounded corners and an optional border, painted into a picture. Under software
// OpenGL an antialiased rounded Rectangle is a drawing state of its own, compiled on the window's
// first frame; a painted picture shares the state of the icons and the canvas.
#include <QColor>
#include <QQuickPaintedItem>

class RoundedBox : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit RoundedBox(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    void paint(QPainter* painter) override;

signals:
    void colorChanged();
    void borderChanged();
    void radiusChanged();

private:
    QColor m_color = Qt::white;
    QColor m_borderColor = Qt::black;
    qreal m_borderWidth = 0;
    qreal m_radius = 0;
};
