# Where `cmake --install` and the Debian package put Dashwatch on Linux:
#   bin/Dashwatch, bin/dashwatch-sim, bin/dashwatch-probe, bin/dashwatch-gamehost
#   lib/dashwatch/dashwatch-telemetry.so   the game plugin, for the native Linux game
#   lib/dashwatch/dashwatch-telemetry.dll  the same plugin for the Windows game under Proton,
#                                          cross-built (cmake/CarriedWindowsPlugin.cmake)
#   share/dashwatch/data/se{1,2,3}.wav    the sounds, found from bin/ as ../share/dashwatch/data
#   share/dashwatch/Dashwatch.installed   marks the copy as installed (settings in ~/.config)
#   share/applications/, share/metainfo/, share/icons/hicolor/   the desktop's entry
#   share/doc/dashwatch/copyright, README.md   the licence, and the guide the About box opens
include(GNUInstallDirs)

set(DASHWATCH_SCREENSHOT_URL "${DASHWATCH_MAKER_URL}dashboard.png" CACHE STRING
    "Where the published copy of docs/dashboard.png lies, named in the AppStream metadata")

# The program finds its installed sounds relative to its executable: keep both under one
# prefix, as the defaults of GNUInstallDirs do.
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  message(FATAL_ERROR "CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_DATADIR must be relative")
endif()

install(TARGETS Dashwatch dashwatch-sim dashwatch-probe dashwatch-gamehost
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The game plugin in Dashwatch's private folder, never on the system's library path: only the
# game loads it. A fixed lib/, not the multiarch folder, so the README can name one path.
install(TARGETS dashwatch-telemetry LIBRARY DESTINATION lib/dashwatch)
if(DASHWATCH_CARRY_WINDOWS_PLUGIN)
  install(FILES ${DASHWATCH_CARRIED_WINDOWS_PLUGIN} DESTINATION lib/dashwatch)
endif()
install(FILES data/se1.wav data/se2.wav data/se3.wav
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dashwatch/data)
# Marks the copy as installed: it keeps its settings in the user's folder (~/.config/Dashwatch)
# whatever the rights of its own folder.
install(FILES packaging/Dashwatch.installed DESTINATION ${CMAKE_INSTALL_DATADIR}/dashwatch)

set(packaging ${PROJECT_SOURCE_DIR}/packaging/linux)
install(FILES ${packaging}/${DASHWATCH_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${packaging}/${DASHWATCH_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${DASHWATCH_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${DASHWATCH_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${DASHWATCH_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

configure_file(${packaging}/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dashwatch)
# The guide, which the About box opens while the build names no maker's page.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dashwatch)
