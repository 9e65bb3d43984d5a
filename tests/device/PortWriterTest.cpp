// What goes out on a serial port leaves whole and in order, also when the port takes it a piece at
// a time, and a write to a line that is gone is reported.
#include "device/serial/PortWriter.h"

#include <QSerialPort>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

TEST(PortWriter, EverythingLeavesInOrderAndALostLineIsReported)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    QSerialPort port(QString::fromLocal8Bit(::ptsname(master)));
    ASSERT_TRUE(port.open(QIODevice::ReadWrite));
    int failures = 0;
    int lastError = QSerialPort::NoError;
    vg::device::PortWriter writer([&](int error) {
        ++failures;
        lastError = error;
    });
    writer.attach(&port);

    // Far more than a terminal holds: the rest goes out as the other side reads.
    std::string sent;
    for (int i = 0; sent.size() < 300000; ++i)
        sent += "G1X" + std::to_string(i) + "S" + std::to_string(i % 1000) + "\n";
    writer.queue(sent.data(), static_cast<qint64>(sent.size() / 2));
    writer.queue(sent.data() + sent.size() / 2, static_cast<qint64>(sent.size() - sent.size() / 2));
    writer.flush();
    std::string received;
    char chunk[65536];
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (ssize_t n = ::read(master, chunk, sizeof chunk); n > 0; n = ::read(master, chunk, sizeof chunk))
                received.append(chunk, static_cast<size_t>(n));
            return received.size() >= sent.size();
        },
        20000));
    EXPECT_TRUE(received == sent);
    EXPECT_EQ(failures, 0);

    ::close(master);
    writer.queue("M5\n", 3);
    writer.flush();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(lastError, QSerialPort::ResourceError);
}
