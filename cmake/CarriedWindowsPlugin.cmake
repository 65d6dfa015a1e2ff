# The game plugin's Windows DLL, carried by the Linux build for the Windows game run through
# Proton: this same source tree configured with DASHWATCH_PLUGIN_ONLY (the plugin and the
# document writer, nothing of Qt, curl, simdjson or SDL) and cross-built with Debian's
# MinGW-w64 as scripts/build-windows.sh builds it (Release, the runtime linked in). The DLL
# lands at bin/dashwatch-telemetry.dll beside the .so; its symbols are stripped at link, as
# the Windows package strips its copy.
include(ExternalProject)

find_program(DASHWATCH_MINGW_CXX x86_64-w64-mingw32-g++-posix)
if(NOT DASHWATCH_MINGW_CXX)
  message(FATAL_ERROR "DASHWATCH_CARRY_WINDOWS_PLUGIN needs the MinGW-w64 compiler "
    "(x86_64-w64-mingw32-g++-posix): run scripts/install-deps.sh, or configure with "
    "-DDASHWATCH_CARRY_WINDOWS_PLUGIN=OFF")
endif()

set(DASHWATCH_CARRIED_WINDOWS_PLUGIN ${CMAKE_BINARY_DIR}/bin/dashwatch-telemetry.dll)
set(dashwatch_windows_plugin_build ${CMAKE_BINARY_DIR}/windows-plugin)
# Always built: the inner build tracks the plugin's and the document writer's sources itself,
# and a build with nothing to do takes a moment.
ExternalProject_Add(dashwatch-telemetry-windows
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${dashwatch_windows_plugin_build}
  CMAKE_CACHE_ARGS
    -DCMAKE_TOOLCHAIN_FILE:FILEPATH=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
    -DCMAKE_BUILD_TYPE:STRING=Release
    -DCMAKE_SHARED_LINKER_FLAGS:STRING=-s
    -DCMAKE_CXX_COMPILER_LAUNCHER:STRING=${CMAKE_CXX_COMPILER_LAUNCHER}
    -DDASHWATCH_PLUGIN_ONLY:BOOL=ON
  BUILD_ALWAYS ON
  INSTALL_COMMAND ${CMAKE_COMMAND} -E copy_if_different
    ${dashwatch_windows_plugin_build}/bin/dashwatch-telemetry.dll ${DASHWATCH_CARRIED_WINDOWS_PLUGIN}
  BUILD_BYPRODUCTS ${DASHWATCH_CARRIED_WINDOWS_PLUGIN})
