// A saved project through every planning mode and into a container, byte for byte against the
// committed results. SCORVANE_UPDATE_FIXTURES=1 writes the project and the results anew.
#include "AppObjectFixture.h"

#include "document/DesignEnums.h"
#include "gcode/GcodeProgram.h"
#include "tests/gcode/GrblGrammar.h"

#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QUrl>
#include <QJSEngine>

namespace {

// The data directory macro must expand to a string literal, because it is joined to "/app/" at
// compile time.
QString fixture(const QString& name)
{
    return QStringLiteral(SCORVANE_TEST_DATA_DIR "/app/") + name;
}

// An unset or non-numeric variable reads as 0, so the fixtures are then only compared.
bool updating()
{
    return qEnvironmentVariableIntValue("SCORVANE_UPDATE_FIXTURES") == 1;
}

// A file that can't be opened reads as empty, so a missing fixture shows up as a difference from
// the generated bytes.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void and leaves only this one; the calling test carries
// on after a failure.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

} // namespace

// Builds or loads one design and turns the asynchronous program generation into a plain call that
// returns its lines.
class JobFixturesTest : public AppObjectFixture
{
protected:
    // Three layers: a Line square, a Fill disc, and two nested Cut squares with an over-cut.
    void makeDesign()
    {
        VgLayer* line = addLayer(VgLayer::Line);
        line->setSpeed(1500);
        line->setPower(30);
        VgLayer* fill = addLayer(VgLayer::Fill);
        fill->setSpeed(3000);
        fill->setPower(50);
        fill->setFillInterval(2);
        VgLayer* cut = addLayer(VgLayer::Cut);
        cut->setSpeed(600);
        cut->setPower(90);
        cut->setOverCut(1, 0);
        addSquare(line, QRectF(70, 10, 20, 20));
        QPainterPath disc;
        disc.addEllipse(QRectF(10, 60, 20, 20));
        auto* round = new Custom;
        round->setLayer(fill);
        round->setPath(disc);
        project()->addShape(round);
        addSquare(cut, QRectF(40, 40, 40, 40));
        // Lies within the 40 to 80 square, so the planning modes have an inner and an outer
        // contour to put in order.
        addSquare(cut, QRectF(50, 50, 10, 10));
    }

    void placeOrigin()
    {
        canvas->setStartFrom(vg::design::AbsoluteCoordinates);
        canvas->updateAllBoundingRect();
        canvas->updateJobOriginPoint();
    }

    QStringList generate()
    {
        QStringList lines;
        QSemaphore done;
        EXPECT_TRUE(app()->execGenGCodeTask([&](const GcodeProgram& result) {
            lines = result.lines().toStringList();
            done.release();
        }));
        // Blocks this thread until the callback has filled the lines, which it captured by
        // reference; the callback therefore has to run on another thread.
        done.acquire();
        // The program arrives before the task stops being busy, and a new task is refused until
        // then, so the next planning mode has to wait.
        EXPECT_TRUE(waitFor([] { return !app()->isGCodeTaskBusy(); }));
        return lines;
    }
};

TEST_F(JobFixturesTest, SavedProjectOrderedGeneratedAndContained)
{
    // Even when updating, the design is saved, cleared and opened again, so the results come from
    // the loaded project.
    if (updating()) {
        makeDesign();
        app()->saveProject(fixture("Jobs.vnx"));
        app()->clearProject();
    }
    app()->openProject(fixture("Jobs.vnx"));
    // Loading may finish after the call returns; four shapes are one Line square, one disc and two
    // Cut squares.
    ASSERT_TRUE(waitFor([] { return project()->getShapes().size() == 4; }));
    placeOrigin();
    // Planning is a setting of the application, so it is put back at the end.
    const int planning = app()->getPathPlanning();
    for (int mode = 0; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        app()->setPathPlanning(mode);
        const QStringList lines = generate();
        EXPECT_EQ(grblGrammarError(lines), QString());
        const QString expected = fixture(QStringLiteral("Jobs-mode%1.gcode").arg(mode));
        if (updating())
            writeAll(expected, lines.join('\n').toUtf8());
        EXPECT_EQ(lines.join('\n').toUtf8(), readAll(expected));
    }

    // The loop ends in mode 3, while the container fixture is made in mode 0.
    app()->setPathPlanning(0);
    QTemporaryDir folder;
    const QString saved = folder.filePath("Jobs.cgc");
    QJSEngine engine;
    // The script declares a global answer and evaluates to the function after it, which becomes
    // the callback. The answer stays undefined until saving has ended, then holds its success.
    app()->saveCGcode(QUrl::fromLocalFile(saved).toString(),
                      engine.evaluate("var answer = undefined; (function (ok) { answer = ok; })"));
    ASSERT_TRUE(waitFor([&] { return !engine.globalObject().property("answer").isUndefined(); }));
    ASSERT_TRUE(engine.globalObject().property("answer").toBool());
    if (updating())
        writeAll(fixture("Jobs.cgc"), readAll(saved));
    // Comparing inside EXPECT_TRUE keeps a failure from printing the container's raw bytes.
    EXPECT_TRUE(readAll(saved) == readAll(fixture("Jobs.cgc"))) << "the container differs from the committed one";
    app()->setPathPlanning(planning);
}
