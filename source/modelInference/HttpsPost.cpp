#include "HttpsPost.h"

#include "source/logger/Logger.h"

#include <dlfcn.h>

namespace modelInference {

namespace {

// Never unloaded: OpenSSL keeps its state for the process.
PostOverHttps load()
{
    void* module = dlopen(VXHTTPS_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const std::string builtError = dlerror();
        // A build tree moved elsewhere, or an installation: the library search path.
        module = dlopen(VXHTTPS_MODULE_NAME, RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            logger::logErrorFile() << "the HTTPS client cannot be loaded: " << builtError << "; " << dlerror();
            return nullptr;
        }
    }
    return reinterpret_cast<PostOverHttps>(dlsym(module, postOverHttpsSymbol));
}

} // namespace

void postOverHttps(const HttpsPost& post, HttpsAnswer& answer)
{
    static const PostOverHttps post_ = load();
    if (!post_) {
        answer.error = "no HTTPS client";
        return;
    }
    post_(httpsPostVersion, post, answer);
}

} // namespace modelInference
