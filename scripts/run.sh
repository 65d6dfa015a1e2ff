#!/usr/bin/env bash
# Builds Dashwatch and runs it against the telemetry simulator.
# With a display: the dashboard opens; press 開始 (Start) to poll, close the window to end.
# Without one: both run under a virtual display, polling starts, and after a few seconds a
# screenshot of the dashboard is saved and its path printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
./scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target Dashwatch dashwatch-sim dashwatch-probe dashwatch-data dashwatch-xtool

bin="$root/build/bin"
port=25555
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

"$bin/dashwatch-sim" --port "$port" &
pids+=($!)
for _ in $(seq 50); do
  "$bin/dashwatch-probe" --port "$port" >/dev/null 2>&1 && break
  sleep 0.1
done
echo "One poll cycle against the simulator:"
"$bin/dashwatch-probe" --port "$port"

# The dashboard finds its sounds in data/ under the current directory.
cd "$bin"
if [ -n "${DISPLAY:-}" ]; then
  ./Dashwatch
  exit 0
fi

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# No sound card on such a machine: SDL's silent driver keeps the audio path running quietly.
SDL_AUDIODRIVER=dummy ./Dashwatch &
dashboard=$!
pids+=($dashboard)
window=$("$bin/dashwatch-xtool" wait-window Dashwatch 10000)
# 開始 (Start) sits at 8,108 with size 75 x 22.
xdotool mousemove --window "$window" 45 119 click 1
sleep 4
mkdir -p "$root/out"
shot="$root/out/dashboard.png"
import -window "$window" "$shot"
echo "Screenshot of the running dashboard: $shot"

# Close it as a window manager's close button would, so it saves its settings.
"$bin/dashwatch-xtool" close "$window"
wait "$dashboard" || true
echo "Settings saved to $bin/Dashwatch.ini"
