// The canvas's "Split" state: the line drawn with the mouse goes to the shape operation it is
// handed, which cuts the shapes it crosses.
#include "CanvasFixture.h"

#include "document/Custom.h"
#include "document/ShapeOperation.h"

#include <QPainterPath>

namespace canvassplittest {

class CanvasSplit : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        canvas->setTransformWork(QTransform::fromScale(2, 2) * QTransform::fromTranslate(20, 20));
        canvas->setEnableAadsorption(false);
        auto* square = new Custom;
        square->setLayer(project()->layerList().first());
        QPainterPath outline;
        outline.addRect(0, 0, 40, 40);
        square->setPath(outline);
        project()->addShape(square);
    }

    static QPoint px(double x, double y) { return QPoint(qRound(2 * x) + 20, qRound(2 * y) + 20); }
};

} // namespace canvassplittest

using canvassplittest::CanvasSplit;

TEST_F(CanvasSplit, ReleasingASplitLineCutsTheShapesItCrosses)
{
    canvas->setState("Split");
    drag(px(20, -10), px(20, 50));
    EXPECT_EQ(canvas->state(), "Select");
    EXPECT_FALSE(canvas->getDrawingShape());
    EXPECT_EQ(project()->getShapes().size(), 2);
    EXPECT_EQ(undoStack()->count(), 1);

    // A click draws no line and cuts nothing.
    canvas->setState("Split");
    click(px(10, 20));
    EXPECT_EQ(project()->getShapes().size(), 2);
    EXPECT_EQ(undoStack()->count(), 1);
}

TEST_F(CanvasSplit, LockLineIsDrawnWithTabsAndCutsAlongThem)
{
    peers->shapeOperation.setSplitLineType(ShapeOperation::Lock);
    canvas->setState("Split");
    press(px(-10, 20));
    moveTo(px(50, 20), Qt::LeftButton);
    ASSERT_TRUE(canvas->getDrawingShape());
    const QPainterPath line = canvas->getDrawingShape()->getPath();
    EXPECT_GT(line.elementCount(), 2);
    EXPECT_GT(line.boundingRect().height(), 1);
    release(px(50, 20));
    ASSERT_EQ(project()->getShapes().size(), 2);
    // The tabs make the upper piece reach below the line's start height.
    QRectF upper = project()->getShapes().at(0)->getPath().boundingRect();
    if (upper.top() > 1)
        upper = project()->getShapes().at(1)->getPath().boundingRect();
    EXPECT_GT(upper.bottom(), 21);
}
