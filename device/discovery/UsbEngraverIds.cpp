/*
 * Holds the one table of engraver USB ids, which the lookups here read, and sends the wake-up line
 * over a serial port.
 */
#include "device/discovery/UsbEngraverIds.h"

#include "device/models/EDeviceType.h"
#include "device/serial/SerialPortEnumerator.h"

#include <QHash>
#include <QPair>
#include <QSerialPort>

namespace vg::device {

namespace {

using UsbIds = QPair<quint16, quint16>;

const QHash<UsbIds, QList<int>>& usbModelTable()
{
    static const QHash<UsbIds, QList<int>> table = {
        {UsbIds(0x1D6B, 0x0104), {VektanQ7Pro, VektanR5}},
        {UsbIds(0x303A, 0x4001), {BLLaserVektan, BLLaserVektanPro, VektanQ7, Vektan2, Vektan2Pro, Vektan2ProS}},
    };
    return table;
}

} // namespace

QList<int> engraverModelsForUsbIds(quint16 vendorId, quint16 productId)
{
    // An unknown pair gives an empty list.
    return usbModelTable().value(UsbIds(vendorId, productId));
}

bool isEngraverUsbIds(quint16 vendorId, quint16 productId)
{
    return usbModelTable().contains(UsbIds(vendorId, productId));
}

bool isNetworkEngraverUsbIds(quint16 vendorId, quint16 productId)
{
    // Testing for one model is enough: VektanR5 shares its pair, so it is covered too.
    return engraverModelsForUsbIds(vendorId, productId).contains(VektanQ7Pro);
}

void wakeUpNetworkEngraver(const QString& portName)
{
    QSerialPort port;
    if (!openEngraverLine(port, portName))
        return;
    port.write("M503\n");
    port.flush();
    // write() only buffers, so the line gets up to 100 ms to go out before the port closes.
    port.waitForBytesWritten(100);
    port.close();
}

} // namespace vg::device
