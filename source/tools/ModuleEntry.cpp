/*
 * Opens a shared module, first by its build path and then by bare name, and looks up its entry
 * symbol.
 */
#include "ModuleEntry.h"

#include "source/logger/Logger.h"

#include <dlfcn.h>

namespace codecs {

void* moduleEntry(const char* builtPath, const char* fileName, const char* entry, const std::string& what)
{
    void* module = dlopen(builtPath, RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        // Copied at once: the next dlopen may overwrite or clear the text that dlerror returns,
        // and the log names both failures.
        const std::string builtError = dlerror();
        module = dlopen(fileName, RTLD_LAZY | RTLD_LOCAL);
        if (!module) {
            logger::logErrorFile() << what << " cannot be loaded: " << builtError << "; " << dlerror();
            return nullptr;
        }
    }
    void* found = dlsym(module, entry);
    if (!found)
        logger::logErrorFile() << "the module " << fileName << " of " << what << " belongs to another build";
    return found;
}

void logOtherBuild(const char* fileName)
{
    logger::logErrorFile() << "the module " << fileName << " belongs to another build";
}

} // namespace codecs
