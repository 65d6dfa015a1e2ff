#!/usr/bin/env bash
# How long the real Dashwatch keeps a window manager waiting while its telemetry server
# accepts connections and never answers. See --help.
set -euo pipefail

usage() {
  cat <<'HELP'
Usage: bench/measure-responsiveness.sh [--build DIR] [--exe FILE] [--seconds N] [--gap MS]
                                      [--idle]

Runs the real Dashwatch executable on a virtual X display (Xvfb) of its own, polling
dashwatch-sim started with --delay 600000: the server accepts each connection and never
answers, so every fetch runs into its 2 s time limit. Polling is started with a click on
開始 (Start). Then dashwatch-xtool sends the window _NET_WM_PING messages for --seconds
(default 60), one every --gap ms (default 20) after the answer to the last, the way a
window manager asks whether a window still responds. The window answers from its event
loop, so a round trip is the wait of that loop plus two trips through the X server.

Prints the number of pings, the median, the 99th percentile and the worst round trip,
and how many took over 16 ms. Goal: worst at most 16 ms (one frame at 60 Hz).

On a busy machine a ready process may wait for a processor for tens of milliseconds
whatever it does; --idle measures the same window without pressing Start, as the control.

--build DIR   a configured build directory (default: build); the script builds the
              targets it needs. Measure a release-type build, not the sanitizer build.
--idle        do not start polling (the control)
--exe FILE    the Dashwatch executable to measure (default: DIR/bin/Dashwatch), to
              compare another build with the same tools
HELP
}

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
exe=""
seconds=60
gap=20
idle=no
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --exe) exe=$(realpath "$2"); shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --gap) gap=$2; shift 2 ;;
    --idle) idle=yes; shift ;;
    -h|--help) usage; exit 0 ;;
    *) echo "unknown option: $1 (see --help)" >&2; exit 2 ;;
  esac
done

cmake --build "$build" --target Dashwatch dashwatch-sim dashwatch-xtool dashwatch-data >/dev/null
bin="$build/bin"
exe=${exe:-$bin/Dashwatch}
source "$root/bench/harness.sh"

start_simulator --delay 600000

mkdir "$work/app"
cp "$exe" "$work/app/Dashwatch"
printf '[Option]\r\nAdress=http://127.0.0.1\r\nPort=%s\r\n' "$port" >"$work/app/Dashwatch.ini"
cd "$bin"  # data/se1.wav ... under the current directory

"$work/app/Dashwatch" >/dev/null 2>&1 &
app=$!
pids+=("$app")
window=$("$bin/dashwatch-xtool" wait-window Dashwatch 10000)
what="polling a server that never answers"
if [ "$idle" = no ]; then
  xdotool mousemove --sync --window "$window" 45 119 click 1  # 開始 (Start) at 8,108, 75 x 22
  "$bin/dashwatch-xtool" wait-window "Dashwatch - Active" 10000 >/dev/null
else
  what="idle (not polling)"
fi

start_ns=$(date +%s%N)
summary=$("$bin/dashwatch-xtool" ping "$window" 1000000 "$gap" "$seconds" || echo "a ping went unanswered")
end_ns=$(date +%s%N)
"$bin/dashwatch-xtool" close "$window"
wait "$app" || true

echo "Dashwatch $what, pinged every ${gap} ms for $(( (end_ns - start_ns) / 1000000000 )) s ($exe)"
echo "  $summary  [goal worst <= 16 ms]"
