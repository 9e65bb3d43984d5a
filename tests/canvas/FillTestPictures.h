#pragma once
// A plain grey camera picture of the work bed and a square outline, for the fill-run tests.
#include "document/Custom.h"

#include <QImage>
#include <QPainterPath>

inline QImage fillTestBed(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

inline Custom* fillTestSquare(double x, double y, double side)
{
    auto* shape = new Custom;
    shape->setType("Rectangle");
    QPainterPath p;
    p.addRect(x, y, side, side);
    shape->setPath(p);
    return shape;
}
