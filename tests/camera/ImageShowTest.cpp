/*
 * Checks how the view fits, moves, zooms and marks a photo. A probe subclass fixed at 416 x 310
 * builds Qt mouse and wheel events and hands them straight to the handlers, so no window has to
 * deliver them. The expected numbers follow from that size: a test loads a photo, sends input,
 * then reads the draw rectangle, the transform, the marks or the emitted signals.
 */
#include "camera/VgImageShow.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QDir>
#include <QLineF>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The view at the dialog's size, its input handlers reachable.
class ImageShowProbe : public VgImageShow
{
public:
    ImageShowProbe()
    {
        setWidth(416);
        setHeight(310);
    }

    void doubleClick(QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent event(QEvent::MouseButtonDblClick, at, button, button, Qt::NoModifier);
        mouseDoubleClickEvent(&event);
    }

    void press(QPointF at, Qt::MouseButton button)
    {
        QMouseEvent event(QEvent::MouseButtonPress, at, button, button, Qt::NoModifier);
        mousePressEvent(&event);
    }

    // No release follows, so the left button stays down. A move event has no button of its own;
    // the held one must be in the buttons argument.
    void drag(QPointF from, QPointF to)
    {
        press(from, Qt::LeftButton);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        mouseMoveEvent(&move);
    }

    // A delta of 120 is one wheel notch in Qt; with vertical false it sits in the x part and y is
    // 0.
    void wheel(QPointF at, int delta, bool vertical = true)
    {
        QWheelEvent event(at, at, QPoint(), vertical ? QPoint(0, delta) : QPoint(delta, 0), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        wheelEvent(&event);
    }
};

QImage greyPhoto(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    return image;
}

} // namespace

TEST(ImageShow, PhotoIsFittedAndCentred)
{
    ImageShowProbe view;
    view.updateImage(greyPhoto(1920, 1080));
    // The scale is min(416/1920, 310/1080) = 0.2167, giving 416 x 234; the 76 spare rows split
    // into 38 above and 38 below.
    EXPECT_EQ(view.drawRect(), QRectF(0, 38, 416, 234));
    QSignalSpy clicked(&view, &VgImageShow::doubleClickImagePos);
    view.doubleClick(QPointF(208, 155));
    ASSERT_EQ(clicked.count(), 1);
    // The signal carries photo coordinates, not view ones: 208 / 0.2167 = 960 and (155 - 38) /
    // 0.2167 = 540.
    const QPointF centre = clicked.at(0).at(0).toPointF();
    EXPECT_NEAR(centre.x(), 960, 0.01);
    EXPECT_NEAR(centre.y(), 540, 0.01);

    view.drag(QPointF(10, 10), QPointF(30, 15));
    EXPECT_EQ(view.drawRect().topLeft(), QPointF(20, 43));
    view.updateImage(greyPhoto(800, 600));
    EXPECT_EQ(view.points().size(), 1) << "a new photo keeps the marks";
    EXPECT_EQ(view.zoom(), 1.0);

    view.updateImage();
    EXPECT_TRUE(view.drawRect().isEmpty()) << "no photo is fitted";
    EXPECT_TRUE(view.viewTransform().isIdentity());
}

TEST(ImageShow, FourMarksAtMostAndRightClickTakesTheLast)
{
    ImageShowProbe view;
    view.updateImage(greyPhoto(1920, 1080));
    QSignalSpy clicked(&view, &VgImageShow::doubleClickImagePos);
    QSignalSpy removed(&view, &VgImageShow::rightClickImagePos);
    view.press(QPointF(5, 5), Qt::RightButton);
    EXPECT_EQ(removed.count(), 0);
    for (int i = 0; i < 5; ++i)
        view.doubleClick(QPointF(50 + 20 * i, 100));
    EXPECT_EQ(clicked.count(), 4);
    EXPECT_TRUE(view.pointsCheck());
    // A right double-click neither adds nor takes a mark, so the single press after it leaves
    // three of four.
    view.doubleClick(QPointF(10, 10), Qt::RightButton);
    view.press(QPointF(5, 5), Qt::RightButton);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(view.points().size(), 3);
    EXPECT_FALSE(view.pointsCheck());
    view.pointsClear();
    EXPECT_TRUE(view.points().isEmpty());
}

TEST(ImageShow, ZoomStaysWithinItsLimits)
{
    ImageShowProbe view;
    view.updateImage(greyPhoto(1920, 1080));
    for (int i = 0; i < 50; ++i)
        view.wheel(QPointF(100, 100), 120);
    // A step past the limit is refused, not clamped: 31 notches reach about 19.19 and the other 19
    // change nothing.
    EXPECT_NEAR(view.zoom(), std::pow(1.1, 31), 1e-9);
    view.updateImage(greyPhoto(1920, 1080));
    for (int i = 0; i < 10; ++i)
        view.wheel(QPointF(100, 100), -120);
    // The new photo put the zoom back to 1, and each notch out multiplies by 0.9. It stops after
    // two, before 0.729.
    EXPECT_NEAR(view.zoom(), 0.81, 1e-12);
    const QPointF under = view.viewTransform().inverted().map(QPointF(100, 100));
    view.wheel(QPointF(100, 100), 120, false);
    EXPECT_NEAR(view.zoom(), 0.891, 1e-12) << "a sideways wheel zooms in";
    EXPECT_NEAR(QLineF(view.viewTransform().map(under), QPointF(100, 100)).length(), 0, 1e-9)
        << "the photo point under the pointer stays there";
}

TEST(ImageShow, StoredPhotoComesFromTheDataFolder)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/image");
    ASSERT_TRUE(greyPhoto(640, 480).save(dir.path() + "/image/9.jpg"));
    ImageShowProbe view;
    view.setAppDir(dir.path());
    view.updateImage(QImage(), 1);
    // With a null image the view loads the stored file; 640 x 480 is limited by height, 310/480.
    EXPECT_EQ(view.drawRect().height(), 310);
    EXPECT_NEAR(view.drawRect().center().x(), 208, 1);
    EXPECT_TRUE(view.checkImageExists(dir.path() + "/image/9.jpg"));
    EXPECT_FALSE(view.checkImageExists(dir.path() + "/image/none.jpg"));
}
