# What an install holds: the program with its private libraries and helpers, and the desktop's
# view of it (menu entry, icons, project file type, AppStream data); the fakes apart, for a
# package of their own. scripts/package.sh makes the Debian packages of both.
set_target_properties(Scorvane PROPERTIES INSTALL_RPATH "$ORIGIN/${scorvane_libs_from_program}")
install(TARGETS Scorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
foreach(module vxcodecs vxalgorithms vxhttps scorvane_zip_module scorvane_sleep_module scorvane_media_module scorvane_camera_module)
  scorvane_install_private_library(${module})
endforeach()
install(PROGRAMS cloud/svgcleaner-cli DESTINATION ${scorvane_helperdir} COMPONENT program)

set(scorvane_app_id org.scorvane.Scorvane)
set(scorvane_packaging ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${scorvane_packaging}/${scorvane_app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(FILES ${scorvane_packaging}/${scorvane_app_id}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${scorvane_app_id}.xml COMPONENT program)
configure_file(${scorvane_packaging}/${scorvane_app_id}.metainfo.xml ${PROJECT_BINARY_DIR}/packaging/${scorvane_app_id}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${scorvane_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT program)
install(FILES ${scorvane_packaging}/icons/${scorvane_app_id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT program)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${scorvane_packaging}/icons/${size}/${scorvane_app_id}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT program)
endforeach()

# The fake engravers and cloud, run by hand to try the program without hardware.
if(TARGET scorvane-fake-engraver)
  foreach(fake scorvane-fake-engraver scorvane-fake-net-engraver scorvane-fake-cloud scorvane-fake-endless-cloud)
    install(TARGETS ${fake} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT fakes)
  endforeach()
  # Its camera draws the calibration card with the program's vision module.
  set_target_properties(scorvane-fake-net-engraver PROPERTIES INSTALL_RPATH "$ORIGIN/${scorvane_libs_from_program}")
endif()

# Each package's copyright and changelog, as Debian asks of every package.
foreach(package scorvane scorvane-fakes)
  set(PACKAGE ${package})
  configure_file(${scorvane_packaging}/changelog.in ${PROJECT_BINARY_DIR}/packaging/${package}/changelog @ONLY)
  execute_process(COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/packaging/${package}/changelog)
  if(package STREQUAL "scorvane")
    set(component program)
  else()
    set(component fakes)
  endif()
  install(FILES ${scorvane_packaging}/copyright ${PROJECT_BINARY_DIR}/packaging/${package}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

include(cmake/Package.cmake)
