#pragma once
// The one place discovery learns which serial ports exist and which of them the program itself
// holds open. Ports are opened by name (a system name or a device path), so a list that names
// pseudo-terminals stands in for USB ports in tests.
#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

class QSerialPort;

namespace vg::device {

struct SerialPortEntry
{
    QString portName;
    std::optional<quint16> vendorId;
    std::optional<quint16> productId;
    QString serialNumber;
    QString manufacturer;
};

// Lists the serial ports; implementations are called from scan threads and must be thread-safe.
class SerialPortEnumerator
{
public:
    virtual ~SerialPortEnumerator() = default;
    virtual QList<SerialPortEntry> ports() const = 0;

    // The entry of a port by name, if the system lists it.
    std::optional<SerialPortEntry> port(const QString& portName) const;
    // The names of the ports that report a USB product id (built-in serial ports report none).
    QSet<QString> usbPortNames() const;
};

// The system's ports, as Qt SerialPort lists them.
std::shared_ptr<const SerialPortEnumerator> systemSerialPorts();

// Sets up the engravers' line (115200 8N1, no flow control) on port for portName and opens it for
// reading and writing.
bool openEngraverLine(QSerialPort& port, const QString& portName);

// Ports the program holds open for a connection: discovery neither probes nor writes to them.
// A claim lasts as long as its token.
using PortClaim = std::shared_ptr<void>;
PortClaim claimSerialPort(const QString& portName);
bool isSerialPortClaimed(const QString& portName);

} // namespace vg::device
