#!/usr/bin/env bash
# Whole-process figures of the real Dashwatch while it polls dashwatch-sim at 5 Hz, under a
# virtual display of its own. See --help.
set -euo pipefail

usage() {
  cat <<'HELP'
Usage: bench/measure-process.sh [--build DIR] [--seconds N] [--launches N]

Measures the real Dashwatch executable as a user runs it, on a virtual X display (Xvfb)
of its own, polling the telemetry simulator dashwatch-sim on a free loopback port:

  window shown   time from starting the process to its window being viewable on the
                 display (dashwatch-xtool polls the window tree every 2 ms); the median
                 and the slowest of --launches starts (default 5), each closed again
  CPU            average share of one core over --seconds (default 60) of polling: the
                 process's utime + stime from /proc/PID/stat, after a 3 s warm-up
  memory         resident set at the end (VmRSS) and its peak (VmHWM), /proc/PID/status

Polling is started the way a user does it: a click on 開始 (Start) with xdotool. The
program runs from a copy in a temporary directory with its own Dashwatch.ini (the
simulator's port), started in the build's bin/ directory so that it finds data/. Audio
goes to SDL's dummy driver unless SDL_AUDIODRIVER names another; the mixer's thread runs
only while a sound plays.

Goals: CPU at most 1 % of one core, VmRSS under 60 MB, window within 0.5 s.

--build DIR   a configured build directory (default: build); the script builds the
              targets it needs (Dashwatch, dashwatch-sim, dashwatch-xtool, the sounds).
              Measure a release-type build (RelWithDebInfo), not the sanitizer build.

The figures depend on the machine and on what else runs on it: on a busy machine the
window time grows with the wait for a processor.
HELP
}

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
seconds=60
launches=5
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --launches) launches=$2; shift 2 ;;
    -h|--help) usage; exit 0 ;;
    *) echo "unknown option: $1 (see --help)" >&2; exit 2 ;;
  esac
done

cmake --build "$build" --target Dashwatch dashwatch-sim dashwatch-xtool dashwatch-data >/dev/null
bin="$build/bin"
source "$root/bench/harness.sh"

start_simulator

mkdir "$work/app"
cp "$bin/Dashwatch" "$work/app/"
printf '[Option]\r\nAdress=http://127.0.0.1\r\nPort=%s\r\n' "$port" >"$work/app/Dashwatch.ini"
cd "$bin"  # data/se1.wav ... under the current directory

now_ns() { date +%s%N; }
launch() {  # starts the program, waits for its window; sets app, window, shown_ms
  local t0 t1
  t0=$(now_ns)
  "$work/app/Dashwatch" >/dev/null 2>&1 &
  app=$!
  pids+=("$app")
  window=$("$bin/dashwatch-xtool" wait-window Dashwatch 10000)
  t1=$(now_ns)
  shown_ms=$(( (t1 - t0) / 1000000 ))
}
close_app() {
  "$bin/dashwatch-xtool" close "$window"
  wait "$app"
}

times=()
for _ in $(seq "$launches"); do
  launch
  times+=("$shown_ms")
  close_app
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$(( ${#sorted[@]} / 2 ))]}
slowest=${sorted[-1]}

launch
xdotool mousemove --sync --window "$window" 45 119 click 1  # 開始 (Start) at 8,108, 75 x 22
"$bin/dashwatch-xtool" wait-window "Dashwatch - Active" 10000 >/dev/null
sleep 3

ticks() {  # utime + stime of the process, in clock ticks
  sed 's/^.*) //' "/proc/$app/stat" | awk '{ print $12 + $13 }'
}
hz=$(getconf CLK_TCK)
start_ticks=$(ticks)
start_ns=$(now_ns)
sleep "$seconds"
end_ticks=$(ticks)
end_ns=$(now_ns)
rss_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$app/status")
hwm_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app/status")
still_polling=$("$bin/dashwatch-xtool" wait-window "Dashwatch - Active" 100 >/dev/null && echo yes || echo no)
close_app

cpu=$(awk -v t=$((end_ticks - start_ticks)) -v hz="$hz" -v ns=$((end_ns - start_ns)) \
  'BEGIN { printf "%.2f", 100 * (t / hz) / (ns / 1e9) }')
verdict() { if [ "$1" = 1 ]; then echo "ok"; else echo "MISSED"; fi; }
cpu_ok=$(awk -v c="$cpu" 'BEGIN { print (c <= 1.0) ? 1 : 0 }')
rss_ok=$(( rss_kb < 60 * 1024 ? 1 : 0 ))
window_ok=$(( median <= 500 ? 1 : 0 ))

echo "Dashwatch polling dashwatch-sim at 5 Hz on $DISPLAY (build: $build)"
echo "  window shown:  median ${median} ms, slowest ${slowest} ms of ${launches} starts (${times[*]} ms)  [goal <= 500 ms: $(verdict $window_ok)]"
echo "  CPU:           ${cpu} % of one core over ${seconds} s  [goal <= 1 %: $(verdict $cpu_ok)]"
echo "  memory:        VmRSS $((rss_kb / 1024)) MB (${rss_kb} kB), VmHWM $((hwm_kb / 1024)) MB (${hwm_kb} kB)  [goal VmRSS < 60 MB: $(verdict $rss_ok)]"
echo "  still polling at the end: ${still_polling}"
