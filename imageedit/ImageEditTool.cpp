/*
 * Turns pointer, key, wheel and pinch input into view changes or edits of the mask of kept pixels,
 * and paints both panels. Positions pass through the inverse left transform into picture pixels.
 * The wand edits on the press; an eraser stroke grows over the moves and becomes one edit at the
 * release. New masks go through pushMask onto the undo stack, and paint or exportImage rebuilds
 * the result when resultDirty is set. Background removal runs on a worker thread and hands its
 * mask back in a queued call on the item's thread.
 */
#include "imageedit/ImageEditTool.h"

#include "app/shell/QmlUtils.h"
#include "geometry/TransformAbout.h"
#include "imageedit/ImageEditToolPrivate.h"
#include "imageedit/PaintedToolView.h"

#include <QDebug>
#include <QKeyEvent>
#include <QKeySequence>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QtConcurrent>

#include <opencv2/imgproc.hpp>

ImageEditTool::ImageEditTool(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<ImageEditToolPrivate>(this))
{
    setAntialiasing(true);
    // A QQuickItem accepts neither mouse buttons nor hover events by default; without these two
    // calls the press and hover handlers would not run.
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    setFlag(ItemHasContents, true);
    connect(&d->undoStack, &QUndoStack::canUndoChanged, this, &ImageEditTool::canUndoChanged);
    connect(&d->undoStack, &QUndoStack::canRedoChanged, this, &ImageEditTool::canRedoChanged);
}

// A result already queued for the item needs no waiting: Qt discards posted calls together with
// their context object.
ImageEditTool::~ImageEditTool()
{
    // The task reads the picture and posts back to this item.
    d->mattingTask.waitForFinished();
}

double ImageEditTool::minScale() const
{
    return paintedtool::minScale;
}

double ImageEditTool::maxScale() const
{
    return paintedtool::maxScale;
}

// Measured on the whole left transform, so the fit to the panel counts as well as the zoom, and
// resizing the item can change the value.
double ImageEditTool::scale() const
{
    return d->hasPicture() ? paintedtool::scaleOf(d->leftTransform()) : 1;
}

// rescale changes viewTransform in place, past setViewTransform, so the repaint and the signal
// have to be issued here.
void ImageEditTool::setScale(double value)
{
    if (!paintedtool::rescale(d->viewTransform, scale(), value, width()))
        return;
    update();
    emit scaleChanged();
}

ImageEditTool::ToolType ImageEditTool::toolType() const
{
    return d->toolType;
}

void ImageEditTool::setToolType(ToolType value)
{
    if (d->toolType == value)
        return;
    d->toolType = value;
    emit toolTypeChanged();
    d->updateCursor();
}

ImageEditTool::SelectionMode ImageEditTool::selectionMode() const
{
    return d->selectionMode;
}

void ImageEditTool::setSelectionMode(SelectionMode value)
{
    if (d->selectionMode == value)
        return;
    d->selectionMode = value;
    emit selectionModeChanged();
    d->updateCursor();
}

int ImageEditTool::colorTolerance() const
{
    return d->colorTolerance;
}

// The tolerance is a percentage: magicWandStep passes 20 on as 0.2. A new value counts from the
// next click and leaves the present mask alone.
void ImageEditTool::setColorTolerance(int value)
{
    if (d->colorTolerance == value)
        return;
    d->colorTolerance = value;
    emit colorToleranceChanged();
}

int ImageEditTool::eraserSize() const
{
    return d->eraserSize;
}

void ImageEditTool::setEraserSize(int value)
{
    if (d->eraserSize == value)
        return;
    d->eraserSize = value;
    emit eraserSizeChanged();
    // The icons are rendered before updateCursor picks one, because it also sets the hot spot to
    // half of eraserSize: at 40 that is 20, the middle of a 40 by 40 icon.
    d->renderEraserCursors();
    d->updateCursor();
}

bool ImageEditTool::canUndo() const
{
    return d->undoStack.canUndo();
}

bool ImageEditTool::canRedo() const
{
    return d->undoStack.canRedo();
}

QObject* ImageEditTool::user() const
{
    return d->user;
}

void ImageEditTool::setUser(QObject* value)
{
    if (d->user == value)
        return;
    d->user = value;
    emit userChanged();
}

void ImageEditTool::setVisionCalls(const VisionCalls& calls)
{
    d->vision = calls;
}

bool ImageEditTool::loadFile(const QString& fileUrl)
{
    const QImage image = paintedtool::loadPictureUrl(fileUrl);
    return !image.isNull() && loadImage(image);
}

bool ImageEditTool::loadImage(const QImage& picture)
{
    // A null picture is refused before anything changes, so the current picture, mask and history
    // stay.
    if (picture.isNull())
        return false;
    // Format_ARGB32 lies in memory as B, G, R, A bytes on little-endian machines, the order the
    // colour conversion below reads.
    const QImage image = picture.format() == QImage::Format_ARGB32 ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    // The steps in the history belong to the previous picture and would not fit the new one.
    d->undoStack.clear();
    d->image = image;
    const cv::Mat bgra(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                       static_cast<size_t>(image.bytesPerLine()));
    cv::cvtColor(bgra, d->imageMat, cv::COLOR_BGRA2BGR);
    d->imageAlpha = image.convertToFormat(QImage::Format_Alpha8);
    // Transparent parts of the picture start as removed.
    d->setMask(d->imageAlpha.copy());
    // Both images start with undefined pixels. setMask has set resultDirty, so updateResult fills
    // them before they are painted or exported.
    d->overlay = QImage(image.size(), QImage::Format_ARGB32);
    d->result = QImage(image.size(), QImage::Format_ARGB32);
    d->imageRect = QRectF(0, 0, image.width(), image.height());
    d->imageSize = d->imageRect.size();
    d->setViewTransform(QTransform());
    d->setDragTransform(QTransform());
    // Has to follow the new imageSize, from which the fitted rectangles are computed.
    d->layout();
    d->clearStroke();
    return true;
}

// With both transforms at identity, what remains is the centred fit that layout computed.
void ImageEditTool::fitToScreen()
{
    d->setViewTransform(QTransform());
    d->setDragTransform(QTransform());
}

QImage ImageEditTool::exportImage()
{
    if (!d->hasPicture())
        return QImage();
    if (d->resultDirty)
        d->updateResult();
    // Shared: a later rebuild writes into a fresh buffer, never into the exported picture.
    return d->result;
}

// A refusal calls back at once and starts nothing. Otherwise the callback is registered, the
// worker carries just its id, and the reply is applied on the item's thread.
void ImageEditTool::runAiMatting(const QJSValue& callback)
{
    const auto refuse = [this, &callback](const QString& reason) {
        QmlUtils::invokeMethod(this, callback, {false, reason});
    };
    if (d->mattingTask.isRunning()) {
        refuse(tr("Background removal is already running"));
        return;
    }
    if (!d->hasPicture()) {
        refuse(tr("No picture is loaded"));
        return;
    }
    // The picture leaves the computer only for a logged-in account, whatever the dialog checked.
    if (!d->uploadAllowed()) {
        refuse(tr("Please log in to use background removal"));
        return;
    }
    const int id = QmlUtils::registerCallback(callback);
    const cv::Mat picture = d->imageMat;
    const QSize size = d->image.size();
    // Copied, so a later setVisionCalls does not affect a run in progress.
    const VisionCalls::Matting matting = d->vision.matting;
    d->mattingTask = QtConcurrent::run([this, id, picture, size, matting] {
        cv::Mat reply;
        const int status = matting(picture, reply);
        // A null mask stands for both a failed call and a reply that cannot be used as a mask.
        const QImage mask = status == 0 ? ImageEditToolPrivate::maskFromReply(reply, size) : QImage();
        if (mask.isNull())
            qWarning().noquote() << QStringLiteral("[runAiMatting] - background removal failed: %1, reply %2x%3 type %4")
                                        .arg(status).arg(reply.cols).arg(reply.rows).arg(reply.type());
        // The mask is in place before the callback runs: both go to the item's thread in turn.
        QMetaObject::invokeMethod(
            this,
            [this, id, mask] {
                // Loading a picture of another size during the run makes the sizes differ; the
                // mask is then dropped and reported as a failure.
                const bool applied = !mask.isNull() && mask.size() == d->image.size();
                if (applied)
                    d->pushMask(d->mask, mask);
                QmlUtils::invokeMethod(this, id, {applied, applied ? QString() : tr("Background removal failed")});
            },
            Qt::QueuedConnection);
    });
}

void ImageEditTool::undo()
{
    d->undoStack.undo();
}

void ImageEditTool::redo()
{
    d->undoStack.redo();
}

bool ImageEditTool::event(QEvent* event)
{
    // Native gestures are all reported as handled, also those that do not zoom or that arrive
    // without a picture.
    if (event->type() != QEvent::NativeGesture)
        return QQuickPaintedItem::event(event);
    const auto* gesture = static_cast<QNativeGestureEvent*>(event);
    if (d->hasPicture() && gesture->gestureType() == Qt::ZoomNativeGesture) {
        const double factor = paintedtool::pinchFactor(scale(), gesture->value());
        if (factor != 0)
            zoomBy(factor, gesture->localPos());
    }
    return true;
}

// Holding Space switches the mouse from editing to panning. The panMode check keeps key repeats
// from setting the cursor again, and other keys are ignored so that parent items can use them.
void ImageEditTool::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        if (!d->panMode) {
            d->panMode = true;
            d->updateCursor();
        }
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else {
        event->ignore();
    }
}

void ImageEditTool::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space) {
        event->ignore();
        return;
    }
    // A held key repeats as release and press pairs; only the real release ends panning.
    if (!event->isAutoRepeat() && d->panMode) {
        d->panMode = false;
        d->updateCursor();
    }
}

void ImageEditTool::mousePressEvent(QMouseEvent* event)
{
    if (!d->hasPicture())
        return;
    // Keys go to the item with active focus, so a click is enough to make Space and the undo
    // shortcuts work here.
    forceActiveFocus();
    d->pressed = true;
    d->pressPos = event->localPos();
    const bool overLeft = d->pressPos.x() < d->rightPanel.left();
    if (overLeft != d->overLeftPanel) {
        d->overLeftPanel = overLeft;
        d->updateCursor();
    }
    if (!d->panMode && d->overLeftPanel) {
        // Item position to picture pixel: a 400 by 400 picture fitted into a panel 200 by 200 at
        // the origin has scale 0.5, so a press at x 50 means pixel column 100.
        const QPointF at = d->leftTransform().inverted().map(d->pressPos);
        if (d->toolType == Eraser) {
            d->strokePath = QPainterPath();
            d->strokePath.moveTo(at);
            // The path holds just its starting point, which buildStrokeOutline turns into a dot,
            // so a click without a move is an edit too.
            d->strokeDirty = true;
        } else if (!d->magicWandStep(at)) {
            return;
        }
    }
    update();
}

void ImageEditTool::mouseMoveEvent(QMouseEvent* event)
{
    if (!d->hasPicture())
        return;
    d->movePos = event->localPos();
    if (d->panMode) {
        const QPointF shift = d->movePos - d->pressPos;
        // The shift is taken from the press each time and replaces the last one; viewTransform
        // stays untouched until the release.
        d->setDragTransform(QTransform::fromTranslate(shift.x(), shift.y()));
    } else if (d->overLeftPanel && d->toolType == Eraser && d->strokePath.elementCount() > 0
               && (d->movePos - d->pressPos).manhattanLength() >= 3) {
        // Moves nearer than 3 pixels to the press, counted as horizontal plus vertical distance,
        // are skipped: (1, 1) counts 2 and adds nothing, (2, 1) counts 3 and extends the path.
        d->strokePath.lineTo(d->leftTransform().inverted().map(d->movePos));
        d->strokeDirty = true;
        update();
    }
}

void ImageEditTool::mouseReleaseEvent(QMouseEvent* event)
{
    if (!d->hasPicture())
        return;
    if (d->panMode) {
        // The temporary drag is cleared and the same shift goes into viewTransform, so the picture
        // stays where it was dragged. A stroke interrupted by Space also ends here and is
        // discarded by clearStroke below.
        d->setDragTransform(QTransform());
        const QPointF shift = event->localPos() - d->pressPos;
        d->setViewTransform(d->viewTransform * QTransform::fromTranslate(shift.x(), shift.y()));
    } else if (d->overLeftPanel && d->toolType == Eraser && d->strokePath.elementCount() > 0) {
        // Reads the stroke, so it must run before clearStroke empties it.
        d->commitStroke();
    }
    d->pressed = false;
    d->pressPos = QPointF();
    d->movePos = QPointF();
    d->clearStroke();
    update();
}

void ImageEditTool::wheelEvent(QWheelEvent* event)
{
    if (!d->hasPicture())
        return;
    forceActiveFocus();
    const double factor = paintedtool::wheelFactor(scale(), event->angleDelta().y());
    if (factor != 0)
        zoomBy(factor, event->position());
}

// In an item 400 wide the right panel starts at 201, so a pointer at x 251 zooms about x 50. Both
// panels share viewTransform and therefore zoom together.
void ImageEditTool::zoomBy(double factor, QPointF at)
{
    // A point of the right panel stands for the same point of the left one.
    if (at.x() > d->rightPanel.left())
        at.rx() -= d->rightPanel.left();
    d->setViewTransform(d->viewTransform * zoomAbout(factor, at));
    // The brush's width in picture pixels depends on the zoom, so an outline in progress has to be
    // rebuilt.
    d->strokeDirty = true;
}

void ImageEditTool::hoverEnterEvent(QHoverEvent* event)
{
    Q_UNUSED(event)
    update();
}

void ImageEditTool::hoverMoveEvent(QHoverEvent* event)
{
    const bool overLeft = event->pos().x() < d->leftPanel.right();
    if (overLeft != d->overLeftPanel) {
        d->overLeftPanel = overLeft;
        d->updateCursor();
    }
}

void ImageEditTool::hoverLeaveEvent(QHoverEvent* event)
{
    Q_UNUSED(event)
    update();
}

void ImageEditTool::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    // After a resize the pointer counts as off the left panel until the next hover move or press
    // finds it there.
    if (d->overLeftPanel) {
        d->overLeftPanel = false;
        d->updateCursor();
    }
    d->layout();
}

void ImageEditTool::paint(QPainter* painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (d->checkerTile.isNull())
        d->checkerTile = paintedtool::checkerTile();
    // Several mask changes between two frames share this one rebuild.
    if (d->resultDirty)
        d->updateResult();
    painter->fillRect(QRect(0, 0, static_cast<int>(width()), static_cast<int>(height())), paintedtool::background());
    if (d->hasPicture()) {
        paintPanel(painter, d->rightPanel, d->rightTransform(), {&d->result});
        paintPanel(painter, d->leftPanel, d->leftTransform(), {&d->image, &d->overlay});
    }
    // Covers the gap layout leaves between the panels: at a width of 400 that is x 199 to 201.
    painter->fillRect(QRectF(static_cast<int>(d->leftPanel.right()), 0, 2, height()), Qt::white);
}

void ImageEditTool::paintPanel(QPainter* painter, const QRectF& panel, const QTransform& transform,
                               std::initializer_list<const QImage*> layers)
{
    painter->setClipRect(panel);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(d->checkerTile));
    // The outline is mapped by hand while the painter is still untransformed, so the checker
    // squares keep their size at every zoom.
    painter->drawPolygon(transform.map(QPolygonF(d->imageRect)));
    const QTransform saved = painter->worldTransform();
    // Combined with the painter's present transform instead of replacing it, so scaling already
    // set on the painter is kept. It is restored below because the next panel starts from it.
    painter->setWorldTransform(transform, true);
    for (const QImage* layer : layers)
        painter->drawImage(d->imageRect, *layer);
    if (d->overLeftPanel && d->pressed && d->toolType == Eraser) {
        // The outline is in picture coordinates and both panels have the same scale, so the one
        // built for the first panel also serves the second.
        if (d->strokeDirty)
            d->buildStrokeOutline(transform);
        painter->fillPath(d->strokeOutline,
                          QColor(d->selectionMode == Keep ? QStringLiteral("#99D43336") : QStringLiteral("#993D50AE")));
    }
    painter->setWorldTransform(saved);
    painter->setClipping(false);
}
