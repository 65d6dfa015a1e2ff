#!/usr/bin/env bash
# Builds everything and runs every test twice: a normal build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/stage.sh

stage "Linux: Debian packages"
./scripts/install-deps.sh

jobs=$(nproc)
stage "Linux: build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
stage "Linux: tests"
ctest --test-dir build --output-on-failure -j "$jobs"

# --- Installed like a desktop application (scripts/check-install.sh) ---
# Install into a temporary prefix, validate the desktop entry and metadata, build and inspect
# the .deb, run the installed program as an unprivileged user.
stage "Linux: install checks"
./scripts/check-install.sh build
# --- end of the install checks ---

stage "Linux: sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDASHWATCH_SANITIZE=ON -DDASHWATCH_BENCH=OFF \
  -DDASHWATCH_CARRY_WINDOWS_PLUGIN=OFF
cmake --build build-asan -j "$jobs"
stage "Linux: tests under the sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# --- Fuzz pass ------------------------------------------------------------------------------
# Each libFuzzer target for about 10 s over its seed corpus, in a clang build of its own with
# the sanitizers built in: a fixed finding that comes back fails the test command here.
stage "Linux: fuzz pass"
./scripts/fuzz.sh 10
# --- end of the fuzz pass -------------------------------------------------------------------
stage "Linux: all tests passed"
