# What `cmake --install` puts where. On Unix: the programs in bin/, their data in share/brevane/, and
# what a desktop needs to show the editor in its menus (entry, icons, AppStream metainfo), the manual
# pages and the bash completion. On Windows: the programs with their data beside them.

set(BREVANE_APP_ID "invalid.brevane.Brevane" CACHE STRING
    "The reverse-DNS name of the desktop entry and the AppStream metainfo")
set(BREVANE_HOMEPAGE "https://brevane.invalid" CACHE STRING
    "The project's home page; the AppStream screenshot lies under it")

# Default/ always; the pictures and music only serve the editor.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/Default DESTINATION ${BREVANE_INSTALL_DATADIR})
if(BREVANE_BUILD_GUI)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/Images ${CMAKE_SOURCE_DIR}/assets/Music
          DESTINATION ${BREVANE_INSTALL_DATADIR})
endif()

if(WIN32 OR CMAKE_CROSSCOMPILING OR BREVANE_FUZZ OR BREVANE_SANITIZE)
  return()
endif()

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)

# Manual pages are installed compressed, as Debian's policy asks; -n keeps the bytes reproducible.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(man_pages)
foreach(page brevane brevane-cli)
  add_custom_command(OUTPUT ${generated}/${page}.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
    COMMAND ${GZIP_PROGRAM} -9nc ${packaging}/man/${page}.1 > ${generated}/${page}.1.gz
    DEPENDS ${packaging}/man/${page}.1 VERBATIM)
  list(APPEND man_pages ${generated}/${page}.1.gz)
endforeach()
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The completion offers every control name `brevane-cli show` lists for the default copies, taken
# from the program being built so the two never disagree.
add_custom_command(OUTPUT ${generated}/brevane-cli
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:brevane-cli> -DDEFAULTS=${CMAKE_SOURCE_DIR}/assets/Default
          -DTEMPLATE=${packaging}/completion/brevane-cli.in -DOUTPUT=${generated}/brevane-cli
          -P ${CMAKE_SOURCE_DIR}/cmake/MakeCompletion.cmake
  DEPENDS brevane-cli ${packaging}/completion/brevane-cli.in ${CMAKE_SOURCE_DIR}/cmake/MakeCompletion.cmake
  VERBATIM)
add_custom_target(brevane_packaging_files ALL DEPENDS ${man_pages} ${generated}/brevane-cli)
install(FILES ${generated}/brevane-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

if(BREVANE_BUILD_GUI)
  install(FILES ${packaging}/brevane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          RENAME ${BREVANE_APP_ID}.desktop)
  configure_file(${packaging}/brevane.metainfo.xml.in ${generated}/${BREVANE_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${generated}/${BREVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY ${packaging}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()
