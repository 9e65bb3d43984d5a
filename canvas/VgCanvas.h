#pragma once
// The canvas item on which the project is drawn and edited. For now it holds what the shapes
// and layers rely on: the work transform with the shapes' view-pixel size, the background
// grid of the work area, and the rounded outlines of shapes with a corner radius.
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QTransform>

class Custom;
class VgBackgroundGrid;
class WkProject;

class VgCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QRectF backgroundRect READ getBackgroundRect WRITE setBackgroundRect NOTIFY onBackgroundRectChanged)
    Q_PROPERTY(VgBackgroundGrid* backgroundGrid READ getBackgroundGrid WRITE setBackgroundGrid NOTIFY
                   onBackgroundGridChanged)
    Q_PROPERTY(QTransform transformWork READ getTransformWork WRITE setTransformWork NOTIFY transformWorkChanged)
public:
    explicit VgCanvas(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    QRectF getBackgroundRect() const;
    void setBackgroundRect(const QRectF& rect);
    VgBackgroundGrid* getBackgroundGrid() const { return m_backgroundGrid; }
    void setBackgroundGrid(VgBackgroundGrid* grid);
    QTransform getTransformWork() const;
    // Stores the project's work transform and sets the shapes' view-pixel size from its scale.
    void setTransformWork(const QTransform& t);

    // Every corner of a closed outline rounded with one radius; 0 returns the path unchanged.
    static QPainterPath getShapePathWithRadius(const QPainterPath& path, int radius);
    // A rectangle's outline with each corner rounded by its own radius.
    static QPainterPath getShapePathWithRadius(const Custom* rectangle);
    static bool checkSamePoint(const QPainterPath::Element& elem1, const QPainterPath::Element& elem2);

signals:
    void onBackgroundRectChanged();
    void onBackgroundGridChanged();
    void transformWorkChanged();

private:
    WkProject* m_currProject = nullptr;
    VgBackgroundGrid* m_backgroundGrid = nullptr;
};
