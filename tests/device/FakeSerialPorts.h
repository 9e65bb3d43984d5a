#pragma once
// A serial port list that tests fill: pseudo-terminal paths stand in for USB ports with the USB
// ids, serial numbers and makers a test gives them.
#include "app/shell/ThreadHandOver.h"
#include "device/serial/SerialPortEnumerator.h"

#include <QMutex>
#include <memory>
#include <optional>

class FakeSerialPorts : public vg::device::SerialPortEnumerator
{
public:
    QList<vg::device::SerialPortEntry> ports() const override
    {
        vg::VisibleMutexLocker lock(&m_mutex);
        return m_ports;
    }

    void setPorts(const QList<vg::device::SerialPortEntry>& ports)
    {
        vg::VisibleMutexLocker lock(&m_mutex);
        m_ports = ports;
    }

    void add(const QString& name, std::optional<quint16> vendorId, std::optional<quint16> productId,
             const QString& serialNumber = QString())
    {
        vg::VisibleMutexLocker lock(&m_mutex);
        m_ports.append({name, vendorId, productId, serialNumber, QStringLiteral("Maker")});
    }

    void clear() { setPorts({}); }

private:
    mutable QMutex m_mutex;
    QList<vg::device::SerialPortEntry> m_ports;
};

constexpr quint16 networkVendor = 0x1D6B;
constexpr quint16 networkProduct = 0x0104;
constexpr quint16 serialVendor = 0x303A;
constexpr quint16 serialProduct = 0x4001;
