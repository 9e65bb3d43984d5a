# Third-party libraries, found the way that works with Debian 12 packages.
find_package(Qt5 5.15 REQUIRED COMPONENTS
  Core Gui Qml Quick QuickControls2 QuickTest Widgets Network Concurrent Test Svg WebSockets SerialPort Multimedia DBus)
# qmlcachegen, which compiles the program's QML ahead of time (qtdeclarative5-dev-tools).
find_package(Qt5QuickCompiler REQUIRED)
find_package(OpenCV 4 REQUIRED COMPONENTS core imgproc imgcodecs calib3d features2d videoio aruco)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(LOG4CPP REQUIRED IMPORTED_TARGET log4cpp)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(rttr 0.9.6 CONFIG REQUIRED)
# cpp-httplib is a compiled library here: its compile flags (TLS, compression) come from pkg-config.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(OpenSSL 3 REQUIRED)
find_package(ZLIB REQUIRED)

# lib2geom's CMake config needs Boost and cairo headers present.
find_package(2Geom 1.2 REQUIRED)
find_package(GSL 2 REQUIRED)
find_package(double-conversion REQUIRED)
# Barcode reading (the material code on the bed) and writing (its tests).
find_package(ZXing REQUIRED)
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
# The font configuration, read beside the start (app/shell/FontconfigWarmUp.h).
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)
# The DXF reader and the crash dumps' debug-information reader (libdw with libelf, and the bzip2
# it reads compressed sections with) are linked from their archives: only the program uses them,
# and each shared library costs every start its loading and relocation.
pkg_check_modules(DXFLIB REQUIRED dxflib)
find_library(SCORVANE_DXFLIB_ARCHIVE NAMES libdxflib.a HINTS ${DXFLIB_LIBRARY_DIRS} REQUIRED)
add_library(scorvane::dxflib STATIC IMPORTED)
set_target_properties(scorvane::dxflib PROPERTIES
  IMPORTED_LOCATION "${SCORVANE_DXFLIB_ARCHIVE}"
  INTERFACE_INCLUDE_DIRECTORIES "${DXFLIB_INCLUDE_DIRS}")
# FFmpeg 5.1 and SoundTouch (float samples) for the media player. The device library is loaded on
# first use (vg_av/mxav/AVDeviceLibrary): only its headers are used at build time.
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(AVDEVICE REQUIRED libavdevice)
pkg_check_modules(SOUNDTOUCH REQUIRED IMPORTED_TARGET soundtouch)

find_path(POTRACE_INCLUDE_DIR potracelib.h REQUIRED)
find_library(POTRACE_LIBRARY NAMES potrace REQUIRED)
add_library(Potrace::Potrace UNKNOWN IMPORTED)
set_target_properties(Potrace::Potrace PROPERTIES
  IMPORTED_LOCATION "${POTRACE_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${POTRACE_INCLUDE_DIR}")

# Symbolised stack traces for crash dumps (backward-cpp over libdw).
pkg_check_modules(DW REQUIRED libdw)
# From their archives they leave every start three libraries lighter; a distribution package
# (scripts/package.sh) takes the shared ones, which the system's security updates reach.
option(SCORVANE_DEBUG_READER_ARCHIVES "link libdw, libelf and bzip2 from their archives" ON)
if(SCORVANE_DEBUG_READER_ARCHIVES)
  find_library(SCORVANE_DW_ARCHIVE NAMES libdw.a HINTS ${DW_LIBRARY_DIRS} REQUIRED)
  find_library(SCORVANE_ELF_ARCHIVE NAMES libelf.a HINTS ${DW_LIBRARY_DIRS} REQUIRED)
  find_library(SCORVANE_BZ2_ARCHIVE NAMES libbz2.a REQUIRED)
  set(scorvane_debug_reader ${SCORVANE_DW_ARCHIVE} ${SCORVANE_ELF_ARCHIVE} ${SCORVANE_BZ2_ARCHIVE})
else()
  find_library(SCORVANE_DW_SHARED NAMES dw HINTS ${DW_LIBRARY_DIRS} REQUIRED)
  find_library(SCORVANE_ELF_SHARED NAMES elf HINTS ${DW_LIBRARY_DIRS} REQUIRED)
  find_library(SCORVANE_BZ2_SHARED NAMES bz2 REQUIRED)
  set(scorvane_debug_reader ${SCORVANE_DW_SHARED} ${SCORVANE_ELF_SHARED} ${SCORVANE_BZ2_SHARED})
endif()
find_library(SCORVANE_LZMA NAMES lzma REQUIRED)
find_library(SCORVANE_ZSTD NAMES zstd REQUIRED)
find_path(BACKWARD_INCLUDE_DIR backward.hpp REQUIRED)
add_library(scorvane::backward INTERFACE IMPORTED)
set_target_properties(scorvane::backward PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${BACKWARD_INCLUDE_DIR};${DW_INCLUDE_DIRS}"
  INTERFACE_COMPILE_DEFINITIONS "BACKWARD_HAS_DW=1"
  INTERFACE_LINK_LIBRARIES "${scorvane_debug_reader};ZLIB::ZLIB;${SCORVANE_LZMA};${SCORVANE_ZSTD}")

if(SCORVANE_BUILD_TESTS)
  find_package(GTest 1.12 REQUIRED)
  include(GoogleTest)
endif()
if(SCORVANE_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
