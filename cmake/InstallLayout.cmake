# Where an install puts the program's files (GNUInstallDirs), and the same places seen from the
# program's folder, which is all an installed program knows of its prefix.
include(GNUInstallDirs)
set(scorvane_private_libdir "${CMAKE_INSTALL_LIBDIR}/scorvane")
set(scorvane_datadir "${CMAKE_INSTALL_DATADIR}/scorvane")
set(scorvane_helperdir "${CMAKE_INSTALL_LIBEXECDIR}/scorvane")
set(scorvane_install_root "/scorvane-install-root")
file(RELATIVE_PATH scorvane_libs_from_program "${scorvane_install_root}/${CMAKE_INSTALL_BINDIR}" "${scorvane_install_root}/${scorvane_private_libdir}")
file(RELATIVE_PATH scorvane_data_from_program "${scorvane_install_root}/${CMAKE_INSTALL_BINDIR}" "${scorvane_install_root}/${scorvane_datadir}")
file(RELATIVE_PATH scorvane_helpers_from_program "${scorvane_install_root}/${CMAKE_INSTALL_BINDIR}" "${scorvane_install_root}/${scorvane_helperdir}")

# A shared library or module only the program loads: in the private folder, finding its fellows there.
function(scorvane_install_private_library target)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${target} LIBRARY DESTINATION ${scorvane_private_libdir} COMPONENT program)
endfunction()
