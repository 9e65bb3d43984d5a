/*
 * Turns mouse, wheel, hover and key events into edits, view changes and tool previews, with the
 * branch chosen by the current state string. A drawing gesture runs from press through moves to
 * release: the press creates a shape and pushes its add command, moves rewrite its path, and the
 * release keeps, levels or withdraws it. Positions arrive in screen coordinates, go through toWork
 * and, for drawing, are then snapped. The fields pressPos, lastMousePos, drawnShape and
 * drawingCommand carry the gesture from one handler to the next.
 */
#include "canvas/VgCanvas.h"

#include "app/shell/ItemAnnouncer.h"
#include "cloud/AnalyticsReporter.h"
#include "canvas/ToolPath.h"
#include "canvas/VgCanvasPrivate.h"
#include "canvas/VgEditNode.h"
#include "canvas/VgEditText.h"
#include "canvas/VgPreviewArray.h"
#include "canvas/VgPreviewOffset.h"
#include "canvas/VgSelect.h"
#include "document/Custom.h"
#include "document/ShapeOperation.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgText.h"
#include "document/VgVector.h"
#include "document/WkProject.h"
#include "document/commands/VgAddShapesCommand.h"
#include "document/commands/VgTransformShapeCommand.h"
#include "geometry/TransformAbout.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUndoStack>
#include <QWheelEvent>

#include <cmath>

namespace vgcanvas_input_detail {


// Tools whose press makes a shape that the drag then reshapes. Text, Vector, Split and Measure
// have press branches of their own and are left out.
bool isPrimitive(const QString& state)
{
    return state == QLatin1String("Line") || state == QLatin1String("Rectangle") || state == QLatin1String("Ellipse")
           || state == QLatin1String("Polygon");
}

// The box tools and the Semicircle name, which the box rules list but which draws nothing.
bool isBoxTool(const QString& state)
{
    return state == QLatin1String("Rectangle") || state == QLatin1String("Ellipse")
           || state == QLatin1String("Polygon") || state == QLatin1String("Semicircle");
}

// The mouse press, move, release and wheel handlers return at once in these states. The canvas's
// paint returns early for the same three names, so the two lists have to be kept in step.
bool isInert(const QString& state)
{
    return state == QLatin1String("Eraser") || state == QLatin1String("Cropping")
           || state == QLatin1String("MagicWand");
}

// Shift while drawing: p is pulled onto the horizontal, the vertical or a diagonal through a.
// The bounds are strict: an angle of exactly 22.5, 67.5, 112.5 or 157.5 degrees stays.
QPointF constrain45(QPointF p, const QPointF& a)
{
    // The angle runs from -180 to 180 with y pointing down, so a positive one lies below a. With a
    // at (0,0), the point (10,3) lies at about 17 degrees and becomes (10,0), while (10,7) lies at
    // about 35 and becomes (10,10).
    const double theta = std::atan2(p.y() - a.y(), p.x() - a.x()) * 180 / M_PI;
    // The diagonals keep p.x and derive y from this distance, so the horizontal travel alone sets
    // their length.
    const double dx = std::abs(p.x() - a.x());
    if ((theta > -22.5 && theta < 22.5) || theta > 157.5 || theta < -157.5)
        p.setY(a.y());
    else if ((theta > 67.5 && theta < 112.5) || (theta > -112.5 && theta < -67.5))
        p.setX(a.x());
    else if ((theta > 22.5 && theta < 67.5) || (theta > 112.5 && theta < 157.5))
        p.setY(a.y() + dx);
    else if ((theta > -67.5 && theta < -22.5) || (theta > -157.5 && theta < -112.5))
        p.setY(a.y() - dx);
    return p;
}

} // namespace vgcanvas_input_detail

// Hands a copy of the point to getAadsorptionPoint together with snapPolygons, which painting
// refills. Snapping therefore follows the outlines of the last paint, not changes made since. With
// enableAadsorption off the point comes back as it was.
QPointF VgCanvasPrivate::snapped(const QPointF& work) const
{
    QPointF p = work;
    if (enableAadsorption)
        VgCanvas::getAadsorptionPoint(p, snapPolygons, q->getTransformScale());
    return p;
}

// Adds the shape through an undoable command and remembers that command, so that dropClickedShape
// can tell whether this add is still on top of the stack. Without an undo stack no command is made
// and drawingCommand stays null. The analytics event depends on the type the shape has at this
// moment.
void VgCanvasPrivate::addShape(VgShape* shape)
{
    drawingCommand = nullptr;
    if (!undoStack)
        return;
    push(new VgAddShapesCommand(currProject, {shape}));
    // After a push, index() points just past the newest command, so that command sits at index() -
    // 1.
    drawingCommand = undoStack->index() > 0 ? undoStack->command(undoStack->index() - 1) : nullptr;
    if (AnalyticsReporter* reporter = analyticsReporter) {
        const QString type = shape->getType();
        reporter->reportCommonEvent(type == QLatin1String("Text")       ? AnalyticsReporter::NewTextEvent
                                        : type == QLatin1String("Vector") ? AnalyticsReporter::NewVectorEvent
                                                                          : AnalyticsReporter::NewShapeEvent);
    }
}

// Withdraws the project's last shape, so callers rely on the shape they just drew being the last
// in the list.
void VgCanvasPrivate::dropClickedShape()
{
    VgShape* shape = lastShape();
    if (!shape)
        return;
    currProject->shapeList().removeLast();
    // The add command of a shape that was only clicked goes too, so that neither undo nor redo
    // brings a shape back that the user never drew.
    QUndoStack* stack = undoStack;
    // If some other command now lies on top, undoing would revert that one instead. The stack and
    // the shape object are then left alone.
    if (stack && drawingCommand && stack->index() > 0 && stack->command(stack->index() - 1) == drawingCommand) {
        // QUndoStack::undo() deletes an obsolete command without running the command's own undo(),
        // which is why the shape is taken out of the list by hand above. The cast is needed
        // because command() returns a const pointer.
        const_cast<QUndoCommand*>(drawingCommand)->setObsolete(true);
        stack->undo();
        shape->deleteLater();
    }
    drawingCommand = nullptr;
}

// Closes the pen stroke by trimming its open segment, or drops the stroke when no complete curve
// is left. Unless continuousDrawing keeps the tool active, the state changes to Select before the
// joins run.
void VgCanvasPrivate::finishStroke(VgVector* vector)
{
    QList<QPointF> points = vector->getPoints();
    // Each press adds three points, and the first adds a starting anchor as well, so one click
    // gives 4 points and two give 7. The last three are the segment still following the pointer: 7
    // points are trimmed to 4, one finished curve, while a single click has no curve to keep.
    const bool drawn = points.size() > 6;
    if (drawn) {
        points.erase(points.end() - 3, points.end());
        vector->setPoints(points);
        vector->genPath();
        vector->setIsFinished(true);
    } else {
        dropClickedShape();
    }
    vectorPoints.clear();
    vectorSnapMarks.clear();
    if (!continuousDrawing)
        q->setState(QStringLiteral("Select"));
    // Only a stroke that stays in the design joins an open shape.
    if (drawn && q->concatenationVector(vector)) {
        // The selection is read again instead of reusing the old pointer, since a join may leave a
        // different vector selected. A single selected vector is offered once more, so one stroke
        // can join twice in a row.
        const QList<VgShape*> selection = currProject->getSelectedShapes();
        auto* joined = selection.size() == 1 ? qobject_cast<VgVector*>(selection.first()) : nullptr;
        if (joined)
            q->concatenationVector(joined);
    }
}

// Rebuilds the outline from the press point and the pointer on each call, so nothing accumulates
// between moves and a changed modifier takes effect at once. The last shape is touched only while
// it is also drawnShape, which keeps finished shapes out of reach.
void VgCanvasPrivate::updateToolShape(const QPointF& eventPos, Qt::KeyboardModifiers modifiers)
{
    const QString s = state();
    VgShape* shape = lastShape();
    if (s == QLatin1String("Semicircle") || !shape || shape != drawnShape)
        return;
    const QPointF c = toWork(pressPos);
    const QPointF p = snapped(toWork(eventPos));
    QPointF from = c;
    QPointF to = p;
    double dx = std::abs(p.x() - c.x());
    double dy = std::abs(p.y() - c.y());
    // Shift makes the box square by growing the shorter side to the longer. From (0,0) to (30,10)
    // m is 30 and the corner moves to (30,30). A side with no extent grows towards the negative
    // direction, so (30,0) becomes (30,-30).
    if (modifiers & Qt::ShiftModifier) {
        const double m = dx > dy ? dx : dy;
        if (dx <= dy)
            to.setX(p.x() > c.x() ? from.x() + m : from.x() - m);
        else
            to.setY(p.y() > c.y() ? from.y() + m : from.y() - m);
        dx = dy = m;
    }
    // Control makes the press point the centre. A drag from (0,0) to (30,10) then spans (-30,-10)
    // to (30,10), or (-30,-30) to (30,30) with Shift, because both distances were set to m.
    if (modifiers & Qt::ControlModifier) {
        from = c - QPointF(dx, dy);
        to = c + QPointF(dx, dy);
    }
    QPainterPath outline = makeToolPath(s, from, to, polygonEdgeNumber);
    // The shape's transform, set at the press, already places it. Only the offset of the start
    // from the press point is added: zero without Control, (-dx,-dy) with it.
    outline.translate(from - c);
    shape->setPath(outline);
}

// Rewrites a drawn line as a level segment plus a rotation about its midpoint, so that the
// transform holds the direction instead of the path. A line from (0,0) to (3,4) has length 5 and
// midpoint (1.5,2): the level segment runs from (-1,2) to (4,2) and is turned by about 53 degrees.
void VgCanvasPrivate::normaliseLine(VgShape* line)
{
    const QPainterPath path = line->getPath();
    if (path.elementCount() < 2)
        return;
    const QPointF p0 = path.elementAt(0);
    const QPointF p1 = path.elementAt(1);
    const double length = QLineF(p0, p1).length();
    const QPointF m = (p0 + p1) / 2;
    QPainterPath level;
    level.moveTo(m.x() - length / 2, m.y());
    level.lineTo(m.x() + length / 2, m.y());
    // The level segment is given in work coordinates, past the line's own transform.
    const QTransform t = line->getTransform();
    line->setPath(t.inverted().map(level));
    // Here a is the rotation already in the transform and b the direction as drawn, so only the
    // difference is applied. A transform that merely translates gives a = 0.
    const double a = std::atan2(t.m12(), t.m11()) * 180 / M_PI;
    const double b = std::atan2(p1.y() - p0.y(), p1.x() - p0.x()) * 180 / M_PI;
    line->transformTo(QTransform::fromTranslate(-m.x(), -m.y()) * QTransform().rotate(b - a)
                      * QTransform::fromTranslate(m.x(), m.y()));
    // Painting reuses a layer's cached outline until the layer is flagged.
    currProject->setShapeLayerNeedUpdate(line);
}

// Moves the view by the pointer's travel since lastMousePos. The step is multiplied in after the
// view transform, so it counts in screen pixels at any zoom. The caller has to advance
// lastMousePos afterwards, or the same travel would be applied twice.
void VgCanvasPrivate::panBy(const QPointF& eventPos)
{
    const QPointF delta = eventPos - lastMousePos;
    q->setTransformWork(q->getTransformWork() * QTransform::fromTranslate(delta.x(), delta.y()));
}

// Replays a move at the current pointer position when only a modifier key has changed, since no
// real move arrives then. The event reports the left button as held so that mouseMoveEvent takes
// its drawing branch.
void VgCanvasPrivate::synthesizeMove(Qt::KeyboardModifiers modifiers)
{
    const QPoint global = QCursor::pos();
    QMouseEvent move(QEvent::MouseMove, q->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton, modifiers);
    q->mouseMoveEvent(&move);
}

// Starts the gesture of the current tool. The press position is stored in screen coordinates and
// mapped again by each later move, which is why zoomAt has to adjust it.
void VgCanvas::mousePressEvent(QMouseEvent* event)
{
    using namespace vgcanvas_input_detail;
    const QString s = state();
    if (isInert(s))
        return;
    forceActiveFocus();
    d->pressPos = event->localPos();
    if (event->button() == Qt::LeftButton) {
        emit mouseLeftPress(d->pressPos);
        d->mousePressed = true;
        QPointF p = d->toWork(d->pressPos);
        if (s == QLatin1String("Drag")) {
            setCursor(Qt::ClosedHandCursor);
        } else if (s == QLatin1String("LaserMove")) {
            // The laser target is not snapped. It is stored as mapped by the grid's transform, and
            // painting applies the inverse to find it again.
            d->laserMoveTarget = d->backgroundGrid->getTransform().map(p);
            emit laserMoved(d->laserMoveTarget, false);
        } else {
            p = d->snapped(p);
            if (isPrimitive(s) || s == QLatin1String("Semicircle")) {
                VgShape* shape = creatShape(s);
                d->drawnShape = shape;
                if (!shape)
                    return;
                // The type, path, place and layer are set before addShape, which reads the type
                // and puts the shape into a command. Both corners of the path start at the press
                // point, since there is no extent before the first move.
                shape->setType(s);
                shape->setPath(makeToolPath(s, p, p, d->polygonEdgeNumber));
                shape->transformTo(QTransform::fromTranslate(p.x(), p.y()));
                shape->setLayer(getVectorLayer());
                d->addShape(shape);
            } else if (s == QLatin1String("Text")) {
                d->placeText(p);
            } else if (s == QLatin1String("Vector")) {
                d->pressPen(p);
            } else if (s == QLatin1String("Split")) {
                // The split line is a preview held by drawingShape and gets no undo command. One
                // left from an earlier gesture is deleted first.
                delete d->drawingShape;
                d->drawingShape = new Custom(this);
                d->drawingShape->setPath(makeToolPath(QStringLiteral("Line"), p, p, 6));
                d->drawingShape->transformTo(QTransform::fromTranslate(p.x(), p.y()));
            } else if (s == QLatin1String("Measure")) {
                d->pressMeasure(p);
            }
        }
    } else if (event->button() == Qt::RightButton) {
        // A right press does nothing for the laser, clears both measuring points, or finishes an
        // open pen stroke. Only in the remaining cases is it passed on as mouseRightPress.
        if (s == QLatin1String("LaserMove")) {
        } else if (s == QLatin1String("Measure")) {
            d->measureA.reset();
            d->measureB.reset();
        } else if (VgVector* stroke = d->openStroke()) {
            d->finishStroke(stroke);
            return;
        } else {
            emit mouseRightPress(d->pressPos);
        }
    } else if (event->button() == Qt::MiddleButton) {
        // Kept so that the middle button's release can bring back the tool's cursor after the pan.
        d->savedCursor = cursor();
        setCursor(Qt::ClosedHandCursor);
    }
    d->lastMousePos = d->pressPos;
    update();
}

// Puts a clone of the project's current text at p and opens it for editing straight away. With no
// current text, or a clone that is not a VgText, nothing is placed. The text is added and selected
// before editText takes it over, and the caret is placed last, once editing has begun.
void VgCanvasPrivate::placeText(const QPointF& p)
{
    VgText* templateText = currProject->getCurrText();
    auto* text = templateText ? qobject_cast<VgText*>(templateText->clone()) : nullptr;
    if (!text)
        return;
    text->transformTo(QTransform::fromTranslate(p.x(), p.y()));
    text->genPath();
    text->setLayer(q->getVectorLayer());
    addShape(text);
    q->setState(QStringLiteral("Edit Text"));
    text->setType(QStringLiteral("Text"));
    currProject->setSelectedShapes({text});
    select->updateSelected();
    emit q->currTextChanged();
    editText->setVisible(true);
    editText->setTextShape(text);
    editText->setViewTransform(&currProject->getTransformWork());
    editText->beginEdit();
    text->setisEditing(true);
    editText->setCursorFromPoint(p);
}

// The points are an anchor followed by triples of outgoing handle, incoming handle and next
// anchor. A press fixes the segment that was trailing the pointer and appends a new triple
// collapsed onto p.
void VgCanvasPrivate::pressPen(const QPointF& p)
{
    VgVector* vector = openStroke();
    if (!vector) {
        vector = qobject_cast<VgVector*>(q->creatShape(QStringLiteral("Vector")));
        vector->setLayer(q->getVectorLayer());
        addShape(vector);
    }
    QList<QPointF> points = vector->getPoints();
    if (points.isEmpty())
        points << p;
    points << p << p << p;
    vector->setPoints(points);
    vector->genPath();
    qDebug() << "vector->path2::" << vector->getPath();
    vector->setType(QStringLiteral("Vector"));
}

// The first press sets A, the second sets B, and a third starts over with a new A. While B is
// unset the measurement is open, and painting follows the pointer instead.
void VgCanvasPrivate::pressMeasure(const QPointF& p)
{
    const double s = q->getTransformScale();
    if (measureA.isSet() && !measureB.isSet()) {
        measureB = snapMeasurePoint(layerSnapPaths, p, s);
        adjustMeasurePerpendicular(measureA.point, measureB, p, s);
    } else {
        measureA = snapMeasurePoint(layerSnapPaths, p, s);
        measureB.reset();
    }
}

// Pulls the handles of the anchor just pressed, which sits at points[n - 4], while the button
// stays down. With Shift the handle is constrained around that anchor.
void VgCanvasPrivate::dragPen(const QPointF& eventPos, Qt::KeyboardModifiers modifiers)
{
    VgVector* vector = openStroke();
    if (!vector || vector->getPoints().size() < 4)
        return;
    QList<QPointF> points = vector->getPoints();
    const int n = points.size();
    QPointF p = snapped(toWork(eventPos));
    if (modifiers & Qt::ShiftModifier) {
        qDebug() << "points1::" << points;
        p = vgcanvas_input_detail::constrain45(p, points.at(n - 4));
    }
    // The new anchor's incoming handle mirrors the outgoing one the pointer pulls out.
    if (n >= 7)
        points[n - 5] = 2 * points.at(n - 4) - p;
    // The outgoing handle and the open end all go to the pointer. With the anchor at (10,10) and
    // the pointer at (14,12), the incoming handle set above lands at (6,8). The first anchor, with
    // n at 4, has no incoming handle.
    points[n - 3] = points[n - 2] = points[n - 1] = p;
    vector->setPoints(points);
    vector->genPath();
}

// The held buttons are compared for equality, so a second button pressed alongside stops both
// branches. lastMousePos still advances then, and a pan resumes without a jump.
void VgCanvas::mouseMoveEvent(QMouseEvent* event)
{
    using namespace vgcanvas_input_detail;
    const QString s = state();
    if (isInert(s))
        return;
    const QPointF pos = event->localPos();
    d->movePos = pos;
    if (event->buttons() == Qt::LeftButton) {
        if (s == QLatin1String("Drag")) {
            // A null position stands for no earlier one, so this move only records where the pan
            // starts. Otherwise the view would jump by the whole pointer position.
            if (d->lastMousePos.isNull()) {
                d->lastMousePos = pos;
                return;
            }
            d->panBy(pos);
        } else if (isBoxTool(s)) {
            d->updateToolShape(pos, event->modifiers());
        } else if (s == QLatin1String("Line") || s == QLatin1String("Split")) {
            const QPointF c = d->toWork(d->pressPos);
            // Snapping comes before the Shift constraint, so the fixed direction wins and the end
            // may lie off the snapped point.
            QPointF p = d->snapped(d->toWork(pos));
            if (event->modifiers() & Qt::ShiftModifier)
                p = constrain45(p, c);
            if (s == QLatin1String("Line")) {
                VgShape* line = d->lastShape();
                if (line && line == d->drawnShape)
                    line->setPath(makeToolPath(s, c, p, 6));
            } else if (d->drawingShape) {
                const ShapeOperation* operation = d->shapeOperation;
                // Split types other than Line use the Lock path, and the path shown here is the
                // one the release hands to the splitter.
                const bool lock = operation && operation->getSplitLineType() != ShapeOperation::Line;
                d->drawingShape->setPath(makeToolPath(lock ? QStringLiteral("Lock") : QStringLiteral("Line"), c, p, 6));
            }
        } else if (s == QLatin1String("Vector")) {
            d->dragPen(pos, event->modifiers());
        }
    } else if (event->buttons() == Qt::MiddleButton) {
        // Covers a cursor that was changed, or not yet set, when the pan moves; the release
        // restores whatever is saved here.
        if (cursor().shape() != Qt::ClosedHandCursor) {
            d->savedCursor = cursor();
            setCursor(Qt::ClosedHandCursor);
        }
        if (d->lastMousePos.isNull()) {
            d->lastMousePos = pos;
            return;
        }
        d->panBy(pos);
    }
    d->lastMousePos = pos;
    update();
}

// Completes the gesture of the press. Tools that do not end with the button, such as Vector,
// Measure and LaserMove, leave early without a repaint.
void VgCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    using namespace vgcanvas_input_detail;
    const QString s = state();
    if (isInert(s))
        return;
    d->releasePos = event->localPos();
    if (event->button() == Qt::LeftButton) {
        d->mousePressed = false;
        if (s == QLatin1String("Drag")) {
            setCursor(Qt::OpenHandCursor);
        } else if (isPrimitive(s) || s == QLatin1String("Semicircle")) {
            VgShape* shape = d->lastShape();
            if (shape && shape == d->drawnShape) {
                // A release at the press position is a click, so the shape has no extent and is
                // withdrawn.
                if (d->pressPos == d->releasePos)
                    d->dropClickedShape();
                else if (shape->getType() == QLatin1String("Line"))
                    d->normaliseLine(shape);
            }
            // Cleared whatever the outcome, so that a later move cannot reshape this shape and a
            // later drop cannot take its command.
            d->drawnShape = nullptr;
            d->drawingCommand = nullptr;
            if (!d->continuousDrawing)
                setState(QStringLiteral("Select"));
        } else if (s == QLatin1String("Split")) {
            // A click cuts nothing but still goes back to Select; continuousDrawing does not apply
            // to splitting.
            if (d->pressPos == d->releasePos) {
                delete d->drawingShape;
                d->drawingShape = nullptr;
            }
            if (d->drawingShape) {
                // The path is copied out before the preview is deleted, and the pointer is reset
                // before the split runs.
                const QPainterPath line = d->drawingShape->getPath();
                delete d->drawingShape;
                d->drawingShape = nullptr;
                if (d->shapeOperation)
                    d->shapeOperation->splitShapesByLine(line);
            }
            setState(QStringLiteral("Select"));
        } else {
            return;
        }
    } else if (event->button() == Qt::MiddleButton) {
        setCursor(d->savedCursor);
    }
    d->lastMousePos = d->releasePos;
    update();
}

void VgCanvas::wheelEvent(QWheelEvent* event)
{
    if (vgcanvas_input_detail::isInert(state()))
        return;
    // One notch each way multiplies to 0.99, so the zoom does not come back to exactly the same
    // value.
    zoomAt(event->position(), event->angleDelta().y() < 0 ? 0.9 : 1.1);
}

void VgCanvas::zoomBy(double factor)
{
    zoomAt(QPointF(width() / 2, height() / 2), factor);
}

// A step that would pass a limit is refused whole, not clamped, so the zoom can stop short of the
// limit. zoomFactor and the view transform change together and must stay in step.
void VgCanvas::zoomAt(const QPointF& at, double f)
{
    const double z = d->zoomFactor * f;
    if (z > VgCanvasPrivate::zoomMax || z < VgCanvasPrivate::zoomMin)
        return;
    d->zoomFactor = z;
    const QTransform step = zoomAbout(f, at);
    setTransformWork(getTransformWork() * step);
    // The press position is zoomed too, so a drag in progress keeps its starting point in the
    // design when the wheel turns.
    d->pressPos = step.map(d->pressPos);
}

// Follows the pointer between presses. For the pen it trails the open segment; for the laser and
// measure tools it only asks for a repaint, because their painting reads the pointer itself.
void VgCanvas::hoverMoveEvent(QHoverEvent* event)
{
    const QString s = state();
    if (s == QLatin1String("Vector")) {
        if (d->shapes().isEmpty())
            return;
        QPointF p = d->toWork(event->posF());
        updateVectorPoint();
        // A hit is marked once for painting. A miss takes back one mark per event, so several
        // marks disappear one by one.
        if (getVectorAadsorptionPoint(p, d->vectorPoints, getTransformScale())) {
            if (!d->vectorSnapMarks.contains(p)) {
                d->vectorSnapMarks.append(p);
                update();
            }
        } else if (!d->vectorSnapMarks.isEmpty()) {
            d->vectorSnapMarks.removeLast();
            update();
        }
        VgVector* vector = d->openStroke();
        if (!vector || vector->getPoints().isEmpty())
            return;
        QList<QPointF> points = vector->getPoints();
        const int n = points.size();
        p = d->snapped(p);
        // Shift constrains around points[n - 3], the outgoing handle, which lies on the last
        // anchor after a plain click.
        if ((event->modifiers() & Qt::ShiftModifier) && n >= 3)
            p = vgcanvas_input_detail::constrain45(p, points.at(n - 3));
        // Only the open end and its incoming handle follow the pointer; the points before them
        // stay as the presses and drags left them.
        points[n - 1] = p;
        if (n >= 2)
            points[n - 2] = p;
        vector->setPoints(points);
        vector->genPath();
        update();
    } else if (s == QLatin1String("LaserMove") || s == QLatin1String("Measure")) {
        update();
    }
}

void VgCanvas::keyPressEvent(QKeyEvent* event)
{
    using namespace vgcanvas_input_detail;
    const QString s = state();
    switch (event->key()) {
    case Qt::Key_Space:
        // A held key repeats its press. Without this check the repeat would save Drag as the state
        // to return to.
        if (d->spaceDragActive)
            return;
        d->savedState = s;
        // Set first: the state change below must know the pan is only a pause of the tool.
        d->spaceDragActive = true;
        if (s == QLatin1String("Edit Node")) {
            // The node editor stays on the shape but lets the pan have the mouse.
            d->editNode->setAcceptedMouseButtons(Qt::NoButton);
            d->editNode->setAcceptHoverEvents(false);
        }
        setState(QStringLiteral("Drag"));
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const QList<VgShape*> selection = d->currProject ? d->currProject->getSelectedShapes() : QList<VgShape*>();
        if (selection.isEmpty())
            break;
        double x = d->arrow;
        if (event->modifiers() & Qt::ControlModifier)
            x = d->ctrlArrow;
        // Tested after Control, so Shift's step wins when both keys are held.
        if (event->modifiers() & Qt::ShiftModifier)
            x = d->shiftArrow;
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Down)
            x = -x;
        // Screen y grows downwards. With a step of 2, Up gives (0,-2), Down has x turned to -2
        // above and gives (0,2), and Left gives (-2,0).
        const QTransform nudge = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right
                                     ? QTransform::fromTranslate(x, 0)
                                     : QTransform::fromTranslate(0, -x);
        // One transform is passed for the whole selection, and the push makes the nudge undoable.
        // The selection is updated only after the shapes have moved.
        d->push(new VgTransformShapeCommand(selection, {nudge}));
        d->select->updateSelected();
        break;
    }
    case Qt::Key_Shift:
        // The outline reacts as soon as the key goes down. Line is included here but not under
        // Control, because its drawing looks at Shift alone.
        if ((isBoxTool(s) || s == QLatin1String("Line")) && QGuiApplication::mouseButtons() == Qt::LeftButton)
            d->synthesizeMove(Qt::ShiftModifier);
        break;
    case Qt::Key_Control:
        if (isBoxTool(s) && QGuiApplication::mouseButtons() == Qt::LeftButton)
            d->synthesizeMove(Qt::ControlModifier);
        break;
    default:
        break;
    }
    update();
}

void VgCanvas::keyReleaseEvent(QKeyEvent* event)
{
    using namespace vgcanvas_input_detail;
    const QString s = state();
    switch (event->key()) {
    case Qt::Key_Space:
        // Auto-repeat can deliver releases while the key is still held, and only the real one ends
        // the pan.
        if (d->spaceDragActive && !event->isAutoRepeat()) {
            d->spaceDragActive = false;
            setState(d->savedState);
            // The node editor gets the mouse back only if it still has a shape to edit.
            if (d->savedState == QLatin1String("Edit Node") && d->editNode->getGraphic()) {
                d->editNode->setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
                d->editNode->setAcceptHoverEvents(true);
            }
        }
        break;
    case Qt::Key_Shift:
    case Qt::Key_Control:
        if (isBoxTool(s) && QGuiApplication::mouseButtons() == Qt::LeftButton)
            d->synthesizeMove(Qt::NoModifier);
        break;
    default:
        break;
    }
}

// A resize refits the view, while a mere move leaves it alone. The overlay items are kept as large
// as the canvas in both cases.
void VgCanvas::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        fitToScreen();
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QQuickItem* item : {static_cast<QQuickItem*>(d->editNode), static_cast<QQuickItem*>(d->editText),
                             static_cast<QQuickItem*>(d->previewArray),
                             static_cast<QQuickItem*>(d->previewOffset), static_cast<QQuickItem*>(d->select)}) {
        item->setWidth(width());
        item->setHeight(height());
    }
}

void VgCanvas::focusOutEvent(QFocusEvent* event)
{
    // A Space-bar pan stays active until the Space release reaches the canvas.
    QQuickPaintedItem::focusOutEvent(event);
}

void VgCanvas::componentComplete()
{
    // QML has assigned the initial properties by this point, so the grid path is built from them
    // before the canvas is announced.
    QQuickPaintedItem::componentComplete();
    d->backgroundGrid->genPath();
    // The owner takes the canvas and hands it its peers.
    ItemAnnouncer::instance().announce(this);
}
