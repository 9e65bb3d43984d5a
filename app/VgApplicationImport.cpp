// Files and pictures coming into the current project: routed by suffix to the readers, split
// into plain outlines, placed, and added as one undo step (or held for the too-large warning).
#include "app/shell/LogPrefix.h"
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "app/FileFailureNotice.h"
#include "canvas/VgCanvas.h"
#include "cloud/AnalyticsReporter.h"
#include "device/DeviceCtl.h"
#include "document/Custom.h"
#include "document/JsonCodecs.h"
#include "document/PictureDecoder.h"
#include "document/VgGroup.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/WkProject.h"
#include "document/commands/VgAddLayerCommand.h"
#include "document/commands/VgAddSVGShapesCommand.h"
#include "document/commands/VgAddShapesCommand.h"
#include "geometry/FreeSpot.h"
#include "geometry/PathFlatten.h"
#include "import/WkDxfHelper.h"
#include "import/WkSvgHelper.h"

#include <QCursor>
#include <QFileInfo>
#include <QFutureInterface>
#include <QFutureWatcher>
#include <QImage>
#include <QThreadPool>
#include <QUrl>
#include <QtDebug>

#include <algorithm>
#include <memory>

namespace vgapp_import_detail {

bool isPictureSuffix(const QString& suffix)
{
    static const QStringList pictures{QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("png")};
    return pictures.contains(suffix);
}

// Built-in samples and image-library items land in the middle of the work area.
bool placedInCentre(const QString& path, bool centerInCanvas)
{
    return centerInCanvas || path.startsWith(QLatin1String(":/image/import/")) ||
           path.endsWith(QLatin1String("tmp/_tmp_.svg"));
}

QRectF unitedBounds(const QList<VgShape*>& shapes)
{
    QRectF bounds;
    for (VgShape* shape : shapes)
        bounds = bounds.united(shape->getPath().boundingRect());
    return bounds;
}

// One Custom shape per sub-path of outline, on layer; outline is in work coordinates.
QList<VgShape*> customPieces(const QPainterPath& outline, VgLayer* layer, const QTransform& transform, QObject* owner)
{
    QList<VgShape*> pieces;
    for (const QPainterPath& subPath : splitPathIntoSubpaths(outline)) {
        auto* piece = new Custom(owner);
        piece->setLayer(layer);
        piece->setPath(subPath);
        if (!transform.isIdentity())
            piece->transformTo(transform);
        pieces.append(piece);
    }
    return pieces;
}

// The reader's shapes as plain outlines, one per sub-path; the reader's own shapes are freed.
// Embedded bitmaps stay, re-read from what they show in the box they had. Mode 1 turns the
// layers of coloured strokes into Cut layers.
QList<VgShape*> svgPieces(const QList<VgShape*>& read, int mode, QObject* owner)
{
    QList<VgShape*> pieces;
    for (VgShape* shape : read) {
        VgLayer* layer = shape->getLayer();
        if (mode == 1 && layer && QColor(layer->getColor()) != QColor(Qt::black)) {
            layer->setMode(VgLayer::Cut);
            layer->setNeedUpdate(true);
        }
        if (auto* image = qobject_cast<VgImage*>(shape)) {
            const QRectF box = image->getPath().boundingRect();
            image->loadImage(image->getShowImage());
            image->setRect(box);
            image->setParent(owner);
            pieces.append(image);
            continue;
        }
        const QTransform transform = shape->getTransform();
        pieces += customPieces(transform.inverted().map(shape->getPath()), layer, transform, owner);
        delete shape;
    }
    return pieces;
}

// A picture file decoded on the pool, with the PNG text it is stored as: the picture, or the
// reason to tell the user.
struct DecodedPicture
{
    QImage picture;
    QString pngBase64;
    QString error;
};

// Of the progress shown, decoding takes this much; the PNG text the rest.
constexpr int kDecodingShare = 80;

// A DXF file read on the pool: the reader holding the drawing, and how the reading ended.
struct ReadDrawing
{
    std::shared_ptr<WkDxfHelper> reader;
    int result = WkDxfHelper::CannotOpen;
};

// Of the progress shown, reading the groups takes this much; joining and placing the rest.
constexpr int kReadingShare = 90;

// The shapes made of a new image, which is freed when it made none.
QList<VgShape*> keptOrFreed(VgImage* image, const QList<VgShape*>& shapes)
{
    if (shapes.isEmpty())
        delete image;
    return shapes;
}

} // namespace vgapp_import_detail

bool VgApplication::importUrl(const QString& url)
{
    // A second start may hand over a plain path as well as a file URL.
    const QUrl parsed(url);
    return import(parsed.isLocalFile() ? parsed.toLocalFile() : url, false, 0);
}

void VgApplication::importUrls(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls)
        importUrl(url.toString());
    if (d->canvas)
        d->canvas->setState(QStringLiteral("Select"));
}

bool VgApplication::import(const QString& path, bool flag, int mode)
{
    qInfo() << "[import] -" << path << flag << mode;
    return importPlaced(path, mode,
                        vgapp_import_detail::placedInCentre(path, flag) ? ImportPlacement::Centred : ImportPlacement::AtMouse);
}

bool VgApplication::importChosen(const QString& path, int mode)
{
    qInfo() << "[import] - chosen" << path << mode;
    return importPlaced(path, mode,
                        vgapp_import_detail::placedInCentre(path, false) ? ImportPlacement::Centred
                                                                         : ImportPlacement::BesideDesign);
}

bool VgApplication::importPlaced(const QString& path, int mode, ImportPlacement placement)
{
    d->lastImportGroup = nullptr;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("vnx")) {
        emit pathChanged(path);
        return true;
    }
    const bool readable = vgapp_import_detail::isPictureSuffix(suffix) || suffix == QLatin1String("svg")
                          || suffix == QLatin1String("dxf");
    if (readable && !QFileInfo(path).isFile()) {
        requesShowToast(vgapp::fileFailureNotice(path), 5000);
        return false;
    }
    if (vgapp_import_detail::isPictureSuffix(suffix)) {
        importPictureFile(path, placement);
        return true;
    }
    if (suffix == QLatin1String("dxf")) {
        importDxfFile(path, placement);
        return true;
    }
    if (suffix != QLatin1String("svg")) {
        qWarning().noquote() << VG_LOG_PREFIX << "import: no reader for" << path;
        requesShowToast(tr("%1 cannot be imported").arg(QFileInfo(path).fileName()), 3000);
        return false;
    }
    const QList<VgShape*> shapes = vgapp_import_detail::svgPieces(importSvg(path), mode, d->canvas.data());
    admitRead(shapes, vgapp_import_detail::unitedBounds(shapes), path, placement);
    return true;
}

void VgApplication::admitRead(const QList<VgShape*>& shapes, const QRectF& bounds, const QString& path,
                              ImportPlacement placement)
{
    if (shapes.isEmpty()) {
        requesShowToast(vgapp::fileFailureNotice(path), 5000);
        d->layerModel->itemReset();
        return;
    }
    admitImport(shapes, bounds, nullptr, placement);
    if (d->analyticsReporter)
        d->analyticsReporter->reportCommonEvent(AnalyticsReporter::ImportEvent, AnalyticsReporter::ReasonNone,
                                                QFileInfo(path).suffix().toLower());
    if (d->canvas)
        d->canvas->update();
}

void VgApplication::importDxfFile(const QString& path, ImportPlacement placement)
{
    // A large drawing takes seconds to read: the pool reads it, reporting how far it is and
    // stopping when given up; the shapes, children of the canvas on the project's layers, are
    // made here once the drawing is whole.
    QFutureInterface<vgapp_import_detail::ReadDrawing> reading;
    reading.setProgressRange(0, 100);
    reading.reportStarted();
    auto* watcher = new QFutureWatcher<vgapp_import_detail::ReadDrawing>(this);
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this,
            [this](int percent) { setDxfImportProgress(percent); });
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path, placement] {
        watcher->deleteLater();
        d->dxfImports.removeOne(watcher);
        if (d->dxfImports.isEmpty())
            setDxfImportProgress(-1);
        if (watcher->isCanceled()) {
            qInfo().noquote() << VG_LOG_PREFIX << "import of" << path << "given up";
            return;
        }
        const vgapp_import_detail::ReadDrawing read = watcher->result();
        if (read.result != WkDxfHelper::Read) {
            admitRead({}, QRectF(), path, placement);
            return;
        }
        read.reader->makeShapes(d->project, d->canvas.data());
        d->layerModel->itemReset();
        admitRead(read.reader->getShapes(), read.reader->shapesBounds(), path, placement);
    });
    watcher->setFuture(reading.future());
    d->dxfImports.append(watcher);
    setDxfImportProgress(0);
    QThreadPool::globalInstance()->start([reading, path]() mutable {
        vgapp_import_detail::ReadDrawing read;
        read.reader = std::make_shared<WkDxfHelper>();
        read.result = read.reader->read(path, [&reading](int percent) {
            reading.setProgressValue(percent * vgapp_import_detail::kReadingShare / 100);
            return !reading.isCanceled();
        });
        reading.setProgressValue(100);
        reading.reportResult(read);
        reading.reportFinished();
    });
}

int VgApplication::dxfImportProgress() const
{
    return d->dxfImportProgress;
}

void VgApplication::setDxfImportProgress(int percent)
{
    if (percent == d->dxfImportProgress)
        return;
    d->dxfImportProgress = percent;
    emit dxfImportProgressChanged();
}

void VgApplication::cancelDxfImports()
{
    for (QFutureWatcherBase* watcher : qAsConst(d->dxfImports))
        watcher->cancel();
}

void VgApplication::importPictureFile(const QString& path, ImportPlacement placement)
{
    // A photo takes seconds to decode: the pool decodes it and reports how far it is; the shape
    // is made here once the picture is whole.
    QFutureInterface<vgapp_import_detail::DecodedPicture> decoding;
    decoding.setProgressRange(0, 100);
    decoding.reportStarted();
    auto* watcher = new QFutureWatcher<vgapp_import_detail::DecodedPicture>(this);
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this,
            [this](int percent) { setPictureImportProgress(percent); });
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path, placement] {
        watcher->deleteLater();
        const vgapp_import_detail::DecodedPicture decoded = watcher->result();
        if (--d->picturesDecoding == 0)
            setPictureImportProgress(-1);
        if (decoded.picture.isNull()) {
            qWarning().noquote() << VG_LOG_PREFIX << "import:" << path << "gave no picture" << decoded.error;
            requesShowToast(decoded.error.isEmpty() ? vgapp::fileFailureNotice(path) : decoded.error, 5000);
            return;
        }
        const int layersBefore = d->project->layerList().size();
        auto* image = new VgImage(d->canvas.data());
        image->loadImage(decoded.picture, decoded.pngBase64);
        const QList<VgShape*> shapes = vgapp_import_detail::keptOrFreed(image, importImage(image));
        if (shapes.isEmpty()) {
            requesShowToast(vgapp::fileFailureNotice(path), 5000);
            d->layerModel->itemReset();
            return;
        }
        VgLayer* newImageLayer =
            d->project->layerList().size() == layersBefore + 1 ? d->project->layerList().last() : nullptr;
        admitImport(shapes, newImageLayer, placement);
        if (d->analyticsReporter)
            d->analyticsReporter->reportCommonEvent(AnalyticsReporter::ImportEvent, AnalyticsReporter::ReasonNone,
                                                    QFileInfo(path).suffix().toLower());
        if (d->canvas)
            d->canvas->update();
    });
    watcher->setFuture(decoding.future());
    ++d->picturesDecoding;
    setPictureImportProgress(0);
    QThreadPool::globalInstance()->start([decoding, path]() mutable {
        vgapp_import_detail::DecodedPicture decoded;
        decoded.picture = PictureDecoder::decodeFile(path, &decoded.error, [&decoding](int percent) {
            decoding.setProgressValue(percent * vgapp_import_detail::kDecodingShare / 100);
        });
        decoded.pngBase64 = imageToBase64(decoded.picture);
        decoding.setProgressValue(100);
        decoding.reportResult(decoded);
        decoding.reportFinished();
    });
}

int VgApplication::pictureImportProgress() const
{
    return d->pictureImportProgress;
}

void VgApplication::setPictureImportProgress(int percent)
{
    if (percent == d->pictureImportProgress)
        return;
    d->pictureImportProgress = percent;
    emit pictureImportProgressChanged();
}

void VgApplication::admitImport(const QList<VgShape*>& shapes, VgLayer* newImageLayer, ImportPlacement placement)
{
    admitImport(shapes, vgapp_import_detail::unitedBounds(shapes), newImageLayer, placement);
}

void VgApplication::admitImport(const QList<VgShape*>& shapes, const QRectF& bounds, VgLayer* newImageLayer,
                                ImportPlacement placement)
{
    // Measured once for the size check and the placing: a large import has tens of thousands.
    if (pictureRatio(bounds) != -1) {
        // The batch waits for the answer to the too-large warning, asked once for all batches.
        if (d->pendingImports.isEmpty() && d->canvas)
            d->canvas->onOpenReszieWarDlg();
        d->pendingImports.append({shapes, bounds});
        return;
    }
    QTransform move;
    if (placement == ImportPlacement::BesideDesign)
        move = besideDesignMove(bounds);
    else if (placement == ImportPlacement::Centred || !d->canvas)
        move = placingMove(bounds, outsideCanvas());
    else
        move = placingMove(bounds, cursorOnCanvas());
    addWithImageLayer(shapes, newImageLayer, move);
}

QTransform VgApplication::besideDesignMove(const QRectF& bounds) const
{
    // A grid of 5 mm, coarser on large areas, keeps the search short; 2 mm stay clear around.
    const QRectF area = d->canvas ? d->canvas->getBackgroundRect() : QRectF(QPointF(), d->deviceCtl->size());
    const double step = std::max(5.0, std::max(area.width(), area.height()) / 80.0);
    QList<QRectF> taken;
    for (VgShape* shape : d->project->getShapes())
        taken.append(shape->boundingRect());
    const QPointF to = freeSpot(bounds.size(), area, taken, step, 2.0);
    return QTransform::fromTranslate(to.x() - bounds.left(), to.y() - bounds.top());
}

void VgApplication::addWithImageLayer(const QList<VgShape*>& shapes, VgLayer* newImageLayer, const QTransform& move)
{
    // A layer made for a picture comes and goes with the picture's undo step.
    d->undoStack->beginMacro(tr("Import"));
    const int layerRow = d->project->layerList().indexOf(newImageLayer);
    if (newImageLayer && layerRow >= 0) {
        // Through the model: the layer list already shows the new layer.
        d->layerModel->deleteItem(layerRow);
        addNewCommand(new VgAddLayerCommand(layerRow, newImageLayer, d->layerModel));
    }
    addImportedBatch(shapes, move);
    d->undoStack->endMacro();
    refreshUndoEnable();
}

QPointF VgApplication::outsideCanvas() const
{
    return d->canvas ? QPointF(-d->canvas->width() / 2, d->canvas->height() / 2) : QPointF(-1, -1);
}

void VgApplication::addImportedBatch(const QList<VgShape*>& shapes, const QTransform& move)
{
    if (shapes.size() < 2) {
        // A picture put into a box of its own stays there, and is not processed again for nothing.
        if (!move.isIdentity()) {
            for (VgShape* shape : shapes)
                shape->transformTo(move);
        }
        addShapesAction(shapes);
        d->project->setSelectedShapes(shapes);
        return;
    }
    auto* group = new VgGroup(d->canvas.data());
    group->setType(QStringLiteral("VgGroup"));
    // The members whose layer has output, side by side; moved as they are taken in, so that a
    // large import's shapes are gone over once.
    group->adoptMoved(shapes, move);
    group->setLayer(d->project->getGroupLayer());
    qDebug() << "path.boundingRect()::" << group->getPath().boundingRect();
    addNewCommand(new VgAddSVGShapesCommand(d->project, shapes, group));
    d->lastImportGroup = group;
}

QList<VgShape*> VgApplication::importImage(const QString& path)
{
    auto* image = new VgImage(d->canvas.data());
    image->loadImage(path);
    return vgapp_import_detail::keptOrFreed(image, importImage(image));
}

QList<VgShape*> VgApplication::importImage(const QImage& picture)
{
    auto* image = new VgImage(d->canvas.data());
    image->loadImage(picture);
    return vgapp_import_detail::keptOrFreed(image, importImage(image));
}

QList<VgShape*> VgApplication::importImage(VgImage* image)
{
    if (!image || image->getOrginImage().isNull())
        return {};
    VgLayer* layer = d->project->getCurrLayer();
    // A current layer taken out by an undo is not reused.
    if (!layer || layer->getMode() != VgLayer::Image || layer->getIsMixed() ||
        !d->project->layerList().contains(layer)) {
        layer = d->project->newLayer();
        layer->setMode(VgLayer::Image);
        layer->setNeedUpdate(true);
        d->project->layerList().append(layer);
        d->layerModel->itemReset();
        d->project->setCurrLayer(layer);
    }
    if (layer->getFillInterval() <= 0) {
        qWarning().noquote() << VG_LOG_PREFIX << "importImage: the layer's fill interval is" << layer->getFillInterval();
        return {};
    }
    image->updateShowImage();
    image->updateProcessedImage();
    image->updateShowImage();
    image->setLayer(layer);
    image->setDpiZoom(25.4 / layer->getFillInterval());
    image->updateShowImage();
    image->updateProcessedImage();
    image->updateShowImage();
    return {image};
}

bool VgApplication::importPictureAt(const QImage& picture, const QRectF& box)
{
    if (picture.isNull() || !(box.width() > 0) || !(box.height() > 0))
        return false;
    const int layersBefore = d->project->layerList().size();
    const QList<VgShape*> shapes = importImage(picture);
    auto* image = shapes.isEmpty() ? nullptr : qobject_cast<VgImage*>(shapes.first());
    if (!image)
        return false;
    image->setRect(box);
    VgLayer* newImageLayer = d->project->layerList().size() == layersBefore + 1 ? d->project->layerList().last() : nullptr;
    addWithImageLayer(shapes, newImageLayer, QTransform());
    if (d->canvas)
        d->canvas->update();
    return true;
}

QList<VgShape*> VgApplication::importSvg(const QString& path)
{
    WkSvgHelper reader;
    if (!reader.loadIntoProject(path, d->project))
        return {};
    if (reader.mergedColours() > 0) {
        requesShowToast(tr("The drawing has more colours than an import makes layers: %1 of them went to the layer "
                           "of the nearest colour")
                            .arg(reader.mergedColours()),
                        5000);
    }
    const QList<VgShape*> shapes = reader.getShapes();
    for (VgShape* shape : shapes) {
        if (!shape->getLayer())
            shape->setLayer(d->project->getCurrLayer());
    }
    d->layerModel->itemReset();
    return shapes;
}

void VgApplication::adjustShapes(const QList<VgShape*>& shapes)
{
    adjustShapes(shapes, cursorOnCanvas());
}

QPointF VgApplication::cursorOnCanvas() const
{
    return d->canvas ? d->canvas->mapFromGlobal(QCursor::pos()) : QPointF(-1, -1);
}

void VgApplication::adjustShapes(const QList<VgShape*>& shapes, QPointF cursorPos)
{
    const QTransform move = placingMove(vgapp_import_detail::unitedBounds(shapes), cursorPos);
    for (VgShape* shape : shapes)
        shape->transformTo(move);
}

QTransform VgApplication::placingMove(const QRectF& bounds, QPointF cursorPos) const
{
    QPointF target;
    if (d->canvas && QRectF(0, 0, d->canvas->width(), d->canvas->height()).contains(cursorPos))
        target = d->project->getTransformWork().inverted().map(cursorPos);
    else if (d->canvas)
        target = d->canvas->getBackgroundRect().center();
    else
        target = QRectF(QPointF(), d->deviceCtl->size()).center();
    return QTransform::fromTranslate(target.x() - bounds.center().x(), target.y() - bounds.center().y());
}

double VgApplication::checkPictureSize(const QList<VgShape*>& shapes) const
{
    return pictureRatio(vgapp_import_detail::unitedBounds(shapes));
}

double VgApplication::pictureRatio(const QRectF& bounds) const
{
    const QSizeF area = d->deviceCtl->size();
    // Without a work area there is nothing to measure against.
    if (area.width() <= 0 || area.height() <= 0)
        return -1;
    if (area.width() > bounds.width() && area.height() > bounds.height())
        return -1;
    return std::max(bounds.width() / area.width(), bounds.height() / area.height());
}

void VgApplication::resizeImg(bool flag)
{
    const QList<VgApplicationPrivate::PendingImport> batches = d->pendingImports;
    d->pendingImports.clear();
    for (const VgApplicationPrivate::PendingImport& pending : batches) {
        // Nothing moves the shapes of a waiting batch: the bounds measured when it came hold.
        const QList<VgShape*>& batch = pending.shapes;
        QRectF bounds = pending.bounds;
        const double ratio = pictureRatio(bounds);
        if (flag && ratio > 0) {
            for (VgShape* shape : batch) {
                const QPointF c = shape->getPath().boundingRect().center();
                shape->transformTo(QTransform::fromTranslate(-c.x(), -c.y()) * QTransform::fromScale(1 / ratio, 1 / ratio) *
                                   QTransform::fromTranslate(c.x(), c.y()));
            }
            bounds = vgapp_import_detail::unitedBounds(batch);
        }
        addImportedBatch(batch, placingMove(bounds, outsideCanvas()));
    }
    if (d->canvas)
        d->canvas->update();
}

VgShape* VgApplication::lastImportGroup() const
{
    return d->lastImportGroup.data();
}
