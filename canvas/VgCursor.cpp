/*
 * Builds the overlay cursors from SVG outlines. The move cursor is painted once in the
 * constructor; stretch and rotate keep their unturned outlines in a cache, and cursorFor() turns
 * and paints them anew for each request. Angles are thus applied to the original outline and do
 * not add up.
 */
#include "canvas/VgCursor.h"

#include "geometry/PathUtils.h"
#include "import/WkSvgHelper.h"

#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace vgcursor_detail {

constexpr int kSide = 24;

const QString& symbolFile(int kind)
{
    static const QString move = QStringLiteral(":/image/toolbutton/select/move.svg");
    static const QString stretch = QStringLiteral(":/image/toolbutton/select/stretch.svg");
    static const QString rotate = QStringLiteral(":/image/toolbutton/select/rotate.svg");
    return kind == VgCursor::Move ? move : kind == VgCursor::Stretch ? stretch : rotate;
}

} // namespace vgcursor_detail

VgCursor::VgCursor(QObject* parent)
    : QObject(parent), svgHelper(std::make_unique<WkSvgHelper>())
{
    // Read before the first makeCursor(), which sizes its pixmap by it. Without a screen the ratio
    // stays 1.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        devicePixelRatio = screen->devicePixelRatio();
    const Symbol symbol = loadSymbol(vgcursor_detail::symbolFile(Move));
    cursorCache.insert(Move, makeCursor(symbol.first, symbol.second));
}

VgCursor::~VgCursor() = default;

QCursor VgCursor::cursorFor(int kind, double angle)
{
    if (kind == Arrow)
        return QCursor(Qt::ArrowCursor);
    if (kind == Move)
        return cursorCache.value(Move);
    if (kind != Stretch && kind != Rotate)
        return QCursor();
    auto cached = symbolCache.find(kind);
    // A symbol that failed to load is cached too, as empty paths; its cursor is then fully
    // transparent and the file is not tried again.
    if (cached == symbolCache.end())
        cached = symbolCache.insert(kind, loadSymbol(vgcursor_detail::symbolFile(kind)));
    return makeCursor(rotatePathAboutCenter(cached->first, angle), rotatePathAboutCenter(cached->second, angle));
}

VgCursor::Symbol VgCursor::loadSymbol(const QString& file)
{
    Symbol symbol;
    if (svgHelper->render(file) && svgHelper->records().size() >= 2) {
        const WkSvgRecord& body = svgHelper->records().at(0);
        const WkSvgRecord& ring = svgHelper->records().at(1);
        symbol.first = body.transform.map(body.path);
        symbol.second = ring.transform.map(ring.path);
    }
    return symbol;
}

QCursor VgCursor::makeCursor(const QPainterPath& dark, const QPainterPath& light) const
{
    // The pixmap is sized in device pixels: ratio 1.5 gives 36. Setting the ratio before the
    // painter opens lets the outlines be drawn in the 24-unit logical square.
    const int side = static_cast<int>(vgcursor_detail::kSide * devicePixelRatio);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    // The light ring goes first so that the dark body lies on top where they overlap.
    painter.setBrush(QColor(QStringLiteral("#FFFFFF")));
    painter.drawPath(light);
    painter.setBrush(QColor(QStringLiteral("#2B2C2B")));
    painter.drawPath(dark);
    painter.end();
    // A hot spot of (-1, -1) puts it in the middle of the pixmap.
    return QCursor(pixmap, -1, -1);
}
