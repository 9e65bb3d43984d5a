#pragma once
// The view rules the two painted picture tools share: zoom limits and steps, the scale they
// show, the on-screen checkerboard behind the picture and the rendering of their SVG icons.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QTransform>

namespace paintedtool {

constexpr double minScale = 0.01;
constexpr double maxScale = 4;

// Behind the panels.
QColor background();
// 16 x 16 tile of four 8 x 8 squares, "#FFFFFF" and "#F6F6F6", laid out as a texture brush.
QImage checkerTile();
// The SVG resource drawn into a transparent ARGB32 image; null when it cannot be read.
QImage renderSvg(const QString& resource, int width, int height);
// The picture at a file URL (tolerant parsing, local files only); null when unreadable.
QImage loadPictureUrl(const QString& fileUrl);

// Item pixels per picture pixel of a transform, rounded to two decimals.
double scaleOf(const QTransform& transform);
// Writing the scale: the view zoomed by target / current about (W/4, W/4) of an item W wide,
// not about a panel's centre; false (view unchanged) when target is the current scale.
bool rescale(QTransform& view, double current, double target, double itemWidth);
// Replaces a view transform of a tool, which repaints and announces a new scale.
template <typename Tool>
void replaceTransform(Tool* tool, QTransform& transform, const QTransform& value)
{
    transform = value;
    tool->update();
    emit tool->scaleChanged();
}
// The factor a wheel notch (value = vertical angle delta) or a pinch (value = the gesture's
// value) zooms by at scale, kept to the limits; 0 when the view is at the limit it points to.
double wheelFactor(double scale, double value);
double pinchFactor(double scale, double value);

} // namespace paintedtool
