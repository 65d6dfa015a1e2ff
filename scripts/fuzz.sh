#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in a
# build folder of their own, build-fuzz/, and runs each for SECONDS (default 60) over its
# seed corpus in fuzz/corpus/. Prints libFuzzer's final line per target. An input that
# crashes a target, leaks, runs out of memory or hangs is left in fuzz/findings/ and makes
# the script fail. Installs what is missing first.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-60}
case "$seconds" in
  '' | *[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac

./scripts/install-deps.sh --fuzz

build="$root/build-fuzz"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DDASHWATCH_FUZZ=ON -DDASHWATCH_BENCH=OFF -DDASHWATCH_CARRY_WINDOWS_PLUGIN=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target dashwatch_fuzzers

findings="$root/fuzz/findings"
mkdir -p "$findings" "$build/fuzz-logs"
failed=()
for target in body settings cue plugin_settings keyvalues; do
  # New inputs go to the first folder, the build's own; the seeds in the tree stay as they are.
  work="$build/fuzz-corpus/$target"
  mkdir -p "$work"
  log="$build/fuzz-logs/$target.log"
  status=0
  "$build/bin/dashwatch_fuzz_$target" -max_total_time="$seconds" -timeout=10 \
    -dict="$root/fuzz/$target.dict" -artifact_prefix="$findings/$target-" \
    "$work" "$root/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  final=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    echo "$target: FAILED (exit $status); the input is in $findings/, the log in $log"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|fuzz check failed)' "$log" | head -n 5 || true
  else
    echo "$target: ${final:-$(tail -n 1 "$log")}" | tr -s "\t " "  "
  fi
done

if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
