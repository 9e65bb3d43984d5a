#pragma once
// One question to the firmware service: the newest package for a model. The answer comes later on
// the calling thread's event loop, never in a nested loop; a service that does not answer in time
// counts as no answer.
#include "firmware/FirmwareService.h"

#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QObject;

namespace vg::firmware {

using FirmwareAnswer = std::function<void(const std::optional<FirmwareInfo>& info)>;

// Sends GET url; calls done once with the parsed answer, or none on a network error, an HTTP error
// or after timeoutMs. done is dropped when context is destroyed first.
void queryFirmware(QNetworkAccessManager* network, const QUrl& url, int timeoutMs, QObject* context, FirmwareAnswer done);

} // namespace vg::firmware
