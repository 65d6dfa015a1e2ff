#!/usr/bin/env bash
# A long run of the real Dashwatch polling dashwatch-sim (plain or chaotic) under a virtual
# display of its own, watching for leaks. See --help.
set -euo pipefail

usage() {
  cat <<'HELP'
Usage: bench/soak.sh [--minutes N] [--chaos SEED] [--build DIR]

Runs the real Dashwatch executable for N minutes (default 30) on a virtual X display
(Xvfb), polling the telemetry simulator dashwatch-sim on a free loopback port: the
scripted drive, or with --chaos SEED a simulator that misbehaves on purpose (errors,
cut and reset connections, slow and dripped answers, bodies over the cap, bodies that
are no document; never an answer that halts polling). Polling is started as a user
does it, with a click on 開始 (Start).

Every 10 s it samples the process: resident memory (VmRSS), open file descriptors
(/proc/PID/fd) and threads, and the simulator's count of telemetry requests
(GET /sim/requests). Each sample is printed and kept in out/soak-*.csv.

The verdict, after a warm-up of 2 minutes (a third of the run when that is shorter):
  memory   the median VmRSS of the last 5 samples is less than 1 MB (1024 kB) above
           the median of the first 5 samples after the warm-up
  fds      the highest count in the last third of the run is no higher than the
           highest count in the first third after the warm-up (a transient connection
           may come and go; a leak keeps climbing)
  threads  the same rule
  polling  the simulator's request count rose during the last minute, and the window
           title still reads "Dashwatch - Active"
The script exits 0 when all four hold, 1 otherwise.

--build DIR   a configured build directory (default: build); the script builds the
              targets it needs. Use a release-type build, not the sanitizer build.
HELP
}

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
minutes=30
chaos=()
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes=$2; shift 2 ;;
    --chaos) chaos=(--chaos "$2"); shift 2 ;;
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    -h|--help) usage; exit 0 ;;
    *) echo "unknown option: $1 (see --help)" >&2; exit 2 ;;
  esac
done
case "$minutes" in '' | *[!0-9]* | 0) echo "--minutes needs a whole number above 0" >&2; exit 2 ;; esac

cmake --build "$build" --target Dashwatch dashwatch-sim dashwatch-xtool dashwatch-data >/dev/null
bin="$build/bin"
source "$root/bench/harness.sh"

start_simulator "${chaos[@]}"

requests() {  # the simulator's count of telemetry requests, read with bash alone
  local count=""
  if exec 5<>"/dev/tcp/127.0.0.1/$port"; then
    printf 'GET /sim/requests HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&5
    count=$(timeout 5 cat <&5 | tail -n 1 | tr -dc '0-9')
    exec 5>&-
  fi
  echo "${count:-0}"
}

mkdir "$work/app"
cp "$bin/Dashwatch" "$work/app/"
printf '[Option]\r\nAdress=http://127.0.0.1\r\nPort=%s\r\n' "$port" >"$work/app/Dashwatch.ini"
cd "$bin"  # data/se1.wav ... under the current directory
"$work/app/Dashwatch" >"$work/app.out" 2>&1 &
app=$!
pids+=("$app")
window=$("$bin/dashwatch-xtool" wait-window Dashwatch 10000)
xdotool mousemove --sync --window "$window" 45 119 click 1  # 開始 (Start) at 8,108, 75 x 22
"$bin/dashwatch-xtool" wait-window "Dashwatch - Active" 10000 >/dev/null

mkdir -p "$root/out"
csv="$root/out/soak-$(date -u +%Y%m%dT%H%M%SZ).csv"
echo "seconds,rss_kb,fds,threads,requests" >"$csv"
mode=${chaos[*]:-plain}
echo "Soak: Dashwatch (pid $app) polling dashwatch-sim ($mode) on $DISPLAY for $minutes min"
samples=$((minutes * 6))
start=$(date +%s)
for i in $(seq "$samples"); do
  sleep $((start + 10 * i - $(date +%s) > 0 ? start + 10 * i - $(date +%s) : 0))
  kill -0 "$app" 2>/dev/null || { echo "Dashwatch ended during the soak" >&2; exit 1; }
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$app/status")
  threads=$(awk '/^Threads:/ { print $2 }' "/proc/$app/status")
  fds=$(ls "/proc/$app/fd" | wc -l)
  count=$(requests)
  echo "$((10 * i)),$rss,$fds,$threads,$count" >>"$csv"
  printf '  %5ss  VmRSS %6s kB  fds %3s  threads %3s  requests %s\n' $((10 * i)) "$rss" "$fds" \
    "$threads" "$count"
done
active=$("$bin/dashwatch-xtool" wait-window "Dashwatch - Active" 100 >/dev/null && echo yes || echo no)
"$bin/dashwatch-xtool" close "$window"
wait "$app" || true
kill -INT "$sim"
wait "$sim" || true
grep -v 'listening on' "$work/sim.out" || true

warmup=$((minutes * 60 / 3 < 120 ? minutes * 60 / 3 : 120))
awk -F, -v warmup="$warmup" -v active="$active" -v csv="$csv" '
  function median(a, n,   i, j, t) {
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  function verdict(ok) { return ok ? "ok" : "FAILED" }
  NR > 1 && $1 > warmup { n++; t[n] = $1; rss[n] = $2; fds[n] = $3; thr[n] = $4; req[n] = $5 }
  END {
    if (n < 6) { print "too few samples after the warm-up for a verdict"; exit 1 }
    k = n < 10 ? int(n / 2) : 5
    for (i = 1; i <= k; i++) { a[i] = rss[i]; b[i] = rss[n - k + i] }
    growth = median(b, k) - median(a, k)
    third = int(n / 3)
    for (i = 1; i <= n; i++) {
      if (i <= third) { if (fds[i] > fd1) fd1 = fds[i]; if (thr[i] > th1) th1 = thr[i] }
      if (i > n - third) { if (fds[i] > fd3) fd3 = fds[i]; if (thr[i] > th3) th3 = thr[i] }
      if (i == 1 || fds[i] < fdmin) fdmin = fds[i]; if (fds[i] > fdmax) fdmax = fds[i]
      if (i == 1 || thr[i] < thmin) thmin = thr[i]; if (thr[i] > thmax) thmax = thr[i]
    }
    # The request count a minute (6 samples) before the end against the last one.
    before = req[n - 6 > 0 ? n - 6 : 1]
    memory_ok = growth < 1024; fds_ok = fd3 <= fd1; threads_ok = th3 <= th1
    polling_ok = req[n] > before && active == "yes"
    printf "Verdict after a %d s warm-up (%d samples, %s):\n", warmup, n, csv
    printf "  memory   VmRSS %d kB -> %d kB (medians of %d), growth %+d kB [< 1024 kB: %s]\n", median(a, k), median(b, k), k, growth, verdict(memory_ok)
    printf "  fds      %d..%d; highest first third %d, last third %d [flat: %s]\n", fdmin, fdmax, fd1, fd3, verdict(fds_ok)
    printf "  threads  %d..%d; highest first third %d, last third %d [flat: %s]\n", thmin, thmax, th1, th3, verdict(threads_ok)
    printf "  polling  %d requests in the last minute (%d in all), window active: %s [%s]\n", req[n] - before, req[n], active, verdict(polling_ok)
    exit (memory_ok && fds_ok && threads_ok && polling_ok) ? 0 : 1
  }' "$csv"
