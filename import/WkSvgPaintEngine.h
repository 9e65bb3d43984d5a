#pragma once
// The paint engine of the SVG recording device: every drawing call of Qt's SVG renderer is
// turned into a record of an outline, a text run or a bitmap.
#include "import/SvgEffectStack.h"

#include <QPaintEngine>
#include <QSize>
#include <QTransform>

#include <memory>

class WkSvgHelper;

class WkSvgPaintEngine : public QPaintEngine
{
public:
    WkSvgPaintEngine();

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    void drawRects(const QRect* rects, int rectCount) override;
    void drawRects(const QRectF* rects, int rectCount) override;
    void drawLines(const QLine* lines, int lineCount) override;
    void drawLines(const QLineF* lines, int lineCount) override;
    void drawEllipse(const QRectF& rect) override;
    void drawEllipse(const QRect& rect) override;
    void drawPath(const QPainterPath& path) override;
    void drawPoints(const QPointF* points, int pointCount) override;
    void drawPoints(const QPoint* points, int pointCount) override;
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
    void drawPolygon(const QPoint* points, int pointCount, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override;
    void drawTextItem(const QPointF& point, const QTextItem& textItem) override;
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override;
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags = Qt::AutoColor) override;
    Type type() const override;

    // Records the outline of one drawing call; the one before it becomes a record now.
    void addItem(const QPainterPath& path, const QTransform& transform);

    QSize size() const { return m_size; }
    int resolution() const { return m_resolution; }

private:
    // The pending outline becomes a record.
    void flushPending();

    QSize m_size{-1, -1};
    int m_resolution = 72;
    WkSvgHelper* m_device = nullptr;
    QTransform m_transform;
    std::unique_ptr<SvgEffectStack> m_effects;
    int m_lastSentinel = 0; // serial of the mark painted last, which the renderer may paint again
};
