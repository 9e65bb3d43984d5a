#pragma once
// FFmpeg's device library (sound servers, X11, SDL, cameras), loaded on first use: linked, it
// brings some sixty further shared libraries into every start of the program, which a start
// without a capture device never needs.
extern "C" {
#include <libavdevice/avdevice.h>
}

namespace mxav {

// The device functions the media layer calls.
struct AVDeviceFunctions
{
    decltype(&avdevice_register_all) registerAll = nullptr;
    decltype(&av_input_audio_device_next) inputAudioNext = nullptr;
    decltype(&av_output_audio_device_next) outputAudioNext = nullptr;
    decltype(&av_input_video_device_next) inputVideoNext = nullptr;
    decltype(&av_output_video_device_next) outputVideoNext = nullptr;
    decltype(&avdevice_list_input_sources) listInputSources = nullptr;
    decltype(&avdevice_list_output_sinks) listOutputSinks = nullptr;
    decltype(&avdevice_free_list_devices) freeListDevices = nullptr;
};

// Loads the library and registers its devices with FFmpeg's format lists, once per process; null,
// with one warning in the log, when the library or one of its functions is missing. Call it
// before looking a format up by name or listing formats, so that devices are among them.
const AVDeviceFunctions* avdevices();

} // namespace mxav
