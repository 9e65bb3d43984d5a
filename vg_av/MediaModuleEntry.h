#pragma once
// The one call the media module (MediaModuleEntry.cpp) offers its loader (MediaModuleLoader.cpp).
// Both are built from this header; the version turns away a module left over from another build.

namespace media {

// Registers the player's QML types, when the loader's version is the module's; false otherwise.
using RegisterTypes = bool (*)(int version);

constexpr int moduleVersion = 1;
// The module's one exported function, extern "C", of the type above.
constexpr const char* registerTypesSymbol = "scorvaneMediaRegisterTypes";

} // namespace media
