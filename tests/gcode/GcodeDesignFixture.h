#pragma once
// A design under the application object: a canvas on a 400 x 300 mm work area with its origin at
// the bottom-left corner (so design y = 300 - machine y), a cleared project and one output layer.
#include "GcodeTestSupport.h"

#include "app/VgApplication.h"
#include "canvas/VgCanvas.h"
#include "device/DeviceCtl.h"
#include "document/Custom.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"

#include <QCoreApplication>
#include <QUndoStack>
#include <memory>

class GcodeDesignFixture : public GcodeGlobalsTest
{
public:
    static VgApplication* app() { return qobject_cast<VgApplication*>(QCoreApplication::instance()); }
    static WkProject* project() { return app()->project(); }

protected:
    void SetUp() override
    {
        GcodeGlobalsTest::SetUp();
        app()->undoStack()->clear();
        project()->clear();
        app()->setIsCutSelected(false);
        canvas = std::make_unique<VgCanvas>();
        // The work area follows the machine profile's once the canvas is handed over.
        app()->deviceCtl()->setSize(QSizeF(400, 300));
        app()->setCanvas(canvas.get());
        layer = std::make_unique<VgLayer>();
        layer->setMaterial(0, 3.0, QString(), QString(), {}); // a new layer has no mode records yet
        layer->setName(QStringLiteral("01"));
        layer->setMode(VgLayer::Line);
        layer->setSpeed(1500);
        layer->setPower(60);
        layer->setOverCut(0, 0); // closed outlines would otherwise run over their start again
    }

    void TearDown() override
    {
        project()->clear();
        app()->setCanvas(nullptr);
        canvas.reset();
        app()->setIsCutSelected(false);
        GcodeGlobalsTest::TearDown();
    }

    // A rectangle shape on the layer, in design coordinates.
    Custom* addRect(const QRectF& rect, bool withinBoundary = true)
    {
        QPainterPath path;
        path.addRect(rect);
        return addPath(path, withinBoundary);
    }

    Custom* addPath(const QPainterPath& path, bool withinBoundary = true)
    {
        auto* shape = new Custom;
        shape->setLayer(layer.get());
        shape->setPath(path);
        shape->setIsWithinBoundary(withinBoundary);
        project()->addShape(shape);
        return shape;
    }

    // Where the canvas puts the job origin: absolute jobs at the machine's origin, relative ones
    // at an anchor of the design (6: bottom-left).
    void placeOrigin(int startFrom, int jobOrigin = 6)
    {
        canvas->setStartFrom(startFrom);
        canvas->setJobOrigin(jobOrigin);
        canvas->updateAllBoundingRect();
        canvas->updateJobOriginPoint();
    }

    std::unique_ptr<VgCanvas> canvas;
    std::unique_ptr<VgLayer> layer;
};
