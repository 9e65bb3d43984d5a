// The frame programs of WkGCode: the laser traces, at a low power, the outline of what the job
// will engrave so that the material can be positioned.
#include "gcode/WkGCode.h"

#include "app/shell/DisplayUnit.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgShape.h"
#include "document/WkProject.h"
#include "gcode/GcodeAdapter.h"
#include "gcode/GcodeJobService.h"
#include "gcode/MachineSetup.h"
#include "gcode/VgJobOrdering.h"
#include "geometry/ClipperPaths.h"
#include "geometry/PathFlatten.h"
#include "geometry/PathUtils.h"

#include <QDebug>
#include <QLineF>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace wkGCodeFrames {

// The design as the job service places it; empty without a service, a project or a work area.
JobDesign currentDesign(const GcodeJobService* service)
{
    return service ? service->jobDesign() : JobDesign();
}

// The shapes the rectangle and hull frames outline: on output layers, inside the work area unless
// the job starts from the laser's position, and the selection only when the job is limited to it.
QList<VgShape*> frameShapes(const JobDesign& design, bool isrelative)
{
    // The selection and the design go through the same expansion, so that contains below compares
    // like with like. The project is used unchecked: callers return on an incomplete design first.
    const QList<VgShape*> selected = VgGroup::expanded(design.project->getSelectedShapes());
    QList<VgShape*> shapes;
    for (VgShape* shape : VgGroup::expanded(design.project->getShapes())) {
        // The null test has to come first, since the second one dereferences the layer; a shape
        // without a layer is left out.
        if (!shape->getLayer() || !shape->getLayer()->getOutput())
            continue;
        if (!isrelative && !shape->getIsWithinBoundary())
            continue;
        if (design.selectionOnly && !selected.contains(shape))
            continue;
        shapes.append(shape);
    }
    return shapes;
}

// Design coordinates onto the machine, starting at the corner nearest the job origin; relative
// frames measure from the job origin, where the laser head stands.
QPainterPath placeFrame(const JobDesign& design, QPainterPath path, bool isrelative, int unit)
{
    // The work area maps machine coordinates to the design, so its inverse brings both the outline
    // and the job origin onto the machine.
    const QTransform toMachine = design.workArea.inverted();
    const QPointF origin = toMachine.map(design.jobOrigin);
    path = toMachine.map(path);
    int nearest = -1;
    double nearestDistance = 0.0;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::CurveToDataElement)
            continue;
        const double distance = QLineF(origin, QPointF(e.x, e.y)).length();
        // The strict comparison keeps the first of equally near corners. For a rectangle from (10,
        // 10) to (30, 20) and origin (0, 0) the distances are 14.1, 31.6, 36.1, 22.4 and again
        // 14.1 for the closing point, so index 0 stays.
        if (nearest < 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    if (nearest >= 0) {
        const QPainterPath::Element e = path.elementAt(nearest);
        restartPathAt(path, QPointF(e.x, e.y));
    }
    // This waits until the nearest corner is found, because the search measures from the origin in
    // unshifted coordinates. With origin (5, 5) a corner at (10, 10) becomes (5, 5).
    if (isrelative)
        path.translate(-origin);
    // The laser offset applies in both modes and goes in before the unit conversion, which scales
    // it along with the path.
    path.translate(design.laserOffset);
    return unitTransform(unit).map(path);
}

// What differs between the frames. The defaults give a metric, absolute program without a live
// contour, and genAbsRectBorder relies on them.
struct FrameWriting
{
    bool metric = true;
    bool absolute = true;
    QPointF startPosition;
    int power = 0; // percent x 10
    // Hull and contour frames on networked engravers keep the laser at constant power.
    bool liveContour = false;
};

// The path must already be in the program's unit and placed on the machine. An adapter that
// refuses the machine gives an empty list, which callers pass on as if there were nothing to
// frame. The start position, and on a networked engraver the bounds, feed and contour mode, are
// set before the header is written.
QStringList writeFrame(const MachineSetup& machine, const QPainterPath& path, const FrameWriting& how)
{
    const bool networked = machine.networked;
    GcodeAdapter adapter(machine, how.metric, how.absolute, !networked);
    if (!adapter.isValid()) {
        qWarning().noquote() << "frame:" << adapter.errorString();
        return {};
    }
    const double speed = machine.feed;
    adapter.setStartPosition(how.startPosition);
    if (networked) {
        adapter.setBounds(path.boundingRect());
        adapter.setFeed(speed);
        adapter.setContourLive(how.liveContour);
    }
    adapter.genHeader();
    adapter.setPower(how.power);
    // A serial engraver is given its feed only here.
    adapter.setFeed(speed);
    adapter.genVectorPath(path);
    adapter.genFooter();
    return adapter.gcodes();
}

QStringList writeOutlineFrame(const MachineSetup& machine, const JobDesign& design, const QPainterPath& outline,
                              int unit, int power, bool isrelative, bool liveContour)
{
    FrameWriting how;
    how.metric = unit == 0;
    how.absolute = !isrelative;
    // A serial engraver returns to its origin, a networked one to (0, 0).
    how.startPosition = machine.networked ? QPointF() : machine.originOffset;
    how.power = power;
    how.liveContour = liveContour;
    return writeFrame(machine, placeFrame(design, outline, isrelative, unit), how);
}

// The paths are flattened first, so the hull encloses points on the curves and not their control
// points. Points inside drop out: the corners of a square with its centre give four hull points,
// and the last line returns to the first.
QPainterPath convexHullOf(const QPainterPath& path)
{
    const QPolygonF polygon = flattenPath(path).toFillPolygon();
    std::vector<cv::Point2f> points;
    points.reserve(static_cast<size_t>(polygon.size()));
    for (const QPointF& p : polygon)
        points.emplace_back(static_cast<float>(p.x()), static_cast<float>(p.y()));
    std::vector<cv::Point2f> hull;
    if (!points.empty())
        cv::convexHull(points, hull, false, true);
    QPainterPath outline;
    if (hull.empty())
        return outline;
    outline.moveTo(hull.front().x, hull.front().y);
    for (size_t i = 1; i < hull.size(); ++i)
        outline.lineTo(hull[i].x, hull[i].y);
    outline.lineTo(hull.front().x, hull.front().y);
    return outline;
}

} // namespace wkGCodeFrames

QStringList WkGCode::genRectBorder(int joborigin, int unit, int laserfirepower, bool isrelative)
{
    Q_UNUSED(joborigin)
    const JobDesign design = wkGCodeFrames::currentDesign(jobService);
    if (!design.isComplete())
        return {};
    QRectF rect;
    // A null rectangle adds nothing to a union, so the empty start value does not pull the frame
    // towards (0, 0). A horizontal line has width and is therefore not null, so it still gets a
    // frame.
    for (VgShape* shape : wkGCodeFrames::frameShapes(design, isrelative))
        rect = rect.united(shape->getPath().boundingRect());
    if (rect.isNull()) {
        qDebug() << "rect.isNull():::";
        return {};
    }
    QPainterPath outline;
    outline.addRect(rect);
    const QStringList lines =
        wkGCodeFrames::writeOutlineFrame(currentMachine(), design, outline, unit, laserfirepower, isrelative, false);
    qDebug() << "genRectBorder::" << lines;
    return lines;
}

QStringList WkGCode::genCirularBorder(int joborigin, int unit, int laserfirepower, bool isrelative)
{
    Q_UNUSED(joborigin)
    const JobDesign design = wkGCodeFrames::currentDesign(jobService);
    if (!design.isComplete())
        return {};
    QPainterPath all;
    // All shapes go into one path, so that a single hull surrounds them together.
    for (VgShape* shape : wkGCodeFrames::frameShapes(design, isrelative))
        all.addPath(shape->getPath());
    const QPainterPath hull = wkGCodeFrames::convexHullOf(all);
    if (hull.isEmpty())
        return {};
    return wkGCodeFrames::writeOutlineFrame(currentMachine(), design, hull, unit, laserfirepower, isrelative, true);
}

QStringList WkGCode::genContourBorder(int joborigin, int unit, int laserfirepower, bool isrelative)
{
    Q_UNUSED(joborigin)
    const JobDesign design = wkGCodeFrames::currentDesign(jobService);
    if (!design.isComplete())
        return {};
    const QPointF start = design.startPoint();
    const QList<VgShape*> shapes =
        design.selectionOnly ? design.project->getSelectedShapes() : design.project->getShapes();
    QList<QPainterPath> pieces;
    for (VgShape* shape : shapes)
        pieces.append(VgJobOrdering::cutOutline(shape));
    // Growing by 0.01 with round joins merges overlapping pieces and turns open lines into thin
    // closed outlines; offsetPaths leaves open lines out unless the distance is positive.
    // Coordinates beyond its range also come back as an empty path.
    QPainterPath contour = offsetPaths(pieces, 0.01, 1);
    if (contour.isEmpty())
        return {};
    // Onto the machine the way the job's own paths go: relative to the start point.
    QTransform job = design.workArea;
    // The translation acts before the work area, so the inverse subtracts the start point last. If
    // the work area only shifts by (100, 50) and the start is (10, 20), the design point (130, 90)
    // becomes (30, 40), then (20, 20).
    job.translate(start.x(), start.y());
    contour = job.inverted().map(contour);
    contour.translate(design.laserOffset);
    contour = unitTransform(unit).map(contour);

    const MachineSetup machine = currentMachine();
    wkGCodeFrames::FrameWriting how;
    how.metric = unit == 0;
    how.absolute = !isrelative;
    const QPointF origin = machine.originOffset;
    how.startPosition = QPointF(millimetresInUnit(origin.x(), design.unit), millimetresInUnit(origin.y(), design.unit));
    how.power = laserfirepower;
    how.liveContour = true;
    return wkGCodeFrames::writeFrame(machine, contour, how);
}

QStringList WkGCode::genAbsRectBorder(double width, double height)
{
    // Only the service is required: the rectangle comes from the arguments, so no shapes are
    // needed to trace it.
    if (!jobService)
        return {};
    const JobDesign design = jobService->jobDesign();
    const QPointF corner = design.centredCorner(width, height);
    QPainterPath rectangle;
    rectangle.addRect(QRectF(corner, QSizeF(width, height)));
    const MachineSetup machine = currentMachine();
    wkGCodeFrames::FrameWriting how;
    how.startPosition = machine.originOffset;
    how.power = design.firePower;
    QStringList lines = wkGCodeFrames::writeFrame(machine, rectangle, how);
    // $H is Grbl's homing command and must run before the absolute moves. It is added only to a
    // frame that was written, so a refused one stays an empty list.
    if (!lines.isEmpty() && !machine.networked)
        lines.prepend(QStringLiteral("$H\n"));
    return lines;
}
