// The checks the user interface runs before a job, a frame or a preview: what lies outside the
// work area, whether anything would be cut, whether the layers to cut have usable parameters;
// the frame of a centred rectangle; keeping the computer awake while an engraver works.
#include "app/VgApplication.h"

#include "app/shell/SleepInhibitor.h"
#include "app/shell/SystemConfigCtl.h"
#include "app/VgApplicationPrivate.h"
#include "canvas/VgCanvas.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgShape.h"
#include "document/WkProject.h"
#include "gcode/GcodeAdapter.h"
#include "gcode/MachineSetup.h"

#include <QDebug>
#include <QDesktopServices>
#include <QPolygonF>
#include <QUrl>

#include <cmath>

namespace vgApplicationChecks {

double round2(double value)
{
    return std::round(value * 100.0) / 100.0;
}

QPointF round2(const QPointF& point)
{
    return QPointF(round2(point.x()), round2(point.y()));
}

QRectF round2(const QRectF& rect)
{
    return QRectF(round2(rect.x()), round2(rect.y()), round2(rect.width()), round2(rect.height()));
}

// Edges count as inside; a rectangle without area is never inside.
bool holds(const QRectF& area, const QRectF& rect)
{
    return rect.width() > 0 && rect.height() > 0 && rect.left() >= area.left() && rect.right() <= area.right() &&
           rect.top() >= area.top() && rect.bottom() <= area.bottom();
}

bool holds(const QRectF& area, const QPointF& point)
{
    return point.x() >= area.left() && point.x() <= area.right() && point.y() >= area.top() &&
           point.y() <= area.bottom();
}

bool whollyOutside(const QRectF& area, const QRectF& box)
{
    return box.right() < area.left() || box.bottom() < area.top() || box.left() > area.right() ||
           box.top() > area.bottom();
}

// The first point outside the area (after rounding to 0.01 mm) gives false.
bool pointsInside(const QPainterPath& path, const QTransform& toWork, const QRectF& area)
{
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        for (const QPointF& point : polygon) {
            if (!holds(area, round2(toWork.map(point))))
                return false;
        }
    }
    return true;
}

// Whether the judged shapes' layers all have power, speed and passes; groups are judged by
// their members, material-test layers never.
bool layersUsable(const QList<VgShape*>& shapes, bool outputOnly)
{
    for (VgShape* shape : shapes) {
        if (auto* group = qobject_cast<VgGroup*>(shape)) {
            if (!layersUsable(group->originShapes(), outputOnly))
                return false;
            continue;
        }
        VgLayer* layer = shape->getLayer();
        if (!layer || layer->getIsMixed() || (outputOnly && !layer->getOutput()))
            continue;
        if (layer->getPower() == 0 || layer->getSpeed() == 0 || layer->getWorkNum() == 0)
            return false;
    }
    return true;
}

} // namespace vgApplicationChecks

QList<VgShape*> VgApplication::checkCandidates() const
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    return d->isCutSelected && !selection.isEmpty() ? selection : d->project->getShapes();
}

int VgApplication::checkBoundaries(QRectF canvasrect, WkProject* project)
{
    // The application's own project is judged, whatever the caller names.
    Q_UNUSED(project)
    using namespace vgApplicationChecks;
    VgBackgroundGrid* grid = d->canvas ? d->canvas->getBackgroundGrid() : nullptr;
    const QTransform toWork = grid ? grid->getTransform().inverted() : QTransform();
    const QList<VgShape*> selection = VgGroup::expanded(d->project->getSelectedShapes());
    const bool selectionOnly = d->isCutSelected && !selection.isEmpty();
    int counted = 0;
    int flags = 0;
    for (VgShape* shape : VgGroup::expanded(d->project->getShapes())) {
        if (selectionOnly && !selection.contains(shape))
            continue;
        QRectF box = round2(toWork.mapRect(shape->getPath().boundingRect()));
        if (whollyOutside(canvasrect, box)) {
            // Not counted, but reported: a job would otherwise drop it without a word.
            shape->setIsWithinBoundary(false);
            flags |= 1;
            continue;
        }
        ++counted;
        bool inside = pointsInside(shape->getPath(), toWork, canvasrect);
        if (!inside)
            flags |= 1;
        // A straight line has a box without area; it is judged as a thin one.
        if (std::abs(box.width()) <= 1e-12)
            box.setWidth(0.01);
        if (std::abs(box.height()) <= 1e-12)
            box.setHeight(0.01);
        const VgLayer* layer = shape->getLayer();
        const int mode = layer ? layer->getMode() : VgLayer::Cut;
        if (mode == VgLayer::Line) {
            const double c = layer->getCutOffset();
            inside = holds(canvasrect, box.adjusted(-c, -c, c, c));
            if (!inside)
                flags |= 8;
        } else if (mode == VgLayer::Fill) {
            // The head runs out beyond the hatch on the left and the right.
            const double r = layer->getSpeed() / 60.0 * layer->getOverScan() / 100.0;
            inside = holds(canvasrect, box.adjusted(-r, 0, r, 0));
            if (!inside)
                flags |= 2;
        }
        shape->setIsWithinBoundary(inside);
    }
    return counted == 0 ? -1 : flags;
}

int VgApplication::checkInBoundaries(QRectF canvasrect, WkProject* project)
{
    Q_UNUSED(canvasrect)
    if (!project)
        return 0;
    for (VgShape* shape : project->getShapes()) {
        if (shape->getIsWithinBoundary())
            return 1;
    }
    return 0;
}

void VgApplication::unSetWidthIn()
{
    for (VgShape* shape : d->project->getShapes())
        shape->setIsWithinBoundary(true);
}

int VgApplication::checkCutShapes()
{
    for (VgShape* shape : VgGroup::expanded(checkCandidates())) {
        if (shape->getLayer() && shape->getLayer()->getOutput())
            return 1;
    }
    return 0;
}

bool VgApplication::checkLayerArgs()
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    const bool selectionOnly = d->isCutSelected && !selection.isEmpty();
    // Selected shapes are engraved whatever their layer's output switch says.
    return vgApplicationChecks::layersUsable(checkCandidates(), !selectionOnly);
}

QStringList VgApplication::genAbsRectBorder(double width, double height)
{
    QPainterPath rectangle;
    rectangle.addRect(QRectF(getAbsStartPoint(width, height), QSizeF(width, height)));
    GcodeAdapter writer(machineSetup(), true, true, true);
    writer.genHeader();
    writer.setPower(d->systemConfig->laserFirePower() * 10);
    // Without an engraver the feed of a new one.
    const Device* device = d->deviceCtl->currDevice();
    writer.setFeed(device ? device->getSpeed() : 6000);
    writer.genVectorPath(rectangle);
    writer.genFooter();
    QStringList lines = writer.gcodes();
    lines.prepend(QStringLiteral("$H\n"));
    return lines;
}

void VgApplication::disableSleep()
{
    d->sleepInhibitor->inhibit();
}

void VgApplication::enableSleep()
{
    d->sleepInhibitor->release();
}

void VgApplication::setState(const QString& state)
{
    if (d->canvas)
        d->canvas->setState(state);
}

void VgApplication::openUrl(const QString& url)
{
    // Only web pages: a file or another scheme would let a text start a program.
    const QUrl target = QUrl::fromUserInput(url);
    if (target.scheme() != QLatin1String("http") && target.scheme() != QLatin1String("https")) {
        qWarning() << "not opened, not a web address:" << url;
        return;
    }
    QDesktopServices::openUrl(target);
}
