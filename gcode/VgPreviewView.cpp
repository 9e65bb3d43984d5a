/*
 * Shows a G-code program as a toolpath over a grid and plays it along its length. updatePreview
 * has the job service generate a program, and the result comes back through a queued call to
 * showGenerated, which stores it, parses it into segments, lets the text go, fits the view and
 * calls back. Parsing also starts a time estimate on a worker thread, whose result sets the times,
 * distances and play speed. The timer, the mouse handlers and the fit change only the play
 * position or the grid's transform, and paint derives the picture from both. Apart from this,
 * setPath and updatePath measure distances from the project's job list.
 */
#include "gcode/VgPreviewView.h"

#include "app/shell/QmlUtils.h"
#include "document/DesignEnums.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgJobItem.h"
#include "document/WkProject.h"
#include "gcode/GcodeJobService.h"
#include "gcode/GcodeParser.h"
#include "gcode/MotionEstimator.h"
#include "app/shell/ThreadHandOver.h"
#include "gcode/PreviewToolpathPainter.h"

#include <QFutureWatcher>
#include <QMouseEvent>
#include <QtConcurrent/QtConcurrentRun>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

// Pan and zoom live in the grid's transform, while zoom here only tracks the accumulated wheel
// factor for the limits. The segments outlive the program they were read from, so painting does
// not need the text.
class VgPreviewViewPrivate
{
public:
    VgBackgroundGrid* backgroundGrid = nullptr;
    WkProject* currProject = nullptr;
    QPointer<GcodeJobService> jobService;
    QPainterPath travelPath;
    QPainterPath linePath;
    QPainterPath curvePath;
    GcodeProgram program;
    QTimer* timer = nullptr;
    QPointF startPoint;
    QPainterPath jobPath;
    // Length covered per minute at 1x play. This value holds until an estimate with a time above
    // zero replaces it.
    int speed = 6000;
    double speedScale = 0.1; // the dialog's slowest step until it writes its own
    double drawLangth = 0.0;
    QPointF lastMousePos;
    bool isShowTrajectory = true;
    double moveDist = 0.0;
    double cuttingDist = 0.0;
    double moveTime = 0.0;
    double cuttingTime = 0.0;
    double zoom = 1.0;
    double maxZoom = 40.0;
    double minZoom = 0.1;
    std::vector<GcodeSegment> segments;
    double totalLength = 0.0;
    // Below any real position until the first reading puts it at the end of the toolpath.
    double currPos = -1.0;
    double totalTime = 0.0;
    int startFrom = 0;
    int jobOrigin = 0;
    bool ismm = true;
    PreviewToolpathPainter toolpath;
    bool estimating = false;
    QVariantList layerTimes;
    // Each reading's estimate; an older one that comes late is dropped.
    int estimateGeneration = 0;

    PreviewToolpathPainter::View toolpathView(const QSize& size) const;
};

// Builds the transform from program coordinates to item coordinates, applied from left to right:
// to millimetres, through the work area, back to program units, then through the grid. With an
// inch program, x = 2 becomes 50.8 mm, goes through the work area in millimetres and is divided by
// 25.4 again before the grid sees it. Without a work area the two scales cancel out and just the
// grid's transform remains.
PreviewToolpathPainter::View VgPreviewViewPrivate::toolpathView(const QSize& size) const
{
    PreviewToolpathPainter::View view;
    view.size = size;
    view.showTravel = isShowTrajectory;
    // The program's coordinates are the machine's, in its unit, from the job's start point; the
    // canvas shows them through the work area, which turns the machine's y axis the way the
    // laser origin's corner lies, with the laser's offset from the head taken back out.
    const double unit = ismm ? 1.0 : 25.4; // millimetres per program unit
    const JobDesign design = jobService ? jobService->jobDesign() : JobDesign();
    QTransform toDesign;
    if (design.hasWorkArea) {
        // The start is divided by the unit because it is used beside the program's own
        // coordinates, whereas the laser offset below is taken out while the coordinates are in
        // millimetres.
        view.start = design.startPoint() / unit;
        toDesign = QTransform::fromTranslate(-design.laserOffset.x(), -design.laserOffset.y()) * design.workArea;
    }
    if (startFrom == vg::design::CurrentPosition)
        view.offset = view.start;
    const QTransform grid = backgroundGrid ? backgroundGrid->getTransform() : QTransform();
    view.toItem = QTransform::fromScale(unit, unit) * toDesign * QTransform::fromScale(1.0 / unit, 1.0 / unit) * grid;
    return view;
}

VgPreviewView::VgPreviewView(QQuickItem* parent)
    : QQuickPaintedItem(parent), d(std::make_unique<VgPreviewViewPrivate>())
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAntialiasing(true);
    d->backgroundGrid = new VgBackgroundGrid(this);
    d->backgroundGrid->genPath();
    d->backgroundGrid->ignoreShape();
    d->timer = new QTimer(this);
    connect(d->timer, &QTimer::timeout, this, &VgPreviewView::onNewTimer);
}

VgPreviewView::~VgPreviewView() = default;

double VgPreviewView::totalLength() const
{
    return d->totalLength;
}

// The comparison is relative, so rounding noise raises no signal: 1000 and 1000.0000000001 count
// as equal. Against zero just an exact zero is equal, so a change from or to zero is always
// reported.
void VgPreviewView::setTotalLength(double value)
{
    if (qFuzzyCompare(value, d->totalLength))
        return;
    d->totalLength = value;
    emit totalLengthChanged();
}

double VgPreviewView::currPos() const
{
    return d->currPos;
}

// This is the one path by which play repaints the item; an unchanged position asks for no repaint.
void VgPreviewView::setCurrPos(double value)
{
    if (qFuzzyCompare(value, d->currPos))
        return;
    d->currPos = value;
    emit currPosChanged();
    update();
}

double VgPreviewView::totalTime() const
{
    return d->totalTime;
}

void VgPreviewView::setTotalTime(double value)
{
    if (qFuzzyCompare(value, d->totalTime))
        return;
    d->totalTime = value;
    emit totalTimeChanged();
}

const std::vector<GcodeSegment>& VgPreviewView::segments() const
{
    return d->segments;
}

double VgPreviewView::zoom() const
{
    return d->zoom;
}

bool VgPreviewView::updatePreview(const QJSValue& callback)
{
    GcodeJobService* service = d->jobService;
    // Checked before the callback is registered, so a call turned away here leaves no registration
    // behind. A missing service is turned away as well.
    if (!service || service->isGenerating())
        return false;
    const int id = QmlUtils::registerCallback(callback);
    QPointer<VgPreviewView> self(this);
    // The queued call carries its own program object, as the reference is only good during the
    // callback. The service is the context of that call, so Qt drops it if the service is
    // destroyed first, and the guarded pointer covers the item.
    return service->generateCurrent([service, self, id](const GcodeProgram& program) {
        // The item is only looked at on its own thread, where it may have gone meanwhile.
        QMetaObject::invokeMethod(
            service, [self, program, id] {
                if (self)
                    self->showGenerated(program, id);
            },
            Qt::QueuedConnection);
    });
}

void VgPreviewView::showGenerated(const GcodeProgram& program, int callbackId)
{
    setProgram(program);
    parsingGCode();
    // The segments are filled and startEstimate has taken its own copy of the program, so the
    // view's copy can go. Clearing it before parsingGCode would leave nothing to read.
    d->program = GcodeProgram();
    // This also asks for a repaint, which setCurrPos does not do when the new program happens to
    // be as long as the old position.
    fitToScreen();
    QmlUtils::invokeMethod(this, callbackId, {}, true, false);
}

GcodeJobService* VgPreviewView::jobService() const
{
    return d->jobService;
}

void VgPreviewView::setJobService(GcodeJobService* service)
{
    if (service == d->jobService)
        return;
    d->jobService = service;
    emit jobServiceChanged();
}

WkProject* VgPreviewView::getCurrProject() const
{
    return d->currProject;
}

// Held as a plain pointer that is not cleared by itself, so the project must live until another
// one or null is set here.
void VgPreviewView::setCurrProject(WkProject* project)
{
    d->currProject = project;
}

GcodeProgram VgPreviewView::program() const
{
    return d->program;
}

// Only stores the program and signals. The segments, lengths and times stay those of the previous
// reading until parsingGCode is called.
void VgPreviewView::setProgram(const GcodeProgram& program)
{
    d->program = program;
    emit onGcodesChanged();
}

void VgPreviewView::setGcodes(const QStringList& gcodes)
{
    setProgram(GcodeProgram::fromLines(gcodes));
}

int VgPreviewView::getSpeed() const
{
    return d->speed;
}

void VgPreviewView::setSpeed(int speed)
{
    d->speed = speed;
}

double VgPreviewView::getSpeedScale() const
{
    return d->speedScale;
}

void VgPreviewView::setSpeedScale(double scale)
{
    d->speedScale = scale;
}

double VgPreviewView::getDrawLangth() const
{
    return d->drawLangth;
}

void VgPreviewView::setDrawLangth(double length)
{
    d->drawLangth = length;
}

VgBackgroundGrid* VgPreviewView::getBackgroundGrid() const
{
    return d->backgroundGrid;
}

void VgPreviewView::setBackgroundGrid(VgBackgroundGrid* grid)
{
    d->backgroundGrid = grid;
}

bool VgPreviewView::getIsShowTrajectory() const
{
    return d->isShowTrajectory;
}

void VgPreviewView::setIsShowTrajectory(bool show)
{
    d->isShowTrajectory = show;
}

double VgPreviewView::getMoveDist() const
{
    return d->moveDist;
}

// Written from two sides: setPath puts in a length measured on the job's paths, showEstimate the
// distance from the motion model. Whichever ran last is shown.
void VgPreviewView::setMoveDist(double value)
{
    if (value == d->moveDist)
        return;
    d->moveDist = value;
    emit onMoveDistChanged();
}

double VgPreviewView::getCuttingDist() const
{
    return d->cuttingDist;
}

void VgPreviewView::setCuttingDist(double value)
{
    if (value == d->cuttingDist)
        return;
    d->cuttingDist = value;
    emit onCuttingDistChanged();
}

double VgPreviewView::getMoveTime() const
{
    return d->moveTime;
}

void VgPreviewView::setMoveTime(double value)
{
    if (value == d->moveTime)
        return;
    d->moveTime = value;
    emit onMoveTimeChanged();
}

double VgPreviewView::getCuttingTime() const
{
    return d->cuttingTime;
}

void VgPreviewView::setCuttingTime(double value)
{
    if (value == d->cuttingTime)
        return;
    d->cuttingTime = value;
    emit onCuttingTimeChanged();
}

void VgPreviewView::setStartFrom(int startFrom)
{
    d->startFrom = startFrom;
}

void VgPreviewView::setJobOrigin(int jobOrigin)
{
    d->jobOrigin = jobOrigin;
}

// Must match the unit the program was written in, since toolpathView takes 1 or 25.4 mm per
// program unit from it.
void VgPreviewView::setIsmm(bool ismm)
{
    d->ismm = ismm;
}

// Resumes from the present position, or starts again from zero when the end has been reached,
// which is also where a fresh reading leaves it.
void VgPreviewView::run()
{
    if (d->currPos >= d->totalLength)
        setCurrPos(0.0);
    // The interval is tied to onNewTimer, which divides by ten for a tenth of a second; changing
    // one alone changes the play speed.
    d->timer->start(100);
}

void VgPreviewView::stop()
{
    d->timer->stop();
}

// With the initial values, 6000 a minute is 100 a second and 10 a tick, and the scale of 0.1 makes
// it 1 a tick.
void VgPreviewView::onNewTimer()
{
    // The distance covered in 100 ms at the simulated feed (mm/min) times the play speed.
    setCurrPos(d->currPos + d->speed * d->speedScale / 60.0 / 10.0);
    // The last step may overshoot the total by part of a step, which is why both this test and the
    // one in run use "at or beyond" rather than equality.
    if (d->currPos >= d->totalLength)
        d->timer->stop();
}

void VgPreviewView::parsingGCode()
{
    // The program's buffer as it is through the program reader: no string a line and one array
    // of segments.
    GcodeParser parser;
    parser.parseProgram(d->program.lines().text(), d->segments);
    // The vector is the same object with new contents, so the painter has to be told that the
    // segments changed.
    d->toolpath.invalidate();
    setTotalLength(parser.totalLength());
    // The position starts at the end, so the next run plays from zero.
    setCurrPos(parser.totalLength());
    startEstimate();
}

// May be called again while an earlier estimate still runs. Both finish, but only the one whose
// number equals the current generation reaches showEstimate; the other just deletes its watcher.
// The counter is touched on the item's thread alone and needs no lock.
void VgPreviewView::startEstimate()
{
    const int generation = ++d->estimateGeneration;
    // Signalled once for overlapping readings: the flag stays set until the newest estimate
    // arrives.
    if (!d->estimating) {
        d->estimating = true;
        emit estimatingChanged();
    }
    // Settings and program are copied here so that the worker never reaches into the item or the
    // service.
    const MotionSettings settings = d->jobService ? d->jobService->jobDesign().motion : MotionSettings();
    const GcodeProgram program = d->program;
    auto* watcher = new QFutureWatcher<MotionEstimate>(this);
    connect(watcher, &QFutureWatcher<MotionEstimate>::finished, this, [this, watcher, generation] {
        if (generation == d->estimateGeneration)
            showEstimate(watcher->result());
        watcher->deleteLater();
    });
    // The future is set after the connection is made, so an estimate that finishes at once is
    // still noticed.
    watcher->setFuture(QtConcurrent::run(
        vg::handedOver([program, settings] { return MotionEstimator::estimate(program.lines(), settings); })));
}

// Publishes the figures and derives the 1x play speed from them. A toolpath of length 5000
// estimated at 300 s gives 5000 / 300 * 60 = 1000 a minute. The floor of 1 keeps play moving on
// very short or slow jobs, and an estimate of zero seconds leaves the earlier speed in place.
void VgPreviewView::showEstimate(const MotionEstimate& estimate)
{
    setTotalTime(estimate.totalSeconds);
    setCuttingTime(estimate.cutSeconds);
    setMoveTime(estimate.travelSeconds);
    setCuttingDist(estimate.cutMillimetres);
    setMoveDist(estimate.travelMillimetres);
    d->layerTimes.clear();
    for (const MotionEstimate::Layer& layer : estimate.layers)
        d->layerTimes << QVariantMap{{QStringLiteral("name"), layer.name}, {QStringLiteral("seconds"), layer.seconds}};
    emit layerTimesChanged();
    // At 1x the play takes as long as the job.
    if (estimate.totalSeconds > 0.0)
        d->speed = qMax(1, qRound(totalLength() / estimate.totalSeconds * 60.0));
    // Cleared last, so whoever reacts to the signal already finds the new times and speed.
    d->estimating = false;
    emit estimatingChanged();
}

bool VgPreviewView::estimating() const
{
    return d->estimating;
}

QVariantList VgPreviewView::layerTimes() const
{
    return d->layerTimes;
}

// Collects the project's job items into one path, shifted by the start point, and measures it. For
// a project in unit 1 the start point is divided by 25.4, so 50.8 becomes 2.
void VgPreviewView::setPath(const QPointF& startpoint)
{
    d->jobPath = QPainterPath();
    d->startPoint = startpoint;
    if (d->currProject && d->currProject->getUnit() == 1)
        d->startPoint /= 25.4;
    if (d->currProject) {
        for (const VgJobItem& item : d->currProject->jobList()) {
            QPainterPath path;
            // Items below 100 minimum power are rebuilt from their points, because power decides
            // there what is a move. Powers of 0, 50, 0, 50 give a move to the first point, a line
            // to the second, a move to the third and a line to the fourth. The first point is a
            // move whatever its power.
            if (item.minPower < 100) {
                for (int i = 0; i < item.pointList.size(); ++i) {
                    const VgJobPoint& point = item.pointList.at(i);
                    if (i == 0 || qAbs(point.power) <= 1e-12)
                        path.moveTo(point.point);
                    else
                        path.lineTo(point.point);
                }
            } else {
                path = item.path;
            }
            d->jobPath.addPath(path.translated(d->startPoint));
        }
    }
    // Must come before the lengths are read, as it rebuilds the three paths they are measured on.
    updatePath();
    setMoveDist(d->travelPath.length() + d->curvePath.length());
    setCuttingDist(d->linePath.length());
}

// Sorts the job path into three paths by element type. Each element draws in one path and merely
// moves the other two, so all three pens stay at the same point and no length is counted twice.
// From a start at (0,0), a move to (10,0) and a line to (10,5) give a travel length of 10 and a
// line length of 5.
void VgPreviewView::updatePath()
{
    d->travelPath = QPainterPath(d->startPoint);
    d->linePath = QPainterPath(d->startPoint);
    d->curvePath = QPainterPath(d->startPoint);
    for (int i = 0; i < d->jobPath.elementCount(); ++i) {
        const QPainterPath::Element e = d->jobPath.elementAt(i);
        const QPointF point(e.x, e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d->travelPath.lineTo(point);
            d->linePath.moveTo(point);
            d->curvePath.moveTo(point);
            break;
        case QPainterPath::LineToElement:
            d->travelPath.moveTo(point);
            d->linePath.lineTo(point);
            d->curvePath.moveTo(point);
            break;
        // A cubic curve comes as three elements, two control points and the end, and each adds a
        // straight line. The length is thus that of the control polygon, which is never shorter
        // than the curve.
        case QPainterPath::CurveToElement:
        case QPainterPath::CurveToDataElement:
            d->travelPath.moveTo(point);
            d->linePath.moveTo(point);
            d->curvePath.lineTo(point);
            break;
        }
    }
}

// Drops the program and the drawn geometry. Lengths, times and the play position keep their last
// values until the next reading, and an estimate under way still reports.
void VgPreviewView::reset()
{
    d->program = GcodeProgram();
    d->segments.clear();
    d->toolpath.invalidate();
    d->jobPath = QPainterPath();
    d->travelPath = QPainterPath();
    d->linePath = QPainterPath();
    d->curvePath = QPainterPath();
}

void VgPreviewView::paint(QPainter* painter)
{
    const int w = static_cast<int>(width());
    const int h = static_cast<int>(height());
    const QColor background(QStringLiteral("#F7f9fb"));
    // The pen has the background's colour too, so the rectangle shows no outline.
    painter->setPen(background);
    painter->setBrush(background);
    painter->drawRect(0, 0, w, h);
    if (d->backgroundGrid)
        d->backgroundGrid->paint(painter, QTransform());
    // The view is worked out again at every paint, so a changed grid, start mode or unit needs no
    // separate hand-over to the painter.
    d->toolpath.paint(*painter, d->segments, d->toolpathView(QSize(w, h)), d->currPos);
}

void VgPreviewView::fitToScreen()
{
    // The wheel limits count from the fitted size, so fitting also restarts the zoom factor.
    d->zoom = 1.0;
    // A grid without extent has no scale that fits it; it is left where it is.
    const QRectF r = d->backgroundGrid ? d->backgroundGrid->getPath().boundingRect() : QRectF();
    // A missing grid gives an empty rectangle as well, so the pointer can be used below without
    // another check.
    if (r.width() <= 0.0 || r.height() <= 0.0) {
        update();
        return;
    }
    // Leaves 50 across and 100 down as margin, and the tighter direction decides. An item of 850
    // by 700 with a grid of 400 by 400 gives min(2, 1.5) = 1.5, and the offsets 125 and 50 centre
    // it.
    const double s = qMin((width() - 50) / r.width(), (height() - 100) / r.height());
    const QPointF o(width() / 2 - s * r.width() / 2, height() / 2 - s * r.height() / 2);
    // The order matters: the grid's corner goes to the origin first, so that scaling does not
    // shift it, and the centring offset is added in item units last.
    QTransform fit;
    fit.translate(-r.left(), -r.top());
    fit *= QTransform::fromScale(s, s);
    fit *= QTransform::fromTranslate(o.x(), o.y());
    d->backgroundGrid->transformTo(fit);
    update();
}

void VgPreviewView::wheelEvent(QWheelEvent* event)
{
    const double factor = event->angleDelta().y() < 0 ? 0.9 : 1.1;
    const double next = d->zoom * factor;
    // A step beyond the limits is ignored whole, so the factor and the grid stay in agreement: at
    // 38 a step up would give 41.8, above 40, and nothing changes.
    if (next > d->maxZoom || next < d->minZoom)
        return;
    d->zoom = next;
    if (d->backgroundGrid) {
        const QPointF at = event->position();
        // Scales about the pointer by moving it to the origin and back. With the pointer at x =
        // 100 and a factor of 1.1, 100 stays put and 200 goes to 210.
        QTransform t = QTransform::fromTranslate(-at.x(), -at.y());
        t *= QTransform::fromScale(factor, factor);
        t *= QTransform::fromTranslate(at.x(), at.y());
        d->backgroundGrid->transformTo(t);
    }
    update();
}

void VgPreviewView::mousePressEvent(QMouseEvent* event)
{
    d->lastMousePos = event->localPos();
    update();
}

void VgPreviewView::mouseMoveEvent(QMouseEvent* event)
{
    if (d->backgroundGrid && (event->buttons() & (Qt::LeftButton | Qt::MiddleButton))) {
        const QPointF delta = event->localPos() - d->lastMousePos;
        d->backgroundGrid->transformTo(QTransform::fromTranslate(delta.x(), delta.y()));
    }
    // Kept up to date without a button pressed too, so each drag step is measured from the
    // previous event and the grid does not jump.
    d->lastMousePos = event->localPos();
    update();
}

void VgPreviewView::mouseReleaseEvent(QMouseEvent* event)
{
    d->lastMousePos = event->localPos();
    update();
}
