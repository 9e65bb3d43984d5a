/*
 * Draws what sits on top of the picture: the resize handles, then an angle scale with an arrow.
 * Both methods only read the tool's state and take their positions from its geometry helpers;
 * hitTest uses handleRect and rulerBox too, so drawn and clickable areas agree. The scale slides
 * with the angle while the arrow stays level with the frame's centre.
 */
#include "imageedit/ImageCropToolPrivate.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

void ImageCropToolPrivate::paintHandles(QPainter* painter) const
{
    // Corners first, then the edge bars.
    const int order[handleCount] = {4, 5, 7, 6, 2, 3, 0, 1};
    // Same order as the table in handleRect; the two must change together.
    const QImage* icons[handleCount] = {&verticalIcon, &verticalIcon, &horizontalIcon, &horizontalIcon,
                                        &topLeftIcon, &topRightIcon, &bottomLeftIcon, &bottomRightIcon};
    for (int index : order) {
        if (!icons[index]->isNull())
            painter->drawImage(handleRect(index), *icons[index]);
    }
}

void ImageCropToolPrivate::paintRuler(QPainter* painter) const
{
    QFont font = painter->font();
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(10);
    painter->setFont(font);
    const QColor shade(0, 0, 0, 178);
    const QColor white(QStringLiteral("#FFF"));
    const QRectF box = rulerBox();
    painter->setPen(Qt::NoPen);
    painter->setBrush(shade);
    painter->drawRoundedRect(box, 8, 8);

    if (!arrowIcon.isNull()) {
        const QRectF arrow = arrowRect();
        painter->drawImage(arrow, arrowIcon);
        if (pressed && hitKind == HitRuler) {
            // The arrow reads the mark of -T; adding 0.0 keeps an unturned picture from "-0°".
            const QString text = QStringLiteral("%1°").arg(-(rotation + dragRotation) + 0.0, 0, 'g');
            const QFontMetricsF metrics(font);
            QRectF bubble = QRectF(0, 0, metrics.horizontalAdvance(text), metrics.height()).adjusted(-8, -8, 8, 8);
            bubble.moveBottomRight(arrow.topRight() - QPointF(0, 6));
            painter->setPen(Qt::NoPen);
            painter->setBrush(shade);
            painter->drawRoundedRect(bubble, 4, 4);
            painter->setPen(white);
            painter->drawText(bubble, Qt::AlignCenter, text);
        }
    }

    // The clip cuts off marks outside the box and is still set on return, so later painting would
    // be cut as well.
    painter->setClipRect(box);
    const QPoint origin = rulerOrigin();
    const auto mark = [&](int i, int sign) {
        // A negative sign goes up and gives positive labels: i = 3 with sign -1 lies 48 pixels
        // above the origin and reads 30°. The extra 1 centres the 2-pixel line.
        const int y = origin.y() + sign * i * 16 - 1;
        painter->setPen(Qt::NoPen);
        if (i % 3 == 0) {
            painter->setBrush(white);
            painter->drawRoundedRect(QRectF(origin.x(), y, 18, 2), 2, 2);
            painter->setPen(white);
            painter->drawText(QRectF(origin.x() - 60, y - 7, 52, 16), Qt::AlignRight | Qt::AlignVCenter,
                              QStringLiteral("%1°").arg(-sign * i * 10));
        } else {
            painter->setBrush(QColor(QStringLiteral("#7A7A7A")));
            painter->drawRoundedRect(QRectF(origin.x() + 3, y, 12, 2), 2, 2);
        }
    };
    for (int i = 0; i <= 18; ++i)
        mark(i, -1);
    // Starts at 1 because the zero mark is already drawn.
    for (int i = 1; i <= 18; ++i)
        mark(i, 1);
}
