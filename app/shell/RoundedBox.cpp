/*
 * Each setter stores its value and, when assignValue returns true, schedules a repaint and then
 * signals. The later paint fills the body and then the border ring from the current size and the
 * stored values.
 */
#include "app/shell/RoundedBox.h"

#include "app/shell/AssignValue.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

RoundedBox::RoundedBox(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RoundedBox::setColor(const QColor& color)
{
    if (assignValue(m_color, color)) {
        update();
        emit colorChanged();
    }
}

void RoundedBox::setBorderColor(const QColor& color)
{
    if (assignValue(m_borderColor, color)) {
        update();
        emit borderChanged();
    }
}

void RoundedBox::setBorderWidth(qreal width)
{
    if (assignValue(m_borderWidth, width)) {
        update();
        emit borderChanged();
    }
}

void RoundedBox::setRadius(qreal radius)
{
    if (assignValue(m_radius, radius)) {
        update();
        emit radiusChanged();
    }
}

void RoundedBox::paint(QPainter* painter)
{
    // As a Rectangle draws it: the border lies inside the bounds, its inner edge rounded by what is
    // left of the radius.
    const QRectF outer(0, 0, width(), height());
    // Capped at half the shorter side so the inner rectangle cannot turn inside out: a 10 by 4 box
    // with border 3 gets border 2 and inner height 0.
    const qreal border = std::min({m_borderWidth, outer.width() / 2, outer.height() / 2});
    const qreal radius = std::min({m_radius, outer.width() / 2, outer.height() / 2});
    const QRectF inner = outer.adjusted(border, border, -border, -border);
    // Radius 8 with border 3 leaves 5; a border wider than the radius leaves square inner corners.
    const qreal innerRadius = std::max<qreal>(0, radius - border);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    QPainterPath fill;
    fill.addRoundedRect(inner, innerRadius, innerRadius);
    painter->fillPath(fill, m_color);
    if (border <= 0)
        return;
    QPainterPath ring;
    ring.addRoundedRect(outer, radius, radius);
    ring.addRoundedRect(inner, innerRadius, innerRadius);
    // Odd-even filling leaves out what both rectangles cover, so only the band between them is
    // coloured.
    ring.setFillRule(Qt::OddEvenFill);
    painter->fillPath(ring, m_borderColor);
}
