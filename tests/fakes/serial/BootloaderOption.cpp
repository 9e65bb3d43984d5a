/*
 * Puts a FakeBootloader into the serial options when the switch is given, and later reads the same
 * shared object to report how far the update got.
 */
#include "BootloaderOption.h"

#include "FakeBootloader.h"

#include <memory>

namespace fakes {

bool takeBootloaderOption(const std::string& arg, FakeSerialOptions& options)
{
    if (arg != "--bootloader")
        return false;
    // The program's engravers are newer than the ones that took no file name.
    FakeBootloaderOptions loader;
    loader.expectsFileName = true;
    options.bootloader = std::make_shared<FakeBootloader>(loader);
    return true;
}

std::string bootloaderSummary(const FakeSerialOptions& options)
{
    if (!options.bootloader)
        return {};
    const FakeBootloader& loader = *options.bootloader;
    // Announced size is -1 until a well-formed start frame arrives, so an unused loader reports "0
    // of -1 bytes".
    return "boot loader: " + std::to_string(loader.image().size()) + " of " + std::to_string(loader.announcedSize()) +
           " bytes of \"" + loader.fileName() + "\" in " + std::to_string(loader.packets()) + " packets, " +
           (loader.finished() ? "finished" : "not finished") + "\n";
}

} // namespace fakes
