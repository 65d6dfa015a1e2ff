#!/usr/bin/env bash
# Screenshots of the folded dashboard polling the simulator, one per language, under a virtual
# display: out/screenshots/dashboard-<language>.png, and codriver-<language>.png with the
# tooltip of the fuel range's panel (the last one) open. Each language runs from a copy of the
# program beside a Dashwatch.ini of its own that names the language.
#   scripts/screenshots.sh [BUILD_DIR]     (default: build; built first if needed)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$root" && realpath -m "${1:-build}")
languages=(ja en de fr es pt_BR pl ru)

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j 2 --target Dashwatch dashwatch-sim dashwatch-data dashwatch-xtool

bin="$build/bin"
out="$root/out/screenshots"
mkdir -p "$out"
work=$(mktemp -d)
port=$((26000 + RANDOM % 2000))
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

"$bin/dashwatch-sim" --port "$port" >/dev/null &
pids+=($!)
display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

for language in "${languages[@]}"; do
  copy="$work/$language"
  mkdir -p "$copy"
  cp "$bin/Dashwatch" "$copy/"
  printf '[Option]\r\nAdress=http://127.0.0.1\r\nPort=%s\r\nLanguage=%s\r\n' "$port" "$language" \
    >"$copy/Dashwatch.ini"
  # The sounds are looked up under the current directory: the build's data/.
  (cd "$bin" && SDL_AUDIODRIVER=dummy exec "$copy/Dashwatch") &
  dashboard=$!
  window=$("$bin/dashwatch-xtool" wait-window Dashwatch 10000)
  # Start sits at 8,108 with size 75 x 22, whatever the language.
  xdotool mousemove --window "$window" 45 119 click 1
  sleep 4
  import -window "$window" "$out/dashboard-$language.png"
  # The tooltip is a window of its own: the screen around the dashboard, hovered.
  xdotool mousemove --window "$window" 400 175
  sleep 1.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "$((800 - X))x240+$X+$Y" +repage "$out/codriver-$language.png"
  "$bin/dashwatch-xtool" close "$window"
  wait "$dashboard" || true
  echo "$out/dashboard-$language.png"
done
