#include "FillTestPictures.h"

#include "autofill/AutoFill.h"
#include "canvas/VgFillRun.h"
#include "document/Custom.h"
#include "tests/QtPrinters.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// An engine whose finders report what the test sets.
class ScriptedAutoFill : public AutoFill
{
public:
    int matchPattern() override
    {
        matches = scriptedMatches;
        return matchResult;
    }
    int intelligentFill() override
    {
        if (fillResult == 0)
            transforms = scriptedTransforms;
        return fillResult;
    }

    QList<AutoFillMatch> scriptedMatches;
    int matchResult = 0;
    QList<QTransform> scriptedTransforms;
    int fillResult = 0;
};



AutoFillMatch match(double angle, QPointF position)
{
    AutoFillMatch m;
    m.angle = angle;
    m.position = position;
    return m;
}

} // namespace

TEST(VgFillRun, ChecksPictureFrameAndShapesInOrder)
{
    ScriptedAutoFill engine;
    Custom pattern;
    const QList<VgShape*> shapes{&pattern};
    EXPECT_EQ(VgFillRun::execute(engine, QRectF(120, 120, 50, 50), shapes, false).code, VgFillRun::NoPicture);

    // A 400 x 400 picture centres the 250 x 250 area at (75, 75).
    engine.setMat(fillTestBed(400, 400), fillTestBed(400, 400), 400, 400);
    EXPECT_EQ(engine.getArea(), cv::Rect(75, 75, 250, 250));
    EXPECT_EQ(VgFillRun::execute(engine, QRectF(100, 100, 0.5, 10), shapes, false).code, VgFillRun::NoFrame);
    EXPECT_EQ(VgFillRun::execute(engine, QRectF(75, 75, 251, 250), shapes, false).code,
              VgFillRun::OutsidePicture);
    EXPECT_EQ(VgFillRun::execute(engine, QRectF(75, 75, 250, 250), {}, false).code, VgFillRun::NoShape);
    // No match inside the frame.
    engine.scriptedMatches = {match(0, {200, 200})};
    EXPECT_EQ(VgFillRun::execute(engine, QRectF(75, 75, 50, 50), shapes, false).code, VgFillRun::NoMatch);
    // Drawn from bottom-right to top-left: the same frame.
    EXPECT_EQ(VgFillRun::normalisedFrame(QRectF(QPointF(125.7, 125.2), QPointF(75.2, 75.9))),
              cv::Rect(75, 75, 50, 49));
}

TEST(VgFillRun, LocalMatchesPlaceOneSetPerOtherWorkpiece)
{
    ScriptedAutoFill engine;
    engine.setMat(fillTestBed(400, 400), fillTestBed(400, 400), 400, 400);
    Custom* pattern = fillTestSquare(85, 85, 20);
    // The pattern's own match lies inside the frame (centre 95, 95 on the picture).
    engine.scriptedMatches = {match(0, {20, 20}), match(90, {120, 40}), match(0, {60, 150})};
    const VgFillRun::Result result =
        VgFillRun::execute(engine, QRectF(80, 80, 30, 30), {pattern}, false);
    EXPECT_EQ(result.code, VgFillRun::Placed);
    EXPECT_EQ(result.chosen.position, QPointF(20, 20));
    const QList<QList<VgShape*>> sets = VgFillRun::copies(result, {pattern});
    ASSERT_EQ(sets.size(), 2);
    // Each copy is centred on the picture origin plus its match position.
    EXPECT_EQ(sets.at(0).at(0)->getPath().boundingRect().center(), QPointF(75 + 120, 75 + 40));
    EXPECT_EQ(sets.at(1).at(0)->getPath().boundingRect().center(), QPointF(75 + 60, 75 + 150));
    for (const auto& set : sets)
        qDeleteAll(set);
    delete pattern;
}

TEST(VgFillRun, CloudTransformsAndFailures)
{
    ScriptedAutoFill engine;
    engine.setMat(fillTestBed(400, 400), fillTestBed(400, 400), 400, 400);
    Custom* pattern = fillTestSquare(90, 90, 10);
    engine.scriptedTransforms = {QTransform(), QTransform::fromTranslate(50, 0)};
    VgFillRun::Result result = VgFillRun::execute(engine, QRectF(80, 80, 30, 30), {pattern}, true);
    EXPECT_EQ(result.code, VgFillRun::Placed);
    QList<QList<VgShape*>> sets = VgFillRun::copies(result, {pattern});
    // The identity is the reference and places nothing.
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets.at(0).at(0)->getPath().boundingRect(), QRectF(75 + 50, 75, 10, 10));
    qDeleteAll(sets.at(0));

    // A failed cloud run reports it and places nothing, not the previous run's transforms.
    engine.fillResult = -1;
    result = VgFillRun::execute(engine, QRectF(80, 80, 30, 30), {pattern}, true);
    EXPECT_EQ(result.code, VgFillRun::MatchFailed);
    EXPECT_TRUE(VgFillRun::copies(result, {pattern}).isEmpty());
    delete pattern;
}
