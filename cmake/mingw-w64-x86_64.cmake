# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (POSIX threads, for std::thread).
# DASHWATCH_WIN_DEPS names the folder that scripts/windows/build-deps.sh filled: prefix/ holds
# SDL2, SDL2_mixer, libcurl, simdjson, GoogleTest and cpp-httplib, qt-win64/ holds Qt.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# try_compile projects see the toolchain file again but not the cache: pass the folder on.
if(NOT DASHWATCH_WIN_DEPS AND DEFINED ENV{DASHWATCH_WIN_DEPS})
  set(DASHWATCH_WIN_DEPS "$ENV{DASHWATCH_WIN_DEPS}")
endif()
set(ENV{DASHWATCH_WIN_DEPS} "${DASHWATCH_WIN_DEPS}")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DASHWATCH_WIN_DEPS)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(DASHWATCH_WIN_DEPS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${DASHWATCH_WIN_DEPS}/prefix ${DASHWATCH_WIN_DEPS}/qt-win64)
  # pkg-config must see the Windows libraries only, never the build machine's.
  set(ENV{PKG_CONFIG_LIBDIR} "${DASHWATCH_WIN_DEPS}/prefix/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's build tools (moc, rcc, uic) run on the build machine: Debian's own Qt 6.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Test programs run under Wine, through ctest as through the build.
find_program(DASHWATCH_WINE wine)
if(DASHWATCH_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${DASHWATCH_WINE})
endif()
