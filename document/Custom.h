#pragma once
// Every plain outline: the lines, rectangles, ellipses and polygons of the drawing tools and the
// outlines made by import and the path operations. Its own data are the four corner radii of a
// rounded rectangle; the stored path stays sharp.
#include "document/VgShape.h"

class Custom : public VgShape
{
    Q_OBJECT
public:
    explicit Custom(QObject* parent = nullptr);

    QJsonValue toJson() const override;
    void fromJson(const QJsonValue& value) override;
    using VgShape::clone;
    VgShape* clone() override;

    int getLeftupRadius() const { return leftupRadius; }
    void setLeftupRadius(int value) { leftupRadius = value; }
    int getLeftdownRadius() const { return leftdownRadius; }
    void setLeftdownRadius(int value) { leftdownRadius = value; }
    int getRightupRadius() const { return rightupRadius; }
    void setRightupRadius(int value) { rightupRadius = value; }
    int getRightdownRadius() const { return rightdownRadius; }
    void setRightdownRadius(int value) { rightdownRadius = value; }

private:
    int leftupRadius = 0;
    int leftdownRadius = 0;
    int rightupRadius = 0;
    int rightdownRadius = 0;
};
