/*
 * Lists the serial ports through Qt and keeps one process-wide list of the port names under claim.
 * The lookups by name and by USB product id ask ports() afresh on each call, so they see ports
 * come and go. Claiming a port adds its name under a mutex, and dropping the last copy of the
 * token takes one occurrence out again. Opening a port and claiming it are separate steps; neither
 * does the other.
 */
#include "device/serial/SerialPortEnumerator.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QStringList>

namespace vg::device {

namespace {

class SystemSerialPorts : public SerialPortEnumerator
{
public:
    QList<SerialPortEntry> ports() const override
    {
        QList<SerialPortEntry> entries;
        const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo& info : infos) {
            SerialPortEntry entry;
            entry.portName = info.portName();
            // An id the system does not report stays empty instead of becoming 0; usbPortNames()
            // tells USB ports by that.
            if (info.hasVendorIdentifier())
                entry.vendorId = info.vendorIdentifier();
            if (info.hasProductIdentifier())
                entry.productId = info.productIdentifier();
            entry.serialNumber = info.serialNumber();
            entry.manufacturer = info.manufacturer();
            entries.append(entry);
        }
        return entries;
    }
};

// Names may repeat when two connections take turns on a port; each claim counts.
struct ClaimedPorts
{
    QMutex mutex;
    QStringList names;
};

ClaimedPorts& claimedPorts()
{
    static ClaimedPorts claimed;
    return claimed;
}

} // namespace

std::optional<SerialPortEntry> SerialPortEnumerator::port(const QString& portName) const
{
    const QList<SerialPortEntry> all = ports();
    for (const SerialPortEntry& entry : all)
        if (entry.portName == portName)
            return entry;
    return std::nullopt;
}

QSet<QString> SerialPortEnumerator::usbPortNames() const
{
    QSet<QString> names;
    const QList<SerialPortEntry> all = ports();
    for (const SerialPortEntry& entry : all)
        if (entry.productId)
            names.insert(entry.portName);
    return names;
}

std::shared_ptr<const SerialPortEnumerator> systemSerialPorts()
{
    static const auto system = std::make_shared<const SystemSerialPorts>();
    return system;
}

bool openEngraverLine(QSerialPort& port, const QString& portName)
{
    // Expects a closed port: the settings are stored first and take effect in open().
    port.setPortName(portName);
    port.setBaudRate(QSerialPort::Baud115200);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    return port.open(QIODevice::ReadWrite);
}

PortClaim claimSerialPort(const QString& portName)
{
    ClaimedPorts& claimed = claimedPorts();
    {
        // The lock ends before the token is built: a shared_ptr that fails to allocate runs its
        // deleter at once, and that takes the same mutex.
        QMutexLocker lock(&claimed.mutex);
        claimed.names.append(portName);
    }
    // The token holds a null pointer and tests false even while the claim lives; only its deleter
    // matters. That runs on whichever thread drops the last copy. With a name claimed twice,
    // removeOne leaves the other claim standing.
    return PortClaim(nullptr, [portName](void*) {
        ClaimedPorts& all = claimedPorts();
        QMutexLocker lock(&all.mutex);
        all.names.removeOne(portName);
    });
}

bool isSerialPortClaimed(const QString& portName)
{
    ClaimedPorts& claimed = claimedPorts();
    QMutexLocker lock(&claimed.mutex);
    // Names are compared exactly, so claim and query must spell the port the same way.
    return claimed.names.contains(portName);
}

} // namespace vg::device
