#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; with --windows also
# those of the Windows cross-build and its tests under Wine (scripts/build-windows.sh), with
# --fuzz those of the fuzz targets (scripts/fuzz.sh); both flags together install everything in
# one go (.ci/run does, so that a fresh machine updates the package lists once).
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libcurl4-openssl-dev libsimdjson-dev libx11-dev libxcb1-dev
  libsdl2-dev libsdl2-mixer-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-dejavu-core
  xvfb xauth x11-apps x11-utils xdotool imagemagick locales
  qt6-svg-dev desktop-file-utils appstream dpkg-dev passwd libspeechd-dev speech-dispatcher
  qt6-l10n-tools qt6-translations-l10n libasio-dev
  # The Windows plugin DLL that the Linux build cross-builds and its package carries.
  g++-mingw-w64-x86-64-posix
)
fuzz=0 windows=0
for flag in "$@"; do
  case "$flag" in
    --fuzz) fuzz=1 ;;
    --windows) windows=1 ;;
    *) echo "usage: $0 [--windows] [--fuzz]" >&2; exit 2 ;;
  esac
done
if [ "$fuzz" = 1 ]; then
  packages+=(clang libclang-rt-14-dev)
fi
if [ "$windows" = 1 ]; then
  packages+=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools dpkg-dev
    qt6-base-dev-tools wine wine64 fonts-wine nsis zip unzip python3
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# The Windows libraries are built from Debian's source packages (scripts/windows/build-deps.sh):
# apt-get source needs the source stanza beside the binary one, read in the same update.
new_sources=0
if [ "$windows" = 1 ] && [ ! -f /etc/apt/sources.list.d/debian-src.sources ]; then
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    >/etc/apt/sources.list.d/debian-src.sources
  new_sources=1
fi

export DEBIAN_FRONTEND=noninteractive
if [ "${#missing[@]}" -gt 0 ] || [ "$new_sources" = 1 ]; then
  apt-get update -qq
fi
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Tests read decimal numbers under a comma-decimal locale; the Windows tests start the
# program as an English and a Japanese user (Wine takes the user's language from the locale).
for wanted in de_DE en_US ja_JP; do
  if ! locale -a 2>/dev/null | grep -qi "^$wanted\.utf-\?8$"; then
    sed -i "s/^# *$wanted.UTF-8 UTF-8/$wanted.UTF-8 UTF-8/" /etc/locale.gen
    grep -q "^$wanted.UTF-8 UTF-8" /etc/locale.gen || echo "$wanted.UTF-8 UTF-8" >> /etc/locale.gen
    generate=1
  fi
done
if [ "${generate:-0}" = 1 ]; then
  locale-gen >/dev/null
fi
