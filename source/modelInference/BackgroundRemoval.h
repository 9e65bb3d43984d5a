#pragma once
// Background removal by the remote service: one PNG up over HTTPS, the picture it returns down.
#include "vxinfer_export.h"

#include <opencv2/core/mat.hpp>

#include <string>

namespace modelInference {

// Sends in to the service named by "configModelInference" of the vision configuration (its
// built-in host and route when there is no file) and decodes the reply into out, channels and
// depth as sent. -502 for an empty picture (nothing sent), the configuration's code when the
// file cannot be read, -402 for no reply or a status other than 200 (redirects not followed,
// certificate verified), -501 for a reply that is no picture. out changes only on success.
// Calls never overlap: a second waits for the first.
VXINFER_EXPORT int requestRMBGServer(const cv::Mat& in, cv::Mat& out);

// The CA certificate file that verifies the service; empty for the system's trusted roots.
VXINFER_EXPORT void setCaCertificateFile(const std::string& path);

} // namespace modelInference
