// The developer's extra serial port: the fake engraver's terminal, named as the fake prints it,
// joins the port list and is found by the serial scan; any other value is ignored with a log line.
#include "FakeSerialEngraver.h"
#include "FakeSerialPorts.h"

#include "device/discovery/ExtraSerialPort.h"
#include "device/discovery/ScanTypes.h"
#include "device/discovery/SerialDeviceScan.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vg::device::SerialPortEntry;

namespace {

// A Qt message handler is a plain function without user data, so the collected lines need a place
// outside the test.
QStringList extraPortLog;

void collectExtraPortLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    extraPortLog << message;
}

} // namespace

TEST(ExtraSerialPortTest, TheFakesTerminalJoinsTheSystemListAndTheScanFindsTheEngraver)
{
    // The discovery signal is recorded as a QVariant, and the record can be read back from it
    // below once its type is registered.
    vg::device::registerDiscoveryMetaTypes();
    fakes::FakeSerialEngraver engraver;
    ASSERT_TRUE(engraver.start());
    const QString path = QString::fromStdString(engraver.portPath());
    // The value is the path, a comma, and the vendor and product ids as four lower-case hex digits
    // each, padded with zeros: here ",303a:4001" after the path.
    const QString value = path + QStringLiteral(",%1:%2").arg(fakes::fakeSerialUsbVendorId, 4, 16, QLatin1Char('0'))
                                                        .arg(fakes::fakeSerialUsbProductId, 4, 16, QLatin1Char('0'));
    const std::optional<SerialPortEntry> extra = vg::device::extraSerialPort(value);
    ASSERT_TRUE(extra) << value.toStdString();

    const auto system = std::make_shared<FakeSerialPorts>();
    // A port without USB ids stands for the system's own list, to show that the extra port is
    // appended after it and replaces nothing.
    system->add(QStringLiteral("/dev/ttyS0"), std::nullopt, std::nullopt);
    vg::device::DiscoverySettings settings;
    settings.ports = vg::device::withExtraSerialPort(system, *extra);
    const QList<SerialPortEntry> listed = settings.ports->ports();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].portName, QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(listed[1].portName, path);
    EXPECT_EQ(listed[1].vendorId, std::optional<quint16>(serialVendor));
    EXPECT_EQ(listed[1].productId, std::optional<quint16>(serialProduct));

    // A short interval keeps the test from depending on when the first scan happens to run.
    settings.scanIntervalMs = 100;
    vg::device::SerialDeviceScan scan(settings);
    QSignalSpy found(&scan, &vg::device::SerialDeviceScan::discovery);
    scan.start();
    // wait() runs the event loop, which the scan needs to deliver its signal.
    ASSERT_TRUE(found.wait(10000));
    const auto info = found.first().first().value<vg::device::DeviceInfo>();
    ASSERT_TRUE(info.serialAddress);
    EXPECT_EQ(info.serialAddress->portName, path);
    EXPECT_EQ(info.type, 2);
}

TEST(ExtraSerialPortTest, ValuesThatNameNoDeviceUnderDevAreIgnoredWithALogLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("port"));
    // The temporary QFile closes at the end of the statement, and the empty file stays on disk as
    // a target for the link.
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    const QString linkToFile = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(file, linkToFile));
    const QString ids = QStringLiteral(",303a:4001");
    // The first six values fail on their form: nothing at all, ids missing or incomplete, a
    // product id of five digits, a vendor id that is not hex, and a surplus field. The others have
    // proper ids but a path that does not qualify: a regular file, a link to it, a path that
    // leaves /dev through "..", a directory, a missing terminal and a name of 300 characters.
    const QStringList values = {
        QString(),
        QStringLiteral("/dev/null"),
        QStringLiteral("/dev/null,303a"),
        QStringLiteral("/dev/null,303a:40011"),
        QStringLiteral("/dev/null,zz:4001"),
        QStringLiteral("/dev/null,303a:4001,1"),
        file + ids,
        linkToFile + ids,
        QStringLiteral("/dev/..") + file + ids,
        QStringLiteral("/dev/pts") + ids,
        QStringLiteral("/dev/pts/999999") + ids,
        QStringLiteral("/dev/") + QString(300, QLatin1Char('a')) + ids,
    };
    // The handler holds for the whole process. The loop uses EXPECT and not ASSERT, since an early
    // return would leave it installed for the tests that follow.
    const QtMessageHandler previous = qInstallMessageHandler(collectExtraPortLog);
    for (const QString& value : values) {
        // Cleared for every value, so that one log line is demanded of each and not of the whole
        // list.
        extraPortLog.clear();
        EXPECT_FALSE(vg::device::extraSerialPort(value)) << value.toStdString();
        EXPECT_EQ(extraPortLog.size(), 1) << value.toStdString();
    }
    qInstallMessageHandler(previous);

    // A link from elsewhere to a device is followed, and upper-case ids read alike.
    const QString linkToDevice = dir.filePath(QStringLiteral("null"));
    // The link's own name lies outside /dev. It is accepted for its target, and the entry then
    // carries the target's name and not the link's.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), linkToDevice));
    const std::optional<SerialPortEntry> followed = vg::device::extraSerialPort(linkToDevice + QStringLiteral(",303A:4001"));
    ASSERT_TRUE(followed);
    EXPECT_EQ(followed->portName, QStringLiteral("/dev/null"));
    EXPECT_EQ(followed->vendorId, std::optional<quint16>(0x303A));
}
