# Two Debian packages from one install: "scorvane" (component program) and "scorvane-fakes"
# (component fakes). Their dependencies come from dpkg-shlibdeps, not from a hand-kept list.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME scorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Scorvane developers")
set(CPACK_PACKAGE_CONTACT "Scorvane developers <developers@scorvane.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program fakes)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://scorvane.org/")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME scorvane)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "desktop program for laser engravers and cutters
Scorvane lays out a job on a canvas on processing layers (shapes, SVG and DXF
imports, text, pictures), turns it into G-code for GRBL-style controllers,
previews it with its time and drives the engraver over USB serial or the
network.")
# The window's QML modules are loaded by name at run time, which dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
    "qml-module-qtquick2, qml-module-qtquick-window2, qml-module-qtquick-controls2, qml-module-qtquick-templates2, qml-module-qtquick-layouts, qml-module-qtquick-dialogs, qml-module-qtquick-controls, qml-module-qt-labs-folderlistmodel, qml-module-qt-labs-settings, qml-module-qtquick-shapes, qml-module-qtgraphicaleffects, qml-module-qtmultimedia, libqt5multimedia5-plugins, scour")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "xdg-utils, qttranslations5-l10n")
set(CPACK_DEBIAN_FAKES_PACKAGE_NAME scorvane-fakes)
set(CPACK_COMPONENT_FAKES_DESCRIPTION "fake laser engravers and cloud to try Scorvane without hardware
Programs that play a serial engraver on a pseudo-terminal, a networked
engraver on the loopback interface and a cloud service, so that every part of
Scorvane can be tried by hand.")
set(CPACK_DEBIAN_FAKES_PACKAGE_SECTION devel)
# The networked fake's camera uses the program's private vision module.
set(CPACK_DEBIAN_FAKES_PACKAGE_DEPENDS "scorvane (= ${PROJECT_VERSION})")
include(CPack)
