#pragma once
// One drawing call of an SVG document as the recording device keeps it, in the order the
// design shapes are made from them: an outline with its colour, a text run or a bitmap.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

struct WkSvgRecord
{
    enum Kind
    {
        Outline,
        Text,
        Image
    };

    Kind kind = Outline;
    QTransform transform;  // the painter's transform when the call was made
    QPainterPath path;     // Outline: the untransformed outline
    QColor colour;         // Outline: pen colour when stroked, else brush colour
    QPen stroke;           // Outline: the pen, Qt::NoPen when the outline is not stroked
    QBrush fill;           // Outline: the brush, Qt::NoBrush when the outline is not filled
    qreal opacity = 1;     // Outline: the painter's opacity (of the element and its groups)
    QString text;          // Text: the run's characters
    QFont font;            // Text: the run's font, in the document's user units
    QPointF position;      // Text: the baseline point mapped by the transform
    QImage image;          // Image: the copied source region
    QRectF rect;           // Image: the target rectangle mapped by the transform
};
