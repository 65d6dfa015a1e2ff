#!/usr/bin/env bash
# Installs a built Dashwatch package into a fresh, minimal Debian bookworm (a debootstrap
# chroot, fetched from Debian's archive) with `apt-get install ./dashwatch_*.deb`, then starts
# it there as an ordinary user on a virtual display of this machine: the window must show
# and the settings must be saved to ~/.config/Dashwatch at close. Not part of the test
# command: it downloads about 150 MB and takes a few minutes. Runs as root.
# Usage: check-deb-fresh.sh PACKAGE.deb [BUILD]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deb=$(realpath "$1")
build=$(cd "${2:-$root/build}" && pwd)

fail() {
  echo "check-deb-fresh: $*" >&2
  exit 1
}
[ "$(id -u)" = 0 ] || fail "run as root"
command -v debootstrap >/dev/null ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap

work=$(mktemp -d /tmp/dashwatch-fresh.XXXXXX)
chroot_dir=$work/bookworm
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  umount "$chroot_dir/tmp/.X11-unix" "$chroot_dir/proc" 2>/dev/null || true
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

debootstrap --variant=minbase bookworm "$chroot_dir" http://deb.debian.org/debian >/dev/null
mount -t proc proc "$chroot_dir/proc"
cp "$deb" "$chroot_dir/tmp/"
chroot "$chroot_dir" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq "/tmp/$(basename "$deb")" >"$work/apt.log" 2>&1 ||
  fail "apt-get install failed: $(tail -n 20 "$work/apt.log")"
echo "check-deb-fresh: installed with $(grep -c '^Setting up' "$work/apt.log") packages"

chroot "$chroot_dir" useradd --create-home driver
Xvfb -displayfd 3 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(cat "$work/display")
mkdir -p "$chroot_dir/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$chroot_dir/tmp/.X11-unix"

# As the menu entry starts it: Exec=Dashwatch, found on the PATH, in the user's home.
chroot "$chroot_dir" sh -c "cd /home/driver && exec runuser -u driver -- env -i \
  HOME=/home/driver PATH=/usr/bin:/bin DISPLAY=$display SDL_AUDIODRIVER=dummy Dashwatch" \
  >"$work/output" 2>&1 &
dashboard=$!
pids+=("$dashboard")
window=$(DISPLAY=$display "$build/bin/dashwatch-xtool" wait-window Dashwatch 20000) ||
  fail "no window: $(cat "$work/output")"
DISPLAY=$display "$build/bin/dashwatch-xtool" close "$window"
wait "$dashboard" || fail "Dashwatch ended with $?: $(cat "$work/output")"
grep -q '^Revision=1' "$chroot_dir/home/driver/.config/Dashwatch/Dashwatch.ini" ||
  fail "no settings saved in ~/.config/Dashwatch"
echo "check-deb-fresh: Dashwatch started for an ordinary user and saved its settings"
