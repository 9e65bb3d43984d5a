#pragma once
// What the supplementary cut needs of a job: its cut paths (engraver coordinates, mm) and its
// first Cut layer's power in percent, speed in mm/min and air assist. The defaults stand for a job
// without a Cut layer.
#include <QList>
#include <QPainterPath>

struct SupCutJob
{
    QList<QPainterPath> paths;
    double powerPercent = 80.0;
    double speed = 1000.0;
    bool air = true;
};
