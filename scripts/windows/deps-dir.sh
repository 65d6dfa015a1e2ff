#!/usr/bin/env bash
# Prints the cache folder of the Windows libraries. Its name carries the versions and the
# revision of the way they are built (r1: with the cpp-httplib header; r2: with Qt Network,
# for the local socket that reaches a running copy; r3: Qt without the features Dashwatch
# never uses, built with -Os, and SDL2 with its audio only): a change to either gives a new
# folder, built afresh.
set -euo pipefail
versions=qt6.4.2-sdl2.26.5-mixer2.6.2-curl7.88.1-simdjson3.0.1-gtest1.12.1-r3
echo "${DASHWATCH_WIN_CACHE:-$HOME/.cache/dashwatch}/win64-$versions"
