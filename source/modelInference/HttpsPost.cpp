/*
 * Fetches the HTTPS module's entry point on first use and passes requests on to it.
 */
#include "HttpsPost.h"

#include "source/tools/ModuleEntry.h"

namespace modelInference {

void postOverHttps(const HttpsPost& post, HttpsAnswer& answer)
{
    // Looked up once: a failed load is remembered too, and later calls do not retry.
    static const auto post_ = reinterpret_cast<PostOverHttps>(
        codecs::moduleEntry(VXHTTPS_MODULE, VXHTTPS_MODULE_NAME, postOverHttpsSymbol, "the HTTPS client"));
    if (!post_) {
        answer.error = "no HTTPS client";
        return;
    }
    post_(httpsPostVersion, post, answer);
}

} // namespace modelInference
