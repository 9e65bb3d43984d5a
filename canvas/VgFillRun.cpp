/*
 * Checks a framed pattern against the camera picture, runs one of two finders and turns the
 * outcome into sets of cloned shapes. `execute` calls `check`, then copies the engine data that
 * fits the placement into a `Result`. `copies` later works from that result and the shapes alone,
 * without the engine. Finder positions are relative to the picture area, so its origin travels
 * with the result and is added when shapes are placed.
 */
#include "canvas/VgFillRun.h"

#include "autofill/AutoFill.h"
#include "document/VgShape.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace vgfillrun_detail {

QTransform translation(const QPointF& p)
{
    return QTransform::fromTranslate(p.x(), p.y());
}

// The return value is only tested for the cloud finder, where 0 means success; after the local
// finder `check` looks at the list of matches instead.
int timedFinder(AutoFill& engine, bool cloudMode)
{
    qInfo() << "- exec Begin Matching...";
    QElapsedTimer timer;
    timer.start();
    const int result = cloudMode ? engine.intelligentFill() : engine.matchPattern();
    qInfo().noquote() << QString::asprintf("- exec End Matching: %d / %dms", result,
                                           static_cast<int>(timer.elapsed()));
    return result;
}

} // namespace vgfillrun_detail

// A frame dragged from (50.7, 40.2) to (10.9, 5.5) gives x 10, y 5, width 39 and height 34. The
// size is truncated from the real difference, so a side shorter than 1 becomes 0 and `check`
// answers `NoFrame`.
cv::Rect VgFillRun::normalisedFrame(const QRectF& rect)
{
    const double left = std::min(rect.left(), rect.right());
    const double right = std::max(rect.left(), rect.right());
    const double top = std::min(rect.top(), rect.bottom());
    const double bottom = std::max(rect.top(), rect.bottom());
    return cv::Rect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                    static_cast<int>(bottom - top));
}

VgFillRun::Result VgFillRun::execute(AutoFill& engine, const QRectF& rect, const QList<VgShape*>& snapshot,
                                     bool cloudMode)
{
    // A new camera picture waits until the run has read what it needs.
    const AutoFill::RunScope running(engine);
    Result result = check(engine, rect, snapshot, cloudMode);
    result.origin = QPointF(engine.getArea().x, engine.getArea().y);
    if (result.placement == Placement::PatternMatches) {
        result.matches = engine.getMatches();
        result.chosen = engine.getChosenMatch();
    } else if (result.placement == Placement::FillTransforms) {
        result.transforms = engine.getTransforms();
        result.reference = engine.getReferenceTransform();
    }
    return result;
}

VgFillRun::Result VgFillRun::check(AutoFill& engine, const QRectF& rect, const QList<VgShape*>& snapshot,
                                   bool cloudMode)
{
    if (!engine.hasPicture())
        return {NoPicture, Placement::None};
    const cv::Rect frame = normalisedFrame(rect);
    if (frame.width == 0 || frame.height == 0)
        return {NoFrame, Placement::None};
    const cv::Rect area = engine.getArea();
    // Touching the border is allowed: with an area 100 wide from 0, a frame at 60 with width 40
    // ends at 100 and passes.
    if (frame.x < area.x || frame.y < area.y || frame.x + frame.width > area.x + area.width
        || frame.y + frame.height > area.y + area.height)
        return {OutsidePicture, Placement::None};
    engine.setShapes(snapshot);
    if (snapshot.isEmpty())
        return {NoShape, Placement::None};
    // The finder runs after the shapes and the frame have been handed to the engine.
    engine.setPatternRect(frame);
    const int found = vgfillrun_detail::timedFinder(engine, cloudMode);
    if (cloudMode) {
        // A failed cloud run places nothing, not the transforms of an earlier run.
        if (found != 0)
            return {MatchFailed, Placement::None};
        return {Placed, Placement::FillTransforms};
    }
    // Cleared first, so that a choice from an earlier run cannot pass for one of this run.
    engine.setMatchChosen(false);
    for (const AutoFillMatch& match : engine.getMatches()) {
        const QPointF at = match.position + QPointF(area.x, area.y);
        const double x = std::nearbyint(at.x());
        const double y = std::nearbyint(at.y());
        // The pattern's own match is the first whose rounded position lies in the frame. The far
        // edges are excluded: a frame at 10 with width 20 accepts 10 to 29.
        if (frame.x <= x && x < frame.x + frame.width && frame.y <= y && y < frame.y + frame.height) {
            engine.setChosenMatch(match);
            engine.setMatchChosen(true);
            break;
        }
    }
    if (!engine.getMatchChosen())
        return {NoMatch, Placement::None};
    return {Placed, Placement::PatternMatches};
}

QList<QList<VgShape*>> VgFillRun::copies(const Result& result, const QList<VgShape*>& shapes)
{
    if (result.placement == Placement::PatternMatches)
        return patternCopies(result, shapes);
    if (result.placement == Placement::FillTransforms)
        return fillCopies(result, shapes);
    return {};
}

QList<QList<VgShape*>> VgFillRun::patternCopies(const Result& result, const QList<VgShape*>& shapes)
{
    using vgfillrun_detail::translation;
    QList<QList<VgShape*>> sets;
    const QPointF origin = result.origin;
    const QPointF chosen = result.chosen.position;
    for (const AutoFillMatch& match : result.matches) {
        // The match chosen in the frame is where the source shapes already are, so a copy there
        // would cover them.
        if (match.position.x() == chosen.x() && match.position.y() == chosen.y())
            continue;
        QList<VgShape*> copies;
        for (VgShape* shape : shapes) {
            VgShape* copy = shape->clone();
            const QRectF r = copy->getPath().boundingRect();
            // These two moves put the top left corner of the copy's bounds at the area origin, and
            // `placed` is measured from there.
            copy->transformTo(translation(origin));
            copy->transformTo(translation(-r.topLeft()));
            const QRectF placed = copy->getPath().boundingRect();
            const QPointF centre = placed.center();
            // Factors apply from left to right: turn about the centre, then shift. With origin
            // (100, 50) and bounds of 20 by 10 the centre is (110, 55). A match at (40, 30) shifts
            // it by (30, 25) to (140, 80), which is the origin plus the match.
            copy->transformTo(translation(-centre) * QTransform().rotate(360 - match.angle) * translation(centre)
                              * translation(match.position - (centre - placed.topLeft())));
            copies << copy;
        }
        sets << copies;
    }
    return sets;
}

QList<QList<VgShape*>> VgFillRun::fillCopies(const Result& result, const QList<VgShape*>& shapes)
{
    using vgfillrun_detail::translation;
    QList<QList<VgShape*>> sets;
    // One rectangle around all the shapes gives them a common shift, so a set keeps its layout.
    QRectF bounds;
    for (VgShape* shape : shapes)
        bounds = bounds.united(shape->getPath().boundingRect());
    for (const QTransform& t : result.transforms) {
        if (t == result.reference)
            continue;
        QList<VgShape*> copies;
        for (VgShape* shape : shapes) {
            VgShape* copy = shape->clone();
            // The transform works relative to the corner of the pattern, so the bounds go to zero
            // first and the area origin is added last. Bounds at (110, 60), a transform moving by
            // (30, 0) and origin (100, 50) put the corner at (130, 50).
            copy->transformTo(translation(-bounds.topLeft()) * t * translation(result.origin));
            copies << copy;
        }
        sets << copies;
    }
    return sets;
}
