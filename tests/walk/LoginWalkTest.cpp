// A login as a user makes it on a desktop: the account button, the login dialog's web login, the
// system's browser sent on by the cloud's login page to a "vektan://" link, and the desktop handing
// that link to the running program, which then shows the account. The desktop knows the program by
// its menu entry, installed in a data folder of the walk's own; the browser is a script that the
// desktop's http handler names. The fake cloud listens on the default build's cloud addresses.
#include "FakePeer.h"
#include "ProgramWalk.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace programwalk {

using namespace walk;

namespace {

// Pixels of the account button's label that change with the account shown.
constexpr int labelChange = 20;

} // namespace

class LoginWalk : public ProgramWalk
{
protected:
    void SetUp() override
    {
        ProgramWalk::SetUp();
        for (const char* tool : {"xdg-open", "xdg-mime", "update-desktop-database", "curl"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/setup.sh installs it)";
        }
        ASSERT_NO_FATAL_FAILURE(installDesktop());
    }

    void installDesktop()
    {
        const QString applications = env.value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/applications");
        ASSERT_TRUE(QDir().mkpath(applications));
        ASSERT_TRUE(QFile::copy(QStringLiteral(SCORVANE_SOURCE_DIR "/packaging/org.scorvane.Scorvane.desktop"),
                                applications + QStringLiteral("/org.scorvane.Scorvane.desktop")));
        // A browser shows a page; this one only follows the page's redirect and hands the link it
        // leads to on to the desktop, as a browser does with a link it cannot show.
        const QString browser = dir.filePath(QStringLiteral("browser.sh"));
        writeFile(browser, "#!/bin/sh\n"
                           "echo \"$1\" >> \"" + browserLog().toUtf8() + "\"\n"
                           "link=$(curl -s --max-time 20 -D - -o /dev/null \"$1\" | tr -d '\\r' | sed -n 's/^[Ll]ocation: //p')\n"
                           "echo \"$link\" >> \"" + browserLog().toUtf8() + "\"\n"
                           "exec xdg-open \"$link\"\n");
        ASSERT_TRUE(QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        writeFile(applications + QStringLiteral("/walk-browser.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Walk browser\nExec=" + browser.toUtf8() +
                      " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
        // Above whatever browser the machine has.
        const QString config = env.value(QStringLiteral("XDG_CONFIG_HOME"));
        ASSERT_TRUE(QDir().mkpath(config));
        writeFile(config + QStringLiteral("/mimeapps.list"), "[Default Applications]\n"
                                                             "x-scheme-handler/http=walk-browser.desktop\n"
                                                             "x-scheme-handler/https=walk-browser.desktop\n");
        // As the package's trigger does on an installed system.
        ASSERT_EQ(QProcess::execute(QStringLiteral("update-desktop-database"), {applications}), 0);
        // The menu entry starts the program by its name.
        env.insert(QStringLiteral("PATH"), QStringLiteral(SCORVANE_BINARY_DIR ":") + env.value(QStringLiteral("PATH")));
        env.remove(QStringLiteral("BROWSER"));

        QProcess query;
        query.setProcessEnvironment(env);
        query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/vektan")});
        ASSERT_TRUE(query.waitForFinished(stepWaitMs));
        ASSERT_EQ(query.readAllStandardOutput().trimmed(), "org.scorvane.Scorvane.desktop") << "the desktop does not hand vektan links to the program";
    }

    void writeFile(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString browserLog() const { return dir.filePath(QStringLiteral("browser.log")); }
    QString browserSaw() const
    {
        QFile log(browserLog());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
};

TEST_F(LoginWalk, aLoginInTheBrowserComesBackThroughTheDesktopsLinkHandling)
{
    FakePeer cloud(QStringLiteral("cloud/scorvane-fake-cloud"));
    if (cloud.firstLine(stepWaitMs).isEmpty())
        GTEST_SKIP() << "the default build's cloud ports on 127.0.0.1 (8080, 6425, 6431) are taken";
    ASSERT_NO_FATAL_FAILURE(start());
    // The labels as drawn without the mouse over them.
    moveTo(onCanvas(0.5, 0.5));
    const QImage loggedOut = titleBarStart(shot(), layout);
    const QPoint account = accountButton(shot(), layout);
    ASSERT_FALSE(account.isNull()) << "no account button in the title bar";
    click(account);
    ASSERT_TRUE(QTest::qWaitFor([this] { return dimmed(); }, stepWaitMs)) << "no login dialog";
    const QPoint webLogin = steady([](const QImage& window) { return lowestDarkButton(window, dialogBox(window)); });
    ASSERT_FALSE(webLogin.isNull()) << "no web login in the dialog";
    click(webLogin);
    ASSERT_TRUE(QTest::qWaitFor([this] { return browserSaw().contains(QStringLiteral("vektan://login?code=walker")); }, startWaitMs))
        << "the browser was not sent to the login page: " << browserSaw().toStdString();
    // A second start of the program hands the link over: on a loaded machine it may take its while.
    ASSERT_TRUE(QTest::qWaitFor([this] { return logSays(QStringLiteral("account logged in")); }, startWaitMs))
        << "the link the desktop opened did not log the running program in";

    // The dialog is gone and the title bar names the account.
    moveTo(onCanvas(0.5, 0.5));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !dimmed() && changedPixels(loggedOut, titleBarStart(shot(), layout)) > labelChange;
    }, stepWaitMs)) << "the account is not shown";
    EXPECT_EQ(program.state(), QProcess::Running);
}

} // namespace programwalk
