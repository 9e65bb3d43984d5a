#pragma once
// What goes out on an open serial port, written straight to its file descriptor in the order it
// was queued, from one buffer that keeps its room. QSerialPort's own writing turns its write
// notifier on and off for every write, and each turn registers it with the event loop anew, an
// allocation a batch of lines. Here a notifier waits only while the port does not take what is
// queued.
#include <QtGlobal>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class QSerialPort;
class QSocketNotifier;

namespace vg::device {

class PortWriter
{
public:
    // failed gets the QSerialPort::SerialPortError of a write that failed; the queue is dropped.
    explicit PortWriter(std::function<void(int error)> failed);
    ~PortWriter();
    PortWriter(const PortWriter&) = delete;
    PortWriter& operator=(const PortWriter&) = delete;

    // Writes to the port from now on (open, on the caller's thread), or to nothing (null); what
    // was queued is dropped.
    void attach(QSerialPort* port);
    bool isAttached() const;
    void queue(const char* bytes, qint64 size);
    // Writes what is queued as far as the port takes it now; the rest follows when it can.
    void flush();

private:
    std::function<void(int error)> m_failed;
    QSerialPort* m_port = nullptr;
    int m_descriptor = -1;
    std::string m_pending;
    size_t m_written = 0;
    std::unique_ptr<QSocketNotifier> m_writable;
};

} // namespace vg::device
