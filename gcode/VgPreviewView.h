#pragma once
// The painted item of the preview dialog: reads the job's G-code back, draws the toolpath over
// its own work-area grid and plays the job: a play position along the toolpath advances on a
// timer and a marker shows the laser head there.
#include "gcode/GcodeProgram.h"
#include "gcode/GcodeSegment.h"
#include "gcode/MotionEstimate.h"

#include <QJSValue>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

class GcodeJobService;
class VgBackgroundGrid;
class VgPreviewViewPrivate;
class WkProject;

class VgPreviewView : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(WkProject* currProject READ getCurrProject WRITE setCurrProject NOTIFY onCurrProjectChanged)
    Q_PROPERTY(VgBackgroundGrid* backgroundGrid READ getBackgroundGrid WRITE setBackgroundGrid NOTIFY
                   onBackgroundGridChanged)
    // The application's job service: it generates the job and places its start.
    Q_PROPERTY(GcodeJobService* jobService READ jobService WRITE setJobService NOTIFY jobServiceChanged)
    // The program to read; let go once it is read.
    Q_PROPERTY(GcodeProgram program READ program WRITE setProgram NOTIFY onGcodesChanged)
    Q_PROPERTY(double speed READ getSpeed WRITE setSpeed NOTIFY onSpeedChanged)
    Q_PROPERTY(double speedScale READ getSpeedScale WRITE setSpeedScale NOTIFY onSpeedScaleChanged)
    Q_PROPERTY(double totalLength READ totalLength WRITE setTotalLength NOTIFY totalLengthChanged)
    Q_PROPERTY(double currPos READ currPos WRITE setCurrPos NOTIFY currPosChanged)
    Q_PROPERTY(double totalTime READ totalTime WRITE setTotalTime NOTIFY totalTimeChanged)
    // QML sees the trajectory switch as a number: 1 or 0 read, non-zero written as true.
    Q_PROPERTY(double isShowTrajectory READ getIsShowTrajectory WRITE setIsShowTrajectory NOTIFY
                   onIsShowTrajectoryChanged)
    Q_PROPERTY(double moveDist READ getMoveDist WRITE setMoveDist NOTIFY onMoveDistChanged)
    Q_PROPERTY(double cuttingDist READ getCuttingDist WRITE setCuttingDist NOTIFY onCuttingDistChanged)
    Q_PROPERTY(double moveTime READ getMoveTime WRITE setMoveTime NOTIFY onMoveTimeChanged)
    Q_PROPERTY(double cuttingTime READ getCuttingTime WRITE setCuttingTime NOTIFY onCuttingTimeChanged)
    // The times come from a model of the controller's motion, made on the pool after each reading;
    // until it is done they are not known.
    Q_PROPERTY(bool estimating READ estimating NOTIFY estimatingChanged)
    // Each layer the program names, in its order: {name, seconds}.
    Q_PROPERTY(QVariantList layerTimes READ layerTimes NOTIFY layerTimesChanged)
public:
    explicit VgPreviewView(QQuickItem* parent = nullptr);
    ~VgPreviewView() override;

    void paint(QPainter* painter) override;

    double totalLength() const;
    void setTotalLength(double value);
    double currPos() const;
    void setCurrPos(double value);
    double totalTime() const;
    void setTotalTime(double value);
    const std::vector<GcodeSegment>& segments() const;
    double zoom() const;
    bool estimating() const;
    QVariantList layerTimes() const;

signals:
    void onCurrProjectChanged();
    void onGcodesChanged();
    void onBackgroundGridChanged();
    void onSpeedChanged();
    void onSpeedScaleChanged();
    void onIsShowTrajectoryChanged();
    void onMoveDistChanged();
    void onCuttingDistChanged();
    void onCuttingTimeChanged();
    void onMoveTimeChanged();
    void totalLengthChanged();
    void currPosChanged();
    void totalTimeChanged();
    void jobServiceChanged();
    void estimatingChanged();
    void layerTimesChanged();

public slots:
    // Has the application generate the current job, then reads it back, fits the view and calls
    // the callback. False, and the callback is not called, while a generation already runs.
    bool updatePreview(const QJSValue& callback);
    GcodeJobService* jobService() const;
    void setJobService(GcodeJobService* service);
    WkProject* getCurrProject() const;
    void setCurrProject(WkProject* project);
    void setPath(const QPointF& startpoint);
    GcodeProgram program() const;
    void setProgram(const GcodeProgram& program);
    // A program typed as lines.
    void setGcodes(const QStringList& gcodes);
    int getSpeed() const;
    void setSpeed(int speed);
    double getSpeedScale() const;
    void setSpeedScale(double scale);
    double getDrawLangth() const;
    void setDrawLangth(double length);
    VgBackgroundGrid* getBackgroundGrid() const;
    void setBackgroundGrid(VgBackgroundGrid* grid);
    void run();
    void stop();
    void fitToScreen();
    void onNewTimer();
    void updatePath();
    void parsingGCode();
    bool getIsShowTrajectory() const;
    void setIsShowTrajectory(bool show);
    double getMoveDist() const;
    void setMoveDist(double value);
    double getCuttingDist() const;
    void setCuttingDist(double value);
    double getMoveTime() const;
    void setMoveTime(double value);
    double getCuttingTime() const;
    void setCuttingTime(double value);
    void setStartFrom(int startFrom);
    void setJobOrigin(int jobOrigin);
    void setIsmm(bool ismm);
    void reset();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void showGenerated(const GcodeProgram& program, int callbackId);
    void startEstimate();
    void showEstimate(const MotionEstimate& estimate);

    std::unique_ptr<VgPreviewViewPrivate> d;
};
