#pragma once
// A shape drawn with the pen tool: its outline is a chain of cubic segments read from its
// points (start anchor, then per segment first control, second control, end anchor).
#include "document/VgShape.h"

#include <QList>
#include <QPointF>

class VgVector : public VgShape
{
    Q_OBJECT
public:
    explicit VgVector(QObject* parent = nullptr);

    QJsonValue toJson() const override;
    void fromJson(const QJsonValue& value) override;
    using VgShape::clone;
    VgShape* clone() override;
    // Rebuilds the outline from the points; fewer than 4 points leave it empty.
    virtual void genPath();
    // A copy of p in which every cubic whose control points sit on its own end points is a line.
    virtual QPainterPath simplifyPath(const QPainterPath& p);

    const QList<QPointF>& getPoints() const { return points; }
    void setPoints(const QList<QPointF>& value) { points = value; }
    bool getIsFinished() const { return isFinished; }
    void setIsFinished(bool value) { isFinished = value; }

private:
    QList<QPointF> points;
    bool isFinished = false;
};
