#pragma once
// The networked engravers' model question: GET /system/getDeviceModel, answered with
// {"errorcode":0,"payload":{"deviceModel":name}}. Blocks its thread in a local event loop.
#include "device/discovery/ScanCancellation.h"

#include <QByteArray>
#include <QString>

namespace vg::device {

// The model name, or empty text for any failure (no answer within timeoutMs, an HTTP error, a body
// that is not such an object, a host that is no valid host).
QString requestDeviceModel(const QString& host, quint16 port, int timeoutMs, const ScanCancellationPtr& cancellation = {});

// The model name of a reply body; empty when the body is not a successful answer.
QString deviceModelFromReply(const QByteArray& body);

// Whether host:port accepts a TCP connection within timeoutMs; nothing is sent.
bool isTcpReachable(const QString& host, quint16 port, int timeoutMs, const ScanCancellationPtr& cancellation = {});

} // namespace vg::device
