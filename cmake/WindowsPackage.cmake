# The Windows release: the DLLs that Dashwatch.exe needs are copied beside it in the build
# tree (so the program and the tests run there under Wine) and installed with it; CPack makes
# the portable zip and the NSIS installer from the same install tree:
#   Dashwatch.exe, dashwatch-probe.exe, dashwatch-gamehost.exe, *.dll, platforms\qwindows.dll,
#   game-plugin\dashwatch-telemetry.dll,
#   styles\qwindowsvistastyle.dll, translations\qtbase_*.qm, data\se1.wav ... se3.wav,
#   README.txt
# Shared Qt DLLs rather than a static Qt: the licence (LGPL) lets a user replace them.
set(deps ${DASHWATCH_WIN_DEPS})
if(NOT deps)
  message(FATAL_ERROR "DASHWATCH_WIN_DEPS must name the folder of the Windows libraries")
endif()

# The MinGW runtime as the compiler links it.
set(runtime_dlls "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "MinGW runtime ${dll} not found")
  endif()
  list(APPEND runtime_dlls ${found})
endforeach()
list(APPEND runtime_dlls
  ${deps}/qt-win64/bin/Qt6Core.dll ${deps}/qt-win64/bin/Qt6Gui.dll
  ${deps}/qt-win64/bin/Qt6Widgets.dll ${deps}/qt-win64/bin/Qt6Network.dll
  ${deps}/prefix/bin/SDL2.dll ${deps}/prefix/bin/SDL2_mixer.dll ${deps}/prefix/bin/libcurl.dll)
set(platform_plugin ${deps}/qt-win64/plugins/platforms/qwindows.dll)
set(style_plugin ${deps}/qt-win64/plugins/styles/qwindowsvistastyle.dll)
# Qt's own texts (buttons, context menus) in the program's languages. The catalogues are the
# same on every platform; the Windows Qt is built from Debian's qtbase, which has none, so
# they come from Debian's qt6-translations-l10n of the same Qt version.
set(qt_catalogues "")
foreach(language ja de fr es pt_BR pl ru)
  set(catalogue /usr/share/qt6/translations/qtbase_${language}.qm)
  if(NOT EXISTS ${catalogue})
    message(FATAL_ERROR "${catalogue} missing: install qt6-translations-l10n")
  endif()
  list(APPEND qt_catalogues ${catalogue})
endforeach()

# The icon of Dashwatch.exe and of the installer, made of the committed PNG exports.
set(icon_sizes 16 24 32 48 64 256)
set(icon_pngs "")
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_pngs
    ${PROJECT_SOURCE_DIR}/packaging/linux/icons/hicolor/${size}x${size}/apps/org.example.Dashwatch.png)
endforeach()
set(DASHWATCH_ICO ${CMAKE_BINARY_DIR}/Dashwatch.ico)
add_custom_command(OUTPUT ${DASHWATCH_ICO}
  COMMAND convert ${icon_pngs} ${DASHWATCH_ICO}
  DEPENDS ${icon_pngs}
  COMMENT "Making Dashwatch.ico")
add_custom_target(dashwatch-icon DEPENDS ${DASHWATCH_ICO})
add_dependencies(Dashwatch dashwatch-icon)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/Dashwatch.rc.in
               ${CMAKE_BINARY_DIR}/Dashwatch.rc @ONLY)
target_sources(Dashwatch PRIVATE ${CMAKE_BINARY_DIR}/Dashwatch.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/Dashwatch.rc PROPERTIES
  OBJECT_DEPENDS ${DASHWATCH_ICO})
set(CPACK_NSIS_MUI_ICON ${DASHWATCH_ICO})
set(CPACK_NSIS_MUI_UNIICON ${DASHWATCH_ICO})

set(bin ${CMAKE_BINARY_DIR}/bin)
add_custom_target(dashwatch-windows-runtime ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${runtime_dlls} ${bin}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/platforms ${bin}/styles
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${platform_plugin} ${bin}/platforms
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${style_plugin} ${bin}/styles
  COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/translations
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_catalogues} ${bin}/translations
  COMMENT "Copying the Windows DLLs beside the programs")

install(TARGETS Dashwatch dashwatch-probe dashwatch-gamehost RUNTIME DESTINATION .)
# The game plugin, for the user to copy into the game's bin\win_x64\plugins: a folder of its
# own, so that it is not taken for one of the program's own DLLs.
install(TARGETS dashwatch-telemetry RUNTIME DESTINATION game-plugin)
install(FILES ${runtime_dlls} DESTINATION .)
install(FILES ${platform_plugin} DESTINATION platforms)
install(FILES ${style_plugin} DESTINATION styles)
install(FILES ${qt_catalogues} DESTINATION translations)
install(FILES ${PROJECT_SOURCE_DIR}/data/se1.wav ${PROJECT_SOURCE_DIR}/data/se2.wav
              ${PROJECT_SOURCE_DIR}/data/se3.wav DESTINATION data)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt DESTINATION .)
install(CODE "
  file(GLOB_RECURSE binaries \"\${CMAKE_INSTALL_PREFIX}/*.exe\" \"\${CMAKE_INSTALL_PREFIX}/*.dll\")
  execute_process(COMMAND x86_64-w64-mingw32-strip --strip-unneeded \${binaries})")

set(CPACK_PACKAGE_NAME Dashwatch)
set(CPACK_PACKAGE_VENDOR "The Dashwatch developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Always-on-top dashboard for the truck simulators' telemetry")
set(CPACK_PACKAGE_FILE_NAME Dashwatch-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Dashwatch)
set(CPACK_PACKAGE_EXECUTABLES Dashwatch Dashwatch)
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES OFF)  # done above, with the cross toolchain's strip
set(CPACK_NSIS_DISPLAY_NAME Dashwatch)
set(CPACK_NSIS_PACKAGE_NAME "Dashwatch ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALLED_ICON_NAME Dashwatch.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The Start-menu entry points at the program itself, not at CPack's default bin\ folder.
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# Apps & features links the maker's page only where the build names a real one.
if(DASHWATCH_MAKER_URL_SET)
  set(CPACK_NSIS_URL_INFO_ABOUT ${DASHWATCH_MAKER_URL})
endif()
# Only the installer marks its copy as installed (the zip is made of the same files), so
# that copy keeps its settings in %APPDATA%\Dashwatch whatever the rights of its folder.
# The uninstaller also removes what the program may have left in its folder (a settings
# file from a run before the marker, or a save cut short), so the folder goes whole; the
# user's own settings in %APPDATA% stay.
# Written into CPack's configuration as they stand (the quotes below would be mangled
# otherwise).
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  SetOutPath \"$INSTDIR\"
  File \"${PROJECT_SOURCE_DIR}/packaging/Dashwatch.installed\"")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  Delete \"$INSTDIR\\Dashwatch.installed\"
  Delete \"$INSTDIR\\Dashwatch.ini\"
  Delete \"$INSTDIR\\Dashwatch.ini.*\"")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer for a 64-bit program: it installs into "Program Files" and the 64-bit
# registry, and runs where the program can (a 32-bit one would also need Wine's 32-bit half).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# The installer's own name; the zip keeps the plain one.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/windows/CPackPerGenerator.cmake)
include(CPack)
