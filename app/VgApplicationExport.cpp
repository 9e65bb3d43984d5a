// The design written out as a PNG picture, an SVG drawing or a DXF drawing. What is drawn is
// taken from the document on the GUI thread; painting, encoding and writing run on the pool, and
// a file is replaced only once the new one is complete.
#include "app/shell/FileHelpers.h"
#include "app/shell/LogPrefix.h"
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "canvas/VgCanvas.h"
#include "document/ShapeOutline.h"
#include "document/VgGroup.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"
#include "import/WkDxfHelper.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>
#include <QUrl>
#include <QtConcurrent>
#include <QtDebug>

// One thing to paint: a picture in its box or an outline with a pen and a brush, both in the
// shape's own frame, which transform takes into the design.
struct DesignPaint
{
    // A picture that is not null makes paintAll draw it into box. When it is null the outline is
    // drawn with pen and brush instead, so a paint left as made draws an empty path and leaves no
    // mark.
    QImage picture;
    QRectF box;
    QPainterPath outline;
    QPen pen;
    QBrush brush;
    // Stays the identity for the outlines saveImage joins per layer, since those are in design
    // coordinates already.
    QTransform transform;
};

namespace vgapp_export_detail {

// The picture of an image shape in the image's own frame, as large as it was loaded.
DesignPaint pictureOf(const VgImage* image, int alpha)
{
    // An alpha of -1 leaves the picture as it is shown; zero or more is written into it.
    DesignPaint paint;
    const QTransform transform = image->getTransform();
    // A shape squeezed to no width or height has no frame to map back to. The empty paint returned
    // here is still appended by the callers and draws nothing.
    if (!transform.isInvertible())
        return paint;
    paint.picture = image->getShowImage();
    if (alpha >= 0 && !paint.picture.isNull()) {
        // The alpha needs a format with an alpha channel, which a loaded picture may lack.
        paint.picture = paint.picture.convertToFormat(QImage::Format_ARGB32);
        VgCanvas::setImageAlpha(paint.picture, alpha);
    }
    // The path is in design coordinates, so the inverse gives the box in the image's own frame. An
    // image scaled by 2 and moved by 10 that spans 10 to 110 gets a box from 0 to 50, and painting
    // through transform brings it back to 10 to 110.
    paint.box = transform.inverted().map(image->getPath()).boundingRect();
    paint.transform = transform;
    return paint;
}

void appendShape(QList<DesignPaint>& paints, VgShape* shape)
{
    // Groups are taken apart down to their members in order, so later members are painted over
    // earlier ones. Images are tested before the layer is asked for, so an image needs no layer
    // here, while any other shape without one is passed over.
    if (auto* group = qobject_cast<VgGroup*>(shape)) {
        for (VgShape* member : group->originShapes())
            appendShape(paints, member);
    } else if (auto* image = qobject_cast<VgImage*>(shape)) {
        paints.append(pictureOf(image, -1));
    } else if (VgLayer* layer = shape->getLayer()) {
        const QTransform transform = shape->getTransform();
        if (!transform.isInvertible())
            return;
        DesignPaint paint;
        // Back in the shape's own frame, so that the transform set for painting acts on the pen as
        // well: a pen that is not cosmetic grows with the shape.
        paint.outline = transform.inverted().map(roundedOutline(shape));
        // Pen and brush are copied by value, because the pool paints while the GUI thread may
        // change or delete the layer.
        paint.pen = *layer->getPen();
        paint.brush = *layer->getBrush();
        paint.transform = transform;
        paints.append(paint);
    }
}

void paintAll(QPainter& painter, const QList<DesignPaint>& paints)
{
    // The caller's transform is kept underneath: the shift set by pngBytes, or whatever the
    // painter handed to saveSvg brings.
    const QTransform base = painter.transform();
    for (const DesignPaint& paint : paints) {
        // Qt applies the left factor first: shape frame to design, then design to device. A point
        // at 5 in a shape moved by 100, under a base shift of -90, lands at 15.
        painter.setTransform(paint.transform * base);
        if (!paint.picture.isNull()) {
            painter.drawImage(paint.box, paint.picture);
        } else {
            painter.setPen(paint.pen);
            painter.setBrush(paint.brush);
            painter.drawPath(paint.outline);
        }
    }
    // Only the transform is put back; the pen and brush stay as the last outline set them.
    painter.setTransform(base);
}

QByteArray pngBytes(const QList<DesignPaint>& paints, const QRectF& area)
{
    // One pixel per design unit, cut to whole pixels after adding one, so a part pixel at the edge
    // still fits: 100.4 gives 101. An empty design gives a single transparent pixel, not a picture
    // of no size.
    QImage picture(int(area.width() + 1), int(area.height() + 1), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        // The painter lives in a block of its own so that it has let go of the picture before the
        // encoder reads it.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        // Moves the design's top left corner to pixel 0,0: with an area starting at 20,30 the
        // point 25,32 is drawn at 5,2.
        painter.translate(-area.x(), -area.y());
        paintAll(painter, paints);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Empty bytes are how a failure reaches writeEncoded.
    return writer.write(picture) ? bytes : QByteArray();
}

QByteArray svgBytes(const QList<DesignPaint>& paints, const QRectF& area, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // Points at 72 per inch: the document is as large as the design, its units millimetres.
    generator.setSize(QSize(qRound(area.width() * 72 / 25.4), qRound(area.height() * 72 / 25.4)));
    // The view box starts at the design's own corner, so shapes keep their design coordinates and
    // need no shift as in pngBytes. A design 254 mm wide gets a size of 720 and a view box 254
    // wide.
    generator.setViewBox(area);
    generator.setTitle(title);
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    paintAll(painter, paints);
    // The generator completes the document when painting ends, so the bytes may be taken only
    // after end().
    return painter.end() ? bytes : QByteArray();
}

} // namespace vgapp_export_detail

QString VgApplication::exportPath(const QString& fileurl, const char* suffix) const
{
    // Only a file URL has a local path. A plain path comes out empty here and is refused by the
    // suffix test below.
    const QString path = QUrl(fileurl, QUrl::TolerantMode).toLocalFile();
    // The file's suffix is lowered before comparing, so Plan.PNG passes for "png"; the suffix
    // argument itself must be in lower case.
    if (QFileInfo(path).suffix().toLower() != QLatin1String(suffix)) {
        qWarning().noquote() << VG_LOG_PREFIX << "export: not a" << suffix << "file name:" << fileurl;
        return {};
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qWarning().noquote() << VG_LOG_PREFIX << "export: cannot make the folder of" << path;
        return {};
    }
    return path;
}

QRectF VgApplication::designArea() const
{
    // Starts null, and uniting with a null rectangle gives the other one back. Shapes on hidden
    // layers count too, so the area can be larger than what saveImage paints.
    QRectF area;
    for (VgShape* shape : d->project->getShapes())
        area = area.united(shape->boundingRect());
    return area;
}

void VgApplication::writeExport(const QString& path, const std::function<QString()>& write)
{
    // As a child of the task context the watcher goes when the context goes, and the finishing
    // code below is then not run. The write function runs on the pool, so it must hold copies and
    // no pointers into the project; it returns an empty string for success or the reason for
    // failure.
    auto* watcher = new QFutureWatcher<QString>(d->taskContext);
    connect(watcher, &QFutureWatcherBase::finished, d->taskContext, [this, watcher, path] {
        const QString error = watcher->result();
        watcher->deleteLater();
        if (!error.isEmpty()) {
            qWarning().noquote() << VG_LOG_PREFIX << "export: not written:" << path << error;
            requesShowToast(tr("%1 could not be saved").arg(QFileInfo(path).fileName()), 5000);
        }
        // Sent for success and failure alike, but not when exportPath refused the name, since
        // nothing was started then.
        emit designExported(path, error.isEmpty());
    });
    watcher->setFuture(QtConcurrent::run(write));
}

void VgApplication::writeEncoded(const QString& path, const std::function<QByteArray()>& encode)
{
    writeExport(path, [path, encode] {
        const QByteArray bytes = encode();
        // Stops before the file is touched, so a failed encoding leaves an existing file as it
        // was.
        if (bytes.isEmpty())
            return QStringLiteral("could not be encoded");
        QString error;
        return writeFileWhole(path, bytes, false, &error) ? QString() : error;
    });
}

void VgApplication::saveImage(const QString& fileurl)
{
    qDebug() << "VgApplication::saveImage url:" << fileurl;
    const QString path = exportPath(fileurl, "png");
    if (path.isEmpty())
        return;
    // Pictures first, each once, then every shown layer's outlines over them.
    QList<DesignPaint> paints;
    for (VgShape* shape : d->project->getShapes()) {
        auto* image = qobject_cast<VgImage*>(shape);
        VgLayer* layer = shape->getLayer();
        // A layer without output still shows its picture, at alpha 127 of 255, about half
        // transparent.
        if (image && layer && layer->getShow())
            paints.append(vgapp_export_detail::pictureOf(image, layer->getOutput() ? -1 : 127));
    }
    const QList<VgShape*> leaves = getAllShape(d->project->getShapes(), false);
    for (VgLayer* layer : d->project->layerList()) {
        if (!layer->getShow())
            continue;
        DesignPaint paint;
        // The outlines of a layer form one path, which Qt fills by the odd-even rule: a circle
        // inside a square on the same layer leaves a hole when the brush fills.
        for (VgShape* shape : leaves) {
            if (shape->getLayer() == layer && shape->getType() != QLatin1String("Image"))
                paint.outline.addPath(roundedOutline(shape));
        }
        paint.pen = *layer->getPen();
        paint.brush = *layer->getBrush();
        paints.append(paint);
    }
    const QRectF area = designArea();
    writeEncoded(path, [paints, area] { return vgapp_export_detail::pngBytes(paints, area); });
}

void VgApplication::saveSvg(const QString& fileurl)
{
    qDebug() << "VgApplication::saveSvg url:" << fileurl;
    const QString path = exportPath(fileurl, "svg");
    if (path.isEmpty())
        return;
    QList<DesignPaint> paints;
    // Pictures and outlines keep the project's order here, while saveImage puts the pictures
    // beneath. No layer is asked whether it is shown.
    for (VgShape* shape : d->project->getShapes())
        vgapp_export_detail::appendShape(paints, shape);
    const QRectF area = designArea();
    // Translated here on the GUI thread and handed to the pool as a copy.
    const QString title = tr("SVG Generator");
    writeEncoded(path, [paints, area, title] { return vgapp_export_detail::svgBytes(paints, area, title); });
}

void VgApplication::saveSvg(VgShape* shape, QPainter& painter)
{
    // Paints at once on the caller's thread; the painter must already be active and stays the
    // caller's to end.
    if (!shape)
        return;
    QList<DesignPaint> paints;
    vgapp_export_detail::appendShape(paints, shape);
    vgapp_export_detail::paintAll(painter, paints);
}

void VgApplication::saveDxf(const QString& fileurl)
{
    qDebug() << "VgApplication::saveDxf url:" << fileurl;
    const QString path = exportPath(fileurl, "dxf");
    if (path.isEmpty())
        return;
    // Taken from the project before the pool starts, so the writer works on the drawing alone. It
    // writes the file itself, hence writeExport and not writeEncoded.
    const WkDxfHelper::Drawing drawing = WkDxfHelper::drawingOf(d->project);
    writeExport(path, [path, drawing] {
        return WkDxfHelper::save(path, drawing) ? QString() : QStringLiteral("the DXF writer failed");
    });
}
