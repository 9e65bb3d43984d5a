/*
 * Receives the renderer's drawing calls and turns them into records. Rectangles, lines, ellipses,
 * polygons and paths all become a QPainterPath and meet in addItem(), which holds each outline
 * back in the helper's m_pending until a different one arrives, because its stroke may follow as a
 * separate call. flushPending() then makes the record. Text runs and bitmaps skip that step.
 * Records pass through m_effects, which also gets the marks that addItem() recognises among the
 * paths.
 */
#include "import/WkSvgPaintEngine.h"

#include "import/WkSvgHelper.h"

#include <QPainter>
#include <QPixmap>
#include <QTextItem>

// QPainter hands the claimed features to the engine instead of emulating them, so coordinates
// arrive untransformed and the transform comes through updateState().
WkSvgPaintEngine::WkSvgPaintEngine()
    : QPaintEngine(QPaintEngine::PaintEngineFeatures(QPaintEngine::AllFeatures)
                   & ~QPaintEngine::PaintEngineFeatures(QPaintEngine::ConicalGradientFill | QPaintEngine::PorterDuff
                                                        | QPaintEngine::PerspectiveTransform))
{
}

bool WkSvgPaintEngine::begin(QPaintDevice* device)
{
    // The cast is unchecked: this engine can paint only on a WkSvgHelper. The effect stack is made
    // anew for each painting and points at the helper's record list.
    m_device = static_cast<WkSvgHelper*>(device);
    m_effects = std::make_unique<SvgEffectStack>(&m_device->m_records);
    m_lastSentinel = 0;
    return true;
}

bool WkSvgPaintEngine::end()
{
    // The empty path differs from any outline still pending, so addItem() flushes that one; the
    // empty path left in its place is too short to become a record later.
    addItem(QPainterPath(), QTransform());
    return true;
}

// Only the transform is kept here; addItem() asks the painter itself for pen, brush and opacity.
void WkSvgPaintEngine::updateState(const QPaintEngineState& state)
{
    if (state.state() & QPaintEngine::DirtyTransform)
        m_transform = state.transform();
}

void WkSvgPaintEngine::drawRects(const QRect* rects, int rectCount)
{
    for (int i = 0; i < rectCount; ++i) {
        QPainterPath path;
        path.addRect(rects[i]);
        addItem(path, m_transform);
    }
}

void WkSvgPaintEngine::drawRects(const QRectF* rects, int rectCount)
{
    for (int i = 0; i < rectCount; ++i) {
        QPainterPath path;
        path.addRect(rects[i]);
        addItem(path, m_transform);
    }
}

void WkSvgPaintEngine::drawLines(const QLine* lines, int lineCount)
{
    for (int i = 0; i < lineCount; ++i) {
        const QLineF line(lines[i]);
        drawLines(&line, 1);
    }
}

void WkSvgPaintEngine::drawLines(const QLineF* lines, int lineCount)
{
    for (int i = 0; i < lineCount; ++i) {
        QPainterPath path;
        path.moveTo(lines[i].p1());
        path.lineTo(lines[i].p2());
        addItem(path, m_transform);
    }
}

void WkSvgPaintEngine::drawEllipse(const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    addItem(path, m_transform);
}

void WkSvgPaintEngine::drawEllipse(const QRect& rect)
{
    drawEllipse(QRectF(rect));
}

void WkSvgPaintEngine::drawPath(const QPainterPath& path)
{
    addItem(path, m_transform);
}

void WkSvgPaintEngine::drawPoints(const QPointF*, int)
{
}

void WkSvgPaintEngine::drawPoints(const QPoint*, int)
{
}

void WkSvgPaintEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode)
{
    if (pointCount <= 0)
        return;
    QPainterPath path;
    path.moveTo(points[0]);
    for (int i = 1; i < pointCount; ++i)
        path.lineTo(points[i]);
    // Only a polyline stays open. A single point gives a path of one element, which flushPending()
    // drops.
    if (mode != PolylineMode)
        path.closeSubpath();
    addItem(path, m_transform);
}

void WkSvgPaintEngine::drawPolygon(const QPoint* points, int pointCount, PolygonDrawMode mode)
{
    QVector<QPointF> real;
    real.reserve(pointCount);
    for (int i = 0; i < pointCount; ++i)
        real.append(points[i]);
    drawPolygon(real.constData(), pointCount, mode);
}

void WkSvgPaintEngine::drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source)
{
    drawImage(rect, pixmap.toImage(), source, Qt::AutoColor);
}

void WkSvgPaintEngine::drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset)
{
    drawImage(rect, pixmap.toImage(),
              QRectF(offset.x(), offset.y(), rect.width() - offset.x(), rect.height() - offset.y()), Qt::AutoColor);
}

void WkSvgPaintEngine::drawTextItem(const QPointF& point, const QTextItem& textItem)
{
    WkSvgRecord record;
    record.kind = WkSvgRecord::Text;
    record.transform = m_transform;
    record.text = textItem.text();
    record.font = textItem.font();
    // The position already includes the transform, so applying record.transform to it again would
    // move the text twice. The font is stored as given, unscaled.
    record.position = m_transform.map(point);
    m_effects->add(record);
}

void WkSvgPaintEngine::drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                                 Qt::ImageConversionFlags)
{
    WkSvgRecord record;
    record.kind = WkSvgRecord::Image;
    record.transform = m_transform;
    // Converting to int cuts off fractions: a source width of 10.9 copies 10 pixels.
    record.image = image.copy(QRect(int(source.x()), int(source.y()), int(source.width()), int(source.height())));
    // mapRect() gives the upright bounding box: a 10 by 10 image turned by 45 degrees gets a box
    // about 14.1 wide. The turn itself survives only in record.transform.
    record.rect = m_transform.mapRect(rect);
    m_effects->add(record);
}

QPaintEngine::Type WkSvgPaintEngine::type() const
{
    return QPaintEngine::SVG;
}

// Leaves m_pending as it is, so the caller must replace it afterwards or the same outline would be
// recorded twice.
void WkSvgPaintEngine::flushPending()
{
    WkSvgHelper::PendingItem& pending = m_device->m_pending;
    // A path of fewer than two points draws nothing; a stroked blank text run gives one.
    if (pending.path.elementCount() < 2)
        return;
    // Qt's renderer leaves unstroked outlines (glyph runs among them) with a solid pen
    // without brush: such a pen draws nothing, so the fill decides the colour.
    const bool stroked = pending.pen.style() != Qt::NoPen && pending.pen.brush().style() != Qt::NoBrush;
    const bool filled = pending.brush.style() != Qt::NoBrush;
    // A stroke wins over a fill: a red area with a blue edge gets the colour blue, while its red
    // brush is still kept in record.fill.
    QColor colour = stroked ? pending.pen.color() : pending.brush.color();
    // A gradient or a picture has no single colour: such an outline goes to black, as a
    // colour nobody set would.
    if (!colour.isValid())
        colour = Qt::black;
    if (stroked || filled) {
        WkSvgRecord record;
        record.kind = WkSvgRecord::Outline;
        record.path = pending.path;
        record.transform = pending.transform;
        record.colour = colour;
        record.stroke = stroked ? pending.pen : QPen(Qt::NoPen);
        record.fill = pending.brush;
        record.opacity = pending.opacity;
        m_effects->add(record);
    }
}

void WkSvgPaintEngine::addItem(const QPainterPath& path, const QTransform& transform)
{
    WkSvgHelper::PendingItem& pending = m_device->m_pending;
    const SvgEffectSentinel sentinel = SvgEffectSentinel::read(path);
    if (sentinel.kind != SvgEffectSentinel::None) {
        // What was drawn before the mark has to reach the effect stack ahead of it. Clearing the
        // pending item also keeps an outline after the mark from merging with one before it.
        flushPending();
        pending = WkSvgHelper::PendingItem();
        // A mark painted twice in a row, as by a fill and a stroke call, counts once: serials 5, 5
        // give one mark. An outline in between resets m_lastSentinel to 0, so 5, outline, 5 gives
        // two.
        if (sentinel.serial != m_lastSentinel)
            m_effects->mark(sentinel, transform);
        m_lastSentinel = sentinel.serial;
        return;
    }
    m_lastSentinel = 0;
    // The same path under the same transform directly after itself is taken as the second call for
    // one outline. A red fill without pen, then a blue stroke without brush, leaves one item with
    // the blue pen and the red brush.
    const bool repeated = pending.path == path && pending.transform == transform;
    if (!repeated)
        flushPending();
    const QPen pen = painter() ? painter()->pen() : QPen();
    const QBrush brush = painter() ? painter()->brush() : QBrush();
    // Qt's renderer fills an outline and then strokes it in a second call: the one record
    // keeps both, and the later call's paint where it has one.
    if (!repeated || pen.style() != Qt::NoPen)
        pending.pen = pen;
    if (!repeated || brush.style() != Qt::NoBrush)
        pending.brush = brush;
    pending.path = path;
    pending.transform = transform;
    // Unlike pen and brush, the opacity is always taken from the latest call.
    pending.opacity = painter() ? painter()->opacity() : 1.0;
}
