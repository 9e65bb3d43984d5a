#pragma once
// The application object with a canvas on a 100 x 100 mm work area and a cleared project whose
// one default layer is kept; shapes are squares on layers made for the test.
#include "app/VgApplication.h"
#include "canvas/VgCanvas.h"
#include "document/Custom.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"

#include <QCoreApplication>
#include <QTest>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class AppObjectFixture : public ::testing::Test
{
public:
    static VgApplication* app() { return qobject_cast<VgApplication*>(QCoreApplication::instance()); }
    static WkProject* project() { return app()->project(); }

    static QByteArray projectJson() { return project()->genVnxHead() + '\n' + project()->genVnxData(); }

    // Undo and redo of the last step give back exactly the documents before and after it.
    static void expectRoundTrip(const QByteArray& before)
    {
        const QByteArray after = projectJson();
        app()->undoStack()->undo();
        EXPECT_EQ(projectJson(), before);
        app()->undoStack()->redo();
        EXPECT_EQ(projectJson(), after);
    }

    // Runs the GUI thread's events until the condition holds; false when it never does.
    static bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 30000); }

protected:
    void SetUp() override
    {
        app()->clearProject();
        app()->setIsCutSelected(false);
        canvas = std::make_unique<VgCanvas>();
        app()->setCanvas(canvas.get());
        // The canvas takes the profile's work area when handed over; the tests use their own.
        canvas->setBackgroundRect(QRectF(0, 0, 100, 100));
    }

    void TearDown() override
    {
        app()->clearProject();
        app()->setCanvas(nullptr);
        canvas.reset();
        app()->setIsCutSelected(false);
    }

    // A new layer of the project, last in its list, with no over-cut.
    VgLayer* addLayer(int mode)
    {
        VgLayer* layer = project()->newLayer();
        layer->setMode(mode);
        layer->setOverCut(0, 0);
        layer->setCutOffset(0);
        project()->layerList().append(layer);
        return layer;
    }

    Custom* addSquare(VgLayer* layer, const QRectF& rect)
    {
        QPainterPath path;
        path.addRect(rect);
        auto* shape = new Custom;
        shape->setLayer(layer);
        shape->setPath(path);
        project()->addShape(shape);
        return shape;
    }

    std::unique_ptr<VgCanvas> canvas;
};
