/*
 * Draws a project's shapes into two pictures of given sizes and returns them as PNG bytes.
 * generate checks the input, then render draws the shapes in the project's order for each size and
 * encodePng packs the result. Each picture is drawn from the shapes themselves, so the small one
 * is not a reduced copy of the big one.
 */
#include "gcode/VgThumbnailGenerator.h"

#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/VgShape.h"
#include "document/WkProject.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace vgThumbnailDetail {

// The rectangle must have a width and a height above zero, since both are divisors; generate sees
// to that. A rectangle of 200 by 100 in a picture of 400 by 400 gives min(2, 4) = 2 and fills the
// upper 400 by 200.
QImage render(WkProject* project, const QRectF& rect, const QSize& size)
{
    const double s = qMin(size.width() / rect.width(), size.height() / rect.height());
    QTransform content = QTransform::fromTranslate(-rect.left(), -rect.top());
    content *= QTransform::fromScale(s, s);

    QImage image(size, QImage::Format_ARGB32);
    // A new image has undefined contents; zero makes it fully transparent, and so it stays
    // wherever nothing is drawn.
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (VgShape* shape : project->getShapes()) {
        if (shape->getType() == QLatin1String("Image")) {
            auto* picture = qobject_cast<VgImage*>(shape);
            if (!picture)
                continue;
            // The transformed image is as large as the bounds of the turned or scaled picture, so
            // it can be drawn straight into the bounding rectangle of the shape's path.
            QImage shown = picture->getShowImage().transformed(shape->getTransform(), Qt::SmoothTransformation);
            VgLayer* layer = shape->getLayer();
            if (layer && !layer->getOutput()) {
                // Pictures on layers left out of the job are drawn half transparent.
                shown = shown.convertToFormat(QImage::Format_ARGB32);
                for (int y = 0; y < shown.height(); ++y) {
                    auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
                    for (int x = 0; x < shown.width(); ++x)
                        line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 127);
                }
            }
            painter.drawImage(content.mapRect(shape->getPath().boundingRect()), shown);
            continue;
        }
        // Pen and brush come from the layer, so a shape without one is skipped, whereas a picture
        // is drawn even then.
        VgLayer* layer = shape->getLayer();
        if (!layer)
            continue;
        painter.setPen(*layer->getPen());
        painter.setBrush(*layer->getBrush());
        painter.drawPath(content.map(shape->getPath()));
    }
    painter.end();
    return image;
}

// A null image, which an empty size gives, writes nothing; the empty array is how generate learns
// of it.
QByteArray encodePng(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

} // namespace vgThumbnailDetail

VgThumbnailGenerator::VgThumbnailGenerator(QObject* parent)
    : QObject(parent)
{
}

bool VgThumbnailGenerator::generate(WkProject* project, const QRectF& contentRect, const QSize& smallSize,
                                    const QSize& bigSize, QByteArray& smallImage, QByteArray& bigImage)
{
    // An empty content rectangle has no scale that fits it.
    if (!project || contentRect.width() <= 0.0 || contentRect.height() <= 0.0)
        return false;
    smallImage = vgThumbnailDetail::encodePng(vgThumbnailDetail::render(project, contentRect, smallSize));
    bigImage = vgThumbnailDetail::encodePng(vgThumbnailDetail::render(project, contentRect, bigSize));
    return !smallImage.isEmpty() && !bigImage.isEmpty();
}
