/*
 * Reads a project file and decodes the pictures of its "shapes" array ahead of opening the
 * project.
 */
#include "document/WkProjectLoad.h"

#include "document/VgImagePreload.h"

#include <QJsonArray>

WkProjectLoad WkProjectLoad::read(const QString& path)
{
    WkProjectLoad load;
    load.path = path;
    load.ok = WkProjectFile::read(path, &load.content, &load.error);
    // Created before the check, so images is non-null even after a failed read.
    load.images = std::make_shared<VgImagePreload>();
    if (load.ok)
        load.images->decodeShapes(load.content.data.value(QStringLiteral("shapes")).toArray());
    return load;
}
