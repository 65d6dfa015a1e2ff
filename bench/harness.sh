# Sourced by the whole-process measurements, after $bin is set: a scratch folder ($work), the
# processes to end on exit ($pids), a virtual display of our own (DISPLAY) with SDL's silent
# audio driver unless another is asked for, and start_simulator.
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it once it accepts clients.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$work/display")"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# start_simulator [OPTION...]: dashwatch-sim on a free loopback port; sets $sim (its process)
# and $port once it listens.
start_simulator() {
  "$bin/dashwatch-sim" --port 0 "$@" >"$work/sim.out" 2>&1 &
  sim=$!
  pids+=("$sim")
  port=""
  for _ in $(seq 100); do
    port=$(sed -n 's|.*listening on http://[^:]*:\([0-9]*\)/.*|\1|p' "$work/sim.out")
    [ -n "$port" ] && break
    sleep 0.05
  done
  [ -n "$port" ] || { echo "dashwatch-sim did not start" >&2; exit 1; }
}
