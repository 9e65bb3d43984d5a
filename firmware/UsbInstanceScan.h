#pragma once
// Which USB devices are plugged in, as instance ids in the Windows form
// ("USB\VID_0461&PID_4D86\<serial>", ids in upper-case hex), and whether the factory's barcode
// scanner is among them. The ids come from udev; the factory station's tests hand in their own.
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class UsbInstanceScan
{
public:
    // The present USB devices; empty (with a line on stderr) when udev cannot be asked.
    static QStringList presentInstanceIds();
    // Instance id to (vendor id text, product id text), for the ids that carry both.
    static QMap<QString, QPair<QString, QString>> vendorProductIds(const QStringList& instanceIds);
    // The scanner's ids compare as text, letter case included.
    static bool hasBarcodeScanner(const QMap<QString, QPair<QString, QString>>& devices);
};
