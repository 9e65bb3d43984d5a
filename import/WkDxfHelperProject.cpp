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

void WkDxfHelper::placeOutlines()
{
    const QTransform placement = outlinePlacement();
    d->placed.reserve(size_t(d->drawing.size()));
    for (WkDxfDrawingPath& outline : d->drawing)
        d->placed.push_back(DxfMappedOutlines::mapped(outline.path, placement));
    d->outlinesPlaced = true;
}

QTransform WkDxfHelper::outlinePlacement() const
{
    // Millimetres first, then upside down: one transform, as the two would accumulate.
    return d->unitTransform * d->flipTransform;
}

void WkDxfHelper::makeShapes(WkProject* project, QObject* owner)
{
    // The project's layer of a colour stays the same through one import: new layers only come
    // after the ones it has.
    QHash<QRgb, VgLayer*> layers;
    VgShape::expectShapes(d->drawing.size());
    d->shapes.reserve(d->drawing.size());
    auto make = [this, project, owner, &layers](const QColor& colour, const DxfMappedOutlines::Mapped& next) {
        VgLayer* layer = layerOf(colour, project, layers);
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
            place(next.path, &next.frame);
            return;
        }
        for (const QPainterPath& piece : splitPathIntoSubpaths(next.path))
            place(piece, nullptr);
    };
    WkDxfDrawingPath* outlines = d->drawing.data();
    if (d->outlinesPlaced) {
        for (int i = 0; i < d->drawing.size(); ++i) {
            // Let go of as soon as its shape has it: a later move shifts the outline in place.
            const DxfMappedOutlines::Mapped next = std::move(d->placed[size_t(i)]);
            make(outlines[i].colour, next);
        }
    } else {
        // Qt maps a copy in one loop; the later half of the outlines on a second processor where
        // one is free.
        DxfMappedOutlines mappedOutlines(outlines, d->drawing.size(), outlinePlacement());
        for (int i = 0; i < d->drawing.size(); ++i)
            make(outlines[i].colour, mappedOutlines.next());
    }
    d->drawing.clear();
    d->placed = {};
    d->outlinesPlaced = false;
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
