// The supplementary cut's receiving end: report lines, completion and time-out, the analysis on the
// thread pool, and the re-cut program it writes.
#include "GcodeTestSupport.h"

#include "gcode/OnlineSupCut.h"

#include <QCoreApplication>
#include <QLineF>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <limits>
#include <memory>

namespace {

// Upper bound in milliseconds for waits on the thread pool. The waits return as soon as their
// condition holds, so a generous value costs time only when a check is about to fail.
constexpr int analysisWaitMs = 10000;

// Feed 3000 and power 800 are the same in each line built here. The total goes into the in: field,
// the number the receiving end shows after the slash in "receiving 1/4".
QString reportLine(int state, double x, double y, int total)
{
    return QStringLiteral("[abnormal ergodic] state:%1 X:%2 Y:%3 F:3000 S:800 in:%4").arg(state).arg(x).arg(y).arg(total);
}

QPainterPath straightCut(QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

// Lengths of the sub-paths of a re-cut path, in order.
QList<double> pieceLengths(const QPainterPath& path)
{
    QList<double> lengths;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // A move-to opens a new piece at length 0, and each later element adds its straight
        // distance from the one before. That is exact for straight pieces only; a curve would be
        // measured through its control points.
        if (e.isMoveTo())
            lengths.append(0.0);
        else if (!lengths.isEmpty())
            lengths.last() += QLineF(path.elementAt(i - 1), e).length();
    }
    return lengths;
}

// An OnlineSupCut with the signals a test looks at recorded.
struct SupCutProbe
{
    // Starting values for the tests: factor 1.0 leaves the cut power of 800 as it is, and the air
    // is off so that no M8 or M9 is added. The short receive time-out keeps the incomplete-report
    // cases quick. A test that needs other values sets them after construction.
    SupCutProbe()
        : progress(cut.get(), &OnlineSupCut::sigProgress), values(cut.get(), &OnlineSupCut::sigCurProgress),
          errors(cut.get(), &OnlineSupCut::sigCurError), programs(cut.get(), &OnlineSupCut::sig_SendSupCutGcode),
          empties(cut.get(), &OnlineSupCut::sigSendEmpty), packets(cut.get(), &OnlineSupCut::sigRcvPacket),
          heartbeats(cut.get(), &OnlineSupCut::sigHeartbeat)
    {
        cut->setParam173(1.0);
        cut->setCutPower(800);
        cut->setCutSpeed(3000);
        cut->setAirFlag(false);
        cut->setReceiveTimeout(50);
    }

    QStringList progressTexts() const
    {
        QStringList texts;
        for (const QList<QVariant>& call : progress)
            texts << call.at(0).toString();
        return texts;
    }

    QList<int> progressValues() const
    {
        QList<int> out;
        for (const QList<QVariant>& call : values)
            out << call.at(0).toInt();
        return out;
    }

    // Gives an empty list while no program was announced, so a check on it fails normally instead
    // of reading the last element of an empty spy.
    QStringList lastProgram() const { return programs.isEmpty() ? QStringList() : programs.last().at(0).toStringList(); }

    // Until the analysis announced its outcome: a program, nothing to cut, or an error.
    bool waitForOutcome()
    {
        // The wait runs the event loop, which lets results from the pool thread arrive. A run with
        // nothing to cut also ends it, because that case emits an error.
        return QTest::qWaitFor([this] { return !programs.isEmpty() || !errors.isEmpty(); }, analysisWaitMs);
    }

    // Must stay declared before the spies: members are initialised in declaration order, and each
    // spy connects to this object in the constructor.
    std::unique_ptr<OnlineSupCut> cut = std::make_unique<OnlineSupCut>();
    QSignalSpy progress, values, errors, programs, empties, packets, heartbeats;
};

} // namespace

TEST(OnlineSupCut, ReadsTheFieldsOfAReportLine)
{
    const std::optional<AbnormalPoint> point =
        OnlineSupCut::parseFrameLine(QStringLiteral("[abnormal ergodic] state:1 X:10.5 Y:-2 F:3000 S:800 in:4"));
    // An assertion rather than an expectation, because the lines below dereference the optional.
    ASSERT_TRUE(point);
    EXPECT_TRUE(point->valid);
    EXPECT_EQ(point->pos, QPointF(10.5, -2));
    EXPECT_EQ(point->feed, 3000);
    EXPECT_EQ(point->power, 800);
    EXPECT_EQ(point->state, 1);

    // The fields may come in another order and without the prefix, and a fractional feed comes out
    // as a whole number: 1200.5 gives 1200.
    EXPECT_EQ(OnlineSupCut::parseFrameLine(QStringLiteral("S:5 F:1200.5 Y:1 X:2 state:0"))->feed, 1200);
    // Each line lacks or spoils one field, and that is enough to refuse the whole line. The state
    // in the last one is above 2147483647, the largest 32-bit int.
    const char* const incomplete[] = {
        "state:1 X:.5 Y:1 F:1 S:1",     // X needs a digit before the point
        "state:1 X:1 Y:1 F:1",          // no S
        "X:1 Y:1 F:1 S:1",              // no state
        "state:99999999999 X:1 Y:1 F:1 S:1",
    };
    for (const char* line : incomplete)
        EXPECT_FALSE(OnlineSupCut::parseFrameLine(QString::fromLatin1(line))) << line;
    // Four hundred nines exceed the largest double, about 1.8e308, so X has no finite value
    // although its digits are well formed.
    const QString hugeX = QStringLiteral("state:1 X:%1 Y:1 F:1 S:1").arg(QString(400, QLatin1Char('9')));
    EXPECT_FALSE(OnlineSupCut::parseFrameLine(hugeX));
}

TEST(OnlineSupCut, ACompleteReportIsAnalysedOnce)
{
    SupCutProbe probe;
    probe.cut->setTaskGCodes({straightCut({0, 0}, {100, 0})});
    // The places are X 20, 40, 60 and 80, all on the cut. The fourth line reaches the announced
    // total, so the report completes without the time-out.
    for (int i = 0; i < 4; ++i)
        probe.cut->onReceiveLine(reportLine(1, 20 + 20 * i, 0, 4));

    EXPECT_EQ(probe.progressTexts(), (QStringList{"receiving 1/4", "receiving 2/4", "receiving 3/4", "receiving 4/4",
                                                  "Received and analyzed"}));
    // Receiving fills the range up to 80: line i of 4 gives i · 80 / 4. The last steps, 90 and
    // 100, belong to the analysis and are expected only after the wait below.
    EXPECT_EQ(probe.progressValues(), (QList<int>{20, 40, 60, 80}));
    EXPECT_EQ(probe.packets.count(), 1);
    // Four lines are too few for the heartbeat sent every fifty, so this one marks completion.
    EXPECT_EQ(probe.heartbeats.count(), 1);
    ASSERT_TRUE(probe.waitForOutcome());
    EXPECT_EQ(probe.programs.count(), 1);
    EXPECT_EQ(probe.progressValues(), (QList<int>{20, 40, 60, 80, 90, 100}));
    EXPECT_EQ(probe.progressTexts().last(), QStringLiteral("The analysis is complete and the task can be executed"));
    EXPECT_GRBL(probe.lastProgram());
    // Four places 20 mm apart: four pieces.
    EXPECT_EQ(probe.lastProgram().filter(QRegularExpression(QStringLiteral("^G0X"))).size(), 4);

    // The lines went with the analysis: the next line starts a report of its own.
    probe.cut->onReceiveLine(reportLine(1, 50, 0, 2));
    // Had the old lines been kept, the count here would be 5 instead of 1.
    EXPECT_EQ(probe.progressTexts().last(), QStringLiteral("receiving 1/2"));
}

TEST(OnlineSupCut, TimeOutAcceptsAReportMissingAtMostFivePercent)
{
    // With 20 lines announced, 19 are 95 % and just enough, while 18 are 90 % and too few.
    struct Case
    {
        int received;
        const char* text;
        bool analysed;
    };
    const Case cases[] = {
        {19, "Receiving completed (19/20)", true},
        {18, "Receiving timeout (18/20)", false},
    };
    for (const Case& c : cases) {
        SupCutProbe probe;
        probe.cut->setTaskGCodes({straightCut({0, 0}, {100, 0})});
        // The same place is sent each time: lines are counted, not distinct places. The total of
        // 20 is never reached, so the time-out has to decide.
        for (int i = 0; i < c.received; ++i)
            probe.cut->onReceiveLine(reportLine(1, 50, 0, 20));
        ASSERT_TRUE(QTest::qWaitFor([&] { return probe.progressTexts().contains(QString::fromLatin1(c.text)); },
                                    analysisWaitMs))
            << c.text;
        ASSERT_TRUE(probe.waitForOutcome());
        EXPECT_EQ(probe.programs.count(), c.analysed ? 1 : 0) << c.text;
        if (!c.analysed) {
            EXPECT_EQ(probe.errors.at(0).at(0).toString(), QStringLiteral("Receive Timeout"));
            // A refused report puts the stage back to 0, unlike a completed report with nothing to
            // cut, whose stage stays at 80 or above.
            EXPECT_EQ(probe.cut->stage(), 0);
        }
    }
}

TEST(OnlineSupCut, ProgressStaysWithinItsRange)
{
    SupCutProbe probe;
    // No total announced yet, then a total smaller than the lines already received.
    probe.cut->onReceiveLine(QStringLiteral("[abnormal ergodic] state:2 X:1 Y:1 F:1 S:1"));
    probe.cut->onReceiveLine(QStringLiteral("[abnormal ergodic] state:2 X:1 Y:1 F:1 S:1"));
    // The third line announces a total of 2. Unbounded, 3 of 2 would give 3 · 80 / 2 = 120, beyond
    // the range.
    probe.cut->onReceiveLine(reportLine(2, 1, 1, 2));
    for (int value : probe.progressValues())
        EXPECT_TRUE(value >= 0 && value <= 100) << value;
    // Passing the total completes the report as reaching it does, and still only once.
    EXPECT_EQ(probe.packets.count(), 1);
}

TEST(OnlineSupCut, HeartbeatEveryFiftyLinesAndAtCompletion)
{
    SupCutProbe probe;
    for (int i = 0; i < 120; ++i) {
        probe.cut->onReceiveLine(reportLine(2, 1, 1, 120));
        if (i == 49 || i == 99)
            EXPECT_EQ(probe.heartbeats.count(), (i + 1) / 50) << i;
    }
    // 120 is no multiple of 50, so the third heartbeat comes from completion alone.
    EXPECT_EQ(probe.heartbeats.count(), 3);
}

TEST(OnlineSupCut, NothingToCutIsReportedWithoutAProgram)
{
    struct Case
    {
        const char* name;
        QList<QPointF> places;
        int state;
    };
    // The first place lies on the cut but has state 2, which asks for no re-cut. The second has
    // state 1 but is 3 mm from the line, beyond the 2.5 mm kept around a place.
    const Case cases[] = {
        {"every place marked done", {{50, 0}}, 2},
        {"places away from every cut", {{50, 3}}, 1},
    };
    for (const Case& c : cases) {
        SupCutProbe probe;
        probe.cut->setTaskGCodes({straightCut({0, 0}, {100, 0})});
        for (const QPointF& place : c.places)
            probe.cut->onReceiveLine(reportLine(c.state, place.x(), place.y(), c.places.size()));
        ASSERT_TRUE(probe.waitForOutcome()) << c.name;
        EXPECT_EQ(probe.progressTexts().last(), QStringLiteral("Analysis completed No path found")) << c.name;
        EXPECT_EQ(probe.errors.at(0).at(0).toString(), QStringLiteral("Path is empty")) << c.name;
        EXPECT_TRUE(probe.programs.isEmpty()) << c.name;
        // The analysis reports this case through the error alone; sigSendEmpty is expected where
        // genCode is given a path that yields no program.
        EXPECT_TRUE(probe.empties.isEmpty()) << c.name;
        EXPECT_GE(probe.cut->stage(), 80) << c.name;
    }
}

TEST(OnlineSupCut, MatchingKeepsThePiecesAroundThePlaces)
{
    const auto point = [](QPointF pos) { return AbnormalPoint{true, pos, 3000, 800, 1}; };
    const QPainterPath line = straightCut({0, 0}, {100, 0});

    std::optional<QPainterPath> one = OnlineSupCut::matchPathList({line}, {point({50, 0})});
    ASSERT_TRUE(one);
    ASSERT_EQ(pieceLengths(*one).size(), 1);
    // A place keeps what lies within 2.5 mm of it: X 47.5 to 52.5, 5 mm in all. The next check
    // confirms that the piece is centred on the place.
    EXPECT_NEAR(pieceLengths(*one).at(0), 5.0, 0.02);
    EXPECT_NEAR((one->elementAt(0).x + one->elementAt(one->elementCount() - 1).x) / 2, 50.0, 0.02);

    // The two places reach over 46 to 51 and 49 to 54. Their union is one piece from 46 to 54, 8
    // mm long, so the shared 2 mm are not cut twice.
    std::optional<QPainterPath> overlapping = OnlineSupCut::matchPathList({line}, {point({48.5, 0}), point({51.5, 0})});
    ASSERT_TRUE(overlapping);
    ASSERT_EQ(pieceLengths(*overlapping).size(), 1);
    EXPECT_NEAR(pieceLengths(*overlapping).at(0), 8.0, 0.02);

    // Where two cuts cross, both are cut again.
    std::optional<QPainterPath> crossing =
        OnlineSupCut::matchPathList({line, straightCut({50, -50}, {50, 50})}, {point({50, 0})});
    ASSERT_TRUE(crossing);
    EXPECT_EQ(pieceLengths(*crossing).size(), 2);

    // A closed outline crossed by a disc gives open pieces.
    QPainterPath square;
    square.addRect(0, 0, 20, 20);
    // The disc takes 2.5 mm of each side meeting at the corner. The outline also starts and ends
    // there, so the two arms may be joined or separate; only their sum is checked.
    std::optional<QPainterPath> corner = OnlineSupCut::matchPathList({square}, {point({0, 0})});
    ASSERT_TRUE(corner);
    double total = 0;
    for (double length : pieceLengths(*corner))
        total += length;
    EXPECT_NEAR(total, 5.0, 0.05);

    EXPECT_FALSE(OnlineSupCut::matchPathList({line}, {point({50, 3})}));
    // The place lies on this cut, yet a cut 1e12 long gives no result.
    EXPECT_FALSE(OnlineSupCut::matchPathList({straightCut({0, 0}, {1e12, 0})}, {point({50, 0})}));
}

TEST(OnlineSupCut, ProgramPowerIsTheCutPowerTimesTheEngraversFactor)
{
    struct Case
    {
        double factor;
        const char* sWord; // nullptr: no program is announced
    };
    // 800 · 1.2 = 960, while 800 · 3 = 2400 is held at 1000. A factor of 0 leaves no power, so an
    // empty notice and an error replace the program.
    const Case cases[] = {{1.0, "S800"}, {1.2, "S960"}, {3.0, "S1000"}, {0.0, nullptr}};
    for (const Case& c : cases) {
        SupCutProbe probe;
        probe.cut->setParam173(c.factor);
        probe.cut->genCode(straightCut({10, 10}, {20, 10}));
        if (!c.sWord) {
            EXPECT_TRUE(probe.programs.isEmpty());
            EXPECT_EQ(probe.empties.count(), 1);
            EXPECT_FALSE(probe.errors.isEmpty());
            continue;
        }
        const QStringList program = probe.lastProgram();
        EXPECT_GRBL(program);
        // The feed word is the cut speed set by the probe. value(0) gives an empty string when no
        // line matches, so a missing move fails the comparison.
        EXPECT_EQ(program.filter(QStringLiteral("G1X20")).value(0), QStringLiteral("G1X20%1F3000").arg(c.sWord))
            << c.factor;
    }

    SupCutProbe probe;
    // Values that are not finite are ignored and the earlier factor stays in force.
    probe.cut->setParam173(1.2);
    probe.cut->setParam173(std::numeric_limits<double>::quiet_NaN());
    probe.cut->setParam173(std::numeric_limits<double>::infinity());
    EXPECT_EQ(probe.cut->param173(), 1.2);
}

TEST(OnlineSupCut, AProgramNeedsMoreThanFourteenLines)
{
    // A body of one travel move: 13 header and footer lines plus one, or plus M8 and M9 with air.
    for (bool air : {false, true}) {
        SupCutProbe probe;
        probe.cut->setAirFlag(air);
        // A path holding only its start point gives one travel move and no cut.
        probe.cut->genCode(QPainterPath(QPointF(30, 30)));
        if (air) {
            ASSERT_EQ(probe.programs.count(), 1);
            const QStringList program = probe.lastProgram();
            // 13 + 1 + 2 = 16 lines pass the limit. Without air there are 14, which is not more
            // than fourteen, so no program is announced.
            EXPECT_EQ(program.size(), 16);
            EXPECT_GRBL(program);
            EXPECT_LT(program.indexOf(QStringLiteral("M8")), program.indexOf(QStringLiteral("G0X30Y30")));
            EXPECT_GT(program.indexOf(QStringLiteral("M9")), program.indexOf(QStringLiteral("G0X30Y30")));
        } else {
            EXPECT_TRUE(probe.programs.isEmpty());
            EXPECT_EQ(probe.empties.count(), 1);
            EXPECT_EQ(probe.errors.at(0).at(0).toString(), QStringLiteral("Path is empty"));
        }
    }
}

TEST(OnlineSupCut, OneAnalysisAtATimeAndNoneAfterItsOwnerIsGone)
{
    SupCutProbe probe;
    probe.cut->setTaskGCodes({straightCut({0, 0}, {100, 0})});
    probe.cut->processAbnormalFrame({reportLine(1, 50, 0, 1)});
    // Sent before the event loop has run again, so the first analysis has not yet delivered its
    // outcome; this second request must be dropped.
    probe.cut->processAbnormalFrame({reportLine(1, 50, 0, 1)});
    ASSERT_TRUE(probe.waitForOutcome());
    // Leaves time for a second program to turn up, since the wait above ends at the first.
    QTest::qWait(50);
    EXPECT_EQ(probe.programs.count(), 1);

    auto orphan = std::make_unique<OnlineSupCut>();
    orphan->setTaskGCodes({straightCut({0, 0}, {100, 0})});
    orphan->processAbnormalFrame({reportLine(1, 50, 0, 1)});
    // The owner goes while its analysis may still be running. The pool is then drained and pending
    // events are delivered; the test passes if neither step touches the destroyed object.
    orphan.reset();
    QThreadPool::globalInstance()->waitForDone(analysisWaitMs);
    QCoreApplication::processEvents();
}
