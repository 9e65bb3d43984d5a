// The DXF import's side facing the project: outlines read from a drawing become Custom shapes
// (one per sub-path) on processing layers, and a project's shapes are written out as a drawing.
#include "document/Custom.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"
#include "geometry/PathFlatten.h"
#include "import/DxfMappedOutlines.h"
#include "import/WkDxfHelper.h"
#include "import/WkDxfHelper_p.h"
#include "import/WkDxfWriter.h"

#include <QHash>
#include <QtDebug>

int WkDxfHelper::load(const QString& fileName, WkProject* project, QObject* owner)
{
    const int result = read(fileName);
    if (result == Read)
        makeShapes(project, owner);
    return result;
}

void WkDxfHelper::makeShapes(WkProject* project, QObject* owner)
{
    // Millimetres first, then upside down: one transform, as the two would accumulate.
    const QTransform placement = d->unitTransform * d->flipTransform;
    // The project's layer of a colour stays the same through one import: new layers only come
    // after the ones it has.
    QHash<QRgb, VgLayer*> layers;
    VgShape::expectShapes(d->drawing.size());
    d->shapes.reserve(d->drawing.size());
    // Qt maps a copy in one loop; the later half of the outlines on a second processor where one
    // is free.
    {
        WkDxfDrawingPath* outlines = d->drawing.data();
        DxfMappedOutlines mappedOutlines(outlines, d->drawing.size(), placement);
        for (int i = 0; i < d->drawing.size(); ++i) {
            WkDxfDrawingPath& outline = outlines[i];
            VgLayer* layer = layerOf(outline.colour, project, layers);
            const DxfMappedOutlines::Mapped next = mappedOutlines.next();
            const QPainterPath& mapped = next.path;
            auto place = [this, layer, owner](const QPainterPath& piece, const QPainterPath* frame) {
                auto* shape = new Custom(owner);
                shape->setLayer(layer);
                if (frame)
                    shape->setSubPath(piece, *frame);
                else
                    shape->setSubPath(piece);
                d->shapesBounds = d->shapesBounds.united(shape->getPath().boundingRect());
                d->shapes.append(shape);
            };
            // Most outlines are one piece, which needs no list of its pieces.
            if (next.whole) {
                place(mapped, &next.frame);
                continue;
            }
            for (const QPainterPath& piece : splitPathIntoSubpaths(mapped))
                place(piece, nullptr);
        }
    }
    d->drawing.clear();
}

VgLayer* WkDxfHelper::layerOf(const QColor& colour, WkProject* project, QHash<QRgb, VgLayer*>& layers)
{
    if (!project)
        return nullptr;
    auto known = layers.constFind(colour.rgb());
    if (known == layers.constEnd())
        known = layers.insert(colour.rgb(), project->outlineLayerFor(colour));
    return known.value();
}

bool WkDxfHelper::save(const QString& fileName, WkProject* project)
{
    return save(fileName, drawingOf(project));
}

WkDxfHelper::Drawing WkDxfHelper::drawingOf(WkProject* project)
{
    Drawing drawing;
    if (!project)
        return drawing;
    for (const VgLayer* layer : project->layerList())
        drawing.layers.append(layer->getLayer());
    // Bitmaps have no outline to cut; every other shape, group members included, is written.
    for (VgShape* shape : VgGroup::expanded(project->getShapes())) {
        if (!shape || shape->getType() == QLatin1String("Image") || shape->getPath().isEmpty())
            continue;
        const VgLayer* layer = shape->getLayer();
        drawing.outlines.append({shape->getPath(), layer ? QColor(layer->getColor()) : QColor(Qt::black),
                                 layer ? layer->getLayer() : QString()});
    }
    return drawing;
}

bool WkDxfHelper::save(const QString& fileName, const Drawing& drawing)
{
    QString error;
    if (!WkDxfWriter::write(fileName, drawing.layers, drawing.outlines, &error)) {
        qWarning().noquote() << "DXF export to" << fileName << "failed:" << error;
        return false;
    }
    return true;
}
