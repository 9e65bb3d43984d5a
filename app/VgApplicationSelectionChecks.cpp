// Questions the tool bars ask about the selection before they enable a command.
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "document/VgGroup.h"
#include "document/WkProject.h"

#include <QPainterPath>
#include <QPolygonF>

// An empty selection counts as closed, while one open subpath in one shape turns the whole answer
// false.
bool VgApplication::checkSelectShapesIsClose() const
{
    for (const VgShape* shape : d->project->getSelectedShapes()) {
        const QPainterPath path = shape->getPath();
        // An empty path has no subpaths, so it would pass the loop below unchecked and count as
        // closed.
        if (path.elementCount() < 2)
            return false;
        for (const QPolygonF& outline : path.toSubpathPolygons()) {
            // QPointF compares fuzzily.
            if (outline.size() < 2 || outline.first() != outline.last())
                return false;
        }
    }
    return true;
}

bool VgApplication::checkSelectShapesContainsImage() const
{
    // Goes through the expanded selection, not the selection itself, and stops at the first image.
    for (const VgShape* shape : VgGroup::expanded(d->project->getSelectedShapes())) {
        if (shape->getType() == QLatin1String("Image"))
            return true;
    }
    return false;
}
