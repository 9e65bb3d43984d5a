/*
 * Splits a configured service host into name and port. Only text that is wholly a number from 1 to
 * 65535 replaces the default port 443.
 */
#include "ServiceAddress.h"

#include <cstdlib>

namespace modelInference {

ServiceAddress parseServiceAddress(const std::string& text)
{
    ServiceAddress address{text, 443};
    std::size_t portStart = std::string::npos;
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string::npos)
            return address;
        // For "[::1]:8443" close is 4, so the host is "::1" and the port starts at index 6.
        address.host = text.substr(1, close - 1);
        if (close + 1 < text.size() && text[close + 1] == ':')
            portStart = close + 2;
    } else if (text.find(':') == text.rfind(':') && text.find(':') != std::string::npos) {
        address.host = text.substr(0, text.find(':'));
        portStart = text.find(':') + 1;
    }
    if (portStart != std::string::npos) {
        char* end = nullptr;
        const long port = std::strtol(text.c_str() + portStart, &end, 10);
        // An empty port, as in "name:", converts to 0 and keeps 443.
        if (end && *end == '\0' && port > 0 && port < 65536)
            address.port = static_cast<int>(port);
    }
    return address;
}

} // namespace modelInference
