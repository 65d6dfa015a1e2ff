#!/usr/bin/env bash
# Cross-builds the Windows x86-64 libraries that Dashwatch needs, from Debian's own source
# packages, with MinGW-w64: Qt 6 (Core, Gui, Widgets, Network without TLS, and the Windows
# platform plugin), SDL2,
# SDL2_mixer (WAV only), libcurl (Schannel, so Windows' own certificate store applies),
# simdjson, GoogleTest and the cpp-httplib header. Each library is built once into a cache
# folder named after the versions; a later run finds its marker and skips it.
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
T0=$(date +%s)
stage() { echo "### [$(($(date +%s) - T0)) s] $*"; }

if [ -f "$CACHE/.complete" ]; then
  stage "Windows libraries ready in $CACHE"
  exit 0
fi
mkdir -p "$SRC" "$BLD" "$PREFIX"

stage "packages"
if [ -z "${SKIP_APT:-}" ]; then
  "$here/../install-deps.sh" --windows
  # apt-get source needs the source stanza beside the binary one.
  if [ ! -f /etc/apt/sources.list.d/debian-src.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      >/etc/apt/sources.list.d/debian-src.sources
    apt-get update -qq
  fi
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

build() {  # name, source folder, CMake options...
  local name=$1 src=$2
  shift 2
  stage "$name"
  [ -f "$BLD/$name.done" ] && return 0
  cmake -G Ninja -S "$src" -B "$BLD/$name" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DDASHWATCH_WIN_DEPS="$CACHE" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" "$@" >/dev/null
  ninja -C "$BLD/$name" -j"$JOBS" install >/dev/null
  touch "$BLD/$name.done"
}

build sdl2 "$(source_dir 'libsdl2-2.26.5*')" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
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

stage "cpp-httplib"
if [ ! -f "$BLD/httplib.done" ]; then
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

stage "qt"
if [ ! -f "$BLD/qt.done" ]; then
  cmake -G Ninja -S "$qt_src" -B "$BLD/qt" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DDASHWATCH_WIN_DEPS="$CACHE" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$QTW" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_network=ON -DFEATURE_ssl=OFF -DFEATURE_openssl=OFF -DINPUT_openssl=no \
    -DFEATURE_schannel=OFF -DFEATURE_libproxy=OFF -DFEATURE_gssapi=OFF -DFEATURE_brotli=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_testlib=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF \
    -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF -DFEATURE_pkg_config=OFF -DFEATURE_icu=OFF \
    -DFEATURE_zstd=OFF -DFEATURE_glib=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
    -DFEATURE_androiddeployqt=OFF >/dev/null
  ninja -C "$BLD/qt" -j"$JOBS" >/dev/null
  ninja -C "$BLD/qt" install >/dev/null
  touch "$BLD/qt.done"
fi

# The build trees are only needed while building: keep the cache small.
rm -rf "$BLD"/*/ "$SRC"
mkdir -p "$BLD"
touch "$CACHE/.complete"
stage "Windows libraries ready in $CACHE"
