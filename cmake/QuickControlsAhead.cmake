# Qt Quick Controls' own documents compiled ahead of time into the program, like its own QML. Debian
# ships them as sources, so a fresh home parsed and compiled every control the window uses before
# its first frame. The installed documents keep their places and their types; a unit cache hook
# (QuickControlsUnits.cpp.in) hands the engine the compiled unit of each one whose file is still the
# one it was compiled from, and the engine compiles any other as before.
# Sets scorvane_quick_controls_sources.
get_target_property(scorvane_qmake Qt5::qmake IMPORTED_LOCATION)
execute_process(COMMAND ${scorvane_qmake} -query QT_INSTALL_QML OUTPUT_VARIABLE scorvane_qt_qml
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(scorvane_controls_dir ${scorvane_qt_qml}/QtQuick/Controls.2)
set(scorvane_controls_out ${CMAKE_CURRENT_BINARY_DIR}/quick_controls)
# Qt's tools lie together: the compiler beside qmake.
get_filename_component(scorvane_qt_tools ${scorvane_qmake} DIRECTORY)
set(scorvane_qmlcachegen ${scorvane_qt_tools}/qmlcachegen)
file(GLOB scorvane_controls_docs RELATIVE ${scorvane_controls_dir} ${scorvane_controls_dir}/*.qml)
set(scorvane_quick_controls_sources "")
set(SCORVANE_CONTROLS_DECLARATIONS "")
set(SCORVANE_CONTROLS_ROWS "")
foreach(doc ${scorvane_controls_docs})
  string(REGEX REPLACE "\\.qml$" "" name ${doc})
  if(NOT name MATCHES "^[A-Za-z0-9]+$")
    continue()
  endif()
  set(unit ${scorvane_controls_out}/${name}_qml.cpp)
  # The resource path names the unit's namespace (qmlcachegen writes "/Button.qml" as _0x5f__Button_qml).
  add_custom_command(OUTPUT ${unit}
                     COMMAND ${scorvane_qmlcachegen} --resource-path /${doc} ${scorvane_controls_dir}/${doc} -o ${unit}
                     DEPENDS ${scorvane_controls_dir}/${doc} VERBATIM)
  list(APPEND scorvane_quick_controls_sources ${unit})
  file(TIMESTAMP ${scorvane_controls_dir}/${doc} modified "%s" UTC)
  string(APPEND SCORVANE_CONTROLS_DECLARATIONS
         "namespace _0x5f__${name}_qml { extern const unsigned char qmlData[]; }\n")
  string(APPEND SCORVANE_CONTROLS_ROWS
         "    {\"${doc}\", ${modified}, QmlCacheGeneratedCode::_0x5f__${name}_qml::qmlData},\n")
endforeach()
set(SCORVANE_CONTROLS_DIR ${scorvane_controls_dir})
configure_file(${CMAKE_CURRENT_LIST_DIR}/QuickControlsUnits.cpp.in ${scorvane_controls_out}/QuickControlsUnits.cpp @ONLY)
list(APPEND scorvane_quick_controls_sources ${scorvane_controls_out}/QuickControlsUnits.cpp)
