#pragma once
// A canvas of 1000 x 800 pixels in a window, showing a cleared project on a 400 x 400 mm work
// area fitted to the view (1.8125 pixels per millimetre), with an empty undo stack. The canvas
// gets its peers from the test as the application hands them over: no application object.
#include "app/shell/SystemConfigCtl.h"
#include "canvas/VgCanvas.h"
#include "canvas/VgCursor.h"
#include "document/ShapeOperation.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/WkProject.h"
#include "document/commands/VgAddShapesCommand.h"
#include "tests/QtPrinters.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <memory>

// The design and settings a canvas works with, connected as the application connects them.
struct CanvasPeers
{
    CanvasPeers()
    {
        layerModel.setProject(&project);
        shapeOperation.setProject(&project);
        shapeOperation.setUndoStack(&undoStack);
        shapeOperation.setLayerModel(&layerModel);
        project.clear();
    }

    VgCanvas::Peers handedOver() { return {&project, &undoStack, &settings, &cursor, &layerModel, &shapeOperation}; }

    WkProject project;
    QUndoStack undoStack;
    SystemConfigCtl settings;
    VgCursor cursor;
    VgLayerModel layerModel;
    ShapeOperation shapeOperation;
};

class CanvasFixture : public ::testing::Test
{
protected:
    WkProject* project() const { return &peers->project; }
    QUndoStack* undoStack() const { return &peers->undoStack; }
    // Adds the shapes to the design as one undoable step, as the window's commands do.
    void addShapes(const QList<VgShape*>& shapes) const
    {
        undoStack()->push(new VgAddShapesCommand(project(), shapes));
    }

    void SetUp() override
    {
        peers = std::make_unique<CanvasPeers>();
        window = std::make_unique<QQuickWindow>();
        window->resize(1000, 800);
        canvas = new VgCanvas(window->contentItem());
        canvas->setPeers(peers->handedOver());
        canvas->setBackgroundRect(QRectF(0, 0, 400, 400));
        canvas->setSize(QSizeF(1000, 800));
        canvas->setState(QStringLiteral("Select"));
        window->show();
        QTest::qWaitForWindowExposed(window.get());
        canvas->forceActiveFocus();
    }

    void TearDown() override
    {
        // No button stays down for the next test's window.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (QGuiApplication::mouseButtons() & button)
                QTest::mouseRelease(window.get(), button, {}, QPoint(1, 1));
        }
        window.reset();
        peers.reset();
    }

    // Empties the design and its undo history, for the next case of a table.
    void resetDesign()
    {
        undoStack()->clear();
        project()->clear();
        project()->getTransformWork() = QTransform();
    }

    // The view point of a work point.
    QPoint view(const QPointF& work) const { return canvas->getTransformWork().map(work).toPoint(); }
    // The work point the canvas sees for a view pixel.
    QPointF work(const QPoint& view) const { return canvas->getTransformWork().inverted().map(QPointF(view)); }

    void press(const QPoint& at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        QTest::mousePress(window.get(), button, mods, at);
    }
    void release(const QPoint& at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseRelease(window.get(), button, mods, at);
    }
    void click(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        press(at, button);
        release(at, button);
    }
    void moveTo(const QPoint& at, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = {})
    {
        // QTest's move carries no buttons; the event is sent as the window would get it.
        QMouseEvent event(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, buttons, mods);
        QCoreApplication::sendEvent(window.get(), &event);
    }
    void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers mods = {})
    {
        press(from, Qt::LeftButton, mods);
        moveTo((from + to) / 2, Qt::LeftButton, mods);
        moveTo(to, Qt::LeftButton, mods);
        release(to, Qt::LeftButton, mods);
    }

    QImage render() const
    {
        QImage image(canvas->width(), canvas->height(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        canvas->paint(&painter);
        return image;
    }

    std::unique_ptr<CanvasPeers> peers;
    std::unique_ptr<QQuickWindow> window;
    VgCanvas* canvas = nullptr;
};
