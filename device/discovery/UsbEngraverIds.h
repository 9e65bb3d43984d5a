#pragma once
// The USB vendor/product pairs of the engravers and the models that use each pair.
#include <QList>
#include <QtGlobal>

namespace vg::device {

// The models behind a pair, in the order they are considered; empty for a pair of no engraver.
QList<int> engraverModelsForUsbIds(quint16 vendorId, quint16 productId);
bool isEngraverUsbIds(quint16 vendorId, quint16 productId);
// The networked models' pair: its serial port only ever gets the wake-up line.
bool isNetworkEngraverUsbIds(quint16 vendorId, quint16 productId);

// Opens the port of a networked engraver, sends it the wake-up line and closes it again; nothing
// is read back and a port that does not open is passed over.
void wakeUpNetworkEngraver(const QString& portName);

} // namespace vg::device
