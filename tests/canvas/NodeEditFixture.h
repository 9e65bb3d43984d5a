#pragma once
// Node editing on the canvas at 2 pixels per millimetre, 20 pixels in from the item's corner,
// so that view pixels land on exact work coordinates (the node hit tolerance is 3.5 mm).
#include "CanvasFixture.h"

#include "canvas/VgEditNode.h"
#include "document/Custom.h"

#include <QPainterPath>
#include <QStringList>

#include <initializer_list>

class NodeEditFixture : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        setView();
        editor = canvas->getEditNode();
    }

    void setView() { canvas->setTransformWork(QTransform::fromScale(2, 2) * QTransform::fromTranslate(20, 20)); }

    static QPoint px(double x, double y) { return QPoint(qRound(2 * x) + 20, qRound(2 * y) + 20); }

    static QPainterPath polyline(std::initializer_list<QPointF> points)
    {
        QPainterPath path;
        for (const QPointF& p : points) {
            if (path.elementCount() == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        return path;
    }

    // Elements as text: M, L, C for the first handle of a cubic and D for its other points.
    static QString describe(const QPainterPath& path)
    {
        QStringList parts;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const char* kind = e.isMoveTo() ? "M" : e.isLineTo() ? "L" : e.isCurveTo() ? "C" : "D";
            parts << QStringLiteral("%1(%2,%3)").arg(kind).arg(qRound(e.x * 1000) / 1000.0).arg(qRound(e.y * 1000) / 1000.0);
        }
        return parts.join(' ');
    }

    // Two cubics meeting at node 3, (30, 50); its handles 2 and 4 lie on one line through it.
    static QPainterPath twoCubics()
    {
        QPainterPath path;
        path.moveTo(0, 50);
        path.cubicTo(10, 30, 20, 40, 30, 50);
        path.cubicTo(40, 60, 50, 70, 60, 50);
        return path;
    }

    VgShape* addShape(const QPainterPath& path)
    {
        auto* shape = new Custom;
        shape->setPath(path);
        shape->setLayer(project()->getCurrLayer());
        project()->addShape(shape);
        return shape;
    }

    // A shape in node editing, with an undo stack that holds only the enter command.
    VgShape* editShape(const QPainterPath& path)
    {
        VgShape* shape = addShape(path);
        canvas->onEnterEditNode(shape);
        return shape;
    }

    void hover(const QPoint& at) { moveTo(at, Qt::NoButton); }

    // Leaves node editing and empties the design, for the next case of a table.
    void restart()
    {
        editor->exit();
        resetDesign();
        setView();
    }

    VgEditNode* editor = nullptr;
};
