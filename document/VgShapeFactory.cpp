/*
 * Turns type strings into shape objects and fills them from JSON. A table pairs each string with a
 * function that constructs one class; the lookup walks it and calls the first match. Reading from
 * JSON takes the type out of the nested "shape" object, creates the shape, then lets the shape
 * read its own fields. An unlisted type gives null on both routes.
 */
#include "document/VgShapeFactory.h"

#include "document/Custom.h"
#include "document/JsonCodecs.h"
#include "document/VgGroup.h"
#include "document/VgImage.h"
#include "document/VgText.h"
#include "document/VgVector.h"

#include <QJsonObject>

namespace vgshapefactory_detail {

using Creator = VgShape* (*)(QObject* parent);

// Wraps a constructor, whose address cannot be taken, in a plain function that fits the table.
template <typename T>
VgShape* make(QObject* parent)
{
    return new T(parent);
}

struct Entry
{
    const char* type;
    Creator create;
};

// The primitive tools' types all read into a Custom, which keeps the stored type string.
const Entry kShapeTypes[] = {
    {"Line", &make<Custom>},
    {"Rectangle", &make<Custom>},
    {"Ellipse", &make<Custom>},
    {"Polygon", &make<Custom>},
    {"Custom", &make<Custom>},
    {"Vector", &make<VgVector>},
    {"Text", &make<VgText>},
    {"Image", &make<VgImage>},
    {"VgGroup", &make<VgGroup>},
};

} // namespace vgshapefactory_detail

VgShape* VgShapeFactory::create(const QString& type, QObject* parent)
{
    for (const auto& entry : vgshapefactory_detail::kShapeTypes) {
        // The match is case-sensitive: "Line" gives a Custom, "line" gives null.
        if (type == QLatin1String(entry.type))
            return entry.create(parent);
    }
    return nullptr;
}

VgShape* VgShapeFactory::createFromJson(const QJsonValue& element, QObject* parent)
{
    const QJsonObject object = element.toObject();
    const QString type = jsonToString(object.value(QStringLiteral("shape")).toObject().value(QStringLiteral("type")));
    VgShape* shape = create(type, parent);
    // The whole element is passed on, because subclasses such as VgText keep their own fields
    // beside "shape".
    if (shape)
        shape->fromJson(object);
    return shape;
}
