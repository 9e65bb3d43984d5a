#include "CanvasFixture.h"
#include "FillTestPictures.h"

#include "autofill/AutoFill.h"
#include "canvas/VgFillRun.h"
#include "document/Custom.h"
#include "document/VgGroup.h"

#include <QJSEngine>
#include <QTest>

using CanvasFill = CanvasFixture;

TEST_F(CanvasFill, RunAnswersTheCallbackAfterTheGuiStep)
{
    canvas->getAutoFill()->setMat(fillTestBed(400, 400), fillTestBed(400, 400), 400, 400);
    Custom* pattern = fillTestSquare(90, 90, 10);
    app()->addShapesAction({pattern});
    QJSEngine js;
    const QJSValue callback = js.evaluate(QStringLiteral("(function (value) { code = value; })"));
    // A plain grey picture has no outline to learn a pattern from: no match, nothing placed.
    canvas->autoFillAll(false, QRectF(80, 80, 30, 30), callback);
    ASSERT_TRUE(QTest::qWaitFor([&] { return js.globalObject().property("code").isNumber(); }, 5000));
    EXPECT_EQ(js.globalObject().property("code").toInt(), VgFillRun::NoMatch);
    EXPECT_EQ(project()->getShapes(), QList<VgShape*>{pattern});
    // The worker took a copy of the framed shape, not the shape itself.
    EXPECT_TRUE(canvas->getAutoFill()->getShapes().isEmpty());

    js.globalObject().deleteProperty("code");
    canvas->autoFillAll(true, QRectF(80, 80, 30, 30),
                        js.evaluate(QStringLiteral("(function (value) { code = value; })")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return js.globalObject().property("code").isNumber(); }, 5000));
    EXPECT_EQ(js.globalObject().property("code").toInt(), VgFillRun::MatchFailed);
    EXPECT_EQ(project()->getShapes().size(), 1);
    EXPECT_EQ(undoStack()->count(), 1);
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
    app()->addShapesAction({group, c});
    canvas->selectCurrLayerShapes(1);
    EXPECT_EQ(project()->getSelectedShapes(), (QList<VgShape*>{b, c}));
    canvas->selectCurrLayerShapes(2);
    EXPECT_EQ(project()->getSelectedShapes(), (QList<VgShape*>{b, c}));
    second->setOutput(false);
    canvas->selectCurrLayerShapes(1);
    EXPECT_EQ(project()->getSelectedShapes(), (QList<VgShape*>{b, c}));
    canvas->selectCurrLayerShapes(0);
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{a});
}
