// The design side as a new user meets it in the real program: a second import typed into a
// prompt the first one used, a feedback report that waits for the service's answer, and a
// layer left out of the job that stays on the canvas.
#include "ProgramWalk.h"
#include "tests/fakes/FakeCloudServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

namespace programwalk {

using namespace walk;

namespace {

// The cloud and feedback services' address of a default build.
constexpr quint16 defaultServicePort = 8080;
// How long the fake service keeps the report before it answers.
constexpr int answerDelayMs = 4000;
const QByteArray problemReports = "/pc-api/vektanPcOpinion/subProblem";
// Darker than the grid's lines: black drawn half transparent over the white work area.
constexpr int fainterThanGrid = 190;

} // namespace

class DesignSideWalk : public ProgramWalk
{
protected:
    // A ring 30 mm across: another drawing than the hatch, in a file beside it.
    QString ringPath() const { return dir.filePath(QStringLiteral("ring.svg")); }
    void writeRing()
    {
        QFile svg(ringPath());
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30mm\" height=\"30mm\" viewBox=\"0 0 30 30\">"
                  "<circle cx=\"15\" cy=\"15\" r=\"14\" fill=\"none\" stroke=\"black\" stroke-width=\"0.5\"/></svg>");
    }
    // Ctrl+I and a path typed as it is, without clearing the prompt first; the canvas after.
    QImage importTyped(const QString& path, const QPoint& at)
    {
        const QImage before = canvasInk();
        moveTo(at);
        keys(QStringLiteral("ctrl+i"));
        EXPECT_TRUE(QTest::qWaitFor([this] { return dimmed(); }, stepWaitMs)) << "no file prompt";
        type(path);
        keys(QStringLiteral("Return"));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !dimmed(); }, stepWaitMs)) << "the file prompt stays";
        EXPECT_TRUE(QTest::qWaitFor([&] { return inkAdded(before, canvasInk()) > 100; }, stepWaitMs))
            << path.toStdString() << " is not drawn";
        return canvasInk();
    }
};

TEST_F(DesignSideWalk, aSecondImportTypedIntoThePromptComesIn)
{
    ASSERT_NO_FATAL_FAILURE(writeRing());
    ASSERT_NO_FATAL_FAILURE(start());
    importTyped(hatchPath(), onCanvas(0.25, 0.5));
    // The prompt offers the folder selected: what is typed replaces it.
    importTyped(ringPath(), onCanvas(0.7, 0.5));
}

TEST_F(DesignSideWalk, aFeedbackReportWaitsForTheServicesAnswer)
{
    fakes::FakeCloudServer service;
    if (!service.start(defaultServicePort))
        GTEST_SKIP() << "port " << defaultServicePort << " is taken: the default build's services cannot be stood in for";
    service.answer(problemReports, fakes::delayed(fakes::cloudReply(1), answerDelayMs));
    ASSERT_NO_FATAL_FAILURE(start());

    // Help, Feedback: the dialog opens with the e-mail field ready for typing.
    const QImage before = canvasInk();
    keys(QStringLiteral("alt+h"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return inkAdded(before, canvasInk()) > 20; }, stepWaitMs)) << "no Help menu";
    // Its third entry.
    for (int entry = 0; entry < 3; ++entry)
        keys(QStringLiteral("Down"));
    keys(QStringLiteral("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return dimmed(); }, stepWaitMs)) << "no feedback dialog";
    type(QStringLiteral("ada@example.com"));
    // Past the problem's kind to its description.
    keys(QStringLiteral("Tab"));
    keys(QStringLiteral("Tab"));
    type(QStringLiteral("The lid sensor trips"));

    // Submit is the first of the foot's buttons, before Cancel.
    const QImage dialog = shot();
    const QList<QPoint> buttons = footButtonLabels(dialog, dialogBox(dialog));
    ASSERT_GE(buttons.size(), 2);
    click(buttons.first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.requestCount(problemReports) == 1; }, stepWaitMs))
        << "the report did not reach the service";
    const QJsonObject report = QJsonDocument::fromJson(service.requests(problemReports).first().body).object();
    EXPECT_EQ(report.value(QStringLiteral("email")).toString(), QStringLiteral("ada@example.com"));
    EXPECT_EQ(report.value(QStringLiteral("opContent")).toString(), QStringLiteral("The lid sensor trips"));
    // The service has not answered yet: the dialog waits with it.
    EXPECT_TRUE(dimmed()) << "the dialog closed before the service answered";
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dimmed(); }, stepWaitMs + answerDelayMs)) << "the dialog stays after the answer";
}

// Output off leaves the layer's drawing on the canvas, fainter: a user who runs only the cut still
// sees the photo's layer there.
TEST_F(DesignSideWalk, aLayerLeftOutOfTheJobStaysOnTheCanvas)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const auto faint = [this] { return inkMask(shot(), layout.canvas, fainterThanGrid); };
    const QImage empty = canvasInk();
    const QImage emptyFaint = faint();
    importTyped(hatchPath(), onCanvas(0.3, 0.5));
    const int hatch = inkAdded(empty, deselected());

    const QList<QPoint> switches = layerSwitches(shot(), layout);
    ASSERT_EQ(switches.size(), 4) << "no layer row";
    click(switches.first());
    // The hatch's black turns half transparent: no longer ink, still darker than the grid.
    ASSERT_TRUE(QTest::qWaitFor([&] { return inkCount(canvasInk()) < inkCount(empty) + hatch / 4; }, stepWaitMs))
        << "the hatch is drawn as before";
    EXPECT_GT(inkAdded(emptyFaint, faint()), hatch / 2) << "the hatch went from the canvas";
}

} // namespace programwalk
