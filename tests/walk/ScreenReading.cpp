#include "ScreenReading.h"

#include <algorithm>
#include <functional>

namespace walk {

namespace {

// The title bar is near black, the bars and the canvas near white; a dialog is white and its
// buttons a light grey over a dimmed window.
bool isTitleBar(QRgb pixel) { return qGray(pixel) < 60; }
bool isWhite(QRgb pixel) { return qGray(pixel) >= 250; }
bool isButtonGrey(QRgb pixel) { return qGray(pixel) >= 200 && qGray(pixel) < 245; }
bool isBright(QRgb pixel) { return qGray(pixel) >= 230; }

// The right panel (layers, engraver) beside the canvas is this wide at most.
constexpr int rightPanelWidth = 340;
// Labels of neighbouring buttons lie further apart than letters of one label.
constexpr int labelGap = 6;

// Runs of consecutive indices for which test holds.
QList<QPair<int, int>> runs(int from, int to, const std::function<bool(int)>& test)
{
    QList<QPair<int, int>> found;
    int start = -1;
    for (int i = from; i <= to; ++i) {
        const bool in = i < to && test(i);
        if (in && start < 0)
            start = i;
        if (!in && start >= 0) {
            found.append({start, i - 1});
            start = -1;
        }
    }
    return found;
}

bool rowHasInk(const QImage& image, int y, int left, int right)
{
    for (int x = left; x < right; ++x) {
        if (isInk(image.pixel(x, y)))
            return true;
    }
    return false;
}

bool columnHasInk(const QImage& image, int x, const QRect& rows)
{
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        if (isInk(image.pixel(x, y)))
            return true;
    }
    return false;
}

// Runs joined where no more than gap lies between them.
QList<QPair<int, int>> joined(const QList<QPair<int, int>>& pieces, int gap)
{
    QList<QPair<int, int>> clusters;
    for (const QPair<int, int>& run : pieces) {
        if (!clusters.isEmpty() && run.first - clusters.last().second <= gap)
            clusters.last().second = run.second;
        else
            clusters.append(run);
    }
    return clusters;
}

// Clusters of inked columns within rows, split where the gap is wider than gap.
QList<QPair<int, int>> inkClusters(const QImage& image, const QRect& rows, int gap)
{
    return joined(runs(rows.left(), rows.right() + 1, [&](int x) { return columnHasInk(image, x, rows); }), gap);
}

} // namespace

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 110;
}

WindowLayout readLayout(const QImage& window)
{
    WindowLayout layout;
    // Right of the centred title and left of the window buttons.
    const int titleX = window.width() - 150;
    while (layout.titleBarHeight < window.height() / 4 && isTitleBar(window.pixel(titleX, layout.titleBarHeight)))
        ++layout.titleBarHeight;
    if (layout.titleBarHeight == 0 || layout.titleBarHeight >= window.height() / 4)
        return {};
    const int textRight = window.width() - rightPanelWidth;
    const QList<QPair<int, int>> bands =
        runs(layout.titleBarHeight, window.height() / 4, [&](int y) { return rowHasInk(window, y, 0, textRight); });
    if (bands.size() < 2)
        return {};
    layout.toolBarText = QRect(QPoint(0, bands.at(0).first), QPoint(textRight - 1, bands.at(0).second));
    layout.propertyBarText = QRect(QPoint(0, bands.at(1).first), QPoint(textRight - 1, bands.at(1).second));
    // Below the ruler along the top, right of the one along the left, above the origin mark.
    layout.canvas = QRect(QPoint(40, layout.propertyBarText.bottom() + 40), QPoint(textRight - 1, window.height() - 100));
    // The close button's cross is the first light mark from the right edge of the title bar.
    const int middle = layout.titleBarHeight / 2;
    for (int x = window.width() - 2; x > window.width() / 2; --x) {
        if (!isTitleBar(window.pixel(x, middle))) {
            layout.closeButton = QPoint(x - 4, middle);
            break;
        }
    }
    return layout;
}

QList<QPoint> toolBarButtons(const QImage& window, const WindowLayout& layout)
{
    QList<QPoint> centres;
    for (const QPair<int, int>& label : inkClusters(window, layout.toolBarText, labelGap))
        centres.append(QPoint((label.first + label.second) / 2, layout.toolBarText.center().y()));
    return centres;
}

QPoint firstPropertyField(const QImage& window, const WindowLayout& layout)
{
    // The field's text cuts its white into pieces a stroke apart; a label between fields stands
    // on the bar's grey, further apart.
    const int strokeGap = 6;
    const int y = layout.propertyBarText.center().y();
    const auto white = runs(0, layout.propertyBarText.right() + 1, [&](int x) { return isWhite(window.pixel(x, y)); });
    for (const QPair<int, int>& field : joined(white, strokeGap)) {
        if (field.second - field.first >= 30)
            return QPoint((field.first + field.second) / 2, y);
    }
    return {};
}

bool isDimmed(const QImage& window, const WindowLayout& layout)
{
    // The canvas's own background near its left edge, which no dialog covers.
    const QPoint probe(layout.canvas.left() + 5, layout.canvas.center().y());
    return !isBright(window.pixel(probe));
}

QRect dialogBox(const QImage& window)
{
    QRect box;
    for (int y = 0; y < window.height(); y += 2) {
        for (int x = 0; x < window.width(); x += 2) {
            if (isWhite(window.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QPoint shortestButtonLabel(const QImage& window, const QRect& dialog)
{
    const QRect inner = dialog.adjusted(4, 4, -4, -4);
    const auto isButtonRow = [&](int y) {
        int grey = 0;
        for (int x = inner.left(); x <= inner.right(); ++x)
            grey += isButtonGrey(window.pixel(x, y)) ? 1 : 0;
        return grey > inner.width() / 2;
    };
    const QList<QPair<int, int>> rows = runs(inner.top(), inner.bottom() + 1, isButtonRow);
    if (rows.isEmpty())
        return {};
    // The buttons of the foot may touch one another; their labels never do.
    const QRect foot(QPoint(inner.left(), rows.last().first), QPoint(inner.right(), rows.last().second));
    QPoint shortest;
    int shortestWidth = 0;
    for (const QPair<int, int>& label : inkClusters(window, foot, labelGap)) {
        const int width = label.second - label.first;
        if (shortest.isNull() || width < shortestWidth) {
            shortest = QPoint((label.first + label.second) / 2, foot.center().y());
            shortestWidth = width;
        }
    }
    return shortest;
}

QImage inkMask(const QImage& window, const QRect& canvas)
{
    QImage mask(canvas.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < canvas.height(); ++y) {
        uchar* line = mask.scanLine(y);
        for (int x = 0; x < canvas.width(); ++x)
            line[x] = isInk(window.pixel(canvas.left() + x, canvas.top() + y)) ? 255 : 0;
    }
    return mask;
}

int inkCount(const QImage& mask)
{
    int count = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* line = mask.constScanLine(y);
        count += int(std::count_if(line, line + mask.width(), [](uchar value) { return value != 0; }));
    }
    return count;
}

int inkAdded(const QImage& from, const QImage& to)
{
    int added = 0;
    for (int y = 0; y < to.height(); ++y) {
        const uchar* was = from.constScanLine(y);
        const uchar* is = to.constScanLine(y);
        for (int x = 0; x < to.width(); ++x)
            added += is[x] && !was[x] ? 1 : 0;
    }
    return added;
}

QPoint centreOfAdded(const QImage& from, const QImage& to)
{
    qint64 sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < to.height(); ++y) {
        const uchar* was = from.constScanLine(y);
        const uchar* is = to.constScanLine(y);
        for (int x = 0; x < to.width(); ++x) {
            if (is[x] && !was[x]) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    return count ? QPoint(int(sumX / count), int(sumY / count)) : QPoint();
}

} // namespace walk
