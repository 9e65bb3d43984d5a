/*
 * Binds FFmpeg's device functions at run time. load opens the library and resolves each entry of a
 * static table, and avdevices keeps the outcome for the whole process, so a failure is not
 * retried.
 */
#include "vg_av/mxav/AVDeviceLibrary.h"

#include <QLibrary>
#include <QString>

extern "C" {
#include <libavdevice/version.h>
}

namespace mxav {

namespace {

// The target type comes from the struct member, so name and member must be paired correctly; the
// cast hides a mismatch from the compiler.
template<typename Function>
bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

// Loaded once and never unloaded: FFmpeg's format lists keep pointers into it.
const AVDeviceFunctions* load()
{
    static QLibrary library(QStringLiteral("avdevice"), LIBAVDEVICE_VERSION_MAJOR);
    static AVDeviceFunctions functions;
    // Stops at the first missing function, and nothing is registered unless the table is complete.
    const bool loaded = library.load() && resolve(library, "avdevice_register_all", functions.registerAll)
        && resolve(library, "av_input_audio_device_next", functions.inputAudioNext)
        && resolve(library, "av_output_audio_device_next", functions.outputAudioNext)
        && resolve(library, "av_input_video_device_next", functions.inputVideoNext)
        && resolve(library, "av_output_video_device_next", functions.outputVideoNext)
        && resolve(library, "avdevice_list_input_sources", functions.listInputSources)
        && resolve(library, "avdevice_list_output_sinks", functions.listOutputSinks)
        && resolve(library, "avdevice_free_list_devices", functions.freeListDevices);
    if (!loaded) {
        qWarning("FFmpeg's devices are not available: %s", qUtf8Printable(library.errorString()));
        return nullptr;
    }
    functions.registerAll();
    return &functions;
}

} // namespace

const AVDeviceFunctions* avdevices()
{
    // The static's initialisation runs once even when several threads call first.
    static const AVDeviceFunctions* const functions = load();
    return functions;
}

} // namespace mxav
