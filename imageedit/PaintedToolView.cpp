/*
 * Zoom arithmetic and small image helpers for painted views. Wheel and pinch input each become a
 * raw factor, which clampedFactor then limits so that the scale stays in range. The image helpers
 * return a null image when their source cannot be used.
 */
#include "imageedit/PaintedToolView.h"

#include "geometry/TransformAbout.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

#include <cmath>

namespace paintedtool_detail {

// The early return and the clamp both tools apply to a zoom factor.
double clampedFactor(double scale, double value, double factor)
{
    // At a limit only a move further out is refused, so the view can always come back. The 0 means
    // no zoom and must not be used as a scale.
    if ((paintedtool::minScale >= scale && value < 0) || (paintedtool::maxScale <= scale && value > 0))
        return 0;
    if (paintedtool::minScale > scale * factor)
        return paintedtool::minScale / scale;
    // At scale 3.8 a factor of 1.1 would give 4.18, so the factor becomes 4 / 3.8, about 1.05, and
    // lands on the limit.
    if (paintedtool::maxScale < scale * factor)
        return paintedtool::maxScale / scale;
    return factor;
}

} // namespace paintedtool_detail

namespace paintedtool {

QColor background()
{
    return QColor(QStringLiteral("#F1F3F6"));
}

QImage checkerTile()
{
    QImage tile(16, 16, QImage::Format_ARGB32);
    const QColor light(QStringLiteral("#FFFFFF"));
    const QColor dark(QStringLiteral("#F6F6F6"));
    QPainter painter(&tile);
    painter.fillRect(0, 0, 8, 8, light);
    painter.fillRect(8, 0, 8, 8, dark);
    painter.fillRect(0, 8, 8, 8, dark);
    painter.fillRect(8, 8, 8, 8, light);
    return tile;
}

QImage renderSvg(const QString& resource, int width, int height)
{
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and the drawing need not cover them all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage loadPictureUrl(const QString& fileUrl)
{
    // toLocalFile is empty for a URL that is not a local file, so such pictures come back null.
    const QString path = QUrl(fileUrl, QUrl::TolerantMode).toLocalFile();
    if (path.isEmpty())
        return QImage();
    return QImage(path);
}

double scaleOf(const QTransform& transform)
{
    // Using both m11 and m21 keeps the result right for a rotated view, where m11 alone would
    // shrink with the angle.
    return qRound(std::sqrt(transform.m11() * transform.m11() + transform.m21() * transform.m21()) * 100) / 100.0;
}

bool rescale(QTransform& view, double current, double target, double itemWidth)
{
    if (target == current)
        return false;
    const double quarter = itemWidth / 4;
    // Multiplying on the right applies the zoom after the view, so the fixed point is in item
    // coordinates. Going from 0.5 to 2 zooms by 4; current must not be 0.
    view *= zoomAbout(target / current, QPointF(quarter, quarter));
    return true;
}

double wheelFactor(double scale, double value)
{
    return paintedtool_detail::clampedFactor(scale, value, value < 0 ? 0.9 : 1.1);
}

double pinchFactor(double scale, double value)
{
    // A value of -1 or less gives a factor of 0 or below, which the clamp turns into the step to
    // minScale.
    return paintedtool_detail::clampedFactor(scale, value, 1 + value);
}

} // namespace paintedtool
