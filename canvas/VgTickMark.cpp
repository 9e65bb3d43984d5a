#include "canvas/VgTickMark.h"

#include "geometry/PathUtils.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

namespace vgtickmark_detail {

constexpr double kBand = 25;

bool usableLength(double v)
{
    return std::isfinite(v) && std::abs(v) >= 1e-8;
}

} // namespace vgtickmark_detail

VgTickMark::VgTickMark(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

VgTickMark::~VgTickMark() = default;

void VgTickMark::setOriginCanvasIndex(int index)
{
    if (index == m_originCanvasIndex)
        return;
    m_originCanvasIndex = index;
    emit originCanvasIndexChanged();
}

void VgTickMark::setOriginCanvas(const QPointF& point)
{
    if (fuzzyEqualPoints(point, m_originCanvas))
        return;
    m_originCanvas = point;
    emit originCanvasChanged();
    updateMark();
}

void VgTickMark::setTransformScale(double scale)
{
    if (!(scale >= 0) || std::abs(scale) <= 1e-12 || qFuzzyCompare(scale, m_transformScale))
        return;
    m_transformScale = scale;
    emit transformScaleChanged();
}

void VgTickMark::updateMark()
{
    buildOriginMarker();
    adaptInterval();
    update();
}

void VgTickMark::buildOriginMarker()
{
    m_marker = QPainterPath();
    const double ox = m_originCanvas.x();
    const double oy = m_originCanvas.y();
    struct Layout
    {
        QPointF x, y, square;
    };
    static const Layout layouts[] = {
        {{20, -5}, {-10, 25}, {0, 0}},
        {{-20, -5}, {5, 25}, {-10, 0}},
        {{20, 10}, {-10, -20}, {0, -10}},
        {{-25, 10}, {5, -20}, {-10, -10}},
    };
    if (m_originCanvasIndex < 0 || m_originCanvasIndex > 3)
        return;
    const Layout& l = layouts[m_originCanvasIndex];
    const QFont font;
    m_marker.addText(ox + l.x.x(), oy + l.x.y(), font, QStringLiteral("x"));
    m_marker.addText(ox + l.y.x(), oy + l.y.y(), font, QStringLiteral("y"));
    m_marker.addRect(ox + l.square.x(), oy + l.square.y(), 10, 10);
}

void VgTickMark::adaptInterval()
{
    if (!vgtickmark_detail::usableLength(m_transformScale) || !vgtickmark_detail::usableLength(m_interval))
        return;
    // A negative interval or scale never reaches the 10..30 pixel band; leave such values alone
    // rather than halving and doubling without end.
    if (m_transformScale * m_interval <= 0)
        return;
    for (;;) {
        const double w = m_transformScale * m_interval;
        if (w >= 30)
            m_interval /= 2;
        else if (w <= 10)
            m_interval *= 2;
        else
            return;
    }
}

QString VgTickMark::formatLabel(double value)
{
    const bool fractional = std::abs(value) != std::floor(std::abs(value));
    return QString::number(value, 'f', fractional ? 2 : 0);
}

double VgTickMark::horizontalSign() const
{
    return (m_originCanvasIndex == 1 || m_originCanvasIndex == 3) ? -1 : 1;
}

double VgTickMark::verticalSign() const
{
    return (m_originCanvasIndex == 2 || m_originCanvasIndex == 3) ? -1 : 1;
}

// Walks the ticks from the one nearest the ruler start; every fifth tick counted from the origin
// is kept. direction is +1 for the top ruler and -1 for the left one, whose rotated frame runs
// the other way.
QVector<VgTickMark::Tick> VgTickMark::ticks(double origin, double length, double direction, double sign) const
{
    QVector<Tick> out;
    const double s = m_interval * m_transformScale;
    // A zero, negative or non-finite spacing would never advance along the ruler.
    if (!std::isfinite(s) || s <= 0 || !std::isfinite(origin) || !std::isfinite(length))
        return out;
    double pos = direction * std::fmod(origin, s);
    long long g = static_cast<long long>((0 - origin) / s);
    for (long long n = 0; n < length / s; ++n) {
        if (g % 5 == 0)
            out.append({pos, formatLabel(sign * static_cast<double>(g) * m_interval)});
        pos += direction * s;
        ++g;
    }
    return out;
}

QVector<VgTickMark::Tick> VgTickMark::horizontalTicks(double width) const
{
    return ticks(m_originCanvas.x(), width, 1, horizontalSign());
}

QVector<VgTickMark::Tick> VgTickMark::verticalTicks(double height) const
{
    return ticks(m_originCanvas.y(), height, -1, verticalSign());
}

void VgTickMark::paint(QPainter* painter)
{
    using vgtickmark_detail::kBand;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(QColor(QStringLiteral("#704040")), 1));
    painter->setBrush(QColor(QStringLiteral("#C00000")));
    painter->drawPath(m_marker);

    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    const QFontMetrics metrics(font);

    const QRectF top(0, 0, width(), kBand);
    const QRectF left(0, 0, kBand, height());
    painter->setPen(QPen(QColor(QStringLiteral("#FFFFFF")), 1));
    painter->setBrush(QColor(QStringLiteral("#FFFFFF")));
    painter->drawRect(top);
    painter->drawRect(left);
    painter->setPen(QPen(QColor(QStringLiteral("#F5F5F5")), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(top);
    painter->drawRect(left);
    painter->setPen(QPen(QColor(QStringLiteral("#AEAEAE")), 0));

    const auto drawTicks = [&](const QVector<Tick>& list) {
        for (const Tick& t : list) {
            const int textX = static_cast<int>(t.position - metrics.boundingRect(t.label).width() / 2.0);
            painter->drawText(QPointF(textX, 15), t.label);
            const int x = static_cast<int>(t.position);
            painter->drawLine(QPointF(x, 19), QPointF(x, kBand));
        }
    };
    drawTicks(horizontalTicks(width()));
    painter->rotate(-90);
    drawTicks(verticalTicks(height()));
}

QRegion VgTickMark::paintedRegion() const
{
    using vgtickmark_detail::kBand;
    // The bands' 2-pixel border reaches a pixel past them, the marker's antialiased pen one past
    // its outline.
    const int band = static_cast<int>(kBand) + 1;
    QRegion region(0, 0, static_cast<int>(std::ceil(width())), band);
    region += QRect(0, 0, band, static_cast<int>(std::ceil(height())));
    if (!m_marker.isEmpty())
        region += m_marker.boundingRect().adjusted(-2, -2, 2, 2).toAlignedRect();
    return region & QRect(0, 0, static_cast<int>(std::ceil(width())), static_cast<int>(std::ceil(height())));
}

// Each rectangle of the painted region gets the whole picture painted into a texture of its own
// size: the rectangles do not overlap, and outside them the picture is empty, so the textures show
// exactly what one canvas-sized picture would.
QSGNode* VgTickMark::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QSGNode* root = oldNode ? oldNode : new QSGNode;
    while (QSGNode* child = root->firstChild()) {
        root->removeChildNode(child);
        delete child;
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    for (const QRect& rect : paintedRegion()) {
        QImage image(rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(-rect.topLeft());
        paint(&painter);
        painter.end();
        QSGImageNode* node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        node->setOwnsTexture(true);
        // The textures lie on whole pixels, so smoothing changes no pixel; it keeps the textures
        // in the drawing state of the canvas's own layer.
        node->setFiltering(QSGTexture::Linear);
        node->setRect(rect);
        root->appendChildNode(node);
    }
    return root;
}

void VgTickMark::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}
