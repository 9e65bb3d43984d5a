/*
 * Loads Fontconfig on a thread, joined because destroying a joinable std::thread terminates the
 * program.
 */
#include "app/shell/FontconfigWarmUp.h"

#include <fontconfig/fontconfig.h>

FontconfigWarmUp::FontconfigWarmUp() : reader([] { FcInit(); }) {}

FontconfigWarmUp::~FontconfigWarmUp()
{
    reader.join();
}
