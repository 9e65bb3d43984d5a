#pragma once
// The real program in a process of its own, on a virtual X display of the test's own, driven by
// xdotool and read back from the screen. Every wait is for something seen: the window, its
// pixels, a file or the end of the process.
#include "ScreenReading.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace programwalk {

using namespace walk;

inline const QString programPath = QStringLiteral(SCORVANE_BINARY_DIR "/Scorvane");
// Long enough for a loaded two-core machine; a passing walk never waits this long.
constexpr int startWaitMs = 90000;
constexpr int stepWaitMs = 20000;
// The auto-save writes its copy a minute after the start and every minute after.
constexpr int autoSaveWaitMs = 200000;
// A closed window ends its program within this.
constexpr int closeWaitMs = 10000;

// xdotool's answer; empty when it failed.
inline QByteArray xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(20000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return {};
    const QByteArray answer = tool.readAllStandardOutput();
    return answer.isEmpty() ? QByteArray("\n") : answer;
}

class ProgramWalk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* folder : {"home", "runtime", "tmp", "designs"})
            QDir(dir.path()).mkpath(QString::fromLatin1(folder));
        QFile::setPermissions(dir.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env = QProcessEnvironment::systemEnvironment();
        const QString home = dir.filePath(QStringLiteral("home"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        // The same look whatever desktop the test is run from.
        for (const char* name : {"QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"})
            env.remove(QString::fromLatin1(name));
        recoveryCopy = home + QStringLiteral("/.local/share/Scorvane/_auto_save_temporary.vnx");
        writeHatch();
    }

    void TearDown() override
    {
        // The window as last seen, where the runner asks for it.
        if (HasFailure() && qEnvironmentVariableIsSet("SCORVANE_WALK_SHOTS") && program.state() == QProcess::Running)
            shot().save(QDir(qEnvironmentVariable("SCORVANE_WALK_SHOTS"))
                            .filePath(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
                                          .replace(QLatin1Char('/'), QLatin1Char('-'))
                                      + QStringLiteral(".png")));
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
        if (HasFailure()) {
            QFile log(logPath);
            if (log.open(QIODevice::ReadOnly))
                std::fprintf(stderr, "--- the program's last output ---\n%s\n", log.readAll().right(6000).constData());
        }
    }

    // Twenty-one lines 40 mm long: a shape with many more pixels than its selection frame.
    void writeHatch()
    {
        QByteArray path;
        for (int line = 0; line <= 20; ++line)
            path += "M0 " + QByteArray::number(line * 1.5) + " H40 ";
        QFile svg(hatchPath());
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40mm\" height=\"30mm\" viewBox=\"0 0 40 30\">"
                  "<path d=\"" + path + "\" fill=\"none\" stroke=\"black\" stroke-width=\"0.3\"/></svg>");
    }
    QString hatchPath() const { return dir.filePath(QStringLiteral("hatch.svg")); }
    QString designPath(const char* name) const { return dir.filePath(QStringLiteral("designs/") + QLatin1String(name)); }

    // Starts the program and waits until its window shows its bars.
    void start()
    {
        logPath = dir.filePath(QStringLiteral("run%1.log").arg(++runs));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setStandardOutputFile(logPath);
        program.start(programPath, QStringList());
        ASSERT_TRUE(program.waitForStarted(10000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return program.state() == QProcess::NotRunning || findWindow(); }, startWaitMs));
        ASSERT_EQ(program.state(), QProcess::Running) << "the program ended at its start";
        ASSERT_TRUE(QTest::qWaitFor([this] { layout = readLayout(shot()); return layout.valid(); }, startWaitMs))
            << "the window's bars are not drawn";
        ASSERT_FALSE(xdotool({QStringLiteral("windowfocus"), windowId}).isEmpty());
    }

    bool findWindow()
    {
        const QList<QByteArray> ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                               QString::number(program.processId())})
                                          .trimmed()
                                          .split('\n');
        windowId = QString::fromLatin1(ids.value(0));
        if (windowId.isEmpty())
            return false;
        int x = 0, y = 0, width = 0, height = 0;
        for (const QByteArray& line : xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId}).split('\n')) {
            const QList<QByteArray> pair = line.split('=');
            const int value = pair.value(1).toInt();
            if (pair.value(0) == "X")
                x = value;
            else if (pair.value(0) == "Y")
                y = value;
            else if (pair.value(0) == "WIDTH")
                width = value;
            else if (pair.value(0) == "HEIGHT")
                height = value;
        }
        window = QRect(x, y, width, height);
        return width >= 800 && height >= 600;
    }

    // The networked engraver at address is looked for again at the start, as after an earlier use.
    void rememberEngraver(const QString& address)
    {
        const QString conf = env.value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/Scorvane/conf");
        ASSERT_TRUE(QDir().mkpath(conf));
        QFile history(conf + QStringLiteral("/NetConnectHistory.json"));
        ASSERT_TRUE(history.open(QIODevice::WriteOnly));
        history.write("{\"ipList\": [\"" + address.toLatin1() + "\"]}");
    }

    // The program's output so far.
    QString output() const
    {
        QFile log(logPath);
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    // The program's output so far holds this line or part of a line.
    bool logSays(const QString& text) const { return output().contains(text); }

    // What find reads off the window once two pictures in turn agree on it (a dialog or panel may
    // still be moving in); empty when they did not within the step's bound.
    template <typename Reading>
    auto steady(const Reading& find) -> decltype(find(QImage()))
    {
        using Found = decltype(find(QImage()));
        Found last{};
        const bool agreed = QTest::qWaitFor([&] {
            const Found now = find(shot());
            const bool same = now == last && now != Found{};
            last = now;
            return same;
        }, stepWaitMs);
        return agreed ? last : Found{};
    }

    // The window as the screen shows it.
    QImage shot() const { return QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(window); }
    QImage canvasInk() const { return inkMask(shot(), layout.canvas); }
    bool dimmed() const { return isDimmed(shot(), layout); }
    // A point of the canvas, as fractions of its width and height.
    QPoint onCanvas(double x, double y) const
    {
        return layout.canvas.topLeft() + QPoint(int(layout.canvas.width() * x), int(layout.canvas.height() * y));
    }

    QString screenX(const QPoint& at) const { return QString::number(window.x() + at.x()); }
    QString screenY(const QPoint& at) const { return QString::number(window.y() + at.y()); }
    void moveTo(const QPoint& at)
    {
        // xdotool's --sync waits for a motion, which a move to where the pointer is never makes.
        const QByteArray where = xdotool({QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
        if (where.contains("X=" + screenX(at).toLatin1() + "\nY=" + screenY(at).toLatin1() + "\n"))
            return;
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), screenX(at), screenY(at)});
    }
    void click(const QPoint& at)
    {
        moveTo(at);
        ASSERT_FALSE(xdotool({QStringLiteral("click"), QStringLiteral("1")}).isEmpty());
    }
    void drag(const QPoint& from, const QPoint& to)
    {
        const QPoint middle = (from + to) / 2;
        moveTo(from);
        ASSERT_FALSE(xdotool({QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"), screenX(middle),
                              screenY(middle), QStringLiteral("mousemove"), screenX(to), screenY(to), QStringLiteral("mouseup"),
                              QStringLiteral("1")})
                         .isEmpty());
    }
    void keys(const QString& combination) { ASSERT_FALSE(xdotool({QStringLiteral("key"), combination}).isEmpty()); }
    void type(const QString& text)
    {
        ASSERT_FALSE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text}).isEmpty());
    }

    // Answers the file prompt that a shortcut opens.
    void answerFilePrompt(const QString& path)
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return dimmed(); }, stepWaitMs)) << "no file prompt";
        keys(QStringLiteral("ctrl+a"));
        type(path);
        keys(QStringLiteral("Return"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !dimmed(); }, stepWaitMs)) << "the file prompt stays";
    }
    // Clicks, of the open dialog's buttons, the one with the shortest label.
    void answerDialog()
    {
        const QImage picture = shot();
        const QPoint button = shortestButtonLabel(picture, dialogBox(picture));
        ASSERT_FALSE(button.isNull()) << "no dialog buttons";
        click(button);
    }
    // Draws a rectangle with the tool bar's Rectangle tool (its fourth button, after Select,
    // Drag and Line) and clicks an empty spot so that nothing stays selected.
    void drawRectangle(const QPoint& from)
    {
        const QList<QPoint> tools = toolBarButtons(shot(), layout);
        ASSERT_GE(tools.size(), 4);
        click(tools.at(3));
        const QImage before = canvasInk();
        drag(from, from + QPoint(140, 90));
        ASSERT_TRUE(QTest::qWaitFor([&] { return inkAdded(before, canvasInk()) > 300; }, stepWaitMs)) << "no rectangle drawn";
    }
    // Clears the selection with a click beside the work area; the canvas once its frame is gone.
    QImage deselected()
    {
        const QImage before = canvasInk();
        click(onCanvas(0.97, 0.05));
        EXPECT_TRUE(QTest::qWaitFor([&] { return inkAdded(canvasInk(), before) > 20; }, stepWaitMs)) << "the selection stays";
        return canvasInk();
    }
    // The canvas shows about as much as expected.
    bool showsAbout(int expected) const { return std::abs(inkCount(canvasInk()) - expected) <= expected / 10; }

    QTemporaryDir dir;
    QProcessEnvironment env;
    QProcess program;
    QString logPath;
    QString recoveryCopy;
    int runs = 0;
    QString windowId;
    QRect window;
    WindowLayout layout;
};

} // namespace programwalk
