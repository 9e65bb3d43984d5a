#pragma once
// QML-facing facade of G-code generation: the job program, program files, framing and the
// calibration pattern.
#include "gcode/GcodeLines.h"
#include "gcode/GcodeProgram.h"

#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class GcodeJobService;
struct MachineSetup;
class SystemConfigCtl;
struct VgJobItem;
class WkProject;

class WkGCode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double rotateD READ rotateD WRITE setRotateD NOTIFY rotateDChanged)
public:
    explicit WkGCode(QObject* parent = nullptr);

    // Diameter in mm of the workpiece held by the chuck kit; one value for the whole program.
    double rotateD() const;
    void setRotateD(double diameter);
    static double getRotateD();
    // Where the frames find the design and its placement; without it every frame is empty.
    void setJobService(GcodeJobService* service);
    // The machine the programs are written for, read once a program; without it a flat bed with
    // no engraver.
    using MachineSource = std::function<MachineSetup()>;
    void setMachineSource(MachineSource source);
    // The settings whose power and speed the factory station's calibration pattern takes.
    void setSettings(const SystemConfigCtl* settings);

    // The program of a job list (coordinates relative to the start point, in the program's unit);
    // mode 1 writes absolute coordinates, any other mode relative ones. Empty when the list has no
    // extent, or when the program cannot be written (generationFailed then says why).
    QStringList genGCodes(const QList<VgJobItem>& jobs, bool metric, int mode);
    // The same program for the given machine (the form above reads the machine source) in one
    // buffer: what a job is saved, previewed and sent from, without a string per line.
    GcodeLines genProgram(const QList<VgJobItem>& jobs, const MachineSetup& machine, bool metric, int mode);
    // The program of the project's job list, in the project's unit. The start point and the
    // bounding rectangle are accepted for the callers' sake: the job list already holds both.
    Q_INVOKABLE QStringList genGCodes(WkProject* project, QPointF startpoint, QRectF allboundingrect, int mode);

    // The camera calibration target (circles, crosses and digits) about the centre of a w x h mm
    // work area, mirrored vertically; its program engraves it at the power and speed the laser
    // module needs, and its frame traces its bounding rectangle at 1 % power.
    Q_INVOKABLE QPainterPath genCalibationPath(double w, double h, double scale = 1.0);
    Q_INVOKABLE QStringList genCalibationPathGcodes(double w, double h, double scale, double devicePower,
                                                    bool noComment = true);
    // The same program in the form an engraver runs a job from.
    Q_INVOKABLE GcodeProgram genCalibationPathProgram(double w, double h, double scale, double devicePower);
    Q_INVOKABLE QStringList genCalibationPathBorderGcodes(double w, double h, double scale, bool noComment = true);

    // Frames that trace, at the fire power (percent x 10), what the job will engrave: the bounding
    // rectangle, the convex hull and the outer contours of the output shapes (isrelative: from the
    // laser's current position), and a fixed rectangle centred in the work area. Empty when there
    // is nothing to frame. joborigin is not used: the canvas's own job origin counts.
    Q_INVOKABLE QStringList genRectBorder(int joborigin, int unit, int laserfirepower, bool isrelative);
    Q_INVOKABLE QStringList genCirularBorder(int joborigin, int unit, int laserfirepower, bool isrelative);
    Q_INVOKABLE QStringList genContourBorder(int joborigin, int unit, int laserfirepower, bool isrelative);
    Q_INVOKABLE QStringList genAbsRectBorder(double width, double height);

    // Writes the lines joined by "\n" (no final line feed) in the locale's encoding; false when the
    // file cannot be written.
    Q_INVOKABLE bool saveGCode(const QString& fileurl, const QStringList& gcodes);
    bool saveProgram(const QString& fileurl, const GcodeProgram& program);
    // The job's program saved as it is written, never held whole: the same file as genProgram's
    // program saved. A refused job leaves the file as it was and answers false.
    bool saveProgram(const QString& fileurl, const QList<VgJobItem>& jobs, const MachineSetup& machine, bool metric,
                     int mode);
    Q_INVOKABLE QStringList readGCode(const QString& fileurl);

signals:
    void onModeChanged();
    void rotateDChanged();
    // A program was refused; the message says why (raised on the generating thread).
    void generationFailed(const QString& message);

private:
    MachineSetup currentMachine() const;
    // genProgram, telling a refused job from one with nothing to write. With flush, the lines
    // leave for it in pieces while they are written, and the rest is returned.
    GcodeLines writeProgram(const QList<VgJobItem>& jobs, const MachineSetup& machine, bool metric, int mode,
                            const GcodeLineSink& flush, bool& refused);

    QPointer<GcodeJobService> jobService;
    MachineSource machineSource;
    QPointer<const SystemConfigCtl> settings;
};
