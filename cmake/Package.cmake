# The Debian package: `cpack -G DEB` in a build tree makes brevane_<version>-1_<arch>.deb of everything
# `cmake --install` puts under /usr. Shared-library dependencies come from dpkg-shlibdeps.

if(WIN32)
  # For Windows: a .zip of the installed folder, brevane.exe and brevane-cli.exe with Default\, Images\
  # and Music\ beside them, unpacked anywhere and run from there.
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME Brevane)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_FILE_NAME Brevane-${PROJECT_VERSION}-windows-x64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
  return()
endif()
if(CMAKE_CROSSCOMPILING OR BREVANE_FUZZ OR BREVANE_SANITIZE)
  return()
endif()

set(generated ${CMAKE_BINARY_DIR}/packaging)
add_custom_command(OUTPUT ${generated}/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
  COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_SOURCE_DIR}/packaging/debian/changelog > ${generated}/changelog.Debian.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/debian/changelog VERBATIM)
add_custom_target(brevane_package_docs ALL DEPENDS ${generated}/changelog.Debian.gz)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright ${generated}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brevane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Brevane developers <feedback@brevane.invalid>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# Not "games": lintian keeps that for packages that hold a game.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BREVANE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt Multimedia loads GStreamer's plugins at run time, so no library names them: without the base and
# good sets (the latter reads MP3) the media player cannot start.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "settings editor for Unreal Tournament 2004")
set(CPACK_PACKAGE_DESCRIPTION
    "Brevane finds the installation of Unreal Tournament 2004, reads its\n"
    "settings files User.ini and UT2004.ini, and shows several hundred of\n"
    "their settings over twelve tabs: switches, number boxes, colours,\n"
    "crosshairs, the weapon priority list, key bindings and both raw files.\n"
    "A save changes only the values that were edited, replaces the files\n"
    "safely and keeps the previous ones as backups.\n"
    "\n"
    "brevane-cli shows, sets and resaves the same settings from the command\n"
    "line.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
include(CPack)
