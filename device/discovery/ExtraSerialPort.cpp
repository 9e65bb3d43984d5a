/*
 * Turns a text value into one serial port entry and appends that entry to another enumerator's
 * list. extraSerialPort checks length, form, resolved path and file type in that order, and the
 * first check that fails logs its reason and yields no entry. withExtraSerialPort wraps the base
 * enumerator, so discovery reads the combined list through the same interface.
 */
#include "device/discovery/ExtraSerialPort.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

namespace vg::device {

namespace {

constexpr int maxValueLength = 256;

class ExtendedSerialPorts : public SerialPortEnumerator
{
public:
    ExtendedSerialPorts(std::shared_ptr<const SerialPortEnumerator> base, SerialPortEntry extra)
        : m_base(std::move(base)), m_extra(std::move(extra))
    {
    }

    // The base is asked anew on each call, so its ports may come and go while extra stays listed.
    QList<SerialPortEntry> ports() const override { return m_base->ports() << m_extra; }

private:
    const std::shared_ptr<const SerialPortEnumerator> m_base;
    const SerialPortEntry m_extra;
};

// Logs the refusal and returns the empty result, so a failed check can leave in one statement; the
// logged value is cut to 256 characters.
std::optional<SerialPortEntry> ignored(const QString& value, const char* reason)
{
    qWarning().noquote() << "extra serial port" << value.left(maxValueLength) << "ignored:" << reason;
    return std::nullopt;
}

bool isCharacterDevice(const QString& path)
{
    // A failed stat, for instance because the file vanished after its path was resolved, counts as
    // no character device.
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

} // namespace

std::optional<SerialPortEntry> extraSerialPort(const QString& value)
{
    // The path cannot hold a comma, and at most four hex digits keep each id within 0xFFFF, so the
    // quint16 casts below lose nothing.
    static const QRegularExpression form(QStringLiteral("^([^,]+),([0-9A-Fa-f]{1,4}):([0-9A-Fa-f]{1,4})$"));
    if (value.size() > maxValueLength)
        return ignored(value, "too long");
    const QRegularExpressionMatch match = form.match(value);
    if (!match.hasMatch())
        return ignored(value, "not <path>,<vendor id>:<product id> in hexadecimal");
    // Links are followed first: the device itself must lie under /dev.
    const QString path = QFileInfo(match.captured(1)).canonicalFilePath();
    if (path.isEmpty())
        return ignored(value, "no such file");
    if (!path.startsWith(QLatin1String("/dev/")))
        return ignored(value, "not a path under /dev");
    if (!isCharacterDevice(path))
        return ignored(value, "not a character device");
    SerialPortEntry entry;
    entry.portName = path;
    entry.vendorId = quint16(match.captured(2).toUInt(nullptr, 16));
    entry.productId = quint16(match.captured(3).toUInt(nullptr, 16));
    qInfo().noquote() << "extra serial port" << path << "listed as" << match.captured(2) + ':' + match.captured(3);
    return entry;
}

std::shared_ptr<const SerialPortEnumerator> withExtraSerialPort(std::shared_ptr<const SerialPortEnumerator> base,
                                                                SerialPortEntry extra)
{
    return std::make_shared<const ExtendedSerialPorts>(std::move(base), std::move(extra));
}

} // namespace vg::device
