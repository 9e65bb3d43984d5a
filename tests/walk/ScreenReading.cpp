#include "ScreenReading.h"

#include <QVector>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace walk {

namespace {

// The title bar is near black, the bars and the canvas near white; a dialog is white and its
// buttons a light grey over a dimmed window.
bool isTitleBar(QRgb pixel) { return qGray(pixel) < 60; }
bool isWhite(QRgb pixel) { return qGray(pixel) >= 250; }
bool isButtonGrey(QRgb pixel) { return qGray(pixel) >= 200 && qGray(pixel) < 245; }
bool isBright(QRgb pixel) { return qGray(pixel) >= 230; }
// The account button's grey on the title bar; the highlighted button's dark on the panel.
bool isTitleButtonGrey(QRgb pixel) { return qGray(pixel) >= 100 && qGray(pixel) < 160; }
bool isHighlightedButton(QRgb pixel) { return qGray(pixel) >= 40 && qGray(pixel) < 80; }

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
    layout.foot = QRect(QPoint(0, layout.canvas.bottom() + 1), QPoint(textRight - 1, window.height() - 1));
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

QPoint accountButton(const QImage& window, const WindowLayout& layout)
{
    // Its label and symbol cut its grey into pieces; the menus' letters never make a long run.
    constexpr int labelStroke = 12;
    constexpr int minimumWidth = 40;
    const int y = layout.titleBarHeight / 2;
    const auto grey = runs(0, window.width() / 2, [&](int x) { return isTitleButtonGrey(window.pixel(x, y)); });
    for (const QPair<int, int>& button : joined(grey, labelStroke)) {
        if (button.second - button.first >= minimumWidth)
            return QPoint((button.first + button.second) / 2, y);
    }
    return {};
}

QImage titleBarStart(const QImage& window, const WindowLayout& layout)
{
    return window.copy(0, 0, window.width() / 2, layout.titleBarHeight);
}

namespace {

// More than anti-aliasing or a cursor's blink moves.
bool clearlyDiffers(QRgb from, QRgb to)
{
    constexpr int clearDifference = 40;
    return std::abs(qGray(from) - qGray(to)) > clearDifference;
}

// Buttons are wider than any letter or mark.
constexpr int buttonMinimumWidth = 40;

} // namespace

int changedPixels(const QImage& from, const QImage& to)
{
    int changed = 0;
    for (int y = 0; y < std::min(from.height(), to.height()); ++y) {
        for (int x = 0; x < std::min(from.width(), to.width()); ++x)
            changed += clearlyDiffers(from.pixel(x, y), to.pixel(x, y)) ? 1 : 0;
    }
    return changed;
}

QRect changedArea(const QImage& from, const QImage& to)
{
    QRect area;
    for (int y = 0; y < std::min(from.height(), to.height()); ++y) {
        for (int x = 0; x < std::min(from.width(), to.width()); ++x) {
            if (clearlyDiffers(from.pixel(x, y), to.pixel(x, y)))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

int greenPixels(const QImage& window, const QRect& area)
{
    constexpr int lead = 60;
    int green = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = window.pixel(x, y);
            green += qGreen(pixel) > qRed(pixel) + lead && qGreen(pixel) > qBlue(pixel) + lead ? 1 : 0;
        }
    }
    return green;
}

QPoint rightmostGreyButton(const QImage& window, const QRect& area)
{
    for (int y = area.bottom(); y > area.top(); --y) {
        // The label's letters cut the button's grey.
        const auto grey = joined(runs(area.left(), area.right() + 1, [&](int x) { return isButtonGrey(window.pixel(x, y)); }), labelGap);
        if (!grey.isEmpty() && grey.last().second - grey.last().first >= buttonMinimumWidth) {
            const int x = grey.last().first + 2;
            int top = y;
            while (top > area.top() && isButtonGrey(window.pixel(x, top - 1)))
                --top;
            return QPoint((grey.last().first + grey.last().second) / 2, (top + y) / 2);
        }
    }
    return {};
}

QList<QList<QPoint>> buttonRows(const QImage& window, const QRect& area)
{
    // On a white ground a button is a run of anything but white; its letters do not cut it.
    const auto buttonsOn = [&](int y) {
        QList<QPair<int, int>> buttons;
        for (const QPair<int, int>& run : runs(area.left(), area.right() + 1, [&](int x) { return !isWhite(window.pixel(x, y)); })) {
            if (run.second - run.first >= buttonMinimumWidth)
                buttons.append(run);
        }
        return buttons;
    };
    QList<QList<QPoint>> rows;
    int bandTop = -1;
    int bandCount = 0;
    for (int y = area.top(); y <= area.bottom() + 1; ++y) {
        const int count = y <= area.bottom() ? buttonsOn(y).size() : 0;
        if (count == bandCount)
            continue;
        if (bandCount > 0) {
            const int middle = (bandTop + y - 1) / 2;
            QList<QPoint> row;
            for (const QPair<int, int>& button : buttonsOn(middle))
                row.append(QPoint((button.first + button.second) / 2, middle));
            rows.append(row);
        }
        bandTop = y;
        bandCount = count;
    }
    return rows;
}

QRect rightPanel(const QImage& window)
{
    return QRect(window.width() - rightPanelWidth, 0, rightPanelWidth, window.height());
}

QPoint lowestDarkButton(const QImage& window, const QRect& area)
{
    // Wider than a layer's colour box or a letter.
    constexpr int minimumWidth = 60;
    for (int y = area.bottom(); y > area.top(); --y) {
        for (const QPair<int, int>& run : runs(area.left(), area.right() + 1, [&](int x) { return isHighlightedButton(window.pixel(x, y)); })) {
            if (run.second - run.first < minimumWidth)
                continue;
            const int x = run.first + 2;
            int top = y;
            while (top > area.top() && isHighlightedButton(window.pixel(x, top - 1)))
                --top;
            return QPoint((run.first + run.second) / 2, (top + y) / 2);
        }
    }
    return {};
}

QList<QPoint> layerSwitches(const QImage& window, const WindowLayout& layout)
{
    // The layer's colour box: a solid dark square of this side, the first one down the panel.
    constexpr int boxMin = 14;
    constexpr int boxMax = 22;
    constexpr int switchCount = 4;
    // A layer button's width and the row's spacing.
    constexpr int layerButtonPitch = 30;
    const int left = window.width() - rightPanelWidth;
    const auto solid = [&](int x, int y) { return qGray(window.pixel(x, y)) < 60; };
    for (int y = layout.propertyBarText.bottom() + 1; y + boxMin < window.height(); ++y) {
        for (const QPair<int, int>& run : runs(left, window.width(), [&](int x) { return solid(x, y); })) {
            const int side = run.second - run.first + 1;
            if (side < boxMin || side > boxMax)
                continue;
            int rows = 0;
            while (y + rows < window.height() && solid(run.first, y + rows) && solid(run.second, y + rows))
                ++rows;
            if (rows < boxMin || rows > boxMax)
                continue;
            // The parameters button ends the row, always drawn dark; the switches before it may be
            // faded (off), so they are placed by the buttons' pitch instead of by their ink.
            const QRect strip(QPoint(run.second + 2, y), QPoint(window.width() - 2, y + rows - 1));
            const QList<QPair<int, int>> marks = inkClusters(window, strip, labelGap);
            if (marks.isEmpty())
                return {};
            const int parameters = (marks.last().first + marks.last().second) / 2;
            QList<QPoint> switches;
            for (int i = switchCount - 1; i >= 0; --i)
                switches.append(QPoint(parameters - i * layerButtonPitch, strip.center().y()));
            return switches;
        }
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
    // Rows and columns mostly white; a notice's white letters over the dimming are too few.
    constexpr int step = 2;
    QVector<int> rows(window.height() / step + 1);
    QVector<int> columns(window.width() / step + 1);
    for (int y = 0; y < window.height(); y += step) {
        for (int x = 0; x < window.width(); x += step) {
            if (isWhite(window.pixel(x, y))) {
                ++rows[y / step];
                ++columns[x / step];
            }
        }
    }
    const auto span = [](const QVector<int>& counts) {
        const int fullest = *std::max_element(counts.begin(), counts.end());
        int first = -1, last = -1;
        for (int i = 0; i < counts.size(); ++i) {
            if (fullest > 0 && counts.at(i) * 3 >= fullest) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        return qMakePair(first * step, last * step);
    };
    const QPair<int, int> vertical = span(rows);
    const QPair<int, int> horizontal = span(columns);
    if (vertical.first < 0 || horizontal.first < 0)
        return {};
    return QRect(QPoint(horizontal.first, vertical.first), QPoint(horizontal.second, vertical.second));
}

namespace {

// The labels of the dialog's foot buttons as column runs, and the foot's middle row.
QList<QPair<int, int>> footLabels(const QImage& window, const QRect& dialog, int* middle)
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
    *middle = foot.center().y();
    return inkClusters(window, foot, labelGap);
}

} // namespace

QList<QPoint> footButtonLabels(const QImage& window, const QRect& dialog)
{
    int middle = 0;
    QList<QPoint> labels;
    for (const QPair<int, int>& label : footLabels(window, dialog, &middle))
        labels.append(QPoint((label.first + label.second) / 2, middle));
    return labels;
}

QPoint shortestButtonLabel(const QImage& window, const QRect& dialog)
{
    int middle = 0;
    const QList<QPair<int, int>> labels = footLabels(window, dialog, &middle);
    if (labels.isEmpty())
        return {};
    const auto shortest = std::min_element(labels.begin(), labels.end(), [](const QPair<int, int>& a, const QPair<int, int>& b) {
        return a.second - a.first < b.second - b.first;
    });
    return QPoint((shortest->first + shortest->second) / 2, middle);
}

QImage inkMask(const QImage& window, const QRect& canvas, int darkerThan)
{
    QImage mask(canvas.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < canvas.height(); ++y) {
        uchar* line = mask.scanLine(y);
        for (int x = 0; x < canvas.width(); ++x)
            line[x] = qGray(window.pixel(canvas.left() + x, canvas.top() + y)) < darkerThan ? 255 : 0;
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
