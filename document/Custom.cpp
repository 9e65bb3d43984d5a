/*
 * Stores an outline's four corner radii next to the data of its base shape, for saving, loading
 * and copying. The base part is nested under its own "shape" key, so its keys cannot collide with
 * the radii. Loading overwrites all four radii, and a missing or unusable one becomes 0.
 */
#include "document/Custom.h"

#include <QJsonObject>

#include <cmath>
#include <limits>

namespace custom_detail {

// A radius is read as a number truncated toward zero: 12.9 reads as 12.
int radiusFromJson(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double v = std::trunc(value.toDouble());
    // The range is checked before the cast because converting an out-of-range double to int is
    // undefined. Written as a negation, the test also turns NaN away, since NaN fails both
    // comparisons.
    if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(v);
}

} // namespace custom_detail

Custom::Custom(QObject* parent)
    : VgShape(parent)
{
    type = QStringLiteral("Custom");
}

QJsonValue Custom::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("shape"), VgShape::toJson());
    o.insert(QStringLiteral("leftupRadius"), leftupRadius);
    o.insert(QStringLiteral("leftdownRadius"), leftdownRadius);
    o.insert(QStringLiteral("rightupRadius"), rightupRadius);
    o.insert(QStringLiteral("rightdownRadius"), rightdownRadius);
    return o;
}

void Custom::fromJson(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    VgShape::fromJson(o.value(QStringLiteral("shape")));
    leftupRadius = custom_detail::radiusFromJson(o.value(QStringLiteral("leftupRadius")));
    leftdownRadius = custom_detail::radiusFromJson(o.value(QStringLiteral("leftdownRadius")));
    rightupRadius = custom_detail::radiusFromJson(o.value(QStringLiteral("rightupRadius")));
    rightdownRadius = custom_detail::radiusFromJson(o.value(QStringLiteral("rightdownRadius")));
}

VgShape* Custom::clone()
{
    // The copy starts without a QObject parent, so no parent deletes it at this point.
    auto* copy = new Custom(nullptr);
    copy->leftupRadius = leftupRadius;
    copy->leftdownRadius = leftdownRadius;
    copy->rightupRadius = rightupRadius;
    copy->rightdownRadius = rightdownRadius;
    VgShape::clone(copy);
    // Set after the base class has filled the copy, so the copy ends up with this shape's path
    // whatever the base call did to it.
    copy->path = path;
    return copy;
}
