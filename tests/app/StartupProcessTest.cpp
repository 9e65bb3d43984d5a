// The program started as a child process: options, console echo, single instance and handover, crash dumps.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/FileModes.h"
#include <signal.h>
#include <unistd.h>

namespace {

const QString programPath = QStringLiteral(SCORVANE_BINARY_DIR "/Scorvane");

// A private HOME, runtime and temp folder, so the local socket and the settings are the test's own.
class Sandbox
{
public:
    Sandbox()
    {
        QDir(dir.path()).mkpath("home");
        QDir(dir.path()).mkpath("tmp");
        QDir(dir.path()).mkpath("runtime");
        QFile::setPermissions(dir.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.path() + "/home");
        env.insert("XDG_CONFIG_HOME", dir.path() + "/home/.config");
        env.insert("XDG_DATA_HOME", dir.path() + "/home/.local/share");
        env.insert("XDG_CACHE_HOME", dir.path() + "/home/.cache");
        env.insert("XDG_RUNTIME_DIR", dir.path() + "/runtime");
        env.insert("TMPDIR", dir.path() + "/tmp");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
    }

    void start(QProcess& process, const QStringList& args) const
    {
        process.setProcessEnvironment(env);
        process.start(programPath, args);
        ASSERT_TRUE(process.waitForStarted(5000));
    }

    QTemporaryDir dir;
    QProcessEnvironment env;
};

// Runs the event loop while waiting, so servers of this process keep answering.
bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

struct Output
{
    QByteArray out, err;
    void take(QProcess& process)
    {
        out += process.readAllStandardOutput();
        err += process.readAllStandardError();
    }
};

// A second start with nothing to forward finds the running instance and ends at once.
void expectBareStartEnds(const Sandbox& sandbox)
{
    QProcess bare;
    sandbox.start(bare, {});
    ASSERT_TRUE(bare.waitForFinished(30000));
    EXPECT_EQ(bare.exitCode(), 0);
    EXPECT_TRUE(bare.readAllStandardError().contains("The program is already running!"));
}

} // namespace

TEST(StartupProcess, oneDashConsoleIsRejectedByTheParser)
{
    Sandbox sandbox;
    QProcess process;
    sandbox.start(process, {"-console"});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardError().contains("Unknown option"));
}

TEST(StartupProcess, consoleSwitchEchoesToStandardOutput)
{
    Sandbox sandbox;
    QProcess echoing;
    sandbox.start(echoing, {"--console", "--help"});
    ASSERT_TRUE(echoing.waitForFinished(20000));
    const QByteArray out = echoing.readAllStandardOutput();
    EXPECT_TRUE(out.contains("] [I] \n\n========== app start ==========")) << out.constData();

    QProcess quiet;
    sandbox.env.insert("disable_console_log", "1");
    sandbox.start(quiet, {"--help"});
    ASSERT_TRUE(quiet.waitForFinished(20000));
    EXPECT_FALSE(quiet.readAllStandardOutput().contains("app start"));
    EXPECT_FALSE(quiet.readAllStandardError().contains("app start"));
}

TEST(StartupProcess, secondInstanceHandsOverAndEnds)
{
    Sandbox sandbox;
    QProcess first;
    Output firstOutput;
    sandbox.start(first, {"--gc"});
    ASSERT_TRUE(waitFor([&] { firstOutput.take(first); return firstOutput.err.contains("event loop start"); }, 30000))
        << firstOutput.err.constData();
    EXPECT_TRUE(firstOutput.err.contains("app load with factory model"));
    // The socket lies in the user's runtime folder, which nobody else can enter; the shared
    // temporary folder holds at most the user's own closed folder.
    EXPECT_TRUE(QFileInfo(sandbox.dir.path() + "/runtime/Scorvane.sock").exists());
    const QString ownTmp = "scorvane-" + QString::number(geteuid());
    for (const QString& name : QDir(sandbox.dir.path() + "/tmp").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        EXPECT_EQ(name, ownTmp);
        EXPECT_EQ(fileModeBits(sandbox.dir.path() + "/tmp/" + name), 0700);
    }

    // expected: a pattern of the first instance's log, within one line.
    auto runSecond = [&](const QStringList& args, const QString& expected) {
        QProcess second;
        sandbox.start(second, args);
        EXPECT_TRUE(waitFor([&] { return second.state() == QProcess::NotRunning; }, 90000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        const QByteArray secondErr = second.readAllStandardError();
        EXPECT_FALSE(secondErr.contains("event loop start")) << "a second instance never shows a window";
        const QRegularExpression pattern(expected);
        EXPECT_TRUE(waitFor([&] { firstOutput.take(first); return pattern.match(QString::fromUtf8(firstOutput.err)).hasMatch(); }, 10000))
            << expected.toStdString() << "\n" << firstOutput.err.constData();
        return secondErr;
    };

    const QString project = sandbox.dir.path() + "/a/b.vnx";
    runSecond({"-f", project}, QRegularExpression::escape("open project requested: " + QUrl::fromLocalFile(project).toString()));
    // The import's log line, whatever its prefix and quoting.
    runSecond({"-f", sandbox.dir.path() + "/c.svg"}, "import[^\n]*" + QRegularExpression::escape(sandbox.dir.path() + "/c.svg"));

    const QByteArray loginErr = runSecond({"-s", "vektan://login?code=s3cretc0de"}, "login code received");
    EXPECT_FALSE(loginErr.contains("s3cretc0de"));
    runSecond({"-s", "vektan://login?sessionId=5e55i0n"}, "session id received");

    // The data form: the second instance downloads the file from the cloud file host, then hands it over.
    QTcpServer fileHost;
    ASSERT_TRUE(fileHost.listen(QHostAddress::LocalHost));
    QObject::connect(&fileHost, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = fileHost.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
            socket->disconnectFromHost();
        });
    });
    const QJsonObject data{{"u", QString("http://127.0.0.1:%1/files/x").arg(fileHost.serverPort())},
                           {"fileName", "cloud.vnx"}, {"id", "p1"}};
    const QString url = "vektan://open?data=" +
                        QString::fromLatin1(QUrl::toPercentEncoding(QJsonDocument(data).toJson(QJsonDocument::Compact).toBase64()));
    runSecond({"-s", url}, QRegularExpression::escape("open project requested: file://"));
    EXPECT_TRUE(firstOutput.err.contains("/home/.local/share/Scorvane/tmp/cloud.vnx"));

    expectBareStartEnds(sandbox);

    first.terminate();
    first.waitForFinished(5000);
    firstOutput.take(first);
    EXPECT_FALSE(firstOutput.err.contains("s3cretc0de"));
    EXPECT_FALSE(firstOutput.err.contains("5e55i0n"));
    // The program's folder is the application data directory, its user's alone.
    const QString appData = sandbox.dir.path() + "/home/.local/share/Scorvane";
    for (const char* folder : {"", "/Logs", "/tmp"})
        EXPECT_EQ(fileModeBits(appData + folder), 0700) << folder;
    QFile log(appData + "/Logs/vnx_" + QDate::currentDate().toString("yyyy-MM-dd") + ".log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logText = log.readAll();
    EXPECT_TRUE(logText.contains("event loop start"));
    EXPECT_FALSE(logText.contains("s3cretc0de"));
    EXPECT_FALSE(logText.contains("5e55i0n"));
}

// A link's file is fetched with the window already shown: a host that answers late holds up only
// the file.
TEST(StartupProcess, aLinkShowsTheWindowBeforeItsFileArrives)
{
    Sandbox sandbox;
    QTcpServer fileHost;
    ASSERT_TRUE(fileHost.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> held;
    QObject::connect(&fileHost, &QTcpServer::newConnection, [&] { held.append(fileHost.nextPendingConnection()); });
    const QJsonObject data{{"u", QString("http://127.0.0.1:%1/files/x").arg(fileHost.serverPort())},
                           {"fileName", "late.vnx"}};
    const QString url = "vektan://open?data=" +
                        QString::fromLatin1(QUrl::toPercentEncoding(QJsonDocument(data).toJson(QJsonDocument::Compact).toBase64()));
    QProcess first;
    Output output;
    sandbox.start(first, {"-s", url});

    EXPECT_TRUE(waitFor([&] { output.take(first); return output.err.contains("main window shown") && !held.isEmpty(); }, 30000))
        << output.err.constData();
    for (QTcpSocket* socket : qAsConst(held))
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    EXPECT_TRUE(waitFor([&] { output.take(first); return output.err.contains("/Scorvane/tmp/late.vnx"); }, 60000))
        << output.err.constData();

    first.terminate();
    first.waitForFinished(5000);
}

TEST(StartupProcess, aDeadOrHungFirstInstanceDoesNotLockTheNextStartOut)
{
    Sandbox sandbox;
    const auto startsItsWindow = [&sandbox](QProcess& process, Output& output) {
        sandbox.start(process, {});
        return waitFor([&] { output.take(process); return output.err.contains("event loop start"); }, 60000);
    };

    // Killed outright, the first instance leaves its socket behind.
    QProcess dead;
    Output deadOutput;
    ASSERT_TRUE(startsItsWindow(dead, deadOutput)) << deadOutput.err.constData();
    dead.kill();
    ASSERT_TRUE(dead.waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(sandbox.dir.path() + "/runtime/Scorvane.sock"));
    QProcess afterDead;
    Output afterDeadOutput;
    ASSERT_TRUE(startsItsWindow(afterDead, afterDeadOutput)) << afterDeadOutput.err.constData();

    // Stopped, it still takes the connection but never answers: the next start takes its place.
    ::kill(static_cast<pid_t>(afterDead.processId()), SIGSTOP);
    QProcess afterHung;
    Output afterHungOutput;
    EXPECT_TRUE(startsItsWindow(afterHung, afterHungOutput)) << afterHungOutput.err.constData();
    EXPECT_TRUE(afterHungOutput.err.contains("the running instance does not answer"));
    afterDead.kill();
    afterDead.waitForFinished(10000);

    // A living instance still takes a start over.
    expectBareStartEnds(sandbox);
    afterHung.kill();
    afterHung.waitForFinished(10000);
}

// The window comes first: the material library with its cloud request, the guide video, the
// image library and the engraver start once it has drawn, and every one of them still starts.
TEST(StartupProcess, backgroundWorkStartsOnceTheWindowIsDrawn)
{
    Sandbox sandbox;
    QProcess program;
    Output output;
    sandbox.start(program, {});
    const QByteArray shown = "main window shown";
    const QList<QByteArray> later = {"loading the material library", "no guide video is published", "Initializing images database",
                                     "Device name: \"Brimlode Vektan2\""};
    const bool all = waitFor([&] {
        output.take(program);
        return std::all_of(later.cbegin(), later.cend(), [&](const QByteArray& line) { return output.err.contains(line); });
    }, 60000);
    program.kill();
    program.waitForFinished(10000);
    ASSERT_TRUE(all) << output.err.constData();
    const int drawnAt = output.err.indexOf(shown);
    ASSERT_GE(drawnAt, 0);
    for (const QByteArray& line : later)
        EXPECT_GT(output.err.indexOf(line), drawnAt) << line.constData();
}

// The window's documents and the Qt Quick Controls they use come compiled with the program: a
// fresh home compiles none of them, so the QML engine leaves nothing in its cache.
TEST(StartupProcess, aFreshHomeCompilesNoDocumentForTheWindow)
{
    Sandbox sandbox;
    QProcess program;
    Output output;
    sandbox.start(program, {});
    const bool drawn = waitFor([&] {
        output.take(program);
        return output.err.contains("main window complete");
    }, 60000);
    program.kill();
    program.waitForFinished(10000);
    ASSERT_TRUE(drawn) << output.err.constData();
    QStringList compiled;
    for (QDirIterator it(sandbox.dir.path(), {"*.qmlc", "*.jsc"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        compiled << it.next();
    EXPECT_EQ(compiled, QStringList());
}

TEST(CrashDump, crashLeavesOneDumpInTheFolder)
{
    QTemporaryDir dir;
    const QString dumps = dir.path() + "/nested/CrashDumps";
    QProcess child;
    child.start(QStringLiteral(SCORVANE_BINARY_DIR "/tests/app/crash_child"), {dumps});
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    const QStringList files = QDir(dumps).entryList({"*.dmp"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.dmp$")
                    .match(files.first()).hasMatch()) << files.first().toStdString();
    QFile dump(dumps + "/" + files.first());
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QByteArray text = dump.readAll();
    EXPECT_TRUE(text.startsWith("signal 11")) << text.left(200).constData();
    EXPECT_TRUE(text.contains("CrashChild.cpp")) << "the trace names the crashing source";
    EXPECT_TRUE(text.contains("\nmaps:\n")) << "the memory map places the raw frames";
    EXPECT_TRUE(child.readAllStandardError().contains("Succeed to write minidump"));
    EXPECT_EQ(fileModeBits(dumps), 0700);
    EXPECT_EQ(fileModeBits(dumps + "/" + files.first()), 0600);
}

TEST(CrashDump, crashesInsideMallocOrOnTheLoggerThreadStillLeaveADump)
{
    // The handler can take no lock and allocate nothing: malloc's lock is held, or the logger's
    // queue is full and its thread is the one that crashed. Each dump names where it crashed.
    const std::pair<const char*, const char*> modes[] = {{"malloc", "(malloc+0x"}, {"logger", "sink_it_"}};
    for (const auto& [mode, place] : modes) {
        SCOPED_TRACE(mode);
#if defined(__SANITIZE_ADDRESS__)
        if (std::string(mode) == "malloc")
            continue; // the crash child's own allocator gives way to the sanitizer's
#endif
        QTemporaryDir dir;
        const QString dumps = dir.path() + "/CrashDumps";
        QProcess child;
        child.start(QStringLiteral(SCORVANE_BINARY_DIR "/tests/app/crash_child"), {dumps, mode});
        ASSERT_TRUE(child.waitForFinished(30000)) << "the crash handler hung";
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        const QStringList files = QDir(dumps).entryList({"*.dmp"}, QDir::Files);
        ASSERT_EQ(files.size(), 1);
        QFile dump(dumps + "/" + files.first());
        ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
        const QByteArray text = dump.readAll();
        EXPECT_TRUE(text.startsWith("signal ")) << text.left(200).constData();
        EXPECT_TRUE(text.contains(place)) << text.left(4000).constData();
        EXPECT_TRUE(text.contains("\nmaps:\n")) << text.left(4000).constData();
    }
}

TEST(CrashDump, relativeFolderLiesBesideTheProgram)
{
    QTemporaryDir dir;
    const QString name = "dumps-" + QFileInfo(dir.path()).fileName();
    QProcess child;
    child.start(QStringLiteral(SCORVANE_BINARY_DIR "/tests/app/crash_child"), {name});
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString expected = QStringLiteral(SCORVANE_BINARY_DIR "/tests/app/") + name;
    EXPECT_EQ(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed(), expected);
    EXPECT_EQ(QDir(expected).entryList({"*.dmp"}, QDir::Files).size(), 1);
    QDir(expected).removeRecursively();
}
