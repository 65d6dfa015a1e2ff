#!/usr/bin/env bash
# Cross-builds Dashwatch for 64-bit Windows with MinGW-w64 and packs the release into out/:
#   Dashwatch-<version>-win64.zip         a portable folder (Dashwatch.ini beside the exe)
#   Dashwatch-<version>-win64-setup.exe   an installer (Program Files, Start menu, uninstaller)
# The Windows libraries are built once per machine into ~/.cache/dashwatch/ (about 28 min on
# two cores); later runs reuse them. With --test it then runs the Windows tests under Wine.
# Installs whatever is missing (apt-get, Debian packages only).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
. scripts/lib/stage.sh
case "${1:-}" in
  "") run_tests=0 ;;
  --test) run_tests=1 ;;
  *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

# The packages first, also when the libraries are cached: the tools and the tests' own needs
# change with the project.
stage "Windows: Debian packages"
scripts/install-deps.sh --windows
stage "Windows: libraries"
scripts/windows/build-deps.sh
deps=$(scripts/windows/deps-dir.sh)

build=build-win64
stage "Windows: build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DDASHWATCH_WIN_DEPS="$deps" >/dev/null
cmake --build "$build" -j "$(nproc)"

stage "Windows: the zip and the installer"
rm -rf "$build/packages"
(cd "$build" && cpack -B "$root/$build/packages" >/dev/null)
mkdir -p out
rm -f out/Dashwatch-*-win64.zip out/Dashwatch-*-win64-setup.exe
cp "$build"/packages/Dashwatch-*-win64.zip "$build"/packages/Dashwatch-*-win64-setup.exe out/
ls -l out/Dashwatch-*-win64*

if [ "$run_tests" = 1 ]; then
  stage "Windows: tests under Wine"
  scripts/windows/test-under-wine.sh "$build"
fi
stage "Windows: done"
