// The selection item driven through the window with synthesized mouse events, at 2 view pixels
// per millimetre 20 pixels in from the corner, so that view pixels land on exact work points.
#include "CanvasFixture.h"

#include "canvas/VgSelect.h"
#include "canvas/VgSnap.h"
#include "document/Custom.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "tests/QtPrinters.h"

#include <QQuickItemGrabResult>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

QPainterPath rectPath(const QRectF& r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

bool finite(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

void expectRectNear(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << ::testing::PrintToString(actual);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << ::testing::PrintToString(actual);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9) << ::testing::PrintToString(actual);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9) << ::testing::PrintToString(actual);
}

} // namespace

class Select : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        layer = project()->newLayer();
        setScale(2);
        canvas->setEnableAadsorption(false);
    }

    void setScale(double s)
    {
        canvas->setTransformWork(QTransform::fromScale(s, s) * QTransform::fromTranslate(20, 20));
    }

    VgSelect* select() const { return canvas->getSelect(); }

    Custom* addShape(const QPainterPath& path, const QString& type = QStringLiteral("Rectangle"))
    {
        auto* shape = new Custom;
        shape->setType(type);
        shape->setPath(path);
        shape->setLayer(layer);
        project()->addShape(shape);
        return shape;
    }
    Custom* addRect(const QRectF& r) { return addShape(rectPath(r)); }

    void choose(const QList<VgShape*>& shapes)
    {
        project()->setSelectedShapes(shapes);
        select()->updateSelected();
    }

    void hover(const QPoint& at) { moveTo(at, Qt::NoButton); }
    void hoverClick(const QPoint& at, Qt::KeyboardModifiers mods = {})
    {
        hover(at);
        press(at, Qt::LeftButton, mods);
        release(at, Qt::LeftButton, mods);
    }

    // The handles that are built, by index.
    QList<int> builtHandles() const
    {
        QList<int> built;
        for (int i = 0; i < 17; ++i) {
            if (!select()->getHandleArea(i).isEmpty())
                built << i;
        }
        return built;
    }

    // The pixels the selection's layer draws; -1 when no picture came.
    int drawnPixels() const
    {
        const QSharedPointer<QQuickItemGrabResult> grab = select()->grabToImage();
        if (!grab)
            return -1;
        QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
        window->update();
        if (!ready.wait(5000))
            return -1;
        const QImage picture = grab->image().convertToFormat(QImage::Format_ARGB32);
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                count += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
        }
        return count;
    }
    bool eventuallyDrawn(const std::function<bool(int)>& pixels) const
    {
        return QTest::qWaitFor([&] { return pixels(drawnPixels()); }, 5000);
    }

    VgLayer* layer = nullptr;
};

TEST_F(Select, BoxHandlesAndTypeFollowTheSelection)
{
    // Nothing selected.
    choose({});
    EXPECT_TRUE(select()->getOutline().isEmpty());
    EXPECT_TRUE(builtHandles().isEmpty());
    EXPECT_EQ(project()->getSelectedType(), "");
    EXPECT_EQ(select()->getSelectBoundingRect().toRectF(), QRectF(0, 0, 0, 0));
    EXPECT_EQ(select()->getSelectedAngle(), 0);

    // One shape turned by 30 degrees: the box keeps the shape's own rectangle in its frame.
    Custom* turned = addRect(QRectF(50, 50, 10, 20));
    turned->transformTo(QTransform::fromTranslate(-55, -60) * QTransform().rotate(30) *
                        QTransform::fromTranslate(55, 60));
    choose({turned});
    expectRectNear(select()->getLocalRect(), QRectF(50, 50, 10, 20));
    EXPECT_NEAR(select()->getSelectedAngle(), 30, 1e-9);
    EXPECT_EQ(builtHandles(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16}));
    const QTransform v = canvas->getTransformWork();
    const QTransform frame = turned->getTransform();
    const QPointF corner0 = v.map(frame.map(QPointF(50, 50)));
    // The corner square turns with the box: 4.5 px along its own diagonal is inside, but the
    // same distance along the view's diagonal turned 30 degrees off lies outside the corner.
    const QPointF boxDiagonal = QTransform().rotate(30).map(QPointF(4.5, 4.5));
    EXPECT_TRUE(select()->getHandleArea(0).contains(corner0 + boxDiagonal));
    EXPECT_FALSE(select()->getHandleArea(0).contains(corner0 + QPointF(4.5, -4.5)));
    // Edge strips span the whole edge and are 10 px thick.
    const QPointF edgeMid = v.map(frame.map(QPointF(55, 50)));
    const QPointF normal = QTransform().rotate(30).map(QPointF(0, 1));
    EXPECT_TRUE(select()->getHandleArea(4).contains(edgeMid + 4 * normal));
    EXPECT_FALSE(select()->getHandleArea(4).contains(edgeMid + 6 * normal));
    EXPECT_TRUE(select()->getHandleArea(4).contains(v.map(frame.map(QPointF(50.5, 50)))));
    // Rotation circles of 28.28 px on the corners.
    EXPECT_TRUE(select()->getHandleArea(13).contains(corner0 + QPointF(-20, -19)));
    EXPECT_FALSE(select()->getHandleArea(13).contains(corner0 + QPointF(-21, -21)));

    // Several shapes: one axis-aligned box around the unlocked ones, angle 0 outside a drag.
    Custom* a = addRect(QRectF(100, 100, 10, 10));
    Custom* b = addRect(QRectF(130, 120, 10, 10));
    Custom* locked = addRect(QRectF(0, 0, 5, 5));
    locked->setIsLocked(true);
    choose({a, b, locked});
    EXPECT_EQ(select()->getLocalRect(), QRectF(100, 100, 40, 30));
    EXPECT_EQ(select()->getOutline().boundingRect(), QRectF(100, 100, 40, 30));
    EXPECT_EQ(select()->getSelectedAngle(), 0);
    EXPECT_EQ(select()->getSelectBoundingRect().toRectF(), QRectF(0, 0, 140, 130)); // locked ones count

    // A single locked shape gets no box but counts for the rectangle and the type.
    choose({locked});
    EXPECT_TRUE(select()->getOutline().isEmpty());
    EXPECT_TRUE(builtHandles().isEmpty());
    EXPECT_EQ(select()->getSelectBoundingRect().toRectF(), QRectF(0, 0, 5, 5));
    EXPECT_EQ(project()->getSelectedType(), "Rectangle");
}

TEST_F(Select, FlatBoxesGetLineEndsAndTheSelectionTypeIsMerged)
{
    QPainterPath horizontal;
    horizontal.moveTo(100, 100);
    horizontal.lineTo(140, 100);
    Custom* line = addShape(horizontal, "Line");
    choose({line});
    EXPECT_EQ(builtHandles(), (QList<int>{8, 9, 10, 13, 14, 15, 16}));
    EXPECT_TRUE(select()->getHandleArea(10).contains(QPointF(300, 220)));
    QPainterPath vertical;
    vertical.moveTo(200, 100);
    vertical.lineTo(200, 150);
    Custom* upright = addShape(vertical, "Line");
    choose({upright});
    EXPECT_EQ(builtHandles(), (QList<int>{8, 11, 12, 13, 14, 15, 16}));

    const struct
    {
        QStringList types;
        bool mixedLast;
        QString expected;
    } cases[] = {
        {{"Text", "Image"}, false, "Image"},
        {{"Image", "Text", "Line"}, false, "Image"},
        {{"Line", "Rectangle"}, false, "Multiple"},
        {{"Ellipse", "Ellipse"}, false, "Ellipse"},
        {{"Line", "Rectangle"}, true, "Invalid"},
        {{"Line"}, true, "Invalid"},
    };
    VgLayer* mixed = project()->newLayer();
    mixed->setIsMixed(true);
    for (const auto& c : cases) {
        QList<VgShape*> shapes;
        for (const QString& type : c.types)
            shapes << addShape(rectPath(QRectF(10, 10, 5, 5)), type);
        if (c.mixedLast)
            shapes.last()->setLayer(mixed);
        choose(shapes);
        EXPECT_EQ(project()->getSelectedType(), c.expected) << c.types.join(',').toStdString();
    }
}

TEST_F(Select, HandlePriorityAtThePress)
{
    Custom* shape = addRect(QRectF(100, 100, 10, 20)); // view (220, 220) to (240, 260)
    choose({shape});
    const struct
    {
        QPoint at;
        int handle;
    } cases[] = {
        {{221, 221}, 0},  // corner square over the edge strips and the box
        {{230, 222}, 4},  // top edge strip
        {{238, 240}, 5},  // right edge strip inside the box
        {{230, 240}, 8},  // the box
        {{212, 212}, 13}, // rotation circle outside the box
        {{250, 270}, 15}, // rotation circle at the bottom-right corner
    };
    for (const auto& c : cases) {
        press(c.at);
        EXPECT_EQ(select()->getActiveHandle(), c.handle) << ::testing::PrintToString(c.at);
        release(c.at);
        EXPECT_EQ(select()->getActiveHandle(), -1);
    }
    EXPECT_EQ(undoStack()->count(), 0); // clicks commit nothing
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{shape});
}

TEST_F(Select, ScaleDragsCommitOneUndoableTransform)
{
    // A 10 x 20 box at (100, 100): view corners (220, 220) and (240, 260); 2 px per mm.
    const struct
    {
        QPoint from;
        QPoint to;
        Qt::KeyboardModifiers mods;
        QRectF expected;
    } cases[] = {
        {{220, 220}, {224, 224}, {}, {101, 102, 9, 18}},                      // uniform 0.9 about bottom-right
        {{220, 220}, {224, 224}, Qt::ShiftModifier, {102, 102, 8, 18}},       // free 0.8 x 0.9
        {{220, 220}, {224, 224}, Qt::ControlModifier, {100.5, 101, 9, 18}},   // about the centre
        {{240, 240}, {244, 240}, {}, {100, 100, 12, 20}},                     // right edge stretches x only
        {{240, 240}, {244, 240}, Qt::ShiftModifier, {100, 100, 12, 20}},
        {{240, 240}, {244, 240}, Qt::ControlModifier, {99, 100, 12, 20}},
        {{240, 260}, {200, 200}, {}, {90, 80, 10, 20}},                       // past the anchor: mirrored
    };
    for (const auto& c : cases) {
        resetDesign();
        layer = project()->newLayer();
        setScale(2);
        Custom* shape = addRect(QRectF(100, 100, 10, 20));
        choose({shape});
        // A Shift press picks no handle: the modifiers are held once the drag runs.
        press(c.from);
        moveTo(c.to, Qt::LeftButton, c.mods);
        release(c.to, Qt::LeftButton, c.mods);
        expectRectNear(shape->boundingRect(), c.expected);
        EXPECT_EQ(undoStack()->count(), 1);
        EXPECT_TRUE(select()->getDragTransform().isIdentity());
        undoStack()->undo();
        expectRectNear(shape->boundingRect(), QRectF(100, 100, 10, 20));
    }
}

TEST_F(Select, CollapsingDragsAreNotCommitted)
{
    Custom* shape = addRect(QRectF(100, 100, 10, 20));
    choose({shape});
    // The top edge dragged onto the bottom edge: a zero height cannot be undone.
    drag(QPoint(230, 220), QPoint(230, 260));
    EXPECT_EQ(undoStack()->count(), 0);
    EXPECT_EQ(shape->boundingRect(), QRectF(100, 100, 10, 20));
    EXPECT_TRUE(select()->getDragTransform().isIdentity());

    QSignalSpy transforms(select(), &VgSelect::transformTo);
    select()->setSelectBoundingRect(QRectF(100, 100, 0, 20));
    EXPECT_EQ(transforms.count(), 0);
    EXPECT_EQ(undoStack()->count(), 0);

    // The rectangle field itself maps the box onto the new one.
    select()->setSelectBoundingRect(QRectF(0, 0, 20, 10));
    expectRectNear(shape->boundingRect(), QRectF(0, 0, 20, 10));
    EXPECT_EQ(undoStack()->count(), 1);
}

TEST_F(Select, RotationDragsTurnAboutTheCentreAndNeverProduceNaN)
{
    // Box (90, 90, 20, 20): centre (100, 100) = view (220, 220); corner 0 at view (200, 200).
    const struct
    {
        QPoint from;
        QPoint to;
        double angle;
    } cases[] = {
        {{190, 190}, {250, 190}, 90},
        {{250, 190}, {190, 190}, -90},
    };
    for (const auto& c : cases) {
        resetDesign();
        layer = project()->newLayer();
        setScale(2);
        Custom* shape = addRect(QRectF(90, 90, 20, 20));
        choose({shape});
        drag(c.from, c.to);
        EXPECT_NEAR(select()->getSelectedAngle(), c.angle, 1e-9);
        EXPECT_NEAR(shape->boundingRect().center().x(), 100, 1e-9);
        EXPECT_EQ(undoStack()->count(), 1);
    }

    // Passing over the exact centre keeps the last defined turn.
    resetDesign();
    layer = project()->newLayer();
    setScale(2);
    Custom* shape = addRect(QRectF(90, 90, 20, 20));
    choose({shape});
    press(QPoint(190, 190));
    moveTo(QPoint(250, 190), Qt::LeftButton);
    moveTo(QPoint(220, 220), Qt::LeftButton);
    const QTransform held = select()->getDragTransform();
    EXPECT_NEAR(std::atan2(held.m12(), held.m11()) * 180 / M_PI, 90, 1e-9);
    release(QPoint(220, 220));
    EXPECT_TRUE(finite(shape->boundingRect()));
    EXPECT_NEAR(select()->getSelectedAngle(), 90, 1e-9);

    // Straight onto the centre: nothing to commit.
    press(QPoint(190, 190));
    moveTo(QPoint(220, 220), Qt::LeftButton);
    release(QPoint(220, 220));
    EXPECT_EQ(undoStack()->count(), 1);
    EXPECT_TRUE(finite(shape->boundingRect()));
}

TEST_F(Select, WritingTheAngleOfSeveralShapesSetsIt)
{
    Custom* a = addRect(QRectF(100, 100, 10, 10));
    Custom* b = addRect(QRectF(120, 100, 10, 10));
    choose({a, b});
    const auto angleOf = [](VgShape* s) {
        const QTransform t = s->getTransform();
        return std::atan2(t.m12(), t.m11()) * 180 / M_PI;
    };
    // A rotation drag of the pair (box centre at view (250, 230)) turns it by 90 degrees.
    drag(QPoint(212, 212), QPoint(268, 192));
    EXPECT_NEAR(angleOf(a), 90, 1e-9);
    EXPECT_NEAR(select()->getSelectedAngle(), 90, 1e-9);
    select()->setSelectedAngle(30);
    EXPECT_NEAR(angleOf(a), 30, 1e-9);
    EXPECT_NEAR(select()->getSelectedAngle(), 30, 1e-9);
    select()->setSelectedAngle(30);
    EXPECT_NEAR(angleOf(a), 30, 1e-9);
    select()->setSelectedAngle(45);
    EXPECT_NEAR(angleOf(a), 45, 1e-9);
    EXPECT_NEAR(angleOf(b), 45, 1e-9);
    // A new selection starts from 0 again.
    choose({b, a, addRect(QRectF(0, 0, 5, 5))});
    EXPECT_EQ(select()->getSelectedAngle(), 0);

    // One shape reads and writes its own rotation.
    choose({a});
    select()->setSelectedAngle(-10);
    EXPECT_NEAR(angleOf(a), -10, 1e-9);
}

// The layer leaves the frame while it has nothing to show; whatever it shows later, from a box to
// a band or a highlight, must still be drawn, and must go again with it.
TEST_F(Select, TheLayerDrawsWhileItHasSomethingToShow)
{
    Custom* shape = addRect(QRectF(100, 100, 10, 10)); // view (220, 220)-(240, 240)
    choose({});
    const auto nothing = [](int pixels) { return pixels == 0; };
    const auto something = [](int pixels) { return pixels > 40; };
    EXPECT_TRUE(eventuallyDrawn(nothing));

    choose({shape});
    EXPECT_TRUE(eventuallyDrawn(something)) << "the box and its handles";
    choose({});
    EXPECT_TRUE(eventuallyDrawn(nothing));

    // The first move enters the item; the second is a hover move over the shape.
    hover(QPoint(229, 229));
    hover(QPoint(230, 230));
    ASSERT_EQ(select()->getHoverShape(), shape);
    EXPECT_TRUE(eventuallyDrawn(something)) << "the highlight of the shape under the pointer";
    hover(QPoint(600, 600));
    EXPECT_TRUE(eventuallyDrawn(nothing));

    press(QPoint(500, 500));
    moveTo(QPoint(560, 560), Qt::LeftButton);
    EXPECT_TRUE(eventuallyDrawn(something)) << "the band";
    release(QPoint(560, 560));
    EXPECT_TRUE(eventuallyDrawn(nothing));
}

TEST_F(Select, ClicksShiftClicksAndRubberBands)
{
    Custom* a = addRect(QRectF(100, 100, 10, 10));  // view (220, 220)-(240, 240)
    Custom* b = addRect(QRectF(150, 100, 10, 10));  // view (320, 220)-(340, 240)
    Custom* locked = addRect(QRectF(100, 150, 10, 10));
    locked->setIsLocked(true);
    VgLayer* hidden = project()->newLayer();
    hidden->setOutput(false);
    Custom* offLayer = addRect(QRectF(150, 150, 10, 10));
    offLayer->setLayer(hidden);
    choose({});

    hoverClick(QPoint(230, 230));
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{a});
    hoverClick(QPoint(330, 230), Qt::ShiftModifier);
    EXPECT_EQ(project()->getSelectedShapes(), (QList<VgShape*>{a, b}));
    hoverClick(QPoint(230, 230), Qt::ShiftModifier);
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{b});
    // Outside every shape and the box: nothing selected.
    hoverClick(QPoint(600, 600));
    EXPECT_TRUE(project()->getSelectedShapes().isEmpty());
    EXPECT_EQ(project()->getSelectedType(), "");

    // A band crossing all four picks the unlocked shapes on output layers.
    hover(QPoint(200, 200));
    drag(QPoint(200, 200), QPoint(330, 330));
    EXPECT_EQ(project()->getSelectedShapes(), (QList<VgShape*>{a, b}));
    EXPECT_TRUE(select()->getRubberBand().isNull());

    // Hovering a locked shape lying over another highlights nothing.
    Custom* under = addRect(QRectF(95, 145, 20, 20));
    project()->shapeList().move(project()->shapeList().indexOf(under), 0);
    hover(QPoint(230, 330));
    EXPECT_EQ(select()->getHoverShape(), nullptr);
    // Of two shapes under the pointer the smaller one is highlighted.
    hover(QPoint(212, 312));
    EXPECT_EQ(select()->getHoverShape(), under);
    Custom* inner = addRect(QRectF(96, 146, 2, 2));
    project()->shapeList().move(project()->shapeList().indexOf(inner), 0);
    hover(QPoint(214, 314));
    EXPECT_EQ(select()->getHoverShape(), inner);

    select()->selectAll();
    EXPECT_EQ(project()->getSelectedShapes(), (QList<VgShape*>{inner, under, a, b}));

    // Clearing the project empties the box at once, before the shapes are deleted.
    project()->clear();
    EXPECT_TRUE(select()->getOutline().isEmpty());
    EXPECT_EQ(select()->getSelectBoundingRect().toRectF(), QRectF(0, 0, 0, 0));
}

TEST_F(Select, PressesAnnounceThemselvesAndHandlesShowTheirCursor)
{
    Custom* shape = addRect(QRectF(100, 100, 10, 20)); // view (220, 220) to (240, 260)
    choose({shape});
    QSignalSpy pressed(canvas, &VgCanvas::mouseLeftPress);
    click(QPoint(230, 240));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toPointF(), QPointF(105, 110));

    hover(QPoint(600, 600));
    EXPECT_EQ(select()->cursor().shape(), Qt::ArrowCursor);
    hover(QPoint(230, 240));
    EXPECT_EQ(select()->cursor().shape(), Qt::BitmapCursor);

    // Corner squares are painted white; the box inside stays clear.
    QImage image(1000, 800, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    select()->paint(&painter);
    painter.end();
    EXPECT_EQ(image.pixelColor(221, 221), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(230, 240).alpha(), 0);
}

TEST_F(Select, MovesFollowThePointerAndOneUndoStepTakesThemBack)
{
    Custom* a = addRect(QRectF(100, 100, 10, 10));
    Custom* b = addRect(QRectF(150, 100, 10, 10));
    choose({a, b});
    // A press on empty space inside the box of a multi-selection moves all of it.
    drag(QPoint(280, 230), QPoint(290, 250));
    EXPECT_EQ(a->boundingRect(), QRectF(105, 110, 10, 10));
    EXPECT_EQ(b->boundingRect(), QRectF(155, 110, 10, 10));
    EXPECT_EQ(undoStack()->count(), 1);
    undoStack()->undo();
    EXPECT_EQ(a->boundingRect(), QRectF(100, 100, 10, 10));
    EXPECT_EQ(b->boundingRect(), QRectF(150, 100, 10, 10));
    // A press on an unselected shape selects it alone and moves it.
    Custom* c = addRect(QRectF(100, 200, 10, 10));
    hover(QPoint(230, 430));
    drag(QPoint(230, 430), QPoint(250, 430));
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{c});
    EXPECT_EQ(c->boundingRect(), QRectF(110, 200, 10, 10));
    EXPECT_EQ(a->boundingRect(), QRectF(100, 100, 10, 10));
}

TEST_F(Select, MovesSnapWithinFourPixelsAndAlignWithinTwoMillimetres)
{
    // 10 px per mm: the first pass reaches 0.4 mm, the second 2 mm.
    setScale(10);
    canvas->setEnableAadsorption(true);
    Custom* target = addRect(QRectF(10, 10, 40, 20));
    const struct
    {
        double newLeft;
        double expectedLeft;
        bool guide;
    } cases[] = {
        {9.7, 10, true},   // 3 px off: snapped, with a guide
        {9.5, 10, false},  // 5 px off: only the 2 mm alignment
        {7, 7, false},     // 3 mm off: left where dropped
    };
    for (const auto& c : cases) {
        undoStack()->clear();
        Custom* moving = addRect(QRectF(40, 40, 12, 12));
        choose({moving});
        const QPoint from = view(QPointF(46, 46));
        const QPoint to = view(QPointF(46 + c.newLeft - 40, 46));
        press(from);
        moveTo(to, Qt::LeftButton);
        const SnapResult& snap = select()->getLastSnap();
        EXPECT_EQ(snap.snapped, c.guide) << c.newLeft;
        if (c.guide) {
            EXPECT_EQ(snap.xLine.targetRect, QRectF(10, 10, 40, 20));
            EXPECT_EQ(snap.xLine.targetEdge, SnapLeft);
            EXPECT_EQ(snap.xLine.movingEdge, SnapLeft);
            EXPECT_FALSE(snap.yLine.isValid());
            // The red guide is painted along the target's left edge (view x = 120).
            QImage image(1000, 800, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            select()->paint(&painter);
            painter.end();
            const QColor guide = image.pixelColor(120, 250);
            EXPECT_GT(guide.red(), 200) << guide.name().toStdString();
            EXPECT_LT(guide.green(), 120) << guide.name().toStdString();
        }
        release(to);
        EXPECT_NEAR(moving->boundingRect().left(), c.expectedLeft, 1e-9) << c.newLeft;
        EXPECT_NEAR(moving->boundingRect().top(), 40, 1e-9);
        EXPECT_FALSE(select()->getLastSnap().snapped);
        project()->shapeList().removeOne(moving);
    }
    EXPECT_EQ(target->boundingRect(), QRectF(10, 10, 40, 20));
}

TEST_F(Select, GroupMembersAreEditedAfterASecondClick)
{
    auto* group = new VgGroup;
    group->setLayer(project()->getGroupLayer());
    Custom* first = new Custom(group);
    first->setType("Rectangle");
    first->setPath(rectPath(QRectF(100, 100, 10, 10)));
    first->setLayer(layer);
    Custom* second = new Custom(group);
    second->setType("Rectangle");
    second->setPath(rectPath(QRectF(130, 100, 10, 10)));
    second->setLayer(layer);
    group->originShapes() << first << second;
    group->updateGroupPath();
    project()->addShape(group);
    choose({});

    hoverClick(QPoint(230, 230));
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{group});
    EXPECT_FALSE(select()->isGroupEditMode());
    hoverClick(QPoint(230, 230));
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{first});
    EXPECT_TRUE(select()->isGroupEditMode());
    EXPECT_EQ(select()->getEnteredGroup(), group);

    // Shift adds the other member while the group is being edited.
    hoverClick(QPoint(290, 230), Qt::ShiftModifier);
    EXPECT_EQ(project()->getSelectedShapes(), (QList<VgShape*>{first, second}));
    hoverClick(QPoint(290, 230), Qt::ShiftModifier);
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{first});

    // Dragging the member moves it alone and keeps the group's outline current.
    drag(QPoint(230, 230), QPoint(230, 250));
    EXPECT_EQ(first->boundingRect(), QRectF(100, 110, 10, 10));
    EXPECT_EQ(second->boundingRect(), QRectF(130, 100, 10, 10));
    EXPECT_EQ(group->boundingRect(), QRectF(100, 100, 40, 20));
    EXPECT_EQ(undoStack()->count(), 1);
    undoStack()->undo();
    EXPECT_EQ(first->boundingRect(), QRectF(100, 100, 10, 10));
    EXPECT_EQ(group->boundingRect(), QRectF(100, 100, 40, 10));

    // A press outside the member's box and every shape leaves group editing.
    hoverClick(QPoint(600, 600));
    EXPECT_FALSE(select()->isGroupEditMode());
    EXPECT_TRUE(project()->getSelectedShapes().isEmpty());
}

TEST_F(Select, RightMiddleAndDoubleClicks)
{
    Custom* a = addRect(QRectF(100, 100, 10, 10));
    Custom* b = addRect(QRectF(150, 100, 10, 10));
    choose({a, b});
    QSignalSpy menu(canvas, &VgCanvas::mouseRightPress);
    click(QPoint(230, 230), Qt::RightButton);
    EXPECT_EQ(project()->getSelectedShapes(), (QList<VgShape*>{a, b})); // kept for the menu
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).toPointF(), QPointF(230, 230));
    click(QPoint(600, 600), Qt::RightButton);
    EXPECT_TRUE(project()->getSelectedShapes().isEmpty());
    EXPECT_EQ(menu.count(), 2);

    // The middle button pans by exactly the pointer's movement.
    const QTransform before = canvas->getTransformWork();
    press(QPoint(500, 400), Qt::MiddleButton);
    moveTo(QPoint(530, 390), Qt::MiddleButton);
    release(QPoint(530, 390), Qt::MiddleButton);
    EXPECT_EQ(canvas->getTransformWork(), before * QTransform::fromTranslate(30, -10));
    setScale(2);

    QList<VgShape*> node;
    QObject::connect(select(), &VgSelect::onEditNode, canvas, [&node](VgShape* shape) { node << shape; });
    choose({a});
    QTest::mouseDClick(window.get(), Qt::LeftButton, {}, QPoint(230, 230));
    EXPECT_EQ(node, QList<VgShape*>{a});
    EXPECT_FALSE(select()->isVisible());
    a->setType("Image");
    select()->activate(project());
    choose({a});
    QTest::mouseDClick(window.get(), Qt::LeftButton, {}, QPoint(230, 230));
    EXPECT_EQ(node.count(), 1);
}
