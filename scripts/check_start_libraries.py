#!/usr/bin/env python3
"""Fails when a program loads at start a shared library that it should load only on first use.

Usage: check_start_libraries.py [--any-order] <program>... [--links-media <program>...]
OpenCV's file codecs (with GDAL) and video capture, and FFmpeg's device library, bring some 250
libraries with them; the vision libraries and the media layer load them when a picture file, a
video or a device is first opened (source/tools/ImageCodecs.h, vg_av/mxav/AVDeviceLibrary.h).
FFmpeg itself and SoundTouch (some 85 libraries) come with the media player's module, which the
program loads the first time a video plays (vg_av/MediaModuleLoader.h); Qt Multimedia and the
dozen sound libraries it brings come with the camera module, which the program loads the first time
the cameras are listed (camera/ModuleCameraBackend.h); the background removal's HTTPS client and
OpenSSL's TLS library with the module its first request loads (source/modelInference/HttpsPost.h);
OpenCV's calibration and feature libraries, the vision libraries under the picture tools, the fill
and the focus calibration, and ZXing with the algorithm module, which the program loads at the first
such call (source/algorithms/Algorithms.h); libzip and OpenSSL's crypto library with the zip module,
which the program loads the first time it writes the calibration files' archive
(firmware/FocusFileArchive.h); Qt D-Bus, libdbus and systemd's library with the sleep module, which
the program loads the first time it keeps the computer awake (app/shell/SleepInhibitor.h). The programs named after --links-media (the
media tests) link the player and Qt Multimedia directly and may load them.
The programs named before --links-media name the C and C++ runtimes and Qt's core libraries first,
then the libraries that bind thousands of their own symbols at start (OpenCV's core, LAPACK) and those where most further look-ups end (Qt Quick Controls' templates,
spdlog, ICU, log4cpp, ...), so that the dynamic loader's look-ups end there instead
of after every other library (not so under a sanitizer, whose runtime comes first: --any-order).
Exit status 0 when none of them is among the libraries the dynamic loader maps at start and the
program's own list begins as it should.
"""
import subprocess
import sys

LOADED_ON_FIRST_USE = ("libopencv_imgcodecs.", "libopencv_videoio.", "libgdal.", "libavdevice.")
MEDIA_PLAYER = ("libavformat.", "libavcodec.", "libavutil.", "libswscale.", "libswresample.", "libSoundTouch.")
CAMERAS = ("libQt5Multimedia.", "libpulse.", "libsndfile.")
HTTPS = ("libcpp-httplib.", "libssl.")
ZIP = ("libzip.", "libcrypto.")
SLEEP = ("libQt5DBus.", "libdbus-1.", "libsystemd.")
ALGORITHMS = ("libvxmatting.", "libvxfill.", "libvxcalib.", "libopencv_calib3d.", "libopencv_features2d.", "libZXing.")
NAMED_FIRST = ("libc.so", "libstdc++.so", "libQt5Core.so", "libQt5Gui.so", "libQt5Qml.so", "libQt5Quick.so",
               "libopencv_core.so", "liblapack.so", "libQt5QuickTemplates2.so", "libspdlog.so",
               "libicuuc.so", "liblog4cpp.so")


def start_libraries(program):
    listing = subprocess.run(["ldd", program], capture_output=True, text=True, check=True).stdout
    return [line.split()[0] for line in listing.splitlines() if line.strip()]


def named_libraries(program):
    listing = subprocess.run(["readelf", "-d", program], capture_output=True, text=True, check=True).stdout
    return [line.split("[")[1].split("]")[0] for line in listing.splitlines() if "(NEEDED)" in line]


def main(arguments):
    faults = []
    on_first_use = LOADED_ON_FIRST_USE + MEDIA_PLAYER + CAMERAS + HTTPS + ALGORITHMS + ZIP + SLEEP
    ordered = "--any-order" not in arguments
    for argument in arguments:
        if argument == "--any-order":
            continue
        if argument == "--links-media":
            on_first_use = LOADED_ON_FIRST_USE
            continue
        libraries = start_libraries(argument)
        faults += [f"{argument}: loads {name} at start" for name in libraries if name.startswith(on_first_use)]
        if ordered and on_first_use != LOADED_ON_FIRST_USE:
            first = named_libraries(argument)[:len(NAMED_FIRST)]
            if [name.split(".so")[0] for name in first] != [name.split(".so")[0] for name in NAMED_FIRST]:
                faults.append(f"{argument}: names {', '.join(first)} first")
        print(f"{argument}: {len(libraries)} libraries at start")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
