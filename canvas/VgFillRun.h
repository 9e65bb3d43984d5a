#pragma once
// One intelligent-fill run: the checks and the finder on the worker thread, over a snapshot of
// the framed shapes taken on the GUI thread, and the sets of copies the GUI thread places.
#include "autofill/AutoFillMatch.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <opencv2/core/types.hpp>

class AutoFill;
class VgShape;

class VgFillRun
{
public:
    // The result codes the fill dialog knows.
    enum Code {
        Placed = 0,
        NoFrame = 1,
        OutsidePicture = 2,
        NoShape = 3,
        NoMatch = 4,
        NoPicture = 5,
        MatchFailed = 6,
    };
    enum class Placement { None, PatternMatches, FillTransforms };
    // The outcome of a run, copied off the engine on the worker so that placing the copies on
    // the GUI thread reads nothing the next run may change.
    struct Result
    {
        int code = NoPicture;
        Placement placement = Placement::None;
        QPointF origin;
        QList<AutoFillMatch> matches;
        AutoFillMatch chosen;
        QList<QTransform> transforms;
        QTransform reference;
    };

    // The frame with its corners ordered, each of x, y, width and height truncated.
    static cv::Rect normalisedFrame(const QRectF& rect);
    // Runs on the worker: checks the picture and the frame, hands the snapshot to the engine as
    // its pattern shapes and runs the cloud or the local finder.
    static Result execute(AutoFill& engine, const QRectF& rect, const QList<VgShape*>& snapshot, bool cloudMode);
    // The sets of copies of the pattern shapes the result places, one set per workpiece.
    static QList<QList<VgShape*>> copies(const Result& result, const QList<VgShape*>& shapes);

private:
    static Result check(AutoFill& engine, const QRectF& rect, const QList<VgShape*>& snapshot, bool cloudMode);
    // For every match but the pattern's own: turned about its centre onto the match.
    static QList<QList<VgShape*>> patternCopies(const Result& result, const QList<VgShape*>& shapes);
    // For every fill transform but the reference.
    static QList<QList<VgShape*>> fillCopies(const Result& result, const QList<VgShape*>& shapes);
};
