/*
 * Starts an Xvfb child process and learns its display name through a pipe: the constructor forks,
 * the child execs the server with the pipe's write end as descriptor 3, and the parent reads
 * characters up to a newline. The destructor ends that child and reaps it.
 */
#include "VirtualDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Xvfb takes this long to start on a loaded machine at most.
constexpr int startWaitMs = 60000;

} // namespace

VirtualDisplay::VirtualDisplay(int width, int height)
{
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    m_pid = fork();
    if (m_pid == 0) {
        // The server's number comes back on descriptor 3, and the server goes with the test.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // dup2 onto the same descriptor would leave close-on-exec set, so in that case the flag is
        // cleared directly.
        if (report[1] == 3)
            fcntl(3, F_SETFD, 0);
        else
            dup2(report[1], 3);
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // If the parent kept this end open, a server that exits early would not produce end of file
    // for the read below.
    close(report[1]);
    std::string number;
    pollfd wait{report[0], POLLIN, 0};
    char c = 0;
    while (m_pid > 0 && poll(&wait, 1, startWaitMs) > 0 && read(report[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(report[0]);
    if (c == '\n' && !number.empty())
        m_name = QByteArray(":") + QByteArray::fromStdString(number);
    else
        std::fprintf(stderr, "Xvfb did not report a display (is it installed?)\n");
}

VirtualDisplay::~VirtualDisplay()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}
