// A user's session with the real program in a process of its own, on a virtual X display, driven
// by xdotool and read back from the screen: a design made, moved, saved and closed; the program
// started again and the design reopened from the recent files; an edit lost to a crash, brought
// back by the recovery and closed with a save; a firmware update offered and followed to its end
// against the fakes. Every wait is for something seen: the window, its pixels, a file, a fake's
// answer or the end of the process.
#include "FakePeer.h"
#include "ProgramWalk.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace programwalk {

using namespace walk;

// The body of a GET on loopback; empty when it failed.
QByteArray fetch(const QString& url)
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(url)));
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    wait.exec();
    const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    reply->deleteLater();
    return body;
}

TEST_F(ProgramWalk, makeSaveCloseReopenCrashRecoverAndClose)
{
    // A fresh home: the empty canvas, nothing to recover.
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_FALSE(dimmed());
    ASSERT_NO_FATAL_FAILURE(drawRectangle(onCanvas(0.25, 0.2)));
    const QImage withRectangle = canvasInk();

    // The hatch imported where the mouse is, by the File menu's shortcut.
    moveTo(onCanvas(0.25, 0.7));
    keys(QStringLiteral("ctrl+i"));
    ASSERT_NO_FATAL_FAILURE(answerFilePrompt(hatchPath()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return inkAdded(withRectangle, canvasInk()) > 600; }, stepWaitMs)) << "no import drawn";
    const QImage imported = canvasInk();
    const int hatch = inkAdded(withRectangle, imported);
    // The program's AppStream screenshot (packaging/screenshots/) is this view.
    QDir().mkpath(QStringLiteral(SCORVANE_BINARY_DIR "/screenshots"));
    EXPECT_TRUE(shot().save(QStringLiteral(SCORVANE_BINARY_DIR "/screenshots/main-window.png")));
    const QPoint hatchAt = centreOfAdded(withRectangle, imported);

    // A position typed into the property bar moves the picture at once: the hatch leaves its
    // place and shows at the new one, far to the other side.
    const bool onTheLeft = hatchAt.x() < layout.canvas.width() / 2;
    const QPoint field = firstPropertyField(shot(), layout);
    ASSERT_FALSE(field.isNull()) << "no property field for the selection";
    click(field);
    keys(QStringLiteral("ctrl+a"));
    type(onTheLeft ? QStringLiteral("300") : QStringLiteral("20"));
    keys(QStringLiteral("Return"));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QImage now = canvasInk();
        return inkAdded(imported, now) > hatch / 2 && inkAdded(now, imported) > hatch / 2;
    }, stepWaitMs)) << "the canvas still shows the hatch where it was";
    const int moved = centreOfAdded(imported, canvasInk()).x() - hatchAt.x();
    EXPECT_GT(onTheLeft ? moved : -moved, 100) << moved;

    // Saved to a file of its own.
    const int savedInk = inkCount(deselected());
    keys(QStringLiteral("ctrl+s"));
    ASSERT_NO_FATAL_FAILURE(answerFilePrompt(designPath("walk.vnx")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(designPath("walk.vnx")); }, stepWaitMs));

    // The window's close button ends the program.
    click(layout.closeButton);
    ASSERT_TRUE(program.waitForFinished(closeWaitMs)) << "closing the window left the program running";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    // Started again: the design comes back from the recent files (File, Open Recent, the first).
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_FALSE(dimmed()) << "a closed program leaves nothing to recover";
    EXPECT_LT(inkCount(canvasInk()), savedInk / 10);
    QImage before = canvasInk();
    keys(QStringLiteral("alt+f"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return inkAdded(before, canvasInk()) > 50; }, stepWaitMs)) << "no File menu";
    before = canvasInk();
    keys(QStringLiteral("alt+r"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return inkAdded(before, canvasInk()) > 20; }, stepWaitMs)) << "no recent files";
    keys(QStringLiteral("Return"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return showsAbout(savedInk); }, stepWaitMs))
        << "the design is not back: " << inkCount(canvasInk()) << " of " << savedInk << " pixels";

    // An edit, then the program dies before anything is saved but the auto-save's copy.
    ASSERT_NO_FATAL_FAILURE(drawRectangle(onCanvas(0.6, 0.2)));
    const int editedInk = inkCount(deselected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(recoveryCopy); }, autoSaveWaitMs)) << "no recovery copy was written";
    program.kill();
    ASSERT_TRUE(program.waitForFinished(10000));

    // Started again: the copy is offered back and accepted, and shows the edit.
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dimmed(); }, stepWaitMs)) << "the recovery copy is not offered";
    ASSERT_NO_FATAL_FAILURE(answerDialog());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dimmed() && showsAbout(editedInk); }, stepWaitMs))
        << "the edit is not back: " << inkCount(canvasInk()) << " of " << editedInk << " pixels";

    // Closing offers to save the recovered design, and keeps its copy while it waits.
    click(layout.closeButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dimmed(); }, stepWaitMs)) << "closing the recovered design offers no save";
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_TRUE(QFile::exists(recoveryCopy));
    const int offerWidth = dialogBox(shot()).width();
    ASSERT_NO_FATAL_FAILURE(answerDialog());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dimmed() && std::abs(dialogBox(shot()).width() - offerWidth) > 20; }, stepWaitMs))
        << "saving asks for no file";
    keys(QStringLiteral("ctrl+a"));
    type(designPath("recovered.vnx"));
    keys(QStringLiteral("Return"));
    ASSERT_TRUE(program.waitForFinished(closeWaitMs)) << "the program did not end after the save";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(designPath("recovered.vnx")));
    EXPECT_FALSE(QFile::exists(recoveryCopy)) << "the copy outlives the save";
}

// The networked engraver found again at start, a newer firmware offered by the cloud, taken with
// the keyboard from the offer, and the update followed to its end: the engraver is asked for its
// progress until it has the new firmware. The fake cloud takes free ports, which the program is
// told; the engraver listens where a remembered address is looked for (127.0.0.2:8080), and where
// another program holds that port the walk cannot be made.
TEST_F(ProgramWalk, theOfferedFirmwareIsTakenFromTheKeyboardAndFollowedToItsEnd)
{
    FakePeer cloud(QStringLiteral("cloud/scorvane-fake-cloud"),
                   {QStringLiteral("--api-port"), QStringLiteral("0"), QStringLiteral("--account-port"), QStringLiteral("0"),
                    QStringLiteral("--file-port"), QStringLiteral("0")});
    const QString base = QRegularExpression(QStringLiteral("(http://127\\.0\\.0\\.1:\\d+/)")).match(cloud.firstLine(stepWaitMs)).captured(1);
    ASSERT_FALSE(base.isEmpty()) << "the fake cloud did not start";
    env.insert(QStringLiteral("SCORVANE_FIRMWARE_SERVICE_BASE"), base);
    FakePeer engraver(QStringLiteral("netengraver/scorvane-fake-net-engraver"));
    if (engraver.firstLine(stepWaitMs).isEmpty())
        GTEST_SKIP() << "the networked engraver's port on 127.0.0.2 is taken";
    ASSERT_NO_FATAL_FAILURE(rememberEngraver(QStringLiteral("127.0.0.2")));
    const QString dataDir = dir.filePath(QStringLiteral("home/.local/share/Scorvane"));
    const QString version = QStringLiteral("http://127.0.0.2:8080/system/getCurVersion");
    ASSERT_TRUE(fetch(version).contains("V1.2.3"));

    ASSERT_NO_FATAL_FAILURE(start());
    // The empty canvas, before the engraver is connected.
    const QImage before = canvasInk();
    const QDir packages(dataDir + QStringLiteral("/FirmwarePackage/QM22-Pro"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !packages.entryList(QDir::Files).isEmpty(); }, startWaitMs))
        << "the engraver was not connected or no newer firmware was fetched";
    // The offer comes over the middle of the window once the engraver allows an update; a loaded
    // machine may take long to make it and to draw it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return logSays("firmware update dialog shown: offer V1.2.3 -> V1.3.0"); }, startWaitMs))
        << "no offer naming the installed V1.2.3 and the offered V1.3.0";
    ASSERT_TRUE(QTest::qWaitFor([&] { return inkAdded(before, canvasInk()) > 400; }, startWaitMs)) << "no offer drawn";
    EXPECT_FALSE(dimmed()) << "the offer leaves the window usable";
    // Its first button is Update.
    keys(QStringLiteral("Tab"));
    keys(QStringLiteral("space"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fetch(version).contains("V1.3.0"); }, startWaitMs))
        << "the update was not followed to its end";
}

} // namespace programwalk
