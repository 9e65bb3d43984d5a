// Takes the README's picture of the canvas: a sample design on a 300 x 200 mm work area in a
// window of 1000 x 700 pixels, grabbed from the window once it has been drawn. Run it where
// there is a display (xvfb-run) with the output file as its argument.
#include "app/VgApplication.h"
#include "canvas/ToolPath.h"
#include "canvas/VgCanvas.h"
#include "canvas/VgSelect.h"
#include "document/Custom.h"
#include "document/VgLayer.h"
#include "document/VgText.h"
#include "document/VgVector.h"
#include "document/WkProject.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Builds one shape from two corner points, puts it at the first through its transform and assigns
// its layer. The edge count matters for polygons, where 3 gives the triangle and 6 the hexagon.
Custom* primitive(const QString& type, const QPointF& a, const QPointF& b, VgLayer* layer, int edges = 6)
{
    auto* shape = new Custom;
    shape->setType(type);
    shape->setPath(makeToolPath(type, a, b, edges));
    shape->transformTo(QTransform::fromTranslate(a.x(), a.y()));
    shape->setLayer(layer);
    return shape;
}

// Creates the shapes on three layers but does not add them to the design; the caller does that.
// The project needs a current layer beforehand, and new layers must be appended to its list by
// hand. The order of the returned list matters, as the caller selects by index.
QList<VgShape*> showcase(WkProject* project)
{
    VgLayer* lines = project->getCurrLayer();
    VgLayer* fill = project->newLayer(QColor(QStringLiteral("#3A7BD5")));
    fill->setMode(VgLayer::Fill);
    project->layerList().append(fill);
    VgLayer* cut = project->newLayer(QColor(QStringLiteral("#E0443E")));
    project->layerList().append(cut);

    Custom* card = primitive(QStringLiteral("Rectangle"), {20, 20}, {140, 95}, lines);
    card->setRadius(8);
    card->setLeftupRadius(8);
    card->setRightupRadius(8);
    card->setRightdownRadius(8);
    card->setLeftdownRadius(8);
    Custom* hexagon = primitive(QStringLiteral("Polygon"), {165, 25}, {225, 85}, fill, 6);
    Custom* triangle = primitive(QStringLiteral("Polygon"), {235, 30}, {285, 85}, fill, 3);
    Custom* ring = primitive(QStringLiteral("Ellipse"), {35, 115}, {105, 180}, cut);
    Custom* hole = primitive(QStringLiteral("Ellipse"), {55, 135}, {85, 160}, cut);
    Custom* lock = primitive(QStringLiteral("Lock"), {130, 180}, {280, 180}, cut);
    // The type first chose the outline, so it may change to the general one only after the path
    // has been made.
    lock->setType(QStringLiteral("Custom"));

    auto* wave = new VgVector;
    wave->setType(QStringLiteral("Vector"));
    wave->setLayer(lines);
    // Ten points fit a start followed by three groups of three, two handles and an end each. The
    // handles around (190, 140) and (250, 140) lie in line with them, so the curve runs on without
    // a corner.
    wave->setPoints({{130, 140}, {150, 100}, {170, 100}, {190, 140}, {210, 180}, {230, 180}, {250, 140},
                     {260, 120}, {275, 115}, {285, 125}});
    wave->genPath();
    wave->setIsFinished(true);

    auto* title = new VgText;
    title->setText(QStringLiteral("Scorvane"));
    title->setTextSize(14);
    title->transformTo(QTransform::fromTranslate(32, 62));
    // Text, size and position are set before the path is generated from them.
    title->genPath();
    title->setLayer(lines);
    return {card, hexagon, triangle, ring, hole, lock, wave, title};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: canvas_screenshot <picture.png>\n");
        return 2;
    }
    // Settings go to a temporary home, so the picture does not depend on the user's own. The
    // variables must be set before the application object is constructed, and the folder is
    // declared first so that it outlives it.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    // The program listens for engravers on every interface unless pinned.
    qputenv("SCORVANE_DISCOVERY_LISTEN_ADDRESS", "127.0.0.1");
    VgApplication app(argc, argv);
    WkProject* project = app.project();
    // A new design: one line layer to start with.
    project->clear();
    QQuickWindow window;
    window.resize(1000, 700);
    auto* canvas = new VgCanvas(window.contentItem());
    app.setCanvas(canvas);
    canvas->setBackgroundRect(QRectF(0, 0, 300, 200));
    canvas->setSize(QSizeF(1000, 700));
    const QList<VgShape*> shapes = showcase(project);
    for (VgShape* shape : shapes)
        project->addShape(shape);
    canvas->setState(QStringLiteral("Select"));
    // Selects the hexagon, the second shape; the canvas's selection is then refreshed to match the
    // project's.
    project->setSelectedShapes({shapes.at(1)});
    canvas->getSelect()->updateSelected();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // Exposure only says that the window is visible; the pause gives the scene time to be drawn
    // before it is grabbed.
    QTest::qWait(500);
    const QImage picture = window.grabWindow();
    // A null grab and a failed save both end with code 1, while a missing argument gives 2.
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not grab or save the window\n");
        return 1;
    }
    return 0;
}
