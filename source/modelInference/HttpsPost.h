#pragma once
// The background removal's one exchange over HTTPS. The HTTPS client, with OpenSSL's TLS library
// and brotli, comes in a module of its own (HttpsPostModule.cpp), loaded on the first request
// instead of with every program that links the vision libraries. Both sides are built from this
// header; the version turns away a module left over from another build.
#include <cstdint>
#include <string>

namespace modelInference {

// One POST: the body as sent, the certificate checked against caFile (the system's trusted roots
// when empty), redirects not followed.
struct HttpsPost
{
    std::string host;
    int port = 443;
    std::string caFile;
    std::string path;
    std::string contentType;
    std::string body;
    // A longer answer is cut off and refused.
    uint64_t largestAnswer = 0;
};

struct HttpsAnswer
{
    bool answered = false;
    bool tooLarge = false;
    int status = 0;
    std::string body;
    // Why there is no answer.
    std::string error;
};

using PostOverHttps = void (*)(int version, const HttpsPost& post, HttpsAnswer& answer);

constexpr int httpsPostVersion = 1;
// The module's one exported function, extern "C", of the type above.
constexpr const char* postOverHttpsSymbol = "vxinferPostOverHttps";

// Sends post through the module, loaded on the first call; without the module (logged) the answer
// says so and is not answered.
void postOverHttps(const HttpsPost& post, HttpsAnswer& answer);

} // namespace modelInference
