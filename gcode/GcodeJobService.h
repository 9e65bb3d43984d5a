#pragma once
// What the G-code objects need of the application that owns the design: where the job lies on the
// machine, a copy of a project's job for the thread pool, and the one generation the program runs
// at a time. The application implements it and hands it to the writer, the preview and the cloud
// generator, which sit below it.
#include "gcode/MotionSettings.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QTransform>
#include <functional>
#include <memory>

class GcodeProgram;
class JobSnapshot;
class VgCanvas;
class WkProject;

// The design as the frames and the preview place it, read on the GUI thread.
struct JobDesign
{
    WkProject* project = nullptr;
    bool hasWorkArea = false;
    QTransform workArea;      // machine millimetres to design coordinates
    QPointF jobOrigin;        // the job origin in design coordinates
    bool selectionOnly = false; // only the selection is engraved
    QPointF laserOffset;      // the laser's offset from the head; zero when it is off
    QSizeF machineArea;       // the engraver's work area in millimetres
    int firePower = 0;        // framing power, percent x 10
    int unit = 0;             // display unit: 0 millimetres, 1 inches
    MotionSettings motion;    // the engraver's motion settings, for the job-time estimate

    bool isComplete() const { return project && hasWorkArea; }
    // The job origin on the machine, in millimetres.
    QPointF startPoint() const { return workArea.inverted().map(jobOrigin); }
    // The corner of a width x height rectangle centred in the machine's work area.
    QPointF centredCorner(double width, double height) const
    {
        return QPointF((machineArea.width() - width) / 2.0, (machineArea.height() - height) / 2.0);
    }
};

class GcodeJobService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // GUI thread.
    virtual JobDesign jobDesign() const = 0;
    // GUI thread: a copy of project's job placed on canvas's work area, in path-planning mode
    // planning; null without a project, a canvas or its work area.
    virtual std::shared_ptr<JobSnapshot> takeJob(WkProject* project, VgCanvas* canvas, int planning) const = 0;
    // The mark every generation holds from its copy until its program is delivered: true when it
    // was free and is now taken.
    virtual bool tryBeginGeneration() = 0;
    virtual void endGeneration() = 0;
    virtual bool isGenerating() const = 0;
    // The current project's program in the chosen planning, written on the pool from a copy;
    // deliver gets the program on the pool thread. False while a generation runs.
    virtual bool generateCurrent(std::function<void(const GcodeProgram&)> deliver) = 0;
};
