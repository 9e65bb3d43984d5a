/*
 * Draws a work area from a cached path: genPath lays out the lines inside rect, maps them by
 * transform and derives the picture's rectangle, and paint only maps and draws that result.
 * Changing width or height rebuilds at once. The interval, the translations, the mirroring and the
 * scale are only stored, so they show after the next genPath.
 */
#include "document/VgBackgroundGrid.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>
#include <algorithm>

VgBackgroundGrid::VgBackgroundGrid(QObject* parent)
    : VgShape(parent)
{
}

void VgBackgroundGrid::genPath()
{
    path = QPainterPath();
    const QRectF r = rect;
    // The line loops divide by the interval: 0 would never end and a tiny one would draw
    // millions of lines, so no lines are drawn for 0, negative, non-number or tiny intervals.
    const double lines = std::max(r.width(), r.height()) / m_interval;
    if (m_interval > 0 && lines <= kMaxLinesEachWay) {
        // A line starts each interval, none closes the far edge: width 100 at interval 10 gives x
        // = 0 to 90. The horizontal lines still run to the right edge, so the bounding box keeps
        // the full width.
        for (qint64 n = 0; n < r.width() / m_interval; ++n) {
            const double x = r.left() + n * m_interval;
            path.moveTo(x, r.top());
            path.lineTo(x, r.bottom());
        }
        for (qint64 m = 0; m < r.height() / m_interval; ++m) {
            const double y = r.top() + m * m_interval;
            path.moveTo(r.left(), y);
            path.lineTo(r.right(), y);
        }
    }
    path = transform.map(path);
    // The offsets are added after the mapping, so they are in mapped units and shift the picture
    // but not the lines.
    m_imageRect = path.boundingRect().translated(m_xTranslation + m_xLaserTranslation,
                                                 m_yTranslation + m_yLaserTranslation);
}

VgShape* VgBackgroundGrid::clone()
{
    auto* copy = new VgBackgroundGrid(parent());
    VgShape::clone(copy);
    return copy;
}

void VgBackgroundGrid::paint(QPainter* painter, const QTransform& transfrom)
{
    const QColor lineColor(m_color);
    const QPainterPath mapped = transfrom.map(path);
    // Width 0 is a cosmetic pen: one pixel wide at any zoom.
    painter->setPen(QPen(lineColor, 0));
    painter->setBrush(QBrush(QColor(QStringLiteral("white"))));
    painter->drawRect(mapped.boundingRect());
    if (!m_image.isNull() && m_isShow) {
        // The stored value is a percentage of transparency: 0 draws the picture solid, 75 draws it
        // at 0.25. It is set back to 1 so that the lines drawn on top stay solid.
        painter->setOpacity((100 - m_opacity) / 100.0);
        painter->drawImage(transfrom.mapRect(m_imageRect), m_image);
        painter->setOpacity(1);
    }
    painter->setPen(QPen(lineColor, 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(mapped);
}

void VgBackgroundGrid::paint(QPainter* painter)
{
    paint(painter, QTransform());
}

double VgBackgroundGrid::getWidth() const
{
    return rect.width();
}

void VgBackgroundGrid::setWidth(double value)
{
    rect.setWidth(value);
    genPath();
}

double VgBackgroundGrid::getHeight() const
{
    return rect.height();
}

void VgBackgroundGrid::setHeight(double value)
{
    rect.setHeight(value);
    genPath();
}

void VgBackgroundGrid::updateImage(const QImage& image)
{
    // The deep copy detaches the picture from a buffer the caller may reuse.
    m_image = image.copy();
}

void VgBackgroundGrid::setXTranslation(double value)
{
    m_xTranslation = value;
    emit onXTranslationChanged();
}

void VgBackgroundGrid::setYTranslation(double value)
{
    m_yTranslation = value;
    emit onYTranslationChanged();
}

void VgBackgroundGrid::setOpacity(int value)
{
    if (m_opacity == value)
        return;
    m_opacity = value;
    emit opacityChanged();
}

void VgBackgroundGrid::setColor(const QString& value)
{
    if (m_color == value)
        return;
    m_color = value;
    emit colorChanged();
}

void VgBackgroundGrid::updateLaserOrigin(int laserorigin)
{
    // Mirrors about the middle of the box of the path as last built, by moving it to 0,0, flipping
    // it and moving it back. With a box from 0 to 400, case 1 takes x = 100 to -100 and then to
    // 300.
    const QRectF b = path.boundingRect();
    QTransform t = QTransform::fromTranslate(-b.x(), -b.y());
    switch (laserorigin) {
    case 0:
        t = t * QTransform::fromScale(1, 1) * QTransform::fromTranslate(b.x(), b.y());
        break;
    case 1:
        t = t * QTransform::fromScale(-1, 1) * QTransform::fromTranslate(b.x() + b.width(), b.y());
        break;
    case 2:
        t = t * QTransform::fromScale(1, -1) * QTransform::fromTranslate(b.x(), b.y() + b.height());
        break;
    case 3:
        t = t * QTransform::fromScale(-1, -1) * QTransform::fromTranslate(b.x() + b.width(), b.y() + b.height());
        break;
    default:
        break;
    }
    // Multiplied on the right, the flip applies after the existing mapping, as the box was
    // measured in mapped coordinates. Flips add up: the same one twice cancels out.
    transform = transform * t;
}

void VgBackgroundGrid::preScale(double scale)
{
    // The left factor applies first: with a shift of 10 and a scale of 2, x = 5 becomes 20, not
    // 30.
    transform = QTransform::fromScale(scale, scale) * transform;
}
