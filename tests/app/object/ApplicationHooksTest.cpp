// The canvas follows the machine profile's work area, and leaves the laser tool when the engraver
// disconnects.
#include "app/VgApplication.h"
#include "canvas/VgCanvas.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "document/VgBackgroundGrid.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>

namespace apphookstest {

// Changes the current profile and the device status through the device controller and reads the
// effect from a canvas handed to the application. The effects are checked right after each change,
// without running the event loop.
VgApplication* application()
{
    return qobject_cast<VgApplication*>(QCoreApplication::instance());
}

class ApplicationHooks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QQuickWindow>();
        canvas = new VgCanvas(window->contentItem());
        application()->setCanvas(canvas);
    }
    // The window owns the canvas through its content item, so the application has to let go of the
    // canvas before the window deletes it.
    void TearDown() override
    {
        application()->setCanvas(nullptr);
        window.reset();
    }

    std::unique_ptr<QQuickWindow> window;
    VgCanvas* canvas = nullptr;
};

TEST_F(ApplicationHooks, theWorkAreaFollowsTheProfileAndTheLaserToolEndsWithTheConnection)
{
    DeviceCtl* ctl = application()->deviceCtl();
    ctl->setSize(QSizeF(400, 400));
    EXPECT_EQ(canvas->getBackgroundGrid()->getWidth(), 400);
    EXPECT_EQ(canvas->getBackgroundGrid()->getHeight(), 400);

    // A second canvas gets the size at once, and no second set of hooks.
    auto other = std::make_unique<VgCanvas>(window->contentItem());
    application()->setCanvas(other.get());
    EXPECT_EQ(other->getBackgroundGrid()->getWidth(), 400);
    // The first canvas is handed back before the second one is destroyed at the end of the test.
    application()->setCanvas(canvas);

    const int index = ctl->currConfigIdx();
    // With no profile selected a new size must not reach the canvas, which stays at 400.
    ctl->setCurrConfigIdx(-1);
    ctl->setSize(QSizeF(300, 200));
    EXPECT_EQ(canvas->getBackgroundGrid()->getWidth(), 400);
    ctl->setCurrConfigIdx(index);

    Device* device = ctl->currDevice();
    device->setStatus(1);
    canvas->setState("LaserMove");
    device->setStatus(2);
    EXPECT_EQ(canvas->state(), "LaserMove");
    device->setStatus(0);
    EXPECT_EQ(canvas->state(), "Select");
    // A disconnect ends the laser tool alone; another tool stays selected.
    canvas->setState("Draw");
    device->setStatus(1);
    device->setStatus(0);
    EXPECT_EQ(canvas->state(), "Draw");
}

} // namespace apphookstest
