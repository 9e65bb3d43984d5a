#pragma once
// Reading the program's window from the screen as a user reads it: its bars, its buttons, the
// dialogs over it and what the canvas shows. Every position is found in the picture itself, so
// that the window's fonts and layout may change without the walk losing its way.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

namespace walk {

// Dark enough to be a drawn line or a letter on the light bars and the canvas.
bool isInk(QRgb pixel);

// The window's parts, found in a picture of the window alone (its top-left corner at 0, 0).
struct WindowLayout
{
    int titleBarHeight = 0;
    // The rows of text of the tool bar and of the property bar below it.
    QRect toolBarText;
    QRect propertyBarText;
    // The part of the canvas inside the rulers and away from its corner marks.
    QRect canvas;
    // The close button of the title bar.
    QPoint closeButton;
    // Below the canvas and left of the right panel, where the window's notices show.
    QRect foot;
    bool valid() const { return titleBarHeight > 0 && !toolBarText.isEmpty() && !propertyBarText.isEmpty(); }
};
WindowLayout readLayout(const QImage& window);

// The centres of the tool bar's labels, left to right.
QList<QPoint> toolBarButtons(const QImage& window, const WindowLayout& layout);
// The first entry field of the property bar (white while a selection can be edited); null
// while there is none.
QPoint firstPropertyField(const QImage& window, const WindowLayout& layout);

// The account button of the title bar, the first grey button on its dark; null when none is found.
QPoint accountButton(const QImage& window, const WindowLayout& layout);
// The title bar's left half: the menus and the account button.
QImage titleBarStart(const QImage& window, const WindowLayout& layout);
// Pixels that differ clearly between two pictures of the same size.
int changedPixels(const QImage& from, const QImage& to);
// The lowest dark (highlighted) button within area; null when none. In the right panel it is the
// job's Start, in the login dialog its web login.
QPoint lowestDarkButton(const QImage& window, const QRect& area);
QRect rightPanel(const QImage& window);

// The rightmost light grey button within area (the canvas's Camera button in the window's foot);
// null when none.
QPoint rightmostGreyButton(const QImage& window, const QRect& area);
// The buttons on the white of a panel or dialog within area, row by row from the top, each row's
// middles left to right.
QList<QList<QPoint>> buttonRows(const QImage& window, const QRect& area);
// Pixels of the theme's green, in which a good state (a camera connected) is written, within area.
int greenPixels(const QImage& window, const QRect& area);
// The bounds of the pixels that differ clearly between two pictures of the same size.
QRect changedArea(const QImage& from, const QImage& to);

// The switches of the first layer of the layer list (output, show, air, parameters), on the row of
// its colour box, left to right; empty when no layer row is found.
QList<QPoint> layerSwitches(const QImage& window, const WindowLayout& layout);

// A modal dialog dims the rest of the window.
bool isDimmed(const QImage& window, const WindowLayout& layout);
// The dialog over the dimmed window, and the middle of the shortest label among the buttons of
// its foot (OK before Cancel, Save before Discard and Cancel).
QRect dialogBox(const QImage& window);
QPoint shortestButtonLabel(const QImage& window, const QRect& dialog);
// The middles of the labels of the dialog's foot buttons, left to right.
QList<QPoint> footButtonLabels(const QImage& window, const QRect& dialog);

// The inked pixels of the canvas, and how two pictures of it differ.
// darkerThan: the grey level below which a pixel counts; the default is ink, a higher one takes in
// the half-transparent drawing of a layer left out of the job.
constexpr int inkLevel = 110;
QImage inkMask(const QImage& window, const QRect& canvas, int darkerThan = inkLevel);
int inkCount(const QImage& mask);
// Pixels inked in to but not in from (two masks of the same canvas).
int inkAdded(const QImage& from, const QImage& to);
// The centre of the pixels inked in to but not in from.
QPoint centreOfAdded(const QImage& from, const QImage& to);

} // namespace walk
