/*
 * Shows a picture with the outlines found in it, and finds them in one of two ways, each on the
 * thread pool. updatePath traces the picture that the source supplies, updateImagePath extracts
 * contours from the item's own image; both put their outlines into the same result, which paint
 * draws, so the later one to finish replaces the other. A finished handler brings the outlines
 * back to the item's thread and starts another run if one was asked for meanwhile. Only a trace is
 * held to a time limit, switched on and off through controlTimer.
 */
#include "import/VgContoursShow.h"

#include "app/shell/ItemAnnouncer.h"
#include "import/ContourCurveFit.h"
#include "import/ContourExtraction.h"
#include "import/ContourSimilarity.h"
#include "import/PotraceTracer.h"
#include "import/VgContours.h"

#include <QFutureWatcher>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtConcurrent>
#include <QWheelEvent>
#include <QtDebug>
#include <atomic>
#include <opencv2/imgproc.hpp>
#include <utility>

namespace vgcontoursshow {

struct TraceSettings
{
    int turdsize;
    double alphamax;
    double opttolerance;
    int mode;
    int threshold;
};

// Stores value in field; true when that changed it (doubles compared as exactly equal).
template <typename T>
bool assign(T& field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

struct TraceResult
{
    QList<QPainterPath> paths;
    QPainterPath combined; // the paths in one, made on the pool with them
    bool cutOff = false;
};

} // namespace vgcontoursshow

class VgContoursShowPrivate
{
public:
    // Maps picture pixels to item coordinates; fitting, dragging and the wheel change it and leave
    // the picture alone.
    QTransform view;
    PotraceTracer tracer;
    // Drawn by paint and used by the extraction. A trace takes its picture from source, yet
    // updatePath does nothing while this one is null.
    QImage image;
    // The points found by the last extraction, kept so that filterContours can work on them
    // without a new run.
    std::vector<std::vector<cv::Point>> contours;
    int minThreshold = 0;
    int maxThreshold = 255;
    int denoisingStrength = 0;
    double smoothness = 0;
    double maxerr = 0;
    int turdsize = 0;
    double alphamax = 0;
    double opttolerance = 0;
    int opticurve = 0;
    int threshold = 0;
    int traceIndex = 0;
    VgContours result;
    QPointF lastMouse;
    QTimer timer;
    // Atomic because the trace task sets it from a pool thread while the item's thread reads it.
    std::atomic<bool> loading{false};
    bool cutOff = false;
    QFuture<vgcontoursshow::TraceResult> trace; // the running potrace task, if any
    bool tracePending = false;                  // asked for again while one ran
    bool extracting = false;                    // a contour run's outlines are still to come
    bool extractionPending = false;             // asked for again meanwhile
    VgContoursShow::PictureSource source;
};

VgContoursShow::VgContoursShow(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , d(new VgContoursShowPrivate)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    // Its owner hands it the picture source.
    ItemAnnouncer::instance().announce(this);
    connect(&d->timer, &QTimer::timeout, this, &VgContoursShow::onTimout);
    // The trace emits controlTimer from a pool thread. The automatic connection then queues the
    // call, so the timer is started and stopped in the item's own thread, as QTimer requires.
    connect(this, &VgContoursShow::controlTimer, this, &VgContoursShow::slot_onLoadingChanged);
}

VgContoursShow::~VgContoursShow()
{
    // The task uses the tracer: stop its conversion and let it end before the tracer goes.
    d->tracer.setRunning(false);
    d->trace.waitForFinished();
}

void VgContoursShow::setPictureSource(PictureSource source)
{
    d->source = std::move(source);
}

QImage VgContoursShow::getImage() const { return d->image; }
void VgContoursShow::setImage(const QImage& image) { d->image = image; }
int VgContoursShow::getMaxThreshold() const { return d->maxThreshold; }
int VgContoursShow::getMinThreshold() const { return d->minThreshold; }
int VgContoursShow::getDenoisingStrength() const { return d->denoisingStrength; }
double VgContoursShow::getSmoothness() const { return d->smoothness; }
double VgContoursShow::getMaxerr() const { return d->maxerr; }
int VgContoursShow::getTurdsize() const { return d->turdsize; }
double VgContoursShow::getAlphamax() const { return d->alphamax; }
double VgContoursShow::getOpttolerance() const { return d->opttolerance; }
int VgContoursShow::getOpticurve() const { return d->opticurve; }
int VgContoursShow::getThreshold() const { return d->threshold; }
int VgContoursShow::getTraceIndex() const { return d->traceIndex; }
VgContours* VgContoursShow::getContours() const { return &d->result; }
bool VgContoursShow::getLoading() const { return d->loading; }
bool VgContoursShow::getCutOff() const { return d->cutOff; }

void VgContoursShow::setMaxThreshold(int value)
{
    // Like the other setters, this one only stores and announces the value; a new run has to be
    // asked for separately.
    if (vgcontoursshow::assign(d->maxThreshold, value))
        emit maxThresholdChanged();
}

void VgContoursShow::setMinThreshold(int value)
{
    if (vgcontoursshow::assign(d->minThreshold, value))
        emit minThresholdChanged();
}

void VgContoursShow::setDenoisingStrength(int value)
{
    if (vgcontoursshow::assign(d->denoisingStrength, value))
        emit denoisingStrengthChanged();
}

void VgContoursShow::setTurdsize(int value)
{
    if (vgcontoursshow::assign(d->turdsize, value))
        emit turdsizeChanged();
}

void VgContoursShow::setAlphamax(double value)
{
    if (vgcontoursshow::assign(d->alphamax, value))
        emit alphamaxChanged();
}

void VgContoursShow::setOpttolerance(double value)
{
    if (vgcontoursshow::assign(d->opttolerance, value))
        emit opttoleranceChanged();
}

void VgContoursShow::setOpticurve(int value)
{
    if (vgcontoursshow::assign(d->opticurve, value))
        emit opticurveChanged();
}

void VgContoursShow::setThreshold(int value)
{
    if (vgcontoursshow::assign(d->threshold, value))
        emit thresholdChanged();
}

void VgContoursShow::setTraceIndex(int value)
{
    if (vgcontoursshow::assign(d->traceIndex, value))
        emit traceIndexChanged();
}


void VgContoursShow::setSmoothness(double value)
{
    // Fuzzy: a change below one part in 10^12 is no change.
    if (qFuzzyCompare(d->smoothness, value))
        return;
    d->smoothness = value;
    emit smoothnessChanged();
}

void VgContoursShow::setMaxerr(double value)
{
    if (qFuzzyCompare(d->maxerr, value))
        return;
    d->maxerr = value;
    emit maxerrChanged();
}

void VgContoursShow::setLoading(bool loading)
{
    // The signal goes out on each call, even when the value stays the same.
    d->loading = loading;
    emit onLoadingChanged();
}

void VgContoursShow::updatePath()
{
    if (d->image.isNull())
        return;
    // One trace at a time shares the tracer; a request made meanwhile runs when it ends.
    if (d->trace.isRunning()) {
        d->tracePending = true;
        return;
    }
    startTrace();
}

void VgContoursShow::startTrace()
{
    using vgcontoursshow::TraceResult;
    using vgcontoursshow::TraceSettings;
    // The source is asked and the settings are copied before the task starts, so values changed
    // during the trace do not reach it.
    const QImage picture = d->source ? d->source() : QImage();
    // Percentages become the tracer's own ranges: an alphamax of 50 gives 0.67 and an opttolerance
    // of 20 gives 1.
    const TraceSettings settings{d->turdsize, d->alphamax / 100 * 1.34, d->opttolerance / 100 * 5,
                                 d->traceIndex != 0 ? 2 : 0, d->threshold};
    auto* watcher = new QFutureWatcher<TraceResult>(this);
    // Connected before setFuture is called below, or the end of a very short task could be missed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const TraceResult result = watcher->result();
        watcher->deleteLater();
        installTrace(result.paths, result.combined, result.cutOff);
        if (d->tracePending) {
            d->tracePending = false;
            startTrace();
        }
    });
    d->trace = QtConcurrent::run([this, picture, settings]() {
        PotraceTracer& tracer = d->tracer;
        tracer.setTurdsize(settings.turdsize);
        tracer.setAlphamax(settings.alphamax);
        tracer.setOpttolerance(settings.opttolerance);
        tracer.setOpticurve(1);
        tracer.setMode(settings.mode);
        tracer.setThreshold(settings.threshold);
        // The time limit lowers this flag to stop a conversion, so each run has to raise it again.
        tracer.setRunning(true);
        setLoading(true);
        emit controlTimer();
        TraceResult result;
        result.paths = tracer.trace(picture, &result.combined);
        result.cutOff = tracer.wasCutOff();
        setLoading(false);
        emit controlTimer();
        return result;
    });
    watcher->setFuture(d->trace);
}

void VgContoursShow::installTrace(const QList<QPainterPath>& paths, const QPainterPath& combined, bool cutOff)
{
    d->result.clear();
    // The combined path was built on the pool, which spares the item's thread from joining many
    // curves.
    d->result.append(paths, combined);
    if (cutOff)
        qWarning() << "Trace stopped by its time limit: the outline shows" << paths.size() << "curves, not all of them";
    if (d->cutOff != cutOff) {
        d->cutOff = cutOff;
        emit cutOffChanged();
    }
    update();
}

void VgContoursShow::slot_onLoadingChanged()
{
    // The flag is read when the queued call arrives, not when it was sent. A trace that has ended
    // by then finds it false both times, and the timer is never started.
    if (d->loading)
        loadbegin(3000);
    else
        loadend();
}

void VgContoursShow::loadbegin(int seconds)
{
    // QTimer counts in milliseconds, so the 3000 passed in is three seconds, whatever the
    // parameter's name. The timer repeats until loadend stops it.
    d->timer.start(seconds);
}

void VgContoursShow::loadend()
{
    d->loading = false;
    d->timer.stop();
}

void VgContoursShow::onTimout()
{
    // This only asks the tracer to stop. The task still returns its result, and the finished
    // handler installs it as after a full trace.
    d->tracer.setRunning(false);
    setLoading(false);
}

void VgContoursShow::clearPath()
{
    // Empties the combined path that paint draws; the list of separate outlines stays.
    d->result.setPath(QPainterPath());
}

void VgContoursShow::updateImagePath()
{
    if (d->image.isNull())
        return;
    // One run at a time, until its outlines are in; settings changed meanwhile run after it,
    // with their values then.
    if (d->extracting) {
        d->extractionPending = true;
        return;
    }
    startExtraction();
}

void VgContoursShow::startExtraction()
{
    const ContourSettings settings{d->minThreshold, d->maxThreshold, d->denoisingStrength, d->smoothness, d->maxerr};
    auto* watcher = new QFutureWatcher<ExtractedContours>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        ExtractedContours found = watcher->result();
        watcher->deleteLater();
        d->contours = std::move(found.contours);
        d->result.clear();
        d->result.append(found.outlines);
        update();
        d->extracting = false;
        // A waiting run starts without lowering the loading flag in between, so the item stays
        // busy throughout. If the picture has been cleared meanwhile, the request is dropped.
        if (std::exchange(d->extractionPending, false) && !d->image.isNull()) {
            startExtraction();
            return;
        }
        setLoading(false);
    });
    d->extracting = true;
    // The task works on its own copy of the picture and settings, never on the item.
    watcher->setFuture(QtConcurrent::run(extractContours, d->image, settings));
    // Raised without controlTimer, so no time limit applies to an extraction. A follow-up run
    // finds the flag already up and does not announce it again.
    if (!d->loading)
        setLoading(true);
}

void VgContoursShow::filterContours()
{
    // Each contour's box and moments once: every contour is compared with all kept before it.
    struct Kept
    {
        // Points into d->contours, which must not change while the kept list is in use; copying a
        // Kept copies no points.
        const std::vector<cv::Point>* points;
        cv::Rect box;
        ContourHuMoments hu;
    };
    std::vector<Kept> kept;
    for (const std::vector<cv::Point>& contour : d->contours) {
        const Kept candidate{&contour, cv::boundingRect(contour), contourHuMoments(contour)};
        double best = 0;
        for (const Kept& other : kept) {
            // Only contours covering nearly the same place can be duplicates, so a like shape
            // elsewhere leaves best at 0 and is kept. With an overlap of 0.9, a similarity of 0.99
            // drops the later contour and one of 0.95 keeps it.
            if (boundingBoxIoU(candidate.box, other.box) > 0.8)
                best = std::max(best, huMomentSimilarity(candidate.hu, other.hu));
        }
        if (best < 0.98)
            kept.push_back(candidate);
    }
    d->result.clear();
    for (const Kept& contour : kept)
        d->result.append(fitContourPath(*contour.points, 1));
    update();
}

void VgContoursShow::fitToScreen()
{
    if (d->image.isNull())
        return;
    // The smaller ratio lets the whole picture fit. A 200 by 100 picture in a 400 by 300 item gets
    // a scale of 2 and is moved by 0, 50 to stand in the middle.
    const double s = std::min(width() / d->image.width(), height() / d->image.height());
    d->view = QTransform::fromTranslate(width() / 2 - s * d->image.width() / 2, height() / 2 - s * d->image.height() / 2);
    // scale applies ahead of the translation already set, so the offset stays in item units.
    d->view.scale(s, s);
    update();
}

void VgContoursShow::paint(QPainter* painter)
{
    // Filled before the view is applied, so the background neither moves nor scales with the
    // picture.
    painter->fillRect(QRectF(0, 0, width(), height()), QBrush(QPixmap(QStringLiteral(":/image/toolbutton/property_image/background.png"))));
    // true combines the view with the painter's present transform, which would otherwise be lost.
    painter->setTransform(d->view, true);
    painter->drawImage(QPointF(0, 0), d->image);
    // The width is one picture pixel, so the line grows and shrinks with the zoom.
    painter->setPen(QPen(QColor(QStringLiteral("red")), 1));
    painter->drawPath(d->result.getPath());
}

void VgContoursShow::mousePressEvent(QMouseEvent* event)
{
    // The first move is measured from here, so the picture does not jump when a drag begins.
    d->lastMouse = event->localPos();
}

void VgContoursShow::mouseReleaseEvent(QMouseEvent* event)
{
    d->lastMouse = event->localPos();
}

void VgContoursShow::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF move = event->localPos() - d->lastMouse;
    // Applied after the view, so the picture follows the pointer one to one at any zoom.
    d->view *= QTransform::fromTranslate(move.x(), move.y());
    d->lastMouse = event->localPos();
    update();
}

void VgContoursShow::wheelEvent(QWheelEvent* event)
{
    const double factor = event->angleDelta().y() < 0 ? 0.9 : 1.1;
    const QPointF at = event->position();
    // The point under the pointer goes to the origin, is scaled there and goes back, so it stays
    // in place. With the pointer at x = 100 and a factor of 1.1, what stood at 200 moves to 210.
    d->view *= QTransform::fromTranslate(-at.x(), -at.y()) * QTransform::fromScale(factor, factor)
        * QTransform::fromTranslate(at.x(), at.y());
    update();
}
