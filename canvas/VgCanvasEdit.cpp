/*
 * Holds the canvas's editing operations that turn a request from outside into shapes, overlays or
 * previews. They work through the private object d, which holds the current project, the fill
 * engine, the background grid, the eraser brush and the preview items. Traced outlines become a
 * group that enters the design through an undo command, while previews are handed to their own
 * items. Text and node editing are passed to the editor objects once the canvas has prepared them.
 * Operations that need a project return without effect when none is set.
 */
#include "canvas/VgCanvas.h"

#include "autofill/AutoFill.h"
#include "canvas/VgCanvasPrivate.h"
#include "canvas/VgEditNode.h"
#include "canvas/VgEditText.h"
#include "canvas/VgPreviewArray.h"
#include "canvas/VgPreviewOffset.h"
#include "canvas/VgSelect.h"
#include "document/Custom.h"
#include "document/ShapeOutline.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgGroup.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/VgShapeFactory.h"
#include "document/VgText.h"
#include "document/VgVector.h"
#include "document/WkProject.h"
#include "document/commands/VgAddShapesCommand.h"
#include "imageedit/ImageConversion.h"
#include "import/VgContours.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

#include <opencv2/imgproc.hpp>

namespace vgcanvas_edit_detail {


// The cell shape of a stored material test, by the type its JSON names.
VgShape* cellShapeFor(const QString& type, QObject* parent)
{
    static const QStringList primitives{QStringLiteral("Line"), QStringLiteral("Rectangle"),
                                        QStringLiteral("Ellipse"), QStringLiteral("Polygon"),
                                        QStringLiteral("Custom")};
    // "Custom" is accepted here although creatShape() returns null for that name. Types outside
    // the list go to the factory, whose result may be null, so the caller tests it.
    if (primitives.contains(type))
        return new Custom(parent);
    return VgShapeFactory::create(type, parent);
}

} // namespace vgcanvas_edit_detail

// The new shape gets the canvas as its parent but is not added to the project or the undo stack.
// An unknown name gives null, which the caller must handle.
VgShape* VgCanvas::creatShape(const QString& shapename)
{
    static const QStringList primitives{QStringLiteral("Line"), QStringLiteral("Rectangle"),
                                        QStringLiteral("Ellipse"), QStringLiteral("Polygon")};
    if (primitives.contains(shapename))
        return new Custom(this);
    if (shapename == QLatin1String("Image"))
        return new VgImage(this);
    if (shapename == QLatin1String("Vector"))
        return new VgVector(this);
    return nullptr;
}

void VgCanvas::extractingContours(VgContours* contours)
{
    WkProject* project = d->currProject;
    if (!project)
        return;
    // The last selected shape, or the project's current image when nothing is selected.
    const QList<VgShape*> selection = project->getSelectedShapes();
    // A selection whose last shape is not an image gives null here and ends in the warning below.
    // It does not fall back to the default image.
    VgImage* image = selection.isEmpty() ? project->getDefaultImage() : qobject_cast<VgImage*>(selection.last());
    if (!contours || !image) {
        qWarning() << "extractingContours - no image to place the contours on";
        return;
    }
    // Contours too short to fit come as empty outlines: they make no shape, and when no outline
    // is left nothing joins the design (no empty group, no undo step).
    if (contours->getPath().isEmpty())
        return;
    // Picture pixels to work coordinates.
    const QTransform t = QTransform::fromScale(image->getXScale(), image->getYScale()) * image->getTransform();
    VgLayer* layer = getVectorLayer();
    auto* group = new VgGroup(this);
    group->setType(QStringLiteral("VgGroup"));
    // The scale is applied before the image's own transform, because Qt applies the left factor of
    // a product first. With a scale of 0.1 and a transform that moves by (20, 5), pixel (100, 40)
    // becomes (10, 4) and then (30, 9). The members below use the same mapping, so they line up
    // with the group's path.
    group->setPath(t.map(contours->getPath()));
    group->setLayer(layer);
    layer->setNeedUpdate(true);
    project->setCurrLayer(layer);
    for (const QPainterPath& outline : contours->getPaths()) {
        if (outline.isEmpty())
            continue;
        auto* member = new Custom(group);
        member->setPath(t.map(outline));
        member->setLayer(layer);
        layer->setNeedUpdate(true);
        group->originShapes().append(member);
    }
    // Replaces the vector layer given to the group above, once its members have been added.
    group->setLayer(project->getGroupLayer());
    d->push(new VgAddShapesCommand(project, {group}));
    update();
}

// Selects the text alone, regenerates its path, then opens the editor on it. The editor gets its
// shape and view transform before beginEdit(), and the cursor is placed last, from the point that
// was passed in. A shape that is not a text leaves state and selection as they were.
void VgCanvas::onEnterEditText(VgShape* shape, const QPointF& point)
{
    auto* text = qobject_cast<VgText*>(shape);
    if (!text || !d->currProject)
        return;
    setState(QStringLiteral("Edit Text"));
    d->currProject->setSelectedShapes({shape});
    d->select->updateSelected();
    emit currTextChanged();
    text->setFocus(true);
    text->genPath();
    update();
    d->editText->setVisible(true);
    d->editText->setTextShape(text);
    // This passes the address of the project's transform rather than a value, so the pointer is
    // good only as long as that project exists.
    d->editText->setViewTransform(&d->currProject->getTransformWork());
    d->editText->beginEdit();
    d->editText->setCursorFromPoint(point);
}

void VgCanvas::onEnterEditNode(VgShape* shape)
{
    d->editNode->editNodeEnterAction(shape);
}

// The brush outline depends on both type and size, so it is rebuilt through setEraserSize() with
// the size unchanged.
void VgCanvas::setEraserType(int value)
{
    d->eraserType = value;
    setEraserSize(d->eraserSize);
}

// Type 0 gives a square brush and type 1 a round one; other types leave the path empty. The
// outline starts at its top-left corner, not its centre: size 20 covers 0 to 20 on both axes, with
// the middle at (10, 10).
void VgCanvas::setEraserSize(int value)
{
    d->eraserSize = value;
    QPainterPath brush;
    const QRectF square(0, 0, value, value);
    if (d->eraserType == 0)
        brush.addRect(square);
    else if (d->eraserType == 1)
        brush.addEllipse(square);
    d->eraserShape->setPath(brush);
    update();
}

void VgCanvas::templateSelect()
{
    d->autoFill->setTemplateSelect(true);
}

void VgCanvas::contoursShowRect()
{
    cv::Mat picture = d->autoFill->getMat();
    if (!picture.empty()) {
        for (const AutoFillMatch& match : d->autoFill->getMatches()) {
            // The corners come in order around the rotated rectangle, so joining each to the next
            // draws its outline. The modulo closes it: for i = 3 the line runs from corner 3 back
            // to corner 0.
            cv::Point2f corners[4];
            match.rect.points(corners);
            for (int i = 0; i < 4; ++i)
                cv::line(picture, corners[i], corners[(i + 1) % 4], cv::Scalar(0, 0, 255), 2, 8, 0);
        }
    }
    // Without a picture, a null image goes to both the engine and the grid.
    const QImage image = picture.empty() ? QImage() : matToQImage(picture);
    d->autoFill->setImage(image);
    d->backgroundGrid->updateImage(image);
    update();
}

// "arr" previews the selected shapes as an array, "offset" takes their rounded outlines, and
// "editarr" rebuilds the preview from the settings stored on a layer. Another type empties the
// array preview and leaves the offset preview alone.
void VgCanvas::setPreviewShapes(const QString& type, int layerIdx)
{
    using namespace vgcanvas_edit_detail;
    WkProject* project = d->currProject;
    if (!project)
        return;
    if (type == QLatin1String("arr")) {
        d->previewArray->setShapes(project->getSelectedShapes());
        d->previewArray->update();
    } else if (type == QLatin1String("offset")) {
        QList<QPainterPath> outlines;
        for (VgShape* shape : project->getSelectedShapes())
            outlines << roundedOutline(shape);
        d->previewOffset->setPaths(outlines);
    } else if (type == QLatin1String("editarr")) {
        if (layerIdx < 0 || layerIdx >= project->layerList().size())
            return;
        VgLayer* layer = project->layerList().at(layerIdx);
        // Text that is not a valid JSON object gives an empty record, so the numbers below become
        // 0 and the title empty.
        const QJsonObject record = QJsonDocument::fromJson(layer->getOrigJsonValue().toUtf8()).object();
        VgPreviewArray* preview = d->previewArray;
        preview->setRows(record.value(QStringLiteral("rows")).toInt());
        preview->setColumns(record.value(QStringLiteral("columns")).toInt());
        preview->setSpacingRow(record.value(QStringLiteral("spacingRow")).toDouble());
        preview->setSpacingColumn(record.value(QStringLiteral("spacingColumn")).toDouble());
        // Reading a double and casting cuts off the fraction: 12.7 becomes 12. toInt() would
        // return 0 for a value that is not whole, as it does for the rows and columns above.
        preview->setMinPower(static_cast<int>(record.value(QStringLiteral("minPower")).toDouble()));
        preview->setMaxPower(static_cast<int>(record.value(QStringLiteral("maxPower")).toDouble()));
        preview->setMinSpeed(static_cast<int>(record.value(QStringLiteral("minSpeed")).toDouble()));
        preview->setMaxSpeed(static_cast<int>(record.value(QStringLiteral("maxSpeed")).toDouble()));
        preview->setTitle(record.value(QStringLiteral("title")).toString());
        preview->setTextMode(record.value(QStringLiteral("textMode")).toInt());
        preview->setTextSpeed(static_cast<int>(record.value(QStringLiteral("textSpeed")).toDouble()));
        preview->setTextPower(static_cast<int>(record.value(QStringLiteral("textPower")).toDouble()));
        const QJsonObject origShape = record.value(QStringLiteral("origShape")).toObject();
        const QString cellType =
            origShape.value(QStringLiteral("shape")).toObject().value(QStringLiteral("type")).toString();
        // Stays the identity when no group lies on the layer; when several do, the last one found
        // sets the placement.
        QTransform placement;
        for (VgShape* shape : project->getShapes()) {
            if (shape->getType() == QLatin1String("VgGroup") && shape->getLayer() == layer)
                placement = shape->getTransform();
        }
        QList<VgShape*> cells;
        if (VgShape* cell = cellShapeFor(cellType, parent())) {
            cell->fromJson(origShape);
            cell->setLayer(layer);
            cells << cell;
        }
        // The edited test is shown only as the preview; its layer regains the output flag it
        // had when the edit ends, also when the dialog is cancelled.
        if (d->editedLayer != layer) {
            d->editedLayer = layer;
            d->editedLayerOutput = layer->getOutput();
        }
        layer->setOutput(false);
        preview->setShapes(cells);
        preview->setGroupTransform(placement);
        preview->setEditLayerIdx(layerIdx);
        preview->update();
    } else {
        d->previewArray->setShapes({});
    }
}
