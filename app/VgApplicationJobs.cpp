// The application's G-code jobs: the job list built from the project's shapes, and the generation
// task that orders the shapes and writes the program on the thread pool.
#include "app/VgApplication.h"

#include "app/QmlUtils.h"
#include "app/SystemConfigCtl.h"
#include "canvas/VgCanvas.h"
#include "device/DeviceCtl.h"
#include "document/Custom.h"
#include "document/DesignEnums.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgGroup.h"
#include "document/VgImage.h"
#include "document/VgJobItem.h"
#include "document/VgLayer.h"
#include "document/VgShape.h"
#include "document/WkProject.h"
#include "gcode/WkGCode.h"
#include "geometry/ClipperPaths.h"
#include "geometry/PathFlatten.h"
#include "imageedit/ImageConversion.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtGlobal>

namespace vgApplicationJobs {

// The mode a shape is processed in: its layer's, or for a label of a material-test grid (a mixed
// layer's shape without its own parameters) the text mode the grid was made with.
int effectiveMode(const VgShape* shape)
{
    const VgLayer* layer = shape->getLayer();
    if (!layer->getIsMixed() || shape->getSubLayer())
        return layer->getMode();
    const QJsonObject record = QJsonDocument::fromJson(layer->getOrigJsonValue().toUtf8()).object();
    return record.value(QStringLiteral("textMode")).toInt(0);
}

QPainterPath outlineOf(VgShape* shape)
{
    if (shape->getRadius() == 0)
        return shape->getPath();
    auto* rectangle = qobject_cast<Custom*>(shape);
    if (rectangle && shape->getType() == QLatin1String("Rectangle"))
        return VgCanvas::getShapePathWithRadius(rectangle);
    return VgCanvas::getShapePathWithRadius(shape->getPath(), shape->getRadius());
}

QList<QPainterPath> flatPieces(const QPainterPath& outline)
{
    QList<QPainterPath> pieces;
    for (const QPainterPath& piece : splitPathIntoSubpaths(outline))
        pieces.append(flattenPath(piece));
    return pieces;
}

// One item per sub-path of the outline, moved by the layer's cut offset.
void appendOutlineItems(QList<VgJobItem>& jobs, VgShape* shape, const QTransform& toJob)
{
    const double cutOffset = shape->getLayer()->getCutOffset();
    for (QPainterPath piece : flatPieces(outlineOf(shape))) {
        if (cutOffset != 0.0)
            piece = offsetPath(piece, cutOffset, 1);
        VgJobItem item;
        item.outline = true;
        item.path = toJob.map(piece);
        item.layer = shape->getLayer();
        item.subLayer = shape->getSubLayer();
        jobs.append(item);
    }
}

// The hatch of the outlines, with the interval, speed and over-scan of the first shape's layer.
VgJobItem hatchItem(const QList<VgShape*>& shapes, const QTransform& toJob)
{
    QPainterPath outlines;
    for (VgShape* shape : shapes)
        outlines.addPath(outlineOf(shape));
    VgLayer* layer = shapes.first()->getLayer();
    const double turn = layer->getSpeed() / 60.0 * layer->getOverScan() / 100.0;
    VgJobItem item;
    item.path = toJob.map(genFillPath(flatPieces(outlines), layer->getFillInterval(), turn));
    item.layer = layer;
    item.subLayer = shapes.first()->getSubLayer();
    return item;
}

// The engraving picture: grey-scale pictures as processed (white burns at the shape's minimum
// power); the others in grey levels over white, burnt black and white.
VgJobItem bitmapItem(VgImage* image, const QTransform& toJob)
{
    VgJobItem item;
    item.layer = image->getLayer();
    item.subLayer = image->getSubLayer();
    QPainterPath area;
    area.addRect(image->getPath().boundingRect());
    item.path = toJob.map(area);
    const QImage picture = matToQImage(image->processScaledImage());
    if (image->getMode() == vg::design::Grayscale) {
        item.image = picture;
        item.minPower = image->getMinPower();
        return item;
    }
    QImage grey(picture.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = grey.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const int alpha = qAlpha(pixel);
            const auto overWhite = [alpha](int channel) { return (channel * alpha + 255 * (255 - alpha)) / 255; };
            row[x] = static_cast<uchar>(
                (11 * overWhite(qRed(pixel)) + 16 * overWhite(qGreen(pixel)) + 5 * overWhite(qBlue(pixel))) / 32);
        }
    }
    item.image = grey;
    item.minPower = 100;
    return item;
}

} // namespace vgApplicationJobs

void VgApplication::orderShapes(QPointF startpoint, int pathplanning)
{
    orderShapes(project(), getCanvas(), startpoint, pathplanning);
}

void VgApplication::orderShapes(WkProject* project, VgCanvas* canvas, QPointF startpoint, int pathplanning)
{
    // Every path-planning mode gives the shapes' own order for now.
    Q_UNUSED(pathplanning)
    if (!project)
        return;
    QList<VgJobItem> jobs;
    if (!canvas || !canvas->getBackgroundGrid()) {
        project->setJobList(jobs);
        return;
    }

    const QList<VgShape*> selection = project->getSelectedShapes();
    const QList<VgShape*> candidates =
        VgGroup::expanded(getIsCutSelected() && !selection.isEmpty() ? selection : project->getShapes());
    QTransform job = canvas->getBackgroundGrid()->getTransform();
    job.translate(startpoint.x(), startpoint.y());
    // Read once: this runs on the pool while the user may edit the machine.
    const DeviceCtlSnapshot machine = deviceCtl()->snapshot();
    if (machine.laserOffsetEnabled)
        job.translate(-machine.laserOffset.x(), -machine.laserOffset.y());
    const QTransform toJob = job.inverted() * getUnitTransform(systemConfig()->unit());

    // Fill shapes of a plain Fill layer become one hatch per layer, after the other items.
    QMap<QString, QList<VgShape*>> fills;
    for (VgShape* shape : candidates) {
        VgLayer* layer = shape->getLayer();
        if (!layer || !layer->getOutput()) {
            qDebug() << "continue1";
            continue;
        }
        if (canvas->getStartFrom() == vg::design::AbsoluteCoordinates && !shape->getIsWithinBoundary()) {
            qDebug() << "continue2";
            continue;
        }
        auto* image = qobject_cast<VgImage*>(shape);
        switch (vgApplicationJobs::effectiveMode(shape)) {
        case VgLayer::Line:
        case VgLayer::Cut:
            vgApplicationJobs::appendOutlineItems(jobs, shape, toJob);
            break;
        case VgLayer::Fill:
            if (layer->getIsMixed())
                jobs.append(vgApplicationJobs::hatchItem({shape}, toJob));
            else
                fills[layer->getLayer()].append(shape);
            break;
        case VgLayer::Image:
            if (image)
                jobs.append(vgApplicationJobs::bitmapItem(image, toJob));
            else if (layer->getIsMixed())
                vgApplicationJobs::appendOutlineItems(jobs, shape, toJob);
            break;
        default:
            break;
        }
    }
    for (const QList<VgShape*>& shapes : qAsConst(fills))
        jobs.append(vgApplicationJobs::hatchItem(shapes, toJob));
    project->setJobList(jobs);
}

QStringList VgApplication::genJobGCodes(WkProject* project, VgCanvas* canvas, WkGCode* gcode, int pathplanning)
{
    if (!project || !canvas || !gcode)
        return {};
    const QVariant bounds = canvas->getAllBoundingRect();
    const QPointF start = getStartPoint(canvas->getStartFrom(), canvas->getJobOrigin(), bounds.toRectF());
    orderShapes(project, canvas, start, pathplanning);
    const QRectF origin = canvas->getOriginRect(bounds).toRectF();
    return gcode->genGCodes(project, start, origin, canvas->getStartFrom());
}

bool VgApplication::execGenGCodeTask(std::function<void(const QStringList&)> callback)
{
    if (!tryBeginGCodeTask())
        return false;
    QtConcurrent::run(QThreadPool::globalInstance(), [this, callback] {
        const QStringList lines = genJobGCodes(project(), getCanvas(), gcode(), systemConfig()->processingPathPlanning());
        if (callback)
            callback(lines);
        endGCodeTask();
    });
    return true;
}

bool VgApplication::execGenGCodeTask(const QJSValue& callback)
{
    if (isGCodeTaskBusy())
        return false;
    const int id = QmlUtils::registerCallback(callback);
    QObject* context = getCanvas() ? static_cast<QObject*>(getCanvas()) : this;
    return execGenGCodeTask([context, id](const QStringList& lines) {
        qlonglong total = 0;
        for (const QString& line : lines)
            total += line.size();
        QmlUtils::invokeMethod(context, id, {QVariant(lines), QVariant(total)}, true, false);
    });
}
