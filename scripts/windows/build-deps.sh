#!/usr/bin/env bash
# Cross-builds the Windows x86-64 libraries that Dashwatch needs, from Debian's own source
# packages, with MinGW-w64: Qt 6 (Core, Gui, Widgets, Network without TLS, the Windows
# platform plugin and the windowsvista style), SDL2 (its audio only), SDL2_mixer (WAV only),
# libcurl (Schannel, so Windows' own certificate store applies), simdjson, GoogleTest and the
# cpp-httplib header. Each library is built once into a cache folder named after the versions
# and the way they are built; a later run finds its marker and skips it.
#
# A cold build on two cores is mostly Qt, so only what Dashwatch uses is built: Qt without
# the widgets, dialogs, image formats and Network parts that the program never loads, and
# optimised for size (-Os; Qt's own Release choice is -O3 for Core and Gui, which GCC
# compiles markedly slower); SDL2 without rendering, input devices and the other subsystems
# that sound does without. The smaller libraries build beside Qt: their configure steps run
# one check at a time and would otherwise leave a core idle.
#
# Prints nothing but progress; the cache folder is scripts/windows/deps-dir.sh's answer.
# Environment: JOBS (default: the number of cores), SKIP_APT=1 to leave packages alone.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
CACHE=$("$here/deps-dir.sh")
JOBS=${JOBS:-$(nproc)}
SRC=$CACHE/src BLD=$CACHE/build PREFIX=$CACHE/prefix QTW=$CACHE/qt-win64
TOOLCHAIN=$(cd "$here/../../cmake" && pwd)/mingw-w64-x86_64.cmake
export DASHWATCH_WIN_DEPS=$CACHE DEBIAN_FRONTEND=noninteractive
. "$here/../lib/stage.sh"

if [ -f "$CACHE/.complete" ]; then
  stage "Windows libraries ready in $CACHE"
  exit 0
fi
mkdir -p "$SRC" "$BLD" "$PREFIX"

stage "packages"
if [ -z "${SKIP_APT:-}" ]; then
  "$here/../install-deps.sh" --windows  # with the source stanza that apt-get source needs
fi

stage "sources"
source_dir() { ls -d "$SRC"/$1/ 2>/dev/null | head -n 1; }  # $1 is a pattern
fetch() {  # package, folder pattern of the version this cache is named after
  [ -n "$(source_dir "$2")" ] && return 0
  (cd "$SRC" && apt-get source -qq "$1" >/dev/null)
  [ -n "$(source_dir "$2")" ] || { echo "Debian's $1 is not the version $2 this cache expects" >&2; exit 1; }
}
fetch qt6-base 'qt6-base-6.4.2*'
fetch libsdl2 'libsdl2-2.26.5*'
fetch libsdl2-mixer 'libsdl2-mixer-2.6.2*'
fetch curl 'curl-7.88.1'
fetch googletest 'googletest-1.12.1'
fetch simdjson 'simdjson-3.0.1'
fetch cpp-httplib 'cpp-httplib-0.11.*'

# Qt 6.4.2 references the DirectWrite font database from the Windows platform plugin even
# when Direct2D, which builds that database, is off; the plugin then fails to link.
qt_src=$(source_dir 'qt6-base-6.4.2*')
sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
  "$qt_src/src/plugins/platforms/windows/qwindowsintegration.cpp"
# Its windowsvista style includes the input dialog's header whether or not the input dialog
# is built (it uses the dialog only where it is).
sed -i 's/^#include <qinputdialog.h>$/#if QT_CONFIG(inputdialog)\n#include <qinputdialog.h>\n#endif/' \
  "$qt_src/src/plugins/styles/windowsvista/qwindowsvistastyle_p_p.h"

logged() {  # log file, command...: the output goes to the log, and its end to stderr on failure
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { echo "FAILED: $1 (the end of $log below)" >&2; tail -n 40 "$log" >&2; return 1; }
}

build() {  # name, source folder, CMake options...
  local name=$1 src=$2 t0
  shift 2
  [ -f "$BLD/$name.done" ] && return 0
  stage "$name"
  t0=$(date +%s)
  logged "$BLD/$name.configure.log" cmake -G Ninja -S "$src" -B "$BLD/$name" \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DDASHWATCH_WIN_DEPS="$CACHE" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" "$@"
  stage "$name configured ($(($(date +%s) - t0)) s)"
  logged "$BLD/$name.build.log" ninja -C "$BLD/$name" -j"$JOBS" install
  touch "$BLD/$name.done"
  stage "$name built ($(($(date +%s) - t0)) s)"
}

off() {  # prefix, names...: -D<prefix><name>=OFF for each name
  local prefix=$1 name
  shift
  for name; do printf ' %s' "-D$prefix$name=OFF"; done
}

# SDL2 for SDL2_mixer's sound: audio (WASAPI, DirectSound, WinMM, and the disk and dummy
# drivers that the tests use), threads, timers, events, files, loading DLLs. Its video stays:
# SDL 2.26 for Windows does not link without it (its Windows core calls the video driver).
sdl_off=$(off SDL_ RENDER JOYSTICK HAPTIC HIDAPI SENSOR POWER LOCALE MISC FILESYSTEM \
  OPENGL OPENGLES VULKAN RENDER_D3D XINPUT OFFSCREEN)

small_libraries() {
  # shellcheck disable=SC2086  # $sdl_off is a list of options
  build sdl2 "$(source_dir 'libsdl2-2.26.5*')" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF \
    $sdl_off
  build mixer "$(source_dir 'libsdl2-mixer-2.6.2*')" -DBUILD_SHARED_LIBS=ON -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_CMD=OFF
  build curl "$(source_dir 'curl-7.88.1')" -DBUILD_SHARED_LIBS=ON -DCURL_USE_SCHANNEL=ON \
    -DCURL_USE_OPENSSL=OFF -DCURL_ZLIB=OFF -DCURL_USE_LIBSSH2=OFF -DUSE_LIBIDN2=OFF \
    -DCURL_DISABLE_LDAP=ON -DHTTP_ONLY=ON -DBUILD_TESTING=OFF -DBUILD_CURL_EXE=OFF \
    -DENABLE_MANUAL=OFF -DCURL_CA_BUNDLE=none -DCURL_CA_PATH=none
  build simdjson "$(source_dir 'simdjson-3.0.1')" -DBUILD_SHARED_LIBS=OFF -DSIMDJSON_DEVELOPER_MODE=OFF
  build gtest "$(source_dir 'googletest-1.12.1')" -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON

  if [ ! -f "$BLD/httplib.done" ]; then
    stage "cpp-httplib"
    # The whole header (Debian's binary package splits it into a header and a library).
    install -D -m 644 "$(source_dir 'cpp-httplib-0.11.*')/httplib.h" "$PREFIX/include/httplib.h"
    mkdir -p "$PREFIX/lib/pkgconfig"
    cat >"$PREFIX/lib/pkgconfig/cpp-httplib.pc" <<PC
prefix=$PREFIX
includedir=\${prefix}/include

Name: cpp-httplib
Description: A C++ header-only HTTP/HTTPS server and client library
Version: 0.11
Cflags: -I\${includedir}
Libs: -lws2_32 -lcrypt32
PC
    touch "$BLD/httplib.done"
  fi
}

# Qt features that Dashwatch never uses. Its window is labels, buttons, check boxes, line
# edits, a combo box, a slider, group boxes and a status bar in the windowsvista style, with
# message boxes and tooltips; it keeps QLocalServer/QLocalSocket and QTcpSocket from Network,
# the session manager, accessibility, QDesktopServices, PNG (Qt's own style icons) and the
# rich-text labels. QMainWindow, QToolBar, QTableView and QTreeView stay: Qt 6.4's Widgets
# and its windowsvista style need them to build.
qt_off=$(off FEATURE_ \
  jpeg gif ico movie pdf tuiotouch systemtrayicon textodfwriter textmarkdownreader \
  textmarkdownwriter undocommand undostack undogroup filesystemmodel mimetype \
  style_stylesheet graphicsview mdiarea dockwidget toolbox calendarwidget datetimeedit dial \
  lcdnumber splashscreen keysequenceedit fontcombobox syntaxhighlighter commandlinkbutton \
  undoview columnview datawidgetmapper fontdialog colordialog filedialog fscompleter wizard \
  inputdialog errormessage progressdialog tablewidget treewidget \
  textbrowser \
  http networkdiskcache dnslookup)

qt_library() {
  [ -f "$BLD/qt.done" ] && return 0
  stage "qt"
  local t0
  t0=$(date +%s)
  # shellcheck disable=SC2086  # $qt_off is a list of options
  logged "$BLD/qt.configure.log" cmake -G Ninja -S "$qt_src" -B "$BLD/qt" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DDASHWATCH_WIN_DEPS="$CACHE" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$QTW" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DFEATURE_optimize_size=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_network=ON -DFEATURE_ssl=OFF -DFEATURE_openssl=OFF -DINPUT_openssl=no \
    -DFEATURE_schannel=OFF -DFEATURE_libproxy=OFF -DFEATURE_gssapi=OFF -DFEATURE_brotli=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_testlib=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF \
    -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF -DFEATURE_pkg_config=OFF -DFEATURE_icu=OFF \
    -DFEATURE_zstd=OFF -DFEATURE_glib=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
    -DFEATURE_androiddeployqt=OFF $qt_off
  stage "qt configured ($(($(date +%s) - t0)) s)"
  logged "$BLD/qt.build.log" ninja -C "$BLD/qt" -j"$JOBS"
  logged "$BLD/qt.install.log" ninja -C "$BLD/qt" install
  touch "$BLD/qt.done"
  stage "qt built ($(($(date +%s) - t0)) s)"
}

# The smaller libraries build beside Qt (Qt needs none of them). A failure in either shows at
# once; the script ends when both have ended, so that nothing goes on writing to the cache
# behind it, and what was built is kept for the next run.
small_libraries &
small=$!
trap 'wait "$small" 2>/dev/null || true' EXIT
qt_library
wait "$small"
trap - EXIT

# The build trees are only needed while building: keep the cache small.
rm -rf "$BLD"/*/ "$BLD"/*.log "$SRC"
mkdir -p "$BLD"
touch "$CACHE/.complete"
stage "Windows libraries ready in $CACHE"
