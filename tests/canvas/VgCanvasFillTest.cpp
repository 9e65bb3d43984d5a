/*
 * Runs the canvas's auto fill from call to result. Each fill test hands the engine a pair of
 * pictures, adds a pattern shape and calls autoFillAll with a JavaScript function that stores the
 * result code in a global variable. The answer arrives later, so the tests wait for that variable
 * before they look at the shapes and the undo stack. The last test stands apart and checks which
 * shapes a layer index selects.
 */
#include "CanvasFixture.h"
#include "FillTestPictures.h"

#include "autofill/AutoFill.h"
#include "canvas/VgFillRun.h"
#include "cloud/VgUser.h"
#include "document/Custom.h"
#include "document/VgGroup.h"
#include "imageedit/VisionCalls.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>

using CanvasFill = CanvasFixture;

TEST_F(CanvasFill, RunAnswersTheCallbackAfterTheGuiStep)
{
    canvas->getAutoFill()->setMat(fillTestBed(400, 400), fillTestBed(400, 400), 400, 400);
    Custom* pattern = fillTestSquare(90, 90, 10);
    addShapes({pattern});
    QJSEngine js;
    // Assigning the undeclared name code creates a property on the engine's global object, so it
    // stays undefined until the callback has run.
    const QJSValue callback = js.evaluate(QStringLiteral("(function (value) { code = value; })"));
    // A plain grey picture has no outline to learn a pattern from: no match, nothing placed.
    canvas->autoFillAll(false, QRectF(80, 80, 30, 30), callback);
    ASSERT_TRUE(QTest::qWaitFor([&] { return js.globalObject().property("code").isNumber(); }, 5000));
    EXPECT_EQ(js.globalObject().property("code").toInt(), VgFillRun::NoMatch);
    EXPECT_EQ(project()->getShapes(), QList<VgShape*>{pattern});
    // The worker took a copy of the framed shape, not the shape itself.
    EXPECT_TRUE(canvas->getAutoFill()->getShapes().isEmpty());

    // Without this the next wait would end at once on the NoMatch left by the first run.
    js.globalObject().deleteProperty("code");
    canvas->autoFillAll(true, QRectF(80, 80, 30, 30),
                        js.evaluate(QStringLiteral("(function (value) { code = value; })")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return js.globalObject().property("code").isNumber(); }, 5000));
    EXPECT_EQ(js.globalObject().property("code").toInt(), VgFillRun::MatchFailed);
    EXPECT_EQ(project()->getShapes().size(), 1);
    // The one command comes from addShapes; neither unsuccessful run pushed another.
    EXPECT_EQ(undoStack()->count(), 1);
}

// The copies on every workpiece a run finds are one undo step, and a new picture tells the dialog.
TEST_F(CanvasFill, AFillPlacesAllItsCopiesAsOneUndoStep)
{
    AutoFill* engine = canvas->getAutoFill();
    QSignalSpy pictures(engine, &AutoFill::pictureChanged);
    engine->setMat(fillTestBed(400, 400), fillTestBed(400, 400), 400, 400);
    EXPECT_EQ(pictures.count(), 1);
    VgUser user;
    user.setLoginStatus(true);
    engine->setUser(&user);
    VisionCalls vision = VisionCalls::libraries();
    // Two further workpieces, 60 and 120 mm right of the sample.
    vision.filling = [](const cv::Mat&, const std::vector<cv::Point>&, const cv::Point&, double,
                        std::vector<cv::Mat_<double>>& results) {
        // Each result is a row-major 3 x 3 matrix with the shift in its last column, so dx = 60
        // moves a point at x = 90 to x = 150 and leaves y as it is.
        for (const double dx : {60.0, 120.0})
            results.push_back((cv::Mat_<double>(3, 3) << 1, 0, dx, 0, 1, 0, 0, 0, 1));
        return 0;
    };
    engine->setVisionCalls(vision);
    Custom* pattern = fillTestSquare(90, 90, 10);
    addShapes({pattern});
    const int before = undoStack()->count();
    QJSEngine js;
    canvas->autoFillAll(true, QRectF(80, 80, 30, 30), js.evaluate(QStringLiteral("(function (value) { code = value; })")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return js.globalObject().property("code").isNumber(); }, 5000));
    EXPECT_EQ(js.globalObject().property("code").toInt(), VgFillRun::Placed);
    EXPECT_EQ(project()->getShapes().size(), 3);
    EXPECT_EQ(undoStack()->count(), before + 1);
    // One undo takes back both copies and leaves the pattern, which was added by an earlier
    // command.
    undoStack()->undo();
    EXPECT_EQ(project()->getShapes(), QList<VgShape*>{pattern});
    engine->setVisionCalls(VisionCalls::libraries());
}

TEST_F(CanvasFill, SelectingALayerSelectsItsMembersInsideGroups)
{
    VgLayer* first = project()->getCurrLayer();
    VgLayer* second = project()->newLayer();
    project()->layerList().append(second);
    auto* group = new VgGroup;
    group->setType("VgGroup");
    group->setLayer(project()->getGroupLayer());
    Custom* a = fillTestSquare(0, 0, 5);
    Custom* b = fillTestSquare(10, 0, 5);
    a->setLayer(first);
    b->setLayer(second);
    a->setParent(group);
    b->setParent(group);
    group->originShapes() << a << b;
    Custom* c = fillTestSquare(20, 0, 5);
    c->setLayer(second);
    // Only the group and c are top-level shapes; a and b are reached through the group.
    addShapes({group, c});
    canvas->selectCurrLayerShapes(1);
    EXPECT_EQ(project()->getSelectedShapes(), (QList<VgShape*>{b, c}));
    // The list holds two layers, so index 2 is past its end and the selection stays {b, c}.
    canvas->selectCurrLayerShapes(2);
    EXPECT_EQ(project()->getSelectedShapes(), (QList<VgShape*>{b, c}));
    second->setOutput(false);
    canvas->selectCurrLayerShapes(1);
    EXPECT_EQ(project()->getSelectedShapes(), (QList<VgShape*>{b, c}));
    canvas->selectCurrLayerShapes(0);
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{a});
}
