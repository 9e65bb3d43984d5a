# The interface's translations: every translations/<code>.ts becomes the resource ":/<code>.qm"
# in the core library, which VgApplication::changeLang loads for the language the user chose.
# lrelease comes with Debian's Qt 5 tools (qttools5-dev-tools).
find_program(SCORVANE_LRELEASE NAMES lrelease HINTS /usr/lib/qt5/bin /usr/lib/x86_64-linux-gnu/qt5/bin REQUIRED
             NO_DEFAULT_PATH)

file(GLOB scorvane_ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/*.ts)
set(scorvane_qm_dir ${CMAKE_BINARY_DIR}/translations)
set(scorvane_qm_files)
set(scorvane_qm_entries)
foreach(ts ${scorvane_ts_files})
  get_filename_component(code ${ts} NAME_WE)
  set(qm ${scorvane_qm_dir}/${code}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${scorvane_qm_dir}
    COMMAND ${SCORVANE_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
  list(APPEND scorvane_qm_files ${qm})
  string(APPEND scorvane_qm_entries "    <file>${code}.qm</file>\n")
endforeach()
file(CONFIGURE OUTPUT ${scorvane_qm_dir}/translations.qrc
     CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${scorvane_qm_entries}  </qresource>\n</RCC>\n")
set(scorvane_qm_cpp ${scorvane_qm_dir}/qrc_scorvane_translations.cpp)
add_custom_command(OUTPUT ${scorvane_qm_cpp}
  COMMAND Qt5::rcc --name scorvane_translations --output ${scorvane_qm_cpp} ${scorvane_qm_dir}/translations.qrc
  DEPENDS ${scorvane_qm_dir}/translations.qrc ${scorvane_qm_files} VERBATIM)
target_sources(scorvane_core PRIVATE ${scorvane_qm_cpp})
set_source_files_properties(${scorvane_qm_cpp} PROPERTIES GENERATED ON SKIP_AUTOGEN ON SKIP_UNITY_BUILD_INCLUSION ON)
