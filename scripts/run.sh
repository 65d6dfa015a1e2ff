#!/usr/bin/env bash
# Builds Dashwatch and runs it against the telemetry simulator.
# With a display: the dashboard opens; press 開始 (Start) to poll, close the window to end.
# Without one: both run under a virtual display, polling starts, and after a few seconds a
# screenshot of the dashboard is saved and its path printed.
# The simulator listens on 127.0.0.1 port 25555, or the port of --port N or DASHWATCH_PORT,
# and the dashboard's settings (build/bin/Dashwatch.ini) are pointed at that port.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

usage() {
  cat <<'HELP'
Usage: ./scripts/run.sh [--port N]

Builds Dashwatch and runs it against dashwatch-sim on 127.0.0.1 port N (default 25555, or
the environment's DASHWATCH_PORT). The port is also written to the dashboard's settings,
build/bin/Dashwatch.ini (Port= in [Option]), so the dashboard polls the simulator.
HELP
}

port=${DASHWATCH_PORT:-25555}
while [ $# -gt 0 ]; do
  case "$1" in
    --port) [ $# -ge 2 ] || { echo "--port needs a port number" >&2; exit 2; }; port=$2; shift 2 ;;
    --port=*) port=${1#--port=}; shift ;;
    -h | --help) usage; exit 0 ;;
    *) echo "unknown option: $1 (see --help)" >&2; exit 2 ;;
  esac
done
case "$port" in
  '' | *[!0-9]* | 0*) port_ok=0 ;;
  *) [ "${#port}" -le 5 ] && [ "$port" -le 65535 ] && port_ok=1 || port_ok=0 ;;
esac
[ "$port_ok" = 1 ] || { echo "'$port' is not a port number (1 to 65535)" >&2; exit 2; }

# What to do when the port is taken, with the program that holds it when ss can tell.
port_in_use() {
  echo "Port $port on 127.0.0.1 is in use by another program, such as a telemetry server or" >&2
  echo "the game's telemetry plugin, so the simulator cannot listen there." >&2
  local holder
  holder=$(ss -Hltnp "sport = :$port" 2>/dev/null | grep -o 'users:(.*)' | head -n 1 || true)
  [ -n "$holder" ] && echo "It is held by: $holder" >&2
  echo "Stop that program, or run the simulator and the dashboard on another port:" >&2
  echo "  ./scripts/run.sh --port $((port == 65535 ? 25556 : port + 1))" >&2
  echo "  (or DASHWATCH_PORT=$((port == 65535 ? 25556 : port + 1)) ./scripts/run.sh)" >&2
  exit 1
}

# Something answering a connection there already: say so before a build that can take minutes.
if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  port_in_use
fi

./scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target Dashwatch dashwatch-sim dashwatch-probe dashwatch-data dashwatch-xtool

bin="$root/build/bin"
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Sets Port= in the first [Option] section of the settings file (section and key in any
# letter case, as Dashwatch reads them), adding the line or the section where missing; the
# rest of the file, its byte-order mark and its line ends stay as they are.
set_port_setting() {
  local file=$1
  if [ ! -e "$file" ]; then
    printf '[Option]\r\nPort=%s\r\n' "$port" >"$file"
    return
  fi
  awk -v port="$port" '
    function put() { print "Port=" port eol; done = 1 }
    {
      line = $0
      if (NR == 1) eol = line ~ /\r$/ ? "\r" : ""
      sub(/\r$/, "", line)
      if (NR == 1 && (at = index(line, "[")) > 0 && at <= 4) line = substr(line, at)
      gsub(/^[ \t]+|[ \t]+$/, "", line)
      if (line ~ /^\[.*\]$/) {
        if (inOption && !done) put()
        inOption = !done && tolower(line) == "[option]"
        seen = seen || inOption
      } else if (inOption && !done && tolower(line) ~ /^port[ \t]*=/) {
        put()
        next
      }
      print
    }
    END {
      if (!done && !seen) print "[Option]" eol
      if (!done) put()
    }' "$file" >"$file.new"
  mv "$file.new" "$file"
}

"$bin/dashwatch-sim" --port "$port" 2>"$work/sim.err" &
sim=$!
pids+=($sim)
listening=0
for _ in $(seq 50); do
  if ! kill -0 "$sim" 2>/dev/null; then
    cat "$work/sim.err" >&2
    grep -q "is in use" "$work/sim.err" && port_in_use
    echo "The simulator could not start; see its message above." >&2
    exit 1
  fi
  "$bin/dashwatch-probe" --port "$port" >/dev/null 2>&1 && { listening=1; break; }
  sleep 0.1
done
[ "$listening" = 1 ] || { echo "The simulator does not answer on port $port." >&2; exit 1; }
echo "One poll cycle against the simulator:"
"$bin/dashwatch-probe" --port "$port"
set_port_setting "$bin/Dashwatch.ini"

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
