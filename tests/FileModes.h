#pragma once
// File permissions in tests: reading them, and making them bind a test that runs as root.
#include <QFile>
#include <QString>
#include <functional>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

// The permission bits of a file or folder (st_mode & 0777), or -1 when it does not exist.
inline int fileModeBits(const QString& path)
{
    struct stat info{};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 0777);
}

// Runs the body on a thread of its own for which permission bits bind even when the test runs
// as root: the capabilities that override them are dropped for that thread alone (the kernel
// keeps capabilities per thread), in full, so that access() sees them gone too.
inline void withFilePermissionsEnforced(const std::function<void()>& body)
{
    std::thread worker([&body] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        syscall(SYS_capget, &header, data);
        const unsigned overriding = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        data[0].effective &= ~overriding;
        data[0].permitted &= ~overriding;
        data[0].inheritable &= ~overriding;
        syscall(SYS_capset, &header, data);
        body();
    });
    worker.join();
}
