// The user's own folders and files, the socket folder and the peer's user.
#include "app/shell/LocalPeer.h"
#include "app/shell/PrivateFiles.h"
#include "source/logger/Logger.h"
#include "tests/FileModes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Sets an environment variable for the scope of one test.
class ScopedEnv
{
public:
    // A null value unsets the variable for the scope, while an empty one sets it to empty. The
    // name is kept as a pointer, so it must outlive the object; the tests pass literals.
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // The flag tells a variable that was unset from one that was empty, which the saved value
    // alone could not.
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

constexpr uid_t kOtherUser = 65534; // nobody

// A child process running as another user: only root can start one.
pid_t runAsOtherUser(const std::function<void()>& body)
{
    // The parent gets the child's process id back, or -1 when the fork failed, and has to wait for
    // the child itself.
    const pid_t child = fork();
    if (child == 0) {
        // The group changes first: once the user is no longer root, the process may not change its
        // group.
        if (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0)
            _exit(3);
        body();
        // Leaves without running destructors or exit handlers, so the child neither removes the
        // parent's temporary folders nor carries on with the remaining tests.
        _exit(0);
    }
    return child;
}

// An abstract socket name: no file, so no folder permission stands between the two users.
sockaddr_un socketAddress(const char* name)
{
    // Zeroed, so that the first byte of the path stays NUL, which marks an abstract name; the text
    // starts one byte later. The zeros behind the text belong to the name as well, because bind
    // and connect are given the size of the whole structure. The process id keeps test runs at the
    // same time apart.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path + 1, sizeof(address.sun_path) - 1, "scorvane-peer-test-%d-%s", int(getpid()), name);
    return address;
}

} // namespace

TEST(PrivateFiles, foldersAndFilesAreTheOwnersAlone)
{
    QTemporaryDir dir;
    const QString nested = dir.filePath("a/b/Logs");
    ASSERT_TRUE(vg::util::makePrivateFolder(nested));
    EXPECT_EQ(fileModeBits(nested), 0700);
    // Opens the folder to others again, so that the second call has something to close.
    QFile::setPermissions(nested, QFile::permissions(nested) | QFile::ReadOther | QFile::ExeOther);
    ASSERT_TRUE(vg::util::makePrivateFolder(nested));
    EXPECT_EQ(fileModeBits(nested), 0700) << "an existing folder is closed too";
    QFile file(nested + "/f");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(vg::util::makeFilePrivate(file));
    EXPECT_EQ(fileModeBits(file.fileName()), 0600);
    // A path below a plain file cannot be made, and an empty path is refused as well.
    EXPECT_FALSE(vg::util::makePrivateFolder(file.fileName() + "/below"));
    EXPECT_FALSE(vg::util::makePrivateFolder(QString()));
}

TEST(PrivateFiles, temporaryFolderIsUsedOnlyWhenItIsTheUsersOwn)
{
    QTemporaryDir tmp;
    const ScopedEnv tmpdir("TMPDIR", QFile::encodeName(tmp.path()));
    const QString own = tmp.filePath("scorvane-" + QString::number(geteuid()));
    struct Case
    {
        const char* name;
        std::function<void()> plant; // what is at the name beforehand
        bool usable;
    };
    // The last row depends on who runs the test. Only root can give a folder away; for anyone else
    // chown fails, the folder stays the user's own and is usable.
    const Case cases[] = {
        {"nothing", [] {}, true},
        {"own folder open to all", [&] { QDir().mkpath(own); QFile::setPermissions(own, QFileDevice::Permissions(0x7777)); }, true},
        {"link to another folder", [&] { QDir().mkpath(tmp.filePath("elsewhere")); QFile::link(tmp.filePath("elsewhere"), own); }, false},
        {"plain file", [&] { QFile f(own); f.open(QIODevice::WriteOnly); }, false},
        {"another user's folder", [&] { QDir().mkpath(own); chown(QFile::encodeName(own).constData(), kOtherUser, kOtherUser); }, geteuid() != 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away a file or the link itself. This comes before the recursive removal, which
        // could otherwise go through a link into the folder it points to; a real folder is left
        // for that next line.
        QFile::remove(own);
        QDir(own).removeRecursively();
        c.plant();
        const QString folder = vg::util::privateTempFolder();
        if (c.usable) {
            EXPECT_EQ(folder, own);
            EXPECT_EQ(fileModeBits(own), 0700);
        } else {
            EXPECT_TRUE(folder.isEmpty()) << folder.toStdString();
        }
    }
}

TEST(PrivateFiles, socketFolderIsTheRuntimeFolderWhenItIsClosedToOthers)
{
    QTemporaryDir tmp;
    const ScopedEnv tmpdir("TMPDIR", QFile::encodeName(tmp.path()));
    const QString fallback = tmp.filePath("scorvane-" + QString::number(geteuid()));
    const QString runtime = tmp.filePath("runtime");
    QDir().mkpath(runtime);
    struct Case
    {
        QByteArray value;
        int mode;
        QString expected;
    };
    // Only an absolute folder with mode 0700 is taken as it is. Mode 0755, a relative path and an
    // unset variable each lead to the per-user folder under TMPDIR.
    const Case cases[] = {
        {QFile::encodeName(runtime), 0700, runtime},
        {QFile::encodeName(runtime), 0755, fallback},
        {"relative/runtime", 0700, fallback},
        {QByteArray(), 0700, fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString() + " " + std::to_string(c.mode));
        // Set anew in each round, because the rows share one folder and differ in its mode.
        chmod(QFile::encodeName(runtime).constData(), mode_t(c.mode));
        const ScopedEnv xdg("XDG_RUNTIME_DIR", c.value);
        EXPECT_EQ(vg::util::privateRuntimeFolder(), c.expected);
    }
}

TEST(LocalPeer, tellsTheUserAtTheOtherEndOfBothSides)
{
    int pair[2];
    // Both ends belong to this process, so each must report the current user without a second
    // process.
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_EQ(vg::util::localPeerUid(pair[0]), qint64(geteuid()));
    EXPECT_TRUE(vg::util::isSameUserPeer(pair[1]));
    close(pair[0]);
    close(pair[1]);
    EXPECT_EQ(vg::util::localPeerUid(-1), -1);
    if (geteuid() != 0)
        GTEST_SKIP() << "a peer of another user needs root to start";

    // Another user connects to this user's socket, and listens on one this user connects to.
    const sockaddr_un ours = socketAddress("ours");
    // Bound and listening before the fork, so the child can connect at once. Both addresses are
    // also made beforehand, as the child has another process id and would build other names.
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&ours), sizeof(ours)), 0);
    ASSERT_EQ(listen(server, 1), 0);
    const sockaddr_un theirs = socketAddress("theirs");
    // Carries one byte from the child once its own listener is ready; connecting before that would
    // be refused.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = runAsOtherUser([&] {
        const int client = socket(AF_UNIX, SOCK_STREAM, 0);
        if (connect(client, reinterpret_cast<const sockaddr*>(&ours), sizeof(ours)) != 0)
            _exit(4);
        const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
        if (bind(listener, reinterpret_cast<const sockaddr*>(&theirs), sizeof(theirs)) != 0 || listen(listener, 1) != 0)
            _exit(5);
        if (write(ready[1], "r", 1) != 1)
            _exit(6);
        // Waits for the parent's connection and then reads until the parent closes it, so the
        // child is still there while its end is being examined.
        const int accepted = accept(listener, nullptr, nullptr);
        char byte;
        if (accepted >= 0)
            (void)read(accepted, &byte, 1);
    });
    ASSERT_GT(other, 0);
    char byte = 0;
    // Blocks until the child has connected here and is listening there, so the accept and the
    // connect below find their other side ready.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    const int accepted = accept(server, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    EXPECT_EQ(vg::util::localPeerUid(accepted), qint64(kOtherUser));
    EXPECT_FALSE(vg::util::isSameUserPeer(accepted));
    const int client = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&theirs), sizeof(theirs)), 0);
    EXPECT_FALSE(vg::util::isSameUserPeer(client));
    // Ends the child's read, which lets it exit; the wait below relies on this.
    close(client);
    close(accepted);
    close(server);
    int status = 0;
    waitpid(other, &status, 0);
    // A status other than 0 tells the failed step: 3 for changing the user, 4 for connecting, 5
    // for listening, 6 for the ready byte.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(VisionLog, fileIsTheOwnersAlone)
{
    // A log an older version left readable to all is closed too.
    QTemporaryDir dir;
    // Has to be the name the logger opens in the folder given to initialize; with another name
    // this file would keep its open mode and the last check would fail.
    const QString path = dir.filePath("logAutoFocusing.log");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    QFile::setPermissions(path, QFileDevice::Permissions(0x6644));
    logger::initialize(std::string(), (dir.path() + "/").toStdString());
    logger::terminate();
    EXPECT_EQ(fileModeBits(path), 0600);
}
