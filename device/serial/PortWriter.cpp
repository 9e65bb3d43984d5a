/*
 * Collects outgoing bytes in one buffer and, on Unix, writes them to the port's descriptor;
 * elsewhere QSerialPort does the buffering. A port must be attached first, as queueing and
 * flushing do nothing without one. m_written marks how much of the buffer has gone out. When the
 * port takes no more, the write notifier calls flush again until the buffer is empty.
 */
#include "device/serial/PortWriter.h"

#include <QDebug>
#include <QSerialPort>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <utility>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace vg::device {

namespace {

#if defined(Q_OS_UNIX)
// The error QSerialPort raises for a failed write: a line that is gone, or a write error.
int portError(int systemError)
{
    switch (systemError) {
    case EIO:
    case ENXIO:
    case ENODEV:
    case EBADF:
        return QSerialPort::ResourceError;
    default:
        return QSerialPort::WriteError;
    }
}
#endif

} // namespace

PortWriter::PortWriter(std::function<void(int error)> failed) : m_failed(std::move(failed)) {}

PortWriter::~PortWriter() = default;

void PortWriter::attach(QSerialPort* port)
{
    m_writable.reset();
    m_pending.clear();
    m_written = 0;
    m_port = port && port->isOpen() ? port : nullptr;
    m_descriptor = -1;
#if defined(Q_OS_UNIX)
    if (m_port) {
        m_descriptor = static_cast<int>(m_port->handle());
        m_writable = std::make_unique<QSocketNotifier>(m_descriptor, QSocketNotifier::Write);
        // A new notifier starts enabled and would fire continually while the port has room and
        // nothing is queued.
        m_writable->setEnabled(false);
        QObject::connect(m_writable.get(), &QSocketNotifier::activated, m_writable.get(), [this] { flush(); });
    }
#endif
}

bool PortWriter::isAttached() const
{
    return m_port != nullptr;
}

void PortWriter::queue(const char* bytes, qint64 size)
{
    if (!m_port || size <= 0)
        return;
#if defined(Q_OS_UNIX)
    m_pending.append(bytes, static_cast<size_t>(size));
#else
    if (m_port->write(bytes, size) != size)
        qDebug() << "io write error:" << m_port->errorString();
#endif
}

void PortWriter::flush()
{
    if (!m_port)
        return;
#if defined(Q_OS_UNIX)
    while (m_written < m_pending.size()) {
        const ssize_t written = ::write(m_descriptor, m_pending.data() + m_written, m_pending.size() - m_written);
        if (written > 0) {
            m_written += static_cast<size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
            // m_written stays: with 60 of 100 bytes taken, the next flush starts at byte 60.
            m_writable->setEnabled(true);
            return;
        }
        // Saved first, since logging may change errno.
        const int error = errno;
        qDebug() << "io write error:" << std::strerror(error);
        // The queue is reset before m_failed runs, so the callback finds it empty.
        m_pending.clear();
        m_written = 0;
        m_writable->setEnabled(false);
        if (m_failed)
            m_failed(portError(error));
        return;
    }
    // Emptied, its room kept for the next batch.
    m_pending.clear();
    m_written = 0;
    if (m_writable->isEnabled())
        m_writable->setEnabled(false);
#else
    m_port->flush();
#endif
}

} // namespace vg::device
