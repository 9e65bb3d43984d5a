#pragma once
// A service host as configured: "name" or "name:port" (port 443 when none is given).
#include <string>

namespace modelInference {

struct ServiceAddress
{
    std::string host;
    int port = 443;
};

// An IPv6 address goes in brackets when it carries a port: "[::1]:8443".
ServiceAddress parseServiceAddress(const std::string& text);

} // namespace modelInference
