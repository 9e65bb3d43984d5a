#pragma once
// The receiving end of the engraver's supplementary cut: after a recorded cutting job the engraver
// reports the places where a cut may not have gone through ("[abnormal ergodic]" lines). This
// collects the report, decides when it is complete (or complete enough), finds the pieces of the
// job's cut paths around the reported places on the thread pool and writes them as a short re-cut
// program. Everything it learns goes to its owner (the engraver state object) through signals.
#include "gcode/MachineSetup.h"

#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>

template <typename T>
class QFutureWatcher;

// One reported place.
struct AbnormalPoint
{
    bool valid = false;
    QPointF pos;
    double feed = 0.0;
    double power = 0.0;
    // Places with state 2 are not cut again.
    int state = 0;
};

class OnlineSupCut : public QObject
{
    Q_OBJECT
public:
    // Radius around a reported place within which the cut paths are cut again, in mm.
    static constexpr double discRadius = 2.5;
    // A report with more than this share of its announced lines missing at the time-out is dropped.
    static constexpr double missingShareLimit = 0.05;
    // A program this short (header and footer are 13 lines) holds nothing worth cutting.
    static constexpr int shortestUsefulProgram = 15;

    explicit OnlineSupCut(QObject* parent = nullptr);
    ~OnlineSupCut() override;

    // The engraver's settings $171 to $173; a value that is not finite is refused.
    void setParam171(double value);
    double param171() const { return m_param171; }
    void setParam172(double value);
    double param172() const { return m_param172; }
    // Factor applied to the cut power in the re-cut program.
    void setParam173(double value);
    double param173() const { return m_param173; }

    // The job's values, set anew at each recorded job: feed in mm/min, power in percent x 10,
    // whether the re-cut switches air assist, the machine it is written for.
    void setCutSpeed(double mmPerMinute);
    void setCutPower(double power);
    void setAirFlag(bool on);
    void setMachine(const MachineSetup& machine);
    // The job's cut paths in engraver coordinates (mm).
    void setTaskGCodes(QList<QPainterPath> paths);

    // One report line.
    void onReceiveLine(const QString& line);
    // Back to the initial receiving state; the settings and job values stay.
    void reset();
    // The last progress value sent (0 to 100).
    int stage() const { return m_stage; }
    // Silence after which an incomplete report is judged (1000 ms).
    void setReceiveTimeout(int ms);

    // The point of a report line; none when it lacks state, X, Y, F or S.
    static std::optional<AbnormalPoint> parseFrameLine(const QString& line);
    // The pieces of the paths within discRadius of the points; none when nothing lies there.
    static std::optional<QPainterPath> matchPathList(QList<QPainterPath> rawPaths, QList<AbnormalPoint> points);
    // Starts the analysis of the lines on the thread pool; ignored while one runs.
    void processAbnormalFrame(const QStringList& lines);
    // Writes the re-cut program for the pieces and announces it, or that there is nothing to cut.
    void genCode(const QPainterPath& path);

signals:
    void sig_SendSupCutGcode(const QStringList& gcodes);
    void sigRcvPacket();
    void sigSendEmpty();
    void sigProgress(const QString& status);
    void sigCurProgress(int progress);
    void sigCurError(const QString& err);
    void sigHeartbeat();

private:
    using AnalysisWatcher = QFutureWatcher<std::optional<QPainterPath>>;

    void setCurProgress(int progress);
    void dataTimeout();
    // Hands the collected lines to the analysis and readies for the next report.
    void analyseReport(const QString& status);
    void clearReport();
    void analysisFinished();

    double m_param172 = 1000.0;
    double m_param171 = 800.0;
    double m_cutSpeed = 0.0;
    double m_cutPower = 0.0;
    double m_param173 = 0.0;
    bool m_airFlag = true;
    MachineSetup m_machine;
    QList<QPainterPath> m_rawPaths;
    QStringList m_lines;
    int m_total = 0;
    int m_count = 0;
    QTimer m_dataTimer;
    int m_stage = 0;
    // The running analysis; a child, so that its result is dropped when this object goes.
    AnalysisWatcher* m_analysis = nullptr;
};
