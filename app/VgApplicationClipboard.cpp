// Copy, cut and paste: the application keeps its own copies of shapes; what another program
// puts on the system clipboard (a picture, files, text) is pasted while it is the newer.
#include "app/shell/LogPrefix.h"
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "canvas/VgCanvas.h"
#include "canvas/VgSelect.h"
#include "document/PictureDecoder.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgShape.h"
#include "document/VgText.h"
#include "document/WkProject.h"

#include <QClipboard>
#include <QCursor>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <QtDebug>

namespace vgapp_clipboard_detail {

// A copy that belongs to nobody: not to the source's group, not to the canvas.
VgShape* detachedCopy(VgShape* shape)
{
    VgShape* copy = shape->clone();
    copy->setParent(nullptr);
    return copy;
}

// True when the shape, or every member of the group, lies on a layer of the design: a copy of a
// layer deleted since would land on none.
bool onDesignLayers(const VgShape* shape, const WkProject* project)
{
    if (const auto* group = qobject_cast<const VgGroup*>(shape)) {
        for (const VgShape* member : group->originShapes()) {
            if (!onDesignLayers(member, project))
                return false;
        }
        return true;
    }
    return project->layerList().contains(shape->getLayer());
}

QRectF unitedBounds(const QList<VgShape*>& shapes)
{
    QRectF bounds = shapes.first()->getPath().boundingRect();
    for (VgShape* shape : shapes)
        bounds = bounds.united(shape->getPath().boundingRect());
    return bounds;
}

} // namespace vgapp_clipboard_detail

QList<VgShape*> VgApplication::copySelection()
{
    QList<VgShape*> copyable;
    for (VgShape* shape : d->project->getSelectedShapes()) {
        // Material-test grids are made by their own dialog, never by copying.
        if (shape->getLayer() && !shape->getLayer()->getIsMixed())
            copyable.append(shape);
    }
    if (!copyable.isEmpty()) {
        keepCopies(copyable);
        d->useSystemClipboard = false;
    }
    return copyable;
}

void VgApplication::keepCopies(const QList<VgShape*>& shapes)
{
    qDeleteAll(d->copiedShapes);
    d->copiedShapes.clear();
    for (VgShape* shape : shapes)
        d->copiedShapes.append(vgapp_clipboard_detail::detachedCopy(shape));
}

void VgApplication::onClipboardDataChange()
{
    d->useSystemClipboard = true;
}

void VgApplication::copyItem()
{
    copySelection();
}

void VgApplication::cutItem()
{
    const QList<VgShape*> shapes = copySelection();
    if (shapes.isEmpty())
        return;
    deleteShapes(shapes);
    d->project->setSelectedShapes({});
    if (d->canvas) {
        if (VgSelect* select = d->canvas->getSelect()) {
            select->updateSelected();
            select->clearHoverShape();
        }
        d->canvas->update();
    }
}

void VgApplication::pasteItem(bool isInPlace)
{
    if (d->useSystemClipboard)
        pasteSystemClipboard();
    else
        pasteCopies(isInPlace);
    if (d->canvas)
        d->canvas->update();
}

QPointF VgApplication::cursorInWork() const
{
    const QPointF overCanvas = d->canvas ? d->canvas->mapFromGlobal(QCursor::pos()) : QPointF();
    return d->project->getTransformWork().inverted().map(overCanvas);
}

void VgApplication::pasteCopies(bool isInPlace)
{
    QList<VgShape*> sources;
    for (VgShape* copy : qAsConst(d->copiedShapes)) {
        if (vgapp_clipboard_detail::onDesignLayers(copy, d->project))
            sources.append(copy);
        else
            qDebug().noquote() << VG_LOG_PREFIX << "paste: the copy's layer was deleted";
    }
    // Nothing copied since the clipboard was emptied, or nothing that still has its layer: no
    // shape, no undo step.
    if (sources.isEmpty())
        return;
    const QRectF bounds = vgapp_clipboard_detail::unitedBounds(sources);
    const QPointF target = cursorInWork();
    const QTransform move = isInPlace ? QTransform()
                                      : QTransform::fromTranslate(target.x() - bounds.x(), target.y() - bounds.y());
    QList<VgShape*> pasted;
    for (VgShape* copy : qAsConst(sources)) {
        VgShape* shape = placedCopy(copy, move);
        shape->setParent(d->canvas.data());
        pasted.append(shape);
    }
    addShapesAction(pasted);
    d->project->setSelectedShapes(pasted);
    if (d->canvas && d->canvas->getSelect())
        d->canvas->getSelect()->updateSelected();
}

void VgApplication::pasteSystemClipboard()
{
    const QMimeData* data = clipboard()->mimeData(QClipboard::Clipboard);
    if (!data)
        return;
    if (PictureDecoder::holdsPicture(*data)) {
        QString error;
        const QImage picture = PictureDecoder::decodeMime(*data, &error);
        if (picture.isNull()) {
            if (!error.isEmpty())
                requesShowToast(error, 5000);
            return;
        }
        const int layers = d->project->layerList().size();
        const QList<VgShape*> shapes = importImage(picture);
        if (!shapes.isEmpty())
            admitImport(shapes, d->project->layerList().size() > layers ? d->project->layerList().last() : nullptr,
                        ImportPlacement::Centred);
        return;
    }
    if (data->hasUrls()) {
        importUrls(data->urls());
        return;
    }
    if (!data->hasHtml() && !data->hasText())
        return;
    const QString text = data->text();
    if (!text.startsWith(QLatin1String("file:"))) {
        VgText* model = d->project->getCurrText();
        if (!model || !d->canvas || text.isEmpty())
            return;
        auto* shape = qobject_cast<VgText*>(model->clone());
        shape->setParent(d->canvas.data());
        shape->setText(text);
        shape->genPath();
        const QPointF at = cursorInWork();
        shape->transformTo(QTransform::fromTranslate(at.x(), at.y()));
        shape->setLayer(d->canvas->getVectorLayer());
        addShapesAction({shape});
        return;
    }
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString file = line.trimmed();
        // A project is opened by its own command, never pasted into this one.
        if (file.endsWith(QLatin1String("vnx"), Qt::CaseInsensitive))
            qDebug().noquote() << VG_LOG_PREFIX << "paste: a project is not pasted:" << file;
        else if (!importUrl(file))
            qDebug().noquote() << VG_LOG_PREFIX << "paste: cannot import" << file;
    }
    if (d->canvas)
        d->canvas->setState(QStringLiteral("Select"));
}
